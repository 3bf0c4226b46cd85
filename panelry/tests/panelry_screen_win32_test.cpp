// A host frame with panes docked on all four sides and one floating, captured
// from the screen and checked on a few pixels: the caption gradient, the close
// box, the etched line and the docking edges. The capture is also written to
// panelry_screen.bmp beside the test program, for a look.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dock_host.h"
#include "panelry.h"

using dockhost::DockHost;

namespace {

// What the frame window and a floating window show, put together as on the
// screen. Each top-level window is read from its own window DC: the platform
// keeps one drawing surface per top-level window, which holds its children too.
class ScreenShot {
 public:
  ScreenShot(HWND frame, HWND floating) {
    GetWindowRect(frame, &area_);
    width_ = area_.right - area_.left;
    height_ = area_.bottom - area_.top;
    pixels_.resize(static_cast<size_t>(width_) * height_);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width_;
    bi.bmiHeader.biHeight = -height_;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    for (HWND hwnd : {frame, floating}) {
      RECT wr;
      GetWindowRect(hwnd, &wr);
      HDC dc = GetWindowDC(hwnd);
      BitBlt(mem, wr.left - area_.left, wr.top - area_.top, wr.right - wr.left, wr.bottom - wr.top,
             dc, 0, 0, SRCCOPY);
      ReleaseDC(hwnd, dc);
    }
    GdiFlush();
    std::memcpy(pixels_.data(), bits, pixels_.size() * 4);
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
  }

  // The colour at a screen point, as a COLORREF.
  COLORREF At(POINT p) const {
    const int x = p.x - area_.left, y = p.y - area_.top;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const DWORD bgra = pixels_[static_cast<size_t>(y) * width_ + x];
    return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
  }

  bool Save(const char* path) const {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    ih.biSize = sizeof ih;
    ih.biWidth = width_;
    ih.biHeight = -height_;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels_.size() * 4);
    bool ok = std::fwrite(&fh, sizeof fh, 1, f) == 1 && std::fwrite(&ih, sizeof ih, 1, f) == 1 &&
              std::fwrite(pixels_.data(), 4, pixels_.size(), f) == pixels_.size();
    return std::fclose(f) == 0 && ok;
  }

 private:
  RECT area_{};
  int width_ = 0;
  int height_ = 0;
  std::vector<DWORD> pixels_;
};

POINT OnScreen(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

::testing::AssertionResult Near(COLORREF got, COLORREF want, int tolerance) {
  if (Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  char text[96];
  std::snprintf(text, sizeof text, "colour %06lX, wanted %06lX", static_cast<unsigned long>(got),
                static_cast<unsigned long>(want));
  return ::testing::AssertionFailure() << text;
}

RECT ContentIn(HWND dock, HWND content) {
  RECT rc;
  GetWindowRect(content, &rc);
  MapWindowPoints(nullptr, dock, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Sets two system colours for one test and puts the old ones back.
class CaptionColors {
 public:
  CaptionColors(COLORREF active, COLORREF gradient) {
    old_[0] = GetSysColor(kIds[0]);
    old_[1] = GetSysColor(kIds[1]);
    const COLORREF colors[2] = {active, gradient};
    SetSysColors(2, kIds, colors);
  }
  ~CaptionColors() { SetSysColors(2, kIds, old_); }

 private:
  static constexpr INT kIds[2] = {COLOR_ACTIVECAPTION, COLOR_GRADIENTACTIVECAPTION};
  COLORREF old_[2];
};
constexpr INT CaptionColors::kIds[2];

TEST(Screen, PanesOnAllFourSidesAndOneFloating) {
  // The desktop may give both caption colours the same value; make the gradient show.
  CaptionColors colors(RGB(10, 36, 106), RGB(166, 202, 240));
  DockHost host(700, 500);
  ASSERT_TRUE(host.ok());
  HWND tree = host.MakeContent("Tree");
  HWND left = host.Create(tree, DOCK_LEFT, 160, 0, "Tree", 0, 1);  // no close box, etched
  HWND top = host.Create(host.MakeContent("Top"), DOCK_TOP, 0, 70, "Top pane");
  HWND right = host.Create(host.MakeContent("Right"), DOCK_RIGHT, 140, 0, "Right pane");
  HWND output = host.MakeContent("Output");
  HWND bottom = host.Create(output, DOCK_BOTTOM, 0, 90, "Output");
  HWND floating = host.Create(host.MakeContent("Floating"), DOCK_RIGHT, 100, 0, "Floating");
  DOCKPLACEMENT p{DOCK_RIGHT, 100, 100, 200, 120, 0, 1, 320, 250};
  SendMessageA(floating, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  host.Layout();
  RedrawWindow(host.frame(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  RedrawWindow(floating, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  host.Pump();
  Sleep(200);
  host.Pump();

  ScreenShot shot(host.frame(), floating);
  // Beside the test program, in the build tree, wherever the test is run from.
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  if (char* slash = std::strrchr(path, '\\')) lstrcpyA(slash + 1, "panelry_screen.bmp");
  EXPECT_TRUE(shot.Save(path)) << path;

  const int cx = GetSystemMetrics(SM_CXDLGFRAME);
  const int cy = GetSystemMetrics(SM_CYDLGFRAME);
  RECT leftClient;
  GetClientRect(left, &leftClient);
  const RECT treeRect = ContentIn(left, tree);
  const int h = treeRect.top - 2 * cy;
  ASSERT_GT(h, 8);

  // The caption runs from the active caption colour on the left to the gradient
  // colour on the right (top row, clear of the title text).
  const COLORREF from = GetSysColor(COLOR_ACTIVECAPTION);
  const COLORREF to = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
  ASSERT_GT(Distance(from, to), 60) << "the desktop's two caption colours are too alike";
  EXPECT_TRUE(Near(shot.At(OnScreen(left, cx, cy)), from, 12));
  EXPECT_TRUE(Near(shot.At(OnScreen(left, leftClient.right - cx - 1, cy)), to, 12));
  const COLORREF middle = shot.At(OnScreen(left, leftClient.right / 2, cy));
  EXPECT_GT(Distance(middle, from), 12);
  EXPECT_GT(Distance(middle, to), 12);

  // Etched line under the caption.
  EXPECT_EQ(shot.At(OnScreen(left, 40, cy + h + 1)), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(shot.At(OnScreen(left, 40, cy + h + 2)), GetSysColor(COLOR_BTNHIGHLIGHT));

  // Docking edges: the left band's right edge, the bottom band's top edge, the top
  // band's bottom edge, the right band's left edge.
  const int y = leftClient.bottom / 2;
  EXPECT_EQ(shot.At(OnScreen(left, leftClient.right - 1, y)), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(shot.At(OnScreen(left, leftClient.right - 2, y)), GetSysColor(COLOR_BTNSHADOW));
  RECT rc;
  GetClientRect(bottom, &rc);
  EXPECT_EQ(shot.At(OnScreen(bottom, rc.right / 2, 1)), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(shot.At(OnScreen(bottom, rc.right / 2, 0)), GetSysColor(COLOR_BTNFACE));
  GetClientRect(top, &rc);
  EXPECT_EQ(shot.At(OnScreen(top, rc.right / 2, rc.bottom - 1)), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(shot.At(OnScreen(top, rc.right / 2, rc.bottom - 2)), GetSysColor(COLOR_BTNSHADOW));
  GetClientRect(right, &rc);
  EXPECT_EQ(shot.At(OnScreen(right, 1, rc.bottom / 2)), GetSysColor(COLOR_BTNHIGHLIGHT));

  // The close box of the bottom pane: a raised button with the close glyph drawn
  // in the button text colour somewhere inside it.
  GetClientRect(bottom, &rc);
  const RECT box{rc.right - cx - h, cy + 1, rc.right - cx - 2, cy + h - 1};
  const int midY = (box.top + box.bottom) / 2;
  const auto glyphDrawn = [&](const ScreenShot& s) {
    for (int gy = box.top + 2; gy < box.bottom - 2; ++gy) {
      for (int gx = box.left + 2; gx < box.right - 2; ++gx) {
        if (s.At(OnScreen(bottom, gx, gy)) == GetSysColor(COLOR_BTNTEXT)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(glyphDrawn(shot));
  EXPECT_EQ(shot.At(OnScreen(bottom, box.right - 1, midY)), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_NE(shot.At(OnScreen(bottom, box.left, midY)), GetSysColor(COLOR_3DDKSHADOW));
  // Pressed, it is drawn pushed at once; released elsewhere, it is raised again.
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((box.left + box.right) / 2, midY));
  ScreenShot pressed(host.frame(), floating);
  EXPECT_NE(pressed.At(OnScreen(bottom, box.right - 1, midY)), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_TRUE(glyphDrawn(pressed));
  SendMessageA(bottom, WM_LBUTTONUP, 0, MAKELPARAM(5, 40));
  UpdateWindow(bottom);
  ScreenShot released(host.frame(), floating);
  EXPECT_EQ(released.At(OnScreen(bottom, box.right - 1, midY)), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_TRUE(IsWindowVisible(bottom));

  // The floating pane lies over the MDI client's area and is painted there.
  RECT fr;
  GetWindowRect(floating, &fr);
  EXPECT_EQ(fr.left, 320);
  EXPECT_NE(shot.At(POINT{(fr.left + fr.right) / 2, fr.bottom - 10}),
            GetSysColor(COLOR_APPWORKSPACE));
}

}  // namespace
