// A document window inside the MDI client: an edit control that fills it.
#include <windows.h>

#include "dockhost.h"

namespace dockhost {

// Provides the MDI child window that holds one document. The window is only a shell: on creation
// it makes a single edit control with id 1, and later messages look the control up by that id to
// pass size and focus on to it.
const char kDocumentClass[] = "DockHostDocument";

namespace {

LRESULT OnCreate(HWND hwnd) {
  CreateWindowExA(0, "EDIT", "Drag the panes around this window.",
                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 0, 0,
                  hwnd, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
  return 0;
}

void OnSize(HWND hwnd, int width, int height) {
  // The edit is created zero by zero, so this call is what first gives it an area.
  MoveWindow(GetDlgItem(hwnd, 1), 0, 0, width, height, TRUE);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case WM_CREATE:
      return OnCreate(hwnd);
    case WM_SIZE:
      OnSize(hwnd, LOWORD(lParam), HIWORD(lParam));
      break;  // the MDI child's own sizing still runs
    case WM_SETFOCUS:
      // Without this the focus would stay on the shell and typing would not reach the edit.
      SetFocus(GetDlgItem(hwnd, 1));
      return 0;
    default:
      break;
  }
  return DefMDIChildProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

bool RegisterDocumentClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DocumentProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kDocumentClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace dockhost
