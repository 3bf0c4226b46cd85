/* A customer's program that uses the three libraries through the release's
   headers and import libraries only: a Panelry pane in an MDI frame, the Huebox
   dialog, and BVRInitValues. zip_test.cmake builds it for each architecture,
   with mingw against libX.dll.a and with lld-link (the Visual Studio linker's
   interface) against X.lib, and runs it under Wine beside the zip's DLLs.

   Exit code: the number of failed checks, each named on stdout.

   It needs no C run-time, so that lld-link can link it without the Visual
   Studio libraries: built with -DCHECK_NO_CRT its entry point is Start. */
#include <windows.h>

#include "bvrun.h"
#include "huebox.h"
#include "panelry.h"

static int failures;

static void Say(const char* text) {
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, (DWORD)lstrlenA(text), &written, NULL);
}

static void Check(int ok, const char* what) {
  if (ok) return;
  Say("FAILED: ");
  Say(what);
  Say("\r\n");
  ++failures;
}

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefFrameProcA(hwnd, NULL, msg, wParam, lParam);
}

/* The colour dialog opens on this thread: press its OK as soon as it is active. */
static HHOOK cbtHook;
static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    char name[16] = "";
    GetClassNameA((HWND)wParam, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0) PostMessageA((HWND)wParam, WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(cbtHook, code, wParam, lParam);
}

static int Run(void) {
  HINSTANCE instance = GetModuleHandleA(NULL);
  WNDCLASSA wc;
  CLIENTCREATESTRUCT ccs;
  HWND frame, client, content, dock;
  DOCKINFO di;
  DOCKPLACEMENT dp;
  RECT frameRect, dockRect;
  COLORRESULT result;
  LONG_PTR before;
  BOOL ok;

  ZeroMemory(&wc, sizeof wc);
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = "LibrariesCheckFrame";
  Check(RegisterClassA(&wc) != 0, "the frame class registers");
  frame = CreateWindowExA(0, "LibrariesCheckFrame", "Libraries check", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                          0, 0, 640, 480, NULL, NULL, instance, NULL);
  ZeroMemory(&ccs, sizeof ccs);
  ccs.idFirstChild = 100;
  client = CreateWindowExA(0, "MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, frame, NULL,
                           instance, &ccs);
  Check(frame != NULL && client != NULL, "the MDI frame and client are made");

  /* Panelry: a pane docked left, 150 pixels wide, once the frame is shown. */
  content = CreateWindowExA(0, "STATIC", "pane", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame, NULL, instance, NULL);
  ZeroMemory(&di, sizeof di);
  di.hwndClient = content;
  di.nSide = DOCK_LEFT;
  di.cxDock = 150;
  di.cyDock = 100;
  di.cxFloat = 200;
  di.cyFloat = 200;
  di.lpszTitle = "Pane";
  di.fCloseBox = 1;
  dock = CreateDW(instance, frame, &di);
  Check(dock != NULL, "CreateDW makes a dock window");
  ShowWindow(frame, SW_SHOW);
  SetWindowPos(frame, NULL, 0, 0, 660, 500, SWP_NOMOVE | SWP_NOZORDER);
  UpdateWindow(frame);
  if (dock) {
    GetClientRect(frame, &frameRect);
    GetWindowRect(dock, &dockRect);
    MapWindowPoints(NULL, frame, (POINT*)&dockRect, 2);
    Check(dockRect.left == 0 && dockRect.right == 150, "the pane is docked left, 150 pixels wide");
    Check(dockRect.top == 0 && dockRect.bottom == frameRect.bottom, "over the frame's whole height");
    Check(GetParent(content) == dock, "with the content window inside it");
    ZeroMemory(&dp, sizeof dp);
    SendMessageA(dock, DKM_GETPLACEMENT, 0, (LPARAM)&dp);
    Check(dp.nSide == DOCK_LEFT && dp.cxDock == 150 && dp.cyDock == 100 && dp.cxFloat == 200 && dp.fDocked == 1 &&
              dp.fVisible == 1,
          "DKM_GETPLACEMENT gives back what DOCKINFO said");
  }

  /* Huebox: the dialog opens and OK gives back the initial colour. */
  cbtHook = SetWindowsHookExA(WH_CBT, CbtProc, NULL, GetCurrentThreadId());
  ZeroMemory(&result, sizeof result);
  ok = GetColor(frame, RGB(10, 20, 30), &result, "Libraries check", 0xFFFFFF);
  Check(ok, "GetColor's dialog opens and OK returns nonzero");
  Check(result.fSystem == 0 && result.rgbColor == RGB(10, 20, 30), "GetColor reports the initial colour");
  Check(ShowColors(frame, RGB(1, 2, 3), NULL, 0xFFFFFF) != 0, "ShowColors' dialog opens and OK returns nonzero");
  UnhookWindowsHookEx(cbtHook);

  /* Bvrun: a scheme that is not there leaves the window alone and says 0. */
  before = GetWindowLongPtrA(frame, GWLP_WNDPROC);
  Check(BVRInitValues(frame, instance, NULL, NULL, "NOSUCHSCHEME", FALSE) == 0,
        "BVRInitValues without the scheme resource returns 0");
  Check(GetWindowLongPtrA(frame, GWLP_WNDPROC) == before, "and leaves the window procedure as it was");

  DestroyWindow(frame);
  if (failures == 0) Say("all checks passed\r\n");
  return failures;
}

#ifdef CHECK_NO_CRT
int WINAPI Start(void) {
  ExitProcess((UINT)Run());
}
#else
int main(void) { return Run(); }
#endif
