// A window created, shown, painted and destroyed under the real platform.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Counts the WM_PAINT messages that SmokeWndProc has handled; the window test reads it to tell
// whether painting took place.
int g_paints = 0;

LRESULT CALLBACK SmokeWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it the system would keep sending
    // WM_PAINT.
    BeginPaint(hwnd, &ps);
    ++g_paints;
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

TEST(Harness, WindowIsCreatedPaintedAndDestroyed) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = SmokeWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "BrisvelSmoke";
  ASSERT_NE(RegisterClassA(&wc), 0);

  HWND hwnd = CreateWindowA("BrisvelSmoke", "Smoke", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120, nullptr,
                            nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  // UpdateWindow sends WM_PAINT straight to the window procedure, so the count is ready for the
  // next check without a message loop.
  UpdateWindow(hwnd);
  EXPECT_GE(g_paints, 1);

  RECT rc;
  ASSERT_TRUE(GetClientRect(hwnd, &rc));
  EXPECT_GT(rc.right, 0);
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
  // A class can be unregistered only once no window of it is left, hence after DestroyWindow.
  EXPECT_TRUE(UnregisterClassA("BrisvelSmoke", wc.hInstance));
}

TEST(Harness, ThirtyTwoBitProcess) { EXPECT_EQ(sizeof(void*), 4u); }
