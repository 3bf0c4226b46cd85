#include "self_test.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo_window.h"
#include "resource.h"

namespace {

struct SelfTest {
  HWND hwnd;
  std::string prefix;
  int tick;
  int failures;
  // Set only by the last step, so a run cut short before it does not pass.
  bool done;
} g_test;

// A COLORREF prints as blue, green, red: RGB(240, 208, 128) appears as 80D0F0. Checks that are not
// about a colour pass 0 or another value here.
void Fail(const char* what, COLORREF got) {
  std::fprintf(stderr, "selftest: %s: got %06lX\n", what, static_cast<unsigned long>(got));
  ++g_test.failures;
}

// Frames are one pixel wide up to 191 DPI, two from 192: where the checks
// look inside a frame depends on it.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}
int FrameWidth() { return ScreenDpi() >= 192 ? ScreenDpi() / 96 : 1; }

// Compares channel by channel: with a tolerance of 6, a red of 240 accepts 234 to 246.
bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

void Expect(const char* what, COLORREF got, COLORREF expected, int tolerance = 0) {
  if (!Near(got, expected, tolerance)) Fail(what, got);
}

// The match is exact: a woven tile's pixel may be any of the listed colours, but nothing in
// between.
void ExpectOneOf(const char* what, COLORREF got, std::initializer_list<COLORREF> colours) {
  for (COLORREF c : colours) {
    if (got == c) return;
  }
  Fail(what, got);
}

// GetDIBits requires that `shot` is not selected into a DC, so the caller takes it out first.
void SaveScreen(HDC dc, HBITMAP shot, int width, int height, const std::string& path) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  // A positive height stores the rows bottom-up.
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  // Rows are padded to a multiple of four bytes: a width of 1366 needs 4098 bytes and takes 4100.
  const int stride = (width * 3 + 3) & ~3;
  std::vector<unsigned char> bits(static_cast<size_t>(stride) * height);
  GetDIBits(dc, shot, 0, height, bits.data(), &bi, DIB_RGB_COLORS);
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(bits.size());
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&fh, sizeof(fh), 1, f);
    std::fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, f);
    std::fwrite(bits.data(), 1, bits.size(), f);
    std::fclose(f);
  }
}

// The system's apps light (1) or dark (0), in this run's own registry, and
// the message every top-level window gets when the user switches.
constexpr char kPersonalize[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

void SetAppsTheme(DWORD light) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kPersonalize, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    Fail("the theme setting", 0);
    return;
  }
  RegSetValueExA(key, "AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&light), sizeof(light));
  RegCloseKey(key);
  SendMessageA(g_test.hwnd, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("ImmersiveColorSet"));
}

void ForgetAppsTheme() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPersonalize, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, "AppsUseLightTheme");
  RegCloseKey(key);
}

enum class Look { kBlue, kWeave, kBlueDark };

// Captures the screen, checks the open popup (its first item highlighted)
// and saves the picture.
void CheckOpenPopup(int popupIndex, Look look, const char* suffix) {
  HMENU popup = GetSubMenu(GetMenu(g_test.hwnd), popupIndex);
  RECT first{}, second{};
  if (!GetMenuItemRect(nullptr, popup, 0, &first) || !GetMenuItemRect(nullptr, popup, 1, &second)) {
    Fail("popup item rectangles", 0);
    return;
  }
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, shot);
  BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);

  const int midY = (first.top + first.bottom) / 2;
  const int line = FrameWidth();
  // Items are 22 pixels high at 96 DPI and grow with it; a run asked for at
  // another DPI (demo_at_dpi.cmd) checks that it got it.
  const int dpi = ScreenDpi();
  if (const char* wanted = std::getenv("BRISVEL_DEMO_DPI")) {
    if (std::atoi(wanted) != dpi) Fail("the DPI asked for", static_cast<COLORREF>(dpi));
  }
  if (first.bottom - first.top != MulDiv(22, dpi, 96)) Fail("the item height", first.bottom - first.top);
  if (look == Look::kBlueDark) {
    // BlueDark, drawn instead of Blue while the system's apps are dark:
    // the same style and fill, and no light line, mark or margin left.
    Expect("BlueDark: image column", GetPixel(dc, first.left + line, first.top + line), RGB(70, 110, 160), 6);
    Expect("BlueDark: image column frame", GetPixel(dc, first.left, midY), RGB(90, 150, 220));
    Expect("BlueDark: selection frame", GetPixel(dc, first.right - 1, midY), RGB(90, 150, 220));
    Expect("BlueDark: plain item end", GetPixel(dc, second.right - 2, second.top + 2), RGB(36, 38, 42), 12);
    // The popup's margin, just above the first item.
    Expect("BlueDark: popup margin", GetPixel(dc, (first.left + first.right) / 2, first.top - 1), RGB(40, 42, 47));
    // File's fourth item is a separator: its two lines, scaled with the DPI.
    RECT separator{};
    if (GetMenuItemRect(nullptr, popup, 3, &separator)) {
      const int x = (separator.left + separator.right) / 2, y = separator.top + MulDiv(2, dpi, 96);
      Expect("BlueDark: separator line", GetPixel(dc, x, y), RGB(70, 74, 80));
      Expect("BlueDark: second separator line", GetPixel(dc, x, y + line), RGB(52, 55, 60));
    } else {
      Fail("the separator's rectangle", 0);
    }
  } else if (look == Look::kBlue) {
    // Blue: style 3, horizontal gradients. "New" has an image, so its column
    // gets its own framed selection.
    Expect("Blue: image column", GetPixel(dc, first.left + line, first.top + line), RGB(240, 208, 128), 6);
    Expect("Blue: image column frame", GetPixel(dc, first.left, midY), RGB(0, 48, 128));
    Expect("Blue: selection frame", GetPixel(dc, first.right - 1, midY), RGB(0, 48, 128));
    Expect("Blue: selection end", GetPixel(dc, first.right - 1 - line, first.top + 1 + line), RGB(128, 176, 224), 12);
    Expect("Blue: plain item end", GetPixel(dc, second.right - 2, second.top + 2), RGB(208, 224, 240), 12);
  } else {
    // Weave: style 2, pattern fill: the woven tiles, the selection framed.
    Expect("Weave: selection frame", GetPixel(dc, first.right - 1, midY), RGB(70, 45, 25));
    ExpectOneOf("Weave: selected pattern", GetPixel(dc, first.right - 6, first.top + 2),
                {RGB(150, 100, 60), RGB(130, 86, 50), RGB(100, 66, 38)});
    ExpectOneOf("Weave: normal pattern", GetPixel(dc, second.right - 6, second.top + 2),
                {RGB(244, 238, 222), RGB(232, 224, 204), RGB(214, 204, 182)});
  }
  SelectObject(dc, old);
  SaveScreen(dc, shot, width, height, g_test.prefix + suffix);
  DeleteObject(shot);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// The dark Edit popup: the grayed Undo, the check mark of Word Wrap and the
// bullet of Align Left in BlueDark's colours, its separators dark too.
void CheckDarkEdit(const char* suffix) {
  HMENU popup = GetSubMenu(GetMenu(g_test.hwnd), 1);
  RECT undo{}, separator{}, wrap{}, left{};
  if (!GetMenuItemRect(nullptr, popup, 0, &undo) || !GetMenuItemRect(nullptr, popup, 1, &separator) ||
      !GetMenuItemRect(nullptr, popup, 6, &wrap) || !GetMenuItemRect(nullptr, popup, 8, &left)) {
    Fail("Edit's item rectangles", 0);
    return;
  }
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, shot);
  BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  const int dpi = ScreenDpi(), column = MulDiv(22, dpi, 96), textLeft = MulDiv(28, dpi, 96);
  auto count = [dc](const RECT& area, COLORREF color) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += GetPixel(dc, x, y) == color;
    return n;
  };
  const COLORREF light = RGB(230, 232, 236);
  if (count(RECT{undo.left + textLeft, undo.top, undo.right, undo.bottom}, RGB(120, 124, 130)) < 5)
    Fail("BlueDark: Undo's grayed text", GetPixel(dc, undo.left + textLeft + 2, (undo.top + undo.bottom) / 2));
  if (count(RECT{wrap.left, wrap.top, wrap.left + column, wrap.bottom}, light) < 5)
    Fail("BlueDark: Word Wrap's check mark", 0);
  if (count(RECT{left.left, left.top, left.left + column, left.bottom}, light) < 3)
    Fail("BlueDark: Align Left's bullet", 0);
  Expect("BlueDark: Edit's separator", GetPixel(dc, (separator.left + separator.right) / 2,
                                                 separator.top + MulDiv(2, dpi, 96)),
         RGB(70, 74, 80));
  SelectObject(dc, old);
  SaveScreen(dc, shot, width, height, g_test.prefix + suffix);
  DeleteObject(shot);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// After the menu loop every item of the popup has its own type and text
// again; only separators, which have no command to find them by, stay
// owner-drawn.
void CheckRestored(int popupIndex) {
  HMENU popup = GetSubMenu(GetMenu(g_test.hwnd), popupIndex);
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    char text[128] = "";
    MENUITEMINFOA mii{};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    mii.dwTypeData = text;
    mii.cch = sizeof(text);
    // TRUE looks the item up by position, which also reaches items without a command id.
    GetMenuItemInfoA(popup, i, TRUE, &mii);
    if (mii.fType & MFT_SEPARATOR) continue;
    if ((mii.fType & MFT_OWNERDRAW) || text[0] == '\0') Fail("an item restored after the loop", mii.fType);
  }
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
  switch (++g_test.tick) {
    case 1: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'f'); break;  // Alt+F
    case 4: CheckOpenPopup(0, Look::kBlue, "_blue.bmp"); EndMenu(); break;
    case 5:
      CheckRestored(0);  // File, with its Recent Files submenu
      SendMessageA(g_test.hwnd, WM_COMMAND, IDM_SCHEME_WEAVE, 0);
      break;
    case 6: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'v'); break;  // Alt+V
    case 9: CheckOpenPopup(2, Look::kWeave, "_weave.bmp"); EndMenu(); break;
    case 10:
      CheckRestored(2);
      if (!CurrentScheme()) Fail("a scheme is loaded", 0);
      // Blue again, and the system's apps turn dark: the demo's code does
      // nothing for it, Bvrun finds "BlueDark" beside "Blue".
      SendMessageA(g_test.hwnd, WM_COMMAND, IDM_SCHEME_BLUE, 0);
      SetAppsTheme(0);
      break;
    case 11: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'f'); break;
    case 14: CheckOpenPopup(0, Look::kBlueDark, "_dark.bmp"); EndMenu(); break;
    case 15:
      CheckRestored(0);
      PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'e');
      break;
    case 18: CheckDarkEdit("_dark_edit.bmp"); EndMenu(); break;
    case 19:
      CheckRestored(1);
      SetAppsTheme(1);  // and light again
      break;
    case 20: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'f'); break;
    case 23: CheckOpenPopup(0, Look::kBlue, "_light.bmp"); EndMenu(); break;
    case 24:
      CheckRestored(0);
      ForgetAppsTheme();
      g_test.done = true;
      DestroyWindow(g_test.hwnd);
      break;
    default:
      if (g_test.tick > 60) {  // never hang a test run
        Fail("timed out", 0);
        EndMenu();
        DestroyWindow(g_test.hwnd);
      }
      break;
  }
}

}  // namespace

void StartSelfTest(HWND hwnd, const char* prefix) {
  // Replaces the whole record, so counts from an earlier run are gone; the prefix is copied into a
  // string of its own.
  g_test = SelfTest{hwnd, prefix, 0, 0, false};
  SetForegroundWindow(hwnd);
  // With no window given, the timer belongs to the thread, and the message loop's DispatchMessageA
  // calls OnTick.
  SetTimer(nullptr, 0, 200, OnTick);
}

int SelfTestResult() { return g_test.done && g_test.failures == 0 ? 0 : 1; }
