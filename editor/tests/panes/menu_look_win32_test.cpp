// The editor's own File popup as it opens on screen: owner-drawn by Bvrun
// from the built-in "TORVANE" scheme, with the editor's menu images.
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/win32/bitmap_file.h"
#include "editor/frame/frame_state.h"
#include "scheme/scheme_record.h"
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

using MenuLook = EditorFrameTest;

// Opens the File popup, highlights its first item, looks at it and closes it.
void OpenFilePopup(HWND frame, const char* shotName) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string dir(exe);
  g_look = PopupLook{};
  g_look.popup = GetSubMenu(Frame().hMenu, 0);
  g_look.shot = dir.substr(0, dir.find_last_of('\\') + 1) + shotName;
  SetForegroundWindow(frame);
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, LookAtPopup);
  TrackPopupMenu(g_look.popup, TPM_LEFTALIGN | TPM_TOPALIGN, 80, 60, 0, frame, nullptr);
  KillTimer(nullptr, timer);
  Pump();
}

const char kPersonalize[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// The system's app theme as the user switches it: the value, then the
// broadcast that tells the windows.
void SetAppsUseLightTheme(HWND frame, DWORD light) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kPersonalize, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&light), sizeof light);
  RegCloseKey(key);
  SendMessageA(frame, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("ImmersiveColorSet"));
}

void ForgetAppsUseLightTheme(HWND frame) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPersonalize, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, "AppsUseLightTheme");
    RegCloseKey(key);
  }
  SendMessageA(frame, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("ImmersiveColorSet"));
}

}  // namespace

TEST_F(MenuLook, FilePopupIsDrawnFromTorvaneWithTheMenuImages) {
  OpenFilePopup(frame(), "editor_file_popup.bmp");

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

// The editor's menus follow the system's app theme: "TorvaneDark" while the
// apps are dark, "Torvane" again when they are light, each time the frame is
// told of the change.
TEST_F(MenuLook, FilePopupFollowsTheSystemThemeWithTorvaneDark) {
  const Scheme dark = TorvaneDarkScheme();
  struct Case {
    DWORD light;
    COLORREF menu, selectedLeft;
    const char* shot;
  };
  const Case cases[] = {
      {0, dark.colors.menuColor, dark.colors.menuSelColor, "editor_file_popup_dark.bmp"},
      {1, GetSysColor(COLOR_MENU), GetSysColor(COLOR_ACTIVECAPTION), "editor_file_popup_light.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.light ? "light" : "dark");
    SetAppsUseLightTheme(frame(), c.light);
    OpenFilePopup(frame(), c.shot);
    ASSERT_TRUE(g_look.captured);
    EXPECT_EQ(g_look.plainText, c.menu) << std::hex << g_look.plainText;
    EXPECT_TRUE(Near(g_look.selectedLeft, c.selectedLeft, 24)) << std::hex << g_look.selectedLeft;
    EXPECT_GT(g_look.imagePixels, 20) << "the Open item keeps its picture";
  }
  ForgetAppsUseLightTheme(frame());
  std::printf("screenshots: editor_file_popup_dark.bmp and _light.bmp beside %s\n", g_look.shot.c_str());
}
