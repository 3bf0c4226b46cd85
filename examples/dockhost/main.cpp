// dockhost: an MDI frame whose toolbar, status bar and three panes live in
// Panelry dock windows. Close a pane with its close box, resize it by its inner
// edge, double-click its caption to float it (and the floating caption to dock it
// back), or drag it by the caption to another side. The View menu brings closed
// panes back; the layout is kept in dockhost.ini beside the program.
#include <windows.h>
#include <commctrl.h>

#include "dockhost.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  if (!dockhost::RegisterFrameClass(instance) || !dockhost::RegisterDocumentClass(instance)) return 1;
  HWND frame = dockhost::CreateFrame(instance);
  if (!frame) return 1;
  ShowWindow(frame, show);
  UpdateWindow(frame);

  HWND mdiClient = dockhost::MdiClientOf(frame);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!TranslateMDISysAccel(mdiClient, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}
