// The demo's MDI frame: the MDI client, a toolbar and a status bar in fixed
// bands, and the Tree, Edit and List panes in dock windows the user can move.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "dockhost.h"
#include "panelry.h"

namespace dockhost {

// Builds the frame window and runs it from one shared g_state, so the code serves a single frame
// per process. WM_CREATE makes the MDI client first, then puts each bar and pane in its own dock
// window through CreateDW, and loads the saved placements last. After that, menu and toolbar
// commands arrive in OnCommand, which drives the dock windows with DKM_ messages, while the dock
// windows report back with DKN_ messages that update the menu checks and the status text.
// WM_DESTROY saves the placements and ends the message loop.
const char kFrameClass[] = "DockHostFrame";

namespace {

// Ties a dock window to its View menu item, so that a pane can be found from a command id
// (PaneOfCommand) or from the window that sent a notification (PaneOf).
struct Pane {
  const char* title;  // caption, and the key in dockhost.ini
  UINT viewCommand;
  HWND dock;
};

struct FrameState {
  HWND mdiClient = nullptr;
  HWND toolbar = nullptr;
  HWND status = nullptr;
  HWND toolbarDock = nullptr;
  HWND statusDock = nullptr;
  // The order is fixed: OnCreate fills in the dock handles by index, and kCmdFloatList takes index
  // 2 to be the list.
  Pane panes[3] = {{"Tree", kCmdViewTree, nullptr},
                   {"Edit", kCmdViewEdit, nullptr},
                   {"List", kCmdViewList, nullptr}};
  // Counts the documents opened so far and is not lowered when one closes, so a title number is
  // not used twice in a run.
  int documents = 0;
  char iniPath[MAX_PATH] = "";
};

FrameState g_state;

HMENU BuildMenu() {
  HMENU file = CreatePopupMenu();
  // Wine's popup layout starts the shortcut column right where the widest
  // item text ends, without the spacing Windows leaves, so "New window"
  // (the widest text here) touched its shortcut. Two blanks before the tab
  // give that spacing; on Windows they only widen the text column a little.
  AppendMenuA(file, MF_STRING, kCmdNewWindow, "&New window  \tCtrl+N");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, kCmdExit, "E&xit");
  HMENU view = CreatePopupMenu();
  AppendMenuA(view, MF_STRING | MF_CHECKED, kCmdViewTree, "&Tree");
  AppendMenuA(view, MF_STRING | MF_CHECKED, kCmdViewEdit, "&Edit");
  AppendMenuA(view, MF_STRING | MF_CHECKED, kCmdViewList, "&List");
  AppendMenuA(view, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(view, MF_STRING, kCmdFloatList, "&Float the list");
  AppendMenuA(view, MF_STRING, kCmdDockAll, "&Dock all panes");
  HMENU window = CreatePopupMenu();
  AppendMenuA(window, MF_STRING, kCmdCascade, "&Cascade");
  AppendMenuA(window, MF_STRING, kCmdTile, "&Tile");
  HMENU bar = CreateMenu();
  // OnCreate fetches the Window menu by its position, 2, so a menu inserted before it means
  // changing the index there too.
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window), "&Window");
  return bar;
}

void SetStatus(const char* text) { SendMessageA(g_state.status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text)); }

// Returns null for the toolbar and status bar docks, which are not in the pane table.
Pane* PaneOf(HWND dock) {
  for (Pane& pane : g_state.panes) {
    if (pane.dock == dock) return &pane;
  }
  return nullptr;
}

Pane* PaneOfCommand(UINT id) {
  for (Pane& pane : g_state.panes) {
    if (pane.viewCommand == id) return &pane;
  }
  return nullptr;
}

void CheckView(HWND frame, const Pane& pane, bool shown) {
  CheckMenuItem(GetMenu(frame), pane.viewCommand, shown ? MF_CHECKED : MF_UNCHECKED);
}

HWND MakeToolbar(HWND frame) {
  // The CCS_ styles stop the toolbar from sizing and placing itself along the frame's edge, which
  // would work against the dock window that holds it.
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                                 WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                     CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                                 0, 0, 0, 0, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
  // A toolbar made with CreateWindowExA has to be told the size of TBBUTTON before any button is
  // added.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP bitmaps{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageA(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&bitmaps));
  // The STD_ values index the standard bitmaps added just above. The command ids are the menu's
  // own, so a click takes the same path through OnCommand as the menu item.
  TBBUTTON buttons[] = {
      {STD_FILENEW, static_cast<int>(kCmdNewWindow), TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
      {0, 0, 0, BTNS_SEP, {}, 0, 0},
      {STD_PROPERTIES, static_cast<int>(kCmdFloatList), TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
      {STD_UNDO, static_cast<int>(kCmdDockAll), TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
  };
  SendMessageA(toolbar, TB_ADDBUTTONSA, sizeof buttons / sizeof buttons[0],
               reinterpret_cast<LPARAM>(buttons));
  return toolbar;
}

HWND MakeTree(HWND frame) {
  HWND tree = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, nullptr,
                              WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                              0, 0, 0, 0, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
  const char* roots[] = {"Menus", "Dialogs", "Bitmaps"};
  const char* leaves[] = {"IDR_MAIN", "IDR_POPUP", "IDD_ABOUT"};
  for (int k = 0; k < 3; ++k) {
    TVINSERTSTRUCTA ins{};
    ins.hParent = TVI_ROOT;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<char*>(roots[k]);
    HTREEITEM root = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
    // The same structure is used again for the leaf, now with the new root as its parent. The
    // expand comes last because an item without children has nothing to expand.
    ins.hParent = root;
    ins.item.pszText = const_cast<char*>(leaves[k]);
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  }
  return tree;
}

HWND MakeEdit(HWND frame) {
  return CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT",
                         "Panes: close with the box, resize by the inner edge,\r\n"
                         "double-click a caption to float or dock, drag a caption\r\n"
                         "to another side or away from the frame.",
                         WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                         0, 0, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND MakeList(HWND frame) {
  HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, nullptr,
                              WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOSORTHEADER, 0, 0, 0, 0,
                              frame, nullptr, GetModuleHandleA(nullptr), nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 90;
  column.pszText = const_cast<char*>("Name");
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  // Only the text changes for the second column; the mask and the width of 90 carry over from the
  // first.
  column.pszText = const_cast<char*>("Value");
  SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
  const char* rows[][2] = {{"Style", "Gradient"}, {"Fill", "Horizontal"}, {"Images", "16 x 16"}};
  for (int k = 0; k < 3; ++k) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = k;
    item.pszText = const_cast<char*>(rows[k][0]);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // Inserting an item sets only its first column, so the second text needs its own message, with
    // the row in wParam and the column in iSubItem.
    item.iSubItem = 1;
    item.pszText = const_cast<char*>(rows[k][1]);
    SendMessageA(list, LVM_SETITEMTEXTA, k, reinterpret_cast<LPARAM>(&item));
  }
  return list;
}

void NewDocument() {
  // A local buffer is enough, because SendMessageA returns only after the window has been created
  // with this title.
  char title[32];
  std::snprintf(title, sizeof title, "Document %d", ++g_state.documents);
  MDICREATESTRUCTA mcs{};
  mcs.szClass = kDocumentClass;
  mcs.szTitle = title;
  mcs.hOwner = GetModuleHandleA(nullptr);
  mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
  SendMessageA(g_state.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
}

// Each pane's placement is kept in the ini file as the 36 bytes of its record.
void LoadLayout() {
  for (Pane& pane : g_state.panes) {
    DOCKPLACEMENT p{};
    // The call fails when the entry is missing, has another size or does not match its stored
    // checksum. The pane then keeps the placement that OnCreate gave it, as on a first run.
    if (GetPrivateProfileStructA("Panes", pane.title, &p, sizeof p, g_state.iniPath)) {
      SendMessageA(pane.dock, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
    }
  }
}

void SaveLayout() {
  for (const Pane& pane : g_state.panes) {
    DOCKPLACEMENT p{};
    SendMessageA(pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
    WritePrivateProfileStructA("Panes", pane.title, &p, sizeof p, g_state.iniPath);
  }
}

LRESULT OnCreate(HWND frame) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  GetModuleFileNameA(nullptr, g_state.iniPath, sizeof g_state.iniPath);
  // Swaps the extension, so a program path ending in dockhost.exe gives one ending in
  // dockhost.ini. The folder must stay in the path, since the profile functions look for a bare
  // file name in the Windows directory.
  if (char* dot = strrchr(g_state.iniPath, '.')) lstrcpyA(dot, ".ini");

  // The MDI client lists its open documents at the end of the Window menu. Their ids count up from
  // kFirstChildId, 1000, which keeps them clear of the command ids, the highest of which is 121.
  CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(frame), 2), kFirstChildId};
  g_state.mdiClient = CreateWindowExA(0, "MDICLIENT", nullptr,
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                          WS_VSCROLL | WS_HSCROLL,
                                      0, 0, 0, 0, frame, nullptr, instance, &ccs);

  // Creation order is docking order: the toolbar and status bar take the outer
  // bands and cannot be moved; the panes share what is left.
  g_state.toolbar = MakeToolbar(frame);
  DOCKINFO info{g_state.toolbar, DOCK_TOP, 28, 28, 250, 100, nullptr, 0, 0};
  g_state.toolbarDock = CreateDW(instance, frame, &info);

  g_state.status = CreateWindowExA(0, STATUSCLASSNAMEA, "Ready",
                                   WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN |
                                       CCS_NODIVIDER,
                                   0, 0, 0, 0, frame, nullptr, instance, nullptr);
  RECT rc;
  GetWindowRect(g_state.status, &rc);
  // The band takes the height that the status bar has after creation: a top of 600 and a bottom of
  // 620 give 20. A bar that reports no height gets 22, so the band is not made empty.
  const LONG statusHeight = rc.bottom - rc.top > 0 ? rc.bottom - rc.top : 22;
  info = DOCKINFO{g_state.status, DOCK_BOTTOM, statusHeight, statusHeight, 250, 100, nullptr, 0, 0};
  g_state.statusDock = CreateDW(instance, frame, &info);

  info = DOCKINFO{MakeTree(frame), DOCK_LEFT, 180, 180, 220, 300, "Tree", 1, 1};
  g_state.panes[0].dock = CreateDW(instance, frame, &info);
  info = DOCKINFO{MakeEdit(frame), DOCK_BOTTOM, 120, 120, 400, 160, "Edit", 1, 0};
  g_state.panes[1].dock = CreateDW(instance, frame, &info);
  info = DOCKINFO{MakeList(frame), DOCK_RIGHT, 200, 200, 240, 200, "List", 1, 0};
  g_state.panes[2].dock = CreateDW(instance, frame, &info);

  // Must follow the CreateDW calls for the panes, because each stored placement is sent to the
  // pane's dock handle.
  LoadLayout();
  for (const Pane& pane : g_state.panes) CheckView(frame, pane, IsWindowVisible(pane.dock) != 0);
  // The first document waits until the frame has its size and the panes their bands.
  PostMessageA(frame, WM_COMMAND, kCmdNewWindow, 0);
  return 0;
}

void OnDestroy() {
  // WM_DESTROY reaches the frame while its child windows still exist, so this is the last point at
  // which they can be asked for their placements.
  SaveLayout();
  PostQuitMessage(0);
}

void OnCommand(HWND frame, UINT id) {
  // Pane commands are handled by table lookup and return here; the switch below sees only the
  // remaining ids.
  if (Pane* pane = PaneOfCommand(id)) {
    // The menu check is the record of whether a pane is shown.
    const bool shown = (GetMenuState(GetMenu(frame), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    SendMessageA(pane->dock, shown ? DKM_HIDE : DKM_SHOW, 0, 0);
    CheckView(frame, *pane, !shown);
    return;
  }
  switch (id) {
    case kCmdNewWindow: NewDocument(); break;
    case kCmdExit: DestroyWindow(frame); break;
    case kCmdFloatList: SendMessageA(g_state.panes[2].dock, DKM_FLOAT, 0, 0); break;
    case kCmdDockAll:
      for (const Pane& pane : g_state.panes) SendMessageA(pane.dock, DKM_DOCK, 0, 0);
      break;
    case kCmdCascade: SendMessageA(g_state.mdiClient, WM_MDICASCADE, 0, 0); break;
    case kCmdTile: SendMessageA(g_state.mdiClient, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    default: break;
  }
}

void OnDockNotification(HWND frame, UINT code, HWND dock) {
  Pane* pane = PaneOf(dock);
  // Notifications from a dock window outside the pane table are dropped.
  if (!pane) return;
  // The longer message adds 46 characters to the title, so "Tree" makes 50 and titles of up to 17
  // characters fit with the terminator. snprintf cuts anything longer.
  char text[64];
  switch (code) {
    case DKN_HIDDEN:
      // A pane can be hidden without its menu command, for example by its close box. If the check
      // stayed on, the next View command would send DKM_HIDE to a pane that is already hidden.
      CheckView(frame, *pane, false);
      std::snprintf(text, sizeof text, "%s closed: View brings it back", pane->title);
      SetStatus(text);
      break;
    // The check is left alone, as a floating pane is still shown.
    case DKN_FLOATED:
      std::snprintf(text, sizeof text, "%s floating: double-click its caption to dock it", pane->title);
      SetStatus(text);
      break;
    default:
      break;
  }
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case WM_CREATE:
      return OnCreate(hwnd);
    case WM_COMMAND:
      OnCommand(hwnd, LOWORD(wParam));
      break;  // unhandled ids still go to the frame's default (MDI child activation)
    // A dock notification is a message number of its own, not a WM_COMMAND code, and carries the
    // dock window in wParam.
    case DKN_HIDDEN:
    case DKN_FLOATED:
      OnDockNotification(hwnd, msg, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      break;
  }
  // An MDI frame must pass its remaining messages to DefFrameProcA with the client handle, not to
  // DefWindowProcA, or the MDI commands and child activation stop working.
  return DefFrameProcA(hwnd, g_state.mdiClient, msg, wParam, lParam);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour index used as a class brush needs the 1 added, so that index 0 is not taken
  // for a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClassA(&wc) != 0;
}

// The menu has to be passed in here, because WM_CREATE runs inside CreateWindowExA and OnCreate
// already reads it through GetMenu. The window then owns the menu and destroys it. When the call
// returns a handle, g_state has been filled.
HWND CreateFrame(HINSTANCE instance) {
  return CreateWindowExA(0, kFrameClass, "Dock host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                         CW_USEDEFAULT, CW_USEDEFAULT, 900, 640, nullptr, BuildMenu(), instance,
                         nullptr);
}

// The argument is ignored because there is only one frame state. The result is null until
// CreateFrame has run.
HWND MdiClientOf(HWND) { return g_state.mdiClient; }

}  // namespace dockhost
