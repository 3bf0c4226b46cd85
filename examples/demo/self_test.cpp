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
  bool done;
} g_test;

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

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

void Expect(const char* what, COLORREF got, COLORREF expected, int tolerance = 0) {
  if (!Near(got, expected, tolerance)) Fail(what, got);
}

void ExpectOneOf(const char* what, COLORREF got, std::initializer_list<COLORREF> colours) {
  for (COLORREF c : colours) {
    if (got == c) return;
  }
  Fail(what, got);
}

void SaveScreen(HDC dc, HBITMAP shot, int width, int height, const std::string& path) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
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

// Captures the screen, checks the open popup (its first item highlighted)
// and saves the picture.
void CheckOpenPopup(int popupIndex, const char* suffix) {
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
  if (popupIndex == 0) {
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
    GetMenuItemInfoA(popup, i, TRUE, &mii);
    if (mii.fType & MFT_SEPARATOR) continue;
    if ((mii.fType & MFT_OWNERDRAW) || text[0] == '\0') Fail("an item restored after the loop", mii.fType);
  }
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
  switch (++g_test.tick) {
    case 1: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'f'); break;  // Alt+F
    case 4: CheckOpenPopup(0, "_blue.bmp"); EndMenu(); break;
    case 5:
      CheckRestored(0);  // File, with its Recent Files submenu
      SendMessageA(g_test.hwnd, WM_COMMAND, IDM_SCHEME_WEAVE, 0);
      break;
    case 6: PostMessageA(g_test.hwnd, WM_SYSCOMMAND, SC_KEYMENU, 'v'); break;  // Alt+V
    case 9: CheckOpenPopup(2, "_weave.bmp"); EndMenu(); break;
    case 10:
      CheckRestored(2);
      if (!CurrentScheme()) Fail("a scheme is loaded", 0);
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
  g_test = SelfTest{hwnd, prefix, 0, 0, false};
  SetForegroundWindow(hwnd);
  SetTimer(nullptr, 0, 200, OnTick);
}

int SelfTestResult() { return g_test.done && g_test.failures == 0 ? 0 : 1; }
