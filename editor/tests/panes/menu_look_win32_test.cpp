// The editor's own File popup as it opens on screen: owner-drawn by Bvrun
// from the built-in "TORVANE" scheme, with the editor's menu images.
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/win32/bitmap_file.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

struct PopupLook {
  HMENU popup = nullptr;
  int ticks = 0;
  bool captured = false;
  bool ownerDrawn = false;
  RECT selected{}, plain{};
  COLORREF selectedLeft = 0, selectedRight = 0, plainText = 0;
  int imagePixels = 0;  // pixels of the Open item's image column unlike the menu colour
  std::string shot;
} g_look;

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

void CALLBACK LookAtPopup(HWND, UINT, UINT_PTR, DWORD) {
  ++g_look.ticks;
  if (g_look.ticks == 1) {
    // The first item highlighted, as the keyboard does it.
    keybd_event(VK_DOWN, 0, 0, 0);
    keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    return;
  }
  if (g_look.ticks == 4 && !g_look.captured) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(g_look.popup, 1, TRUE, &info);
    g_look.ownerDrawn = (info.fType & MFT_OWNERDRAW) != 0;
    GetMenuItemRect(nullptr, g_look.popup, 0, &g_look.selected);
    GetMenuItemRect(nullptr, g_look.popup, 1, &g_look.plain);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, shot);
    BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    const RECT& s = g_look.selected;
    const RECT& p = g_look.plain;
    g_look.selectedLeft = GetPixel(dc, s.left + 1, s.bottom - 2);
    g_look.selectedRight = GetPixel(dc, s.right - 2, s.bottom - 2);
    g_look.plainText = GetPixel(dc, p.right - 4, p.top + 2);
    for (int y = p.top; y < p.bottom; ++y)
      for (int x = p.left; x < p.left + 22; ++x)
        if (!Near(GetPixel(dc, x, y), g_look.plainText, 12)) ++g_look.imagePixels;
    SelectObject(dc, old);
    gdi::WriteBitmapFile(shot, g_look.shot.c_str());
    DeleteObject(shot);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    g_look.captured = true;
  }
  if (g_look.ticks >= 5) EndMenu();
}

}  // namespace

using MenuLook = EditorFrameTest;

TEST_F(MenuLook, FilePopupIsDrawnFromTorvaneWithTheMenuImages) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string dir(exe);
  g_look = PopupLook{};
  g_look.popup = GetSubMenu(Frame().hMenu, 0);
  g_look.shot = dir.substr(0, dir.find_last_of('\\') + 1) + "editor_file_popup.bmp";
  SetForegroundWindow(frame());
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, LookAtPopup);
  TrackPopupMenu(g_look.popup, TPM_LEFTALIGN | TPM_TOPALIGN, 80, 60, 0, frame(), nullptr);
  KillTimer(nullptr, timer);
  Pump();

  ASSERT_TRUE(g_look.captured);
  EXPECT_TRUE(g_look.ownerDrawn) << "Bvrun turns the items owner-drawn while the popup is open";
  // Torvane: a horizontal gradient from the active caption colour to its gradient partner.
  EXPECT_TRUE(Near(g_look.selectedLeft, GetSysColor(COLOR_ACTIVECAPTION), 24))
      << std::hex << g_look.selectedLeft << " vs " << GetSysColor(COLOR_ACTIVECAPTION);
  EXPECT_TRUE(Near(g_look.selectedRight, GetSysColor(COLOR_GRADIENTACTIVECAPTION), 24))
      << std::hex << g_look.selectedRight << " vs " << GetSysColor(COLOR_GRADIENTACTIVECAPTION);
  EXPECT_EQ(g_look.plainText, GetSysColor(COLOR_MENU));
  EXPECT_GT(g_look.imagePixels, 20) << "the Open item shows its picture";
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoA(g_look.popup, 1, TRUE, &info);
  EXPECT_FALSE(info.fType & MFT_OWNERDRAW) << "given back when the menu closes";
  std::printf("screenshot: %s\n", g_look.shot.c_str());
}
