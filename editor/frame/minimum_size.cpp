#include "editor/frame/minimum_size.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "base/win32/gdi_handles.h"
#include "editor/core/frame_minimum.h"
#include "editor/frame/frame_state.h"
#include "panelry.h"

namespace {

// What the central area keeps, and a side pane's content below its caption.
constexpr int kCentre = 32;
constexpr int kSidePaneContent = 48;

// Panelry draws its captions in this font; a caption is whole when its text fits.
int CaptionTextWidth(const char* title) {
  const gdi::WindowDC screen;
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
  lf.lfWeight = 900;
  lstrcpyA(lf.lfFaceName, "MS San Serif");
  gdi::Font font(CreateFontIndirectA(&lf));
  gdi::SelectedObject selected(screen.get(), font.get());
  SIZE extent{};
  GetTextExtentPoint32A(screen.get(), title, lstrlenA(title), &extent);
  return extent.cx;
}

int MenuBarWidth(HWND frame, HMENU menu) {
  int width = 0;
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    RECT item{};
    if (GetMenuItemRect(frame, menu, static_cast<UINT>(i), &item)) width += item.right - item.left;
  }
  return width;
}

}  // namespace

void SetMinimumTrackSize(MINMAXINFO* info) {
  const FrameState& f = Frame();
  if (!f.dockToolbar) return;  // before the panes exist the platform's minimum stands
  const int captionHeight = GetSystemMetrics(SM_CYSMCAPTION);
  const int frameEdges = 2 * GetSystemMetrics(SM_CXDLGFRAME);
  // The panes in the order they were made, which is the order their bands are cut.
  const struct {
    HWND dock;
    const char* title;  // nullptr: no caption
  } panes[] = {{f.dockToolbar, nullptr},        {f.dockStatus, nullptr},         {f.dockOutput, "Output"},
               {f.dockSettings, "Settings"},    {f.dockSchemes, "Schemes"},      {f.dockItems, "Menu Items"},
               {f.dockBitmaps, "Bitmaps"},      {f.dockPreview, "Preview"}};
  std::vector<frame_minimum::Band> bands;
  for (const auto& pane : panes) {
    DOCKPLACEMENT placement{};
    SendMessageA(pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    if (!placement.fDocked || !placement.fVisible || !IsWindowVisible(pane.dock)) continue;
    frame_minimum::Band band;
    band.side = static_cast<std::int32_t>(placement.nSide);
    const bool across = placement.nSide == DOCK_LEFT || placement.nSide == DOCK_RIGHT;
    band.extent = across ? placement.cxDock : placement.cyDock;
    if (pane.title) {
      // Text, its margin, the close box and the frame on both sides.
      band.length = across ? captionHeight + kSidePaneContent
                           : CaptionTextWidth(pane.title) + 8 + captionHeight + frameEdges;
    } else if (pane.dock == f.dockToolbar) {
      SIZE buttons{};
      SendMessageA(f.hwndToolbar, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&buttons));
      band.length = buttons.cx;
    }
    bands.push_back(band);
  }
  const frame_minimum::Size client = frame_minimum::MinimumClientSize(bands, {kCentre, kCentre});
  // A menu bar narrower than its items wraps onto a second line and takes
  // height from the client area; the minimum width keeps it on one.
  RECT window{0, 0, std::max<LONG>(client.cx, MenuBarWidth(f.hwndFrame, f.hMenu)), client.cy};
  AdjustWindowRectEx(&window, static_cast<DWORD>(GetWindowLongA(f.hwndFrame, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongA(f.hwndFrame, GWL_EXSTYLE)));
  // Never more than the monitor's work area: panes stored wider than the
  // screen must not push the frame off it; Panelry shares what there is.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  LONG maxWidth = window.right - window.left, maxHeight = window.bottom - window.top;
  if (GetMonitorInfoA(MonitorFromWindow(f.hwndFrame, MONITOR_DEFAULTTONEAREST), &monitor)) {
    maxWidth = monitor.rcWork.right - monitor.rcWork.left;
    maxHeight = monitor.rcWork.bottom - monitor.rcWork.top;
  }
  info->ptMinTrackSize.x = std::max<LONG>(info->ptMinTrackSize.x, std::min<LONG>(window.right - window.left, maxWidth));
  info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, std::min<LONG>(window.bottom - window.top, maxHeight));
}
