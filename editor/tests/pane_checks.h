// What "every shown pane is usable" means in a test: each captioned pane
// lies inside the frame's client area, is wide enough for its whole caption
// (Panelry's caption font, the margin and the close box) and shows some of
// itself below the caption; the toolbar and the status bar show; no two
// docked panes overlap.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"

namespace editor_test {

struct ShownPane {
  int viewCommand;
  HWND dock;
  const char* title;
};

inline std::vector<ShownPane> CaptionedPanes() {
  const FrameState& f = Frame();
  return {{IDM_VIEW_OUTPUT, f.dockOutput, "Output"},       {IDM_VIEW_SETTINGS, f.dockSettings, "Settings"},
          {IDM_VIEW_SCHEMES, f.dockSchemes, "Schemes"},    {IDM_VIEW_MENU_ITEMS, f.dockItems, "Menu Items"},
          {IDM_VIEW_BITMAPS, f.dockBitmaps, "Bitmaps"},    {IDM_VIEW_PREVIEW, f.dockPreview, "Preview"}};
}

inline int CaptionTextWidth(const char* title) {
  HDC screen = GetDC(nullptr);
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  lf.lfWeight = 900;
  lstrcpyA(lf.lfFaceName, "MS San Serif");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32A(screen, title, lstrlenA(title), &extent);
  SelectObject(screen, old);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return extent.cx;
}

inline RECT InFrameClient(HWND frame, HWND window) {
  RECT rc{};
  GetWindowRect(window, &rc);
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Every captioned pane is expected shown and docked.
inline void ExpectEveryPaneWholeAndApart(HWND frame, const std::string& where) {
  const FrameState& f = Frame();
  RECT client{};
  GetClientRect(frame, &client);
  std::vector<std::pair<std::string, RECT>> bands;
  const int captionHeight = GetSystemMetrics(SM_CYSMCAPTION);
  for (const ShownPane& pane : CaptionedPanes()) {
    EXPECT_TRUE(IsWindowVisible(pane.dock)) << pane.title << " " << where;
    const RECT rc = InFrameClient(frame, pane.dock);
    EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= client.right && rc.bottom <= client.bottom)
        << pane.title << " reaches outside the frame " << where;
    EXPECT_GE(rc.right - rc.left, CaptionTextWidth(pane.title) + 2 + captionHeight) << pane.title << " " << where;
    EXPECT_GT(rc.bottom - rc.top, captionHeight + 8) << pane.title << " " << where;
    bands.push_back({pane.title, rc});
  }
  for (HWND fixed : {f.dockToolbar, f.dockStatus}) {
    const RECT rc = InFrameClient(frame, fixed);
    EXPECT_GT(rc.bottom - rc.top, 10) << where;
    EXPECT_TRUE(rc.top >= 0 && rc.bottom <= client.bottom) << where;
    bands.push_back({fixed == f.dockToolbar ? "toolbar" : "status bar", rc});
  }
  for (std::size_t i = 0; i < bands.size(); ++i)
    for (std::size_t j = i + 1; j < bands.size(); ++j) {
      RECT both{};
      EXPECT_FALSE(IntersectRect(&both, &bands[i].second, &bands[j].second))
          << bands[i].first << " overlaps " << bands[j].first << " " << where;
    }
}

}  // namespace editor_test
