// Process start-up, the frame window class and the message loop.
#include "editor/app/startup.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "editor/app/file_association.h"
#include "editor/app/settings_file.h"
#include "editor/core/command_line.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/frame_window.h"
#include "editor/frame/keyboard.h"
#include "editor/panes/strip_pick.h"

void RunStartup(HINSTANCE instance, const char* commandLine) {
  FrameState& f = Frame();
  // The folder browser needs COM on this thread; it is never uninitialised.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  InitCommonControls();
  // The program links the three libraries as well; these references keep
  // them loaded until the frame lets go of them first thing in WM_DESTROY.
  f.hLibPanelry.Reset(LoadLibraryA("Panelry.dll"));
  f.hLibHuebox.Reset(LoadLibraryA("Huebox.dll"));
  f.hLibBvrun.Reset(LoadLibraryA("Bvrun.dll"));
  f.hInstance = instance;
  f.commandLinePath = ProjectPathFromArguments(ArgumentsOfCommandLine(commandLine ? commandLine : ""));
  SetDefaultScheme(Document().scheme.current);
  CheckFileAssociation();
  CheckGradientSupport();
  BuildIniPath();
  BuildHelpPath();
  Document().project.schemes.clear();
  Strip().dragImages.Reset();
}

void RegisterFrameClass() {
  const FrameState& f = Frame();
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = f.hInstance;
  wc.hIcon = LoadIconA(f.hInstance, MAKEINTRESOURCEA(IDI_BRISVEL));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAINMENU);
  wc.lpszClassName = "KZMIMDIFRAME";
  RegisterClassExA(&wc);
}

HWND CreateFrameWindow() {
  FrameState& f = Frame();
  // WM_CREATE builds everything inside this call; it stores hwndFrame first.
  HWND frame = CreateWindowExA(WS_EX_ACCEPTFILES, "KZMIMDIFRAME", "Brisvel", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               f.hInstance, nullptr);
  f.hwndFrame = frame;
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  UpdateWindow(frame);
  f.hAccel = LoadAcceleratorsA(f.hInstance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
  return frame;
}

int RunMessageLoop() {
  const FrameState& f = Frame();
  MSG msg{};
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (HandleFrameKey(msg)) continue;
    if (TranslateAcceleratorA(f.hwndFrame, f.hAccel, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

int EditorMain(HINSTANCE instance) {
  RunStartup(instance, GetCommandLineA());
  RegisterFrameClass();
  CreateFrameWindow();
  return RunMessageLoop();
}
