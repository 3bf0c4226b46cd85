// The eight panes of the frame, each in a dock window: main toolbar, status
// bar, Output, Settings, Schemes, Menu Items, Bitmaps and Preview. They are
// made in Panelry's docking order; the captioned ones start hidden.
#include "editor/frame/pane_creation.h"

#include <windows.h>
#include <commctrl.h>

#include "editor/app/settings_file.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/pane_subclass.h"
#include "editor/frame/resources.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"
#include "editor/panes/text_panes.h"
#include "panelry.h"

namespace {

// Common control style that mingw's headers leave out: no highlight line at the top.
constexpr DWORD kNoHilite = 0x00000010;

constexpr BYTE kEnabled = TBSTATE_ENABLED;
constexpr BYTE kChecked = TBSTATE_ENABLED | TBSTATE_CHECKED;
constexpr BYTE kButton = BTNS_BUTTON;
constexpr BYTE kCheck = BTNS_CHECK;
constexpr BYTE kCheckGroup = BTNS_CHECKGROUP;

constexpr TBBUTTON Button(int image, int id, BYTE state, BYTE style) { return {image, id, state, style, {0, 0}, 0, 0}; }
constexpr TBBUTTON Separator() { return {0, 0, 0, BTNS_SEP, {0, 0}, 0, 0}; }

const TBBUTTON kButtons[31] = {
    // The Settings pane's style buttons.
    Button(0, IDC_SHAPE_FIRST + 0, kChecked, kCheckGroup), Button(1, IDC_SHAPE_FIRST + 1, kEnabled, kCheckGroup),
    Button(2, IDC_SHAPE_FIRST + 2, kEnabled, kCheckGroup), Button(3, IDC_SHAPE_FIRST + 3, kEnabled, kCheckGroup),
    Button(4, IDC_SHAPE_FIRST + 4, kEnabled, kCheckGroup), Button(5, IDC_SHAPE_FIRST + 5, kEnabled, kCheckGroup),
    // The Bitmaps toolbar's no-image button: image 0 of list 0.
    Button(MAKELONG(0, 0), IDC_NO_IMAGE, kChecked, kCheckGroup),
    // The main toolbar, one group of buttons a line, each group after its separator.
    Separator(), Button(0, IDM_NEW_PROJECT, kEnabled, kButton), Button(1, IDM_OPEN_PROJECT, kEnabled, kButton),
    Separator(), Button(2, IDM_SAVE_PROJECT, kEnabled, kButton),
    Separator(), Button(3, IDM_SET_CURRENT_STATE, kEnabled, kButton), Button(4, IDM_REMOVE_CURRENT_STATE, kEnabled, kButton),
                 Button(5, IDM_SET_ALL_STATES, kEnabled, kButton), Button(6, IDM_REMOVE_ALL_STATES, kEnabled, kButton),
    Separator(), Button(7, IDM_REMOVE_ALL_BITMAPS, kEnabled, kButton), Button(17, IDM_RESET_COLORS, kEnabled, kButton),
    Separator(), Button(8, IDM_RESTORE_DEFAULTS, kEnabled, kButton),
    Separator(), Button(10, IDM_VIEW_BITMAPS, kChecked, kCheck), Button(11, IDM_VIEW_MENU_ITEMS, kChecked, kCheck),
                 Button(12, IDM_VIEW_SETTINGS, kChecked, kCheck), Button(13, IDM_VIEW_PREVIEW, kChecked, kCheck),
                 Button(14, IDM_VIEW_OUTPUT, kChecked, kCheck), Button(16, IDM_VIEW_SCHEMES, kChecked, kCheck),
    Separator(), Button(15, IDM_HELP, kEnabled, kButton),
};

// A masked list cut from one of the program's bitmaps, magenta transparent.
HIMAGELIST ListFromBitmap(int bitmapId, int cx, int cy) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(Frame().hInstance, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  BITMAP info{};
  if (bitmap) GetObjectA(bitmap, sizeof info, &info);
  const int count = info.bmWidth / cx;
  HIMAGELIST list = ImageList_Create(cx, cy, ILC_COLOR24 | ILC_MASK, count, 0);
  if (list && bitmap) ImageList_AddMasked(list, bitmap, RGB(255, 0, 255));
  if (bitmap) DeleteObject(bitmap);
  return list;
}

HWND CreateContent(DWORD exStyle, const char* cls, DWORD style) {
  const FrameState& f = Frame();
  return CreateWindowExA(exStyle, cls, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         f.hwndFrame, nullptr, f.hInstance, nullptr);
}

HWND Dock(HWND content, DWORD side, LONG cxDock, LONG cyDock, LONG cxFloat, LONG cyFloat, const char* title,
          BOOL etched) {
  const FrameState& f = Frame();
  DOCKINFO info{content, side, cxDock, cyDock, cxFloat, cyFloat, title, title ? 1u : 0u, etched};
  return CreateDW(f.hInstance, f.hwndFrame, &info);
}

// A captioned pane starts hidden: its View item and button are unchecked
// through the same notification that the close box sends.
void HideAtStart(HWND dock) {
  SendMessageA(dock, DKM_HIDE, 0, 0);
  SendMessageA(Frame().hwndFrame, DKN_HIDDEN, reinterpret_cast<WPARAM>(dock), 0);
}

void Subclass(SubclassedControl& control, WNDPROC proc) {
  control.previousProc =
      reinterpret_cast<WNDPROC>(SetWindowLongA(control.hwnd, GWL_WNDPROC, reinterpret_cast<LONG>(proc)));
}

constexpr DWORD kToolbarStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TRANSPARENT |
                                TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE;
constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
static_assert(kToolbarStyle == 0x56008B0C, "main toolbar style");
static_assert((kToolbarStyle | CCS_NODIVIDER | kNoHilite) == 0x56008B5C, "Bitmaps toolbar style");
static_assert(kTreeStyle == 0x50000027, "tree style");

void CreateMainToolbar() {
  FrameState& f = Frame();
  f.toolbarImages.Reset(ListFromBitmap(IDB_TOOLBAR, 24, 24));
  f.toolbarDisabledImages.Reset(ListFromBitmap(IDB_TOOLBAR_DISABLED, 24, 24));
  f.hwndToolbar = CreateContent(0, TOOLBARCLASSNAMEA, kToolbarStyle);
  SendMessageA(f.hwndToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(f.hwndToolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(f.toolbarImages.get()));
  SendMessageA(f.hwndToolbar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(f.toolbarDisabledImages.get()));
  SendMessageA(f.hwndToolbar, TB_ADDBUTTONSA, kMainToolbarButtonCount,
               reinterpret_cast<LPARAM>(&kButtons[kMainToolbarRow]));
  f.dockToolbar = Dock(f.hwndToolbar, DOCK_TOP, 35, 35, 250, 100, nullptr, FALSE);
}

void CreateStatusBar() {
  FrameState& f = Frame();
  f.hwndStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | kNoHilite, "", f.hwndFrame, IDC_STATUSBAR);
  int edge = -1;
  SendMessageA(f.hwndStatus, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&edge));
  RECT rc{};
  GetWindowRect(f.hwndStatus, &rc);
  const LONG height = rc.bottom - rc.top;
  // Measured, it keeps that size and lets its dock window place it: a status
  // bar that sizes itself keeps aligning to the window it was created in (the
  // frame), which puts it outside its dock window.
  SetWindowLongA(f.hwndStatus, GWL_STYLE, GetWindowLongA(f.hwndStatus, GWL_STYLE) | CCS_NORESIZE);
  f.dockStatus = Dock(f.hwndStatus, DOCK_BOTTOM, height, height, 250, 100, nullptr, FALSE);
}

void CreateOutputPane() {
  FrameState& f = Frame();
  f.hwndOutput = CreateContent(WS_EX_CLIENTEDGE, OutputViewClass(),
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL);
  SendMessageA(f.hwndOutput, WM_SETFONT, reinterpret_cast<WPARAM>(f.messageFont.get()), FALSE);
  f.dockOutput = Dock(f.hwndOutput, DOCK_BOTTOM, 100, 100, 250, 100, "Output", FALSE);
  HideAtStart(f.dockOutput);
}

void CreateSettingsPane() {
  FrameState& f = Frame();
  f.hwndSettings = CreateDialogParamA(f.hInstance, MAKEINTRESOURCEA(IDD_SETTINGS), f.hwndFrame, SettingsPaneProc, 0);
  f.dockSettings = Dock(f.hwndSettings, DOCK_BOTTOM, 120, 120, 250, 100, "Settings", FALSE);
  HideAtStart(f.dockSettings);
}

// A tree pane: its picture list, the subclassed tree and its dock window on
// the right. A drop target keeps its class cursor to give it back after a pick.
void CreateTreePane(SubclassedControl& tree, win32::ImageList& images, int bitmapId, int cx, int cy, WNDPROC proc,
                    bool dropTarget, LONG width, const char* title, HWND& dock) {
  images.Reset(ListFromBitmap(bitmapId, cx, cy));
  tree.hwnd = CreateContent(WS_EX_CLIENTEDGE, WC_TREEVIEWA, kTreeStyle);
  Subclass(tree, proc);
  if (dropTarget) tree.savedCursor = reinterpret_cast<HCURSOR>(GetClassLongA(tree.hwnd, GCL_HCURSOR));
  SendMessageA(tree.hwnd, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images.get()));
  // Stored before it is hidden: the frame's notification looks the dock window up.
  dock = Dock(tree.hwnd, DOCK_RIGHT, width, width, 250, 100, title, FALSE);
  HideAtStart(dock);
}

void CreateSchemesPane() {
  FrameState& f = Frame();
  CreateTreePane(f.schemesTree, f.schemeImages, IDB_SCHEME_IMAGES, 16, 18, SchemesTreeProc, false, 150, "Schemes",
                 f.dockSchemes);
}

void CreateMenuItemsPane() {
  FrameState& f = Frame();
  CreateTreePane(f.itemsTree, f.menuItemImages, IDB_TREE_IMAGES, 24, 16, ItemsTreeProc, true, 300, "Menu Items",
                 f.dockItems);
}

void CreateBitmapsPane() {
  FrameState& f = Frame();
  f.noImageList.Reset(ListFromBitmap(IDB_NO_IMAGE, 16, 16));
  f.hwndBitmaps = CreateContent(0, TOOLBARCLASSNAMEA, kToolbarStyle | CCS_NODIVIDER | kNoHilite);
  SendMessageA(f.hwndBitmaps, TB_SETBUTTONSIZE, 0, MAKELONG(32, 32));
  SendMessageA(f.hwndBitmaps, TB_SETPADDING, 0, MAKELONG(16, 16));
  SendMessageA(f.hwndBitmaps, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // Version 5: each button names its list in the high word of its image.
  SendMessageA(f.hwndBitmaps, CCM_SETVERSION, 5, 0);
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(f.noImageList.get()));
  SendMessageA(f.hwndBitmaps, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&kButtons[kNoImageButtonRow]));
  Strip().lastImageCmd = IDC_NO_IMAGE;
  f.dockBitmaps = Dock(f.hwndBitmaps, DOCK_LEFT, 100, 100, 250, 100, "Bitmaps", TRUE);
  HideAtStart(f.dockBitmaps);
}

void CreatePreviewPane() {
  FrameState& f = Frame();
  f.previewList.hwnd = CreateContent(WS_EX_CLIENTEDGE, WC_LISTVIEWA, WS_CHILD | WS_VISIBLE | LVS_ICON |
                                                                         LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                                                         LVS_AUTOARRANGE);
  Subclass(f.previewList, PreviewListProc);
  f.previewList.savedCursor = reinterpret_cast<HCURSOR>(GetClassLongA(f.previewList.hwnd, GCL_HCURSOR));
  SendMessageA(f.previewList.hwnd, LVM_SETBKCOLOR, 0, ResolveOnScreen(EditorSettings().previewColor));
  f.dockPreview = Dock(f.previewList.hwnd, DOCK_BOTTOM, 200, 200, 200, 150, "Preview", FALSE);
  HideAtStart(f.dockPreview);
}

}  // namespace

const TBBUTTON* ButtonTable() { return kButtons; }

void CreatePanes() {
  CreateMainToolbar();
  CreateStatusBar();
  CreateOutputPane();
  CreateSettingsPane();
  CreateSchemesPane();
  CreateMenuItemsPane();
  CreateBitmapsPane();
  CreatePreviewPane();
}
