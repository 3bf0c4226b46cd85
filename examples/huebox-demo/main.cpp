// huebox-demo: click "Choose colour...", pick a colour or a system colour swatch, press OK, and the
// window shows which it was. "huebox-demo /choose" opens the dialog at once.
#include <windows.h>

#include <cstring>

#include "demo_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int) {
  if (!RegisterDemoWindow(instance)) return 1;
  HWND hwnd = CreateDemoWindow(instance);
  if (!hwnd) return 1;
  if (cmdLine && std::strstr(cmdLine, "/choose")) ChooseColourSoon(hwnd);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
