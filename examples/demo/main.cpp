// The demo application: a main window whose popup menus Bvrun draws.
#include <windows.h>

#include <cstring>

#include "demo_window.h"
#include "resource.h"
#include "self_test.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
  HWND hwnd = CreateDemoWindow(instance, show);
  if (!hwnd) return 1;
  // Compares the nine characters of "/selftest", so the switch counts only at the very start of
  // the command line.
  const bool selfTest = std::strncmp(cmdLine, "/selftest", 9) == 0;
  if (selfTest) {
    // "/selftest out" gives the prefix "out"; "/selftest" alone gives "demo".
    const char* prefix = cmdLine + 9;
    while (*prefix == ' ') ++prefix;
    StartSelfTest(hwnd, *prefix ? prefix : "demo");
  }
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCEL));
  MSG msg;
  // GetMessageA returns 0 for WM_QUIT and -1 on an error; both end the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorA(hwnd, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return selfTest ? SelfTestResult() : static_cast<int>(msg.wParam);
}
