// How long Bvrun takes to measure and draw one menu item, against two floors
// of the same GDI work done directly, at 96 and at 192 DPI, with a masked
// 16 x 16 strip and with 32-bit alpha strips at 16, 24 and 32 pixels.
//
// - floor: one FillRect, one DrawTextA and one BitBlt per item;
// - fuller floor: what any owner-drawn menu pays besides, the two message
//   round trips (WM_MEASUREITEM and WM_DRAWITEM sent to a window procedure)
//   and a separate, right-aligned accelerator text.
//
// A 30-item popup (images, check marks, separators, accelerator texts) is
// measured and drawn into a memory bitmap many times. The DPI is a process's,
// read when it starts: the program reruns itself with LogPixels set for each
// DPI (under Wine in the run's own copy of the registry). Each figure is the
// median of several rounds, the order of the four kinds rotated per round.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bvrun.h"

namespace {

constexpr int kItems = 30;
constexpr int kDraws = 100;  // popups drawn per measurement
constexpr int kRounds = 7;
constexpr int kKinds = 4;    // masked, alpha, floor, fuller floor
const char* const kKindNames[kKinds] = {"bvrun, masked 16 x 16 strip", "bvrun, alpha strips 16/24/32",
                                        "floor: FillRect + DrawTextA + BitBlt",
                                        "fuller floor: + 2 messages + accelerator"};

// Ids 5, 10, 15, 20, 25 and 30 are separators, leaving 24 text items.
bool IsSeparator(int id) { return id % 5 == 0; }

int g_dpi = 96;
int Scaled(int v) { return MulDiv(v, g_dpi, 96); }

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The floor's own owner-drawn window: its procedure does the floor's work.
struct FloorState {
  HBRUSH brush;
  HDC stripDC;
  int side;
  const char* texts[kItems + 1];
  const char* accels[kItems + 1];
} g_floor;

LRESULT CALLBACK FloorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemHeight = static_cast<UINT>(Scaled(22));
    mis->itemWidth = static_cast<UINT>(Scaled(220));
    return TRUE;
  }
  if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    const int id = static_cast<int>(dis->itemData);
    FillRect(dis->hDC, &dis->rcItem, g_floor.brush);
    RECT text{dis->rcItem.left + Scaled(28), dis->rcItem.top, dis->rcItem.right - Scaled(16), dis->rcItem.bottom};
    DrawTextA(dis->hDC, g_floor.texts[id], -1, &text, DT_SINGLELINE | DT_VCENTER);
    DrawTextA(dis->hDC, g_floor.accels[id], -1, &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    BitBlt(dis->hDC, dis->rcItem.left + Scaled(3), dis->rcItem.top + Scaled(3), g_floor.side, g_floor.side,
           g_floor.stripDC, g_floor.side * (id % 6), 0, SRCCOPY);
    return TRUE;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK BenchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Six solid images with a mask-coloured corner, 16 x 16, as a screen bitmap.
HBITMAP MakeMaskedStrip(HDC screen, int side) {
  HBITMAP strip = CreateCompatibleBitmap(screen, side * 6, side);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, strip);
  for (int n = 0; n < 6; ++n) {
    RECT r{side * n, 0, side * n + side, side};
    HBRUSH b = CreateSolidBrush(RGB(40 * n, 200 - 30 * n, 90));
    FillRect(dc, &r, b);
    DeleteObject(b);
    RECT m{side * n, 0, side * n + side / 3, side / 3};
    b = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &m, b);
    DeleteObject(b);
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return strip;
}

// The same six images as a 32-bit strip with alpha: a round shape with soft edges.
HBITMAP MakeAlphaStrip(int side) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = side * 6;
  bi.bmiHeader.biHeight = -side;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP strip = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* words = static_cast<DWORD*>(bits);
  const double r = side / 2.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side * 6; ++x) {
      const int n = x / side;
      const double dx = x % side + 0.5 - r, dy = y + 0.5 - r;
      double a = (r - 0.5 - __builtin_sqrt(dx * dx + dy * dy)) + 0.5;
      a = a < 0 ? 0 : a > 1 ? 1 : a;
      words[y * side * 6 + x] = (static_cast<DWORD>(a * 255) << 24) | (static_cast<DWORD>(40 * n) << 16) |
                                (static_cast<DWORD>(200 - 30 * n) << 8) | 90u;
    }
  }
  GdiFlush();
  return strip;
}

int Child() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = BenchProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "BvrunBench";
  RegisterClassA(&wc);
  wc.lpfnWndProc = FloorProc;
  wc.lpszClassName = "BvrunBenchFloor";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowA("BvrunBench", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            wc.hInstance, nullptr);
  HWND floorWindow = CreateWindowA("BvrunBenchFloor", "floor", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                   nullptr, wc.hInstance, nullptr);
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  HDC screen = GetDC(nullptr);
  g_dpi = getDpi ? static_cast<int>(getDpi(hwnd)) : GetDeviceCaps(screen, LOGPIXELSY);
  const int width = Scaled(220);

  HBITMAP masked = MakeMaskedStrip(screen, 16);
  HBITMAP alpha[3] = {MakeAlphaStrip(16), MakeAlphaStrip(24), MakeAlphaStrip(32)};
  // The floor copies images of the size this DPI draws.
  HBITMAP floorStrip = MakeMaskedStrip(screen, Scaled(16));

  HMENU menu = CreatePopupMenu();
  static char texts[kItems + 1][64];
  static char lefts[kItems + 1][32];
  static char accels[kItems + 1][16];
  for (int id = 1; id <= kItems; ++id) {
    if (IsSeparator(id)) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      lefts[id][0] = accels[id][0] = '\0';
    } else {
      std::snprintf(lefts[id], sizeof(lefts[id]), "Command &%d", id);
      std::snprintf(accels[id], sizeof(accels[id]), "Ctrl+%c", 'A' + id % 26);
      std::snprintf(texts[id], sizeof(texts[id]), "%s\t%s", lefts[id], accels[id]);
      AppendMenuA(menu, MF_STRING | (id % 10 == 3 ? MF_CHECKED : 0), id, texts[id]);
    }
    g_floor.texts[id] = IsSeparator(id) ? "" : lefts[id];
    g_floor.accels[id] = accels[id];
  }

  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, width, Scaled(22) * kItems);
  HGDIOBJ oldCanvas = SelectObject(dc, canvas);
  SetBkMode(dc, TRANSPARENT);
  // The DC of a real popup holds the menu font of its DPI: every kind draws
  // its texts in it (Bvrun away from 96 DPI selects the same font itself).
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HFONT menuFont = CreateFontIndirectA(&metrics.lfMenuFont);
  HGDIOBJ oldFont = SelectObject(dc, menuFont);
  g_floor.brush = CreateSolidBrush(RGB(224, 232, 240));
  g_floor.stripDC = CreateCompatibleDC(screen);
  g_floor.side = Scaled(16);
  HGDIOBJ oldStrip = SelectObject(g_floor.stripDC, floorStrip);

  ULONG_PTR data[kItems + 1] = {};
  // Bvrun's popup loop, opened for one kind of strip.
  auto open = [&](bool withAlpha) {
    SendMessageA(hwnd, WM_EXITMENULOOP, 0, 0);
    BVRSTRIP strips[3] = {{alpha[0], nullptr}, {alpha[1], nullptr}, {alpha[2], nullptr}};
    LONG_PTR ok = withAlpha ? BVRInitValuesEx(hwnd, wc.hInstance, strips, 3, "BENCH", FALSE)
                            : BVRInitValues(hwnd, wc.hInstance, masked, nullptr, "BENCH", FALSE);
    if (!ok) return false;
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    for (int id = 1; id <= kItems; ++id) {
      MENUITEMINFOA mii{};
      mii.cbSize = sizeof(mii);
      mii.fMask = MIIM_DATA;
      GetMenuItemInfoA(menu, static_cast<UINT>(id - 1), TRUE, &mii);
      data[id] = mii.dwItemData;
    }
    return true;
  };
  // Measure and draw every item, as the platform asks for them.
  auto drawAll = [&](HWND target, bool bvrun, int round) {
    int top = 0;
    for (int id = 1; id <= kItems; ++id) {
      UINT itemId = IsSeparator(id) ? 0 : id;
      MEASUREITEMSTRUCT mis{};
      mis.CtlType = ODT_MENU;
      mis.itemID = itemId;
      mis.itemData = bvrun ? data[id] : static_cast<ULONG_PTR>(id);
      SendMessageA(target, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_MENU;
      dis.itemID = itemId;
      dis.itemData = bvrun ? data[id] : static_cast<ULONG_PTR>(id);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = ((id + round) % 7 == 0 ? ODS_SELECTED : 0) | (id % 10 == 3 ? ODS_CHECKED : 0);
      dis.hwndItem = reinterpret_cast<HWND>(menu);
      dis.hDC = dc;
      dis.rcItem = RECT{0, top, width, top + static_cast<LONG>(mis.itemHeight)};
      SendMessageA(target, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
      top += static_cast<int>(mis.itemHeight);
    }
  };
  // The least any owner-drawn menu does per item.
  auto floorAll = [&](int round) {
    const int h = Scaled(22);
    for (int id = 1; id <= kItems; ++id) {
      RECT rc{0, h * (id - 1), width, h * id};
      FillRect(dc, &rc, g_floor.brush);
      RECT text{Scaled(28), rc.top, width - Scaled(16), rc.bottom};
      DrawTextA(dc, IsSeparator(id) ? "" : texts[id], -1, &text, DT_SINGLELINE | DT_VCENTER);
      BitBlt(dc, Scaled(3), rc.top + Scaled(3), g_floor.side, g_floor.side, g_floor.stripDC,
             g_floor.side * ((id + round) % 6), 0, SRCCOPY);
    }
  };

  double samples[kKinds][kRounds];
  auto run = [&](int kind, int round) -> double {
    if (kind < 2 && !open(kind == 1)) return -1;
    if (kind < 2) drawAll(hwnd, true, 0);  // warm up this kind
    LARGE_INTEGER t0, t1;
    QueryPerformanceCounter(&t0);
    for (int d = 0; d < kDraws; ++d) {
      switch (kind) {
        case 0: case 1: drawAll(hwnd, true, d + round); break;
        case 2: floorAll(d + round); break;
        default: drawAll(floorWindow, false, d + round); break;
      }
    }
    GdiFlush();
    QueryPerformanceCounter(&t1);
    return Seconds(t0, t1) / (static_cast<double>(kItems) * kDraws) * 1e6;
  };
  floorAll(0);
  drawAll(floorWindow, false, 0);
  for (int round = 0; round < kRounds; ++round) {
    for (int k = 0; k < kKinds; ++k) {
      const int kind = (k + round) % kKinds;
      samples[kind][round] = run(kind, round);
      if (samples[kind][round] < 0) {
        std::printf("BENCH scheme not found\n");
        return 1;
      }
    }
  }
  // Ratios from each round's own pair, taken in the same stretch of time.
  double ratios[2][2][kRounds];
  for (int bv = 0; bv < 2; ++bv)
    for (int fl = 0; fl < 2; ++fl)
      for (int round = 0; round < kRounds; ++round) ratios[bv][fl][round] = samples[bv][round] / samples[2 + fl][round];
  std::printf("-- %d DPI (%d items x %d popups, median of %d rounds [range])\n", g_dpi, kItems, kDraws, kRounds);
  for (int kind = 0; kind < kKinds; ++kind) {
    std::sort(samples[kind], samples[kind] + kRounds);
    std::printf("%-42s %7.2f us per item [%.2f-%.2f]\n", kKindNames[kind], samples[kind][kRounds / 2],
                samples[kind][0], samples[kind][kRounds - 1]);
  }
  for (int bv = 0; bv < 2; ++bv) {
    for (int fl = 0; fl < 2; ++fl) {
      double* r = ratios[bv][fl];
      std::sort(r, r + kRounds);
      std::printf("ratio %-6s / %-12s %5.2f [%.2f-%.2f]\n", bv == 0 ? "masked" : "alpha",
                  fl == 0 ? "floor" : "fuller floor", r[kRounds / 2], r[0], r[kRounds - 1]);
    }
  }

  SendMessageA(hwnd, WM_EXITMENULOOP, 0, 0);
  SelectObject(g_floor.stripDC, oldStrip);
  DeleteDC(g_floor.stripDC);
  DeleteObject(g_floor.brush);
  SelectObject(dc, oldFont);
  DeleteObject(menuFont);
  SelectObject(dc, oldCanvas);
  DeleteObject(canvas);
  DeleteDC(dc);
  DestroyWindow(hwnd);
  DestroyWindow(floorWindow);
  DestroyMenu(menu);
  DeleteObject(masked);
  DeleteObject(floorStrip);
  for (HBITMAP b : alpha) DeleteObject(b);
  ReleaseDC(nullptr, screen);
  return 0;
}

// Sets LogPixels and runs this program again as the child that measures.
int RunAt(int dpi) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 1;
  DWORD old = 0, size = sizeof(old), type = 0;
  const bool had = RegQueryValueExA(key, "LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&old), &size) ==
                   ERROR_SUCCESS;
  DWORD value = static_cast<DWORD>(dpi);
  RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  char command[MAX_PATH + 32];
  std::snprintf(command, sizeof(command), "\"%s\" --child", exe);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  DWORD code = 1;
  std::fflush(stdout);
  if (CreateProcessA(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  if (had) {
    RegSetValueExA(key, "LogPixels", 0, type, reinterpret_cast<const BYTE*>(&old), sizeof(old));
  } else {
    RegDeleteValueA(key, "LogPixels");
  }
  RegCloseKey(key);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child();
  int failed = 0;
  for (int dpi : {96, 192}) failed |= RunAt(dpi);
  return failed;
}
