// How long Bvrun takes to measure and draw one menu item, against the floor of
// the same GDI work done directly (one FillRect, one DrawTextA and one BitBlt
// per item). A 30-item popup (images, check marks, separators, accelerator
// texts) is measured and drawn into a memory bitmap many times.
#include <windows.h>

#include <cstdio>

#include "bvrun.h"

namespace {

// Command ids run from 1 to kItems, which is why the arrays indexed by id hold kItems + 1 entries
// and leave entry 0 unused.
constexpr int kItems = 30;
constexpr int kRounds = 300;
constexpr int kItemWidth = 220;

// Ids 5, 10, 15, 20, 25 and 30 are separators, leaving 24 text items.
bool IsSeparator(int id) { return id % 5 == 0; }

LRESULT CALLBACK BenchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Builds a 96 x 16 strip of six cells, each in its own colour with a 5 x 5 magenta corner; cell 5
// is RGB(200, 50, 90). The caller owns the bitmap and deletes it.
HBITMAP MakeStrip(HDC screen) {
  HBITMAP strip = CreateCompatibleBitmap(screen, 16 * 6, 16);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, strip);
  for (int n = 0; n < 6; ++n) {
    RECT r{16 * n, 0, 16 * n + 16, 16};
    HBRUSH b = CreateSolidBrush(RGB(40 * n, 200 - 30 * n, 90));
    FillRect(dc, &r, b);
    DeleteObject(b);
    RECT m{16 * n, 0, 16 * n + 5, 5};
    b = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &m, b);
    DeleteObject(b);
  }
  // A bitmap can be selected into only one DC at a time, so it must leave this one before main
  // selects it elsewhere.
  SelectObject(dc, old);
  DeleteDC(dc);
  return strip;
}

}  // namespace

int main() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = BenchProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "BvrunBench";
  RegisterClassA(&wc);
  // The window is never shown; it exists to be subclassed and to receive the messages sent below.
  HWND hwnd = CreateWindowA("BvrunBench", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            wc.hInstance, nullptr);
  HDC screen = GetDC(nullptr);
  HBITMAP strip = MakeStrip(screen);

  HMENU menu = CreatePopupMenu();
  char texts[kItems + 1][64];
  for (int id = 1; id <= kItems; ++id) {
    if (IsSeparator(id)) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    // Id 1 becomes "Command &1", a tab and "Ctrl+B"; the remainder keeps the letter within A to Z,
    // so id 26 gets A.
    std::snprintf(texts[id], sizeof(texts[id]), "Command &%d\tCtrl+%c", id, 'A' + id % 26);
    AppendMenuA(menu, MF_STRING | (id % 10 == 3 ? MF_CHECKED : 0), id, texts[id]);
  }
  if (!BVRInitValues(hwnd, wc.hInstance, strip, nullptr, "BENCH", FALSE)) {
    std::printf("BENCH scheme not found\n");
    return 1;
  }
  // No menu is really opened, so the message that announces a popup is sent by hand. It has to
  // come before the item data is read.
  SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  // The item data the platform passes with each request, as it is now.
  ULONG_PTR data[kItems + 1] = {};
  for (int id = 1; id <= kItems; ++id) {
    MENUITEMINFOA mii{};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_DATA;
    // Looked up by position, since the separators were appended with command 0 and cannot be found
    // by id. Id 1 sits at position 0.
    GetMenuItemInfoA(menu, static_cast<UINT>(id - 1), TRUE, &mii);
    data[id] = mii.dwItemData;
  }

  HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen, not with dc: a new memory DC holds a 1 x 1 monochrome bitmap,
  // and the canvas would be monochrome too.
  HBITMAP canvas = CreateCompatibleBitmap(screen, kItemWidth, 22 * kItems);
  HGDIOBJ oldCanvas = SelectObject(dc, canvas);
  SetBkMode(dc, TRANSPARENT);

  auto measureAll = [&]() {
    for (int id = 1; id <= kItems; ++id) {
      MEASUREITEMSTRUCT mis{};
      mis.CtlType = ODT_MENU;
      mis.itemID = IsSeparator(id) ? 0 : id;
      mis.itemData = data[id];
      SendMessageA(hwnd, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    }
  };
  // Measures each item just before drawing it, so the time of this path includes both requests.
  // The returned height places the next item.
  auto drawAll = [&](int round) {
    int top = 0;
    for (int id = 1; id <= kItems; ++id) {
      UINT itemId = IsSeparator(id) ? 0 : id;
      MEASUREITEMSTRUCT mis{};
      mis.CtlType = ODT_MENU;
      mis.itemID = itemId;
      mis.itemData = data[id];
      SendMessageA(hwnd, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_MENU;
      dis.itemID = itemId;
      dis.itemData = data[id];
      dis.itemAction = ODA_DRAWENTIRE;
      // The selection moves with the round: round 0 selects ids 7, 14, 21 and 28, round 1 selects
      // 6, 13, 20 and 27. Ids 3, 13 and 23 are checked, as in the menu.
      dis.itemState = ((id + round) % 7 == 0 ? ODS_SELECTED : 0) | (id % 10 == 3 ? ODS_CHECKED : 0);
      // For menus this field carries the menu handle, not a window.
      dis.hwndItem = reinterpret_cast<HWND>(menu);
      dis.hDC = dc;
      dis.rcItem = RECT{0, top, kItemWidth, top + static_cast<LONG>(mis.itemHeight)};
      SendMessageA(hwnd, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
      top += static_cast<int>(mis.itemHeight);
    }
  };

  // The floor: the least any owner-drawn menu does per item.
  HDC stripDC = CreateCompatibleDC(screen);
  HGDIOBJ oldStrip = SelectObject(stripDC, strip);
  HBRUSH brush = CreateSolidBrush(RGB(224, 232, 240));
  auto floorAll = [&](int round) {
    for (int id = 1; id <= kItems; ++id) {
      RECT rc{0, 22 * (id - 1), kItemWidth, 22 * id};
      FillRect(dc, &rc, brush);
      RECT text{28, rc.top, kItemWidth - 16, rc.bottom};
      // The texts entries of separators were never written and must not be read.
      const char* t = IsSeparator(id) ? "" : texts[id];
      DrawTextA(dc, t, -1, &text, DT_SINGLELINE | DT_VCENTER);
      // Steps through the six cells: id 4 in round 0 copies from x = 64.
      BitBlt(dc, 3, rc.top + 3, 16, 16, stripDC, 16 * ((id + round) % 6), 0, SRCCOPY);
    }
  };

  drawAll(0);  // warm up both paths
  floorAll(0);
  // Starts far above any real run, so the first repeat replaces both values.
  double best[2] = {1e9, 1e9};
  for (int repeat = 0; repeat < 3; ++repeat) {
    LARGE_INTEGER t0, t1, t2;
    QueryPerformanceCounter(&t0);
    for (int round = 0; round < kRounds; ++round) drawAll(round);
    // GDI may batch calls; flushing before the clock is read charges the drawing to the path that
    // issued it.
    GdiFlush();
    QueryPerformanceCounter(&t1);
    for (int round = 0; round < kRounds; ++round) floorAll(round);
    GdiFlush();
    QueryPerformanceCounter(&t2);
    if (Seconds(t0, t1) < best[0]) best[0] = Seconds(t0, t1);
    if (Seconds(t1, t2) < best[1]) best[1] = Seconds(t1, t2);
  }
  // 30 items x 300 rounds = 9000, separators included; a run of 0.09 s is thus 10 us per item.
  const double items = static_cast<double>(kItems) * kRounds;
  LARGE_INTEGER m0, m1;
  QueryPerformanceCounter(&m0);
  // Timed in a single pass, unlike the other two figures, which keep the fastest of three.
  for (int round = 0; round < kRounds; ++round) measureAll();
  QueryPerformanceCounter(&m1);
  std::printf("bvrun: of which measure %8.2f us per item\n", Seconds(m0, m1) / items * 1e6);
  std::printf("bvrun: measure + draw   %8.2f us per item (%d items x %d rounds, best of 3)\n",
              best[0] / items * 1e6, kItems, kRounds);
  std::printf("floor: FillRect + DrawTextA + BitBlt %8.2f us per item\n", best[1] / items * 1e6);
  std::printf("ratio: %.2f (target: at most 2)\n", best[0] / best[1]);

  // Ends the menu loop begun by hand above, while the window and the menu still exist.
  SendMessageA(hwnd, WM_EXITMENULOOP, 0, 0);
  // Bitmaps and brushes are deleted only once no DC holds them, so the old objects go back first.
  SelectObject(stripDC, oldStrip);
  DeleteDC(stripDC);
  DeleteObject(brush);
  SelectObject(dc, oldCanvas);
  DeleteObject(canvas);
  DeleteDC(dc);
  DestroyWindow(hwnd);
  DestroyMenu(menu);
  DeleteObject(strip);
  ReleaseDC(nullptr, screen);
  return 0;
}
