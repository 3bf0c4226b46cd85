// The frame's window procedure: creation, notifications from the panes,
// dropped files, closing and destruction. Commands are in commands.cpp.
#include "editor/frame/frame_window.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstring>

#include "bvrun.h"
#include "editor/app/settings_file.h"
#include "editor/core/save_question.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/document/item_images.h"
#include "editor/document/project_open.h"
#include "editor/document/save_project.h"
#include "editor/frame/command_states.h"
#include "editor/frame/commands.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/mdi_client.h"
#include "editor/frame/messages.h"
#include "editor/frame/minimum_size.h"
#include "editor/frame/pane_creation.h"
#include "editor/frame/recent_projects.h"
#include "editor/frame/resources.h"
#include "editor/frame/shell_library.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"
#include "panelry.h"

namespace {


// The order of steps counts: the bitmaps are loaded before BVRInitValues receives them, the panes
// exist before a project is opened into them, and the command states come last because they are
// read from the filled controls.
void OnCreate(HWND hwnd) {
  FrameState& f = Frame();
  f.hwndFrame = hwnd;
  ReadAreaColors();
  f.bmpMenuImages.Reset(LoadProgramBitmap(IDB_MENU_IMAGES));
  f.bmpMenuImagesDisabled.Reset(LoadProgramBitmap(IDB_MENU_IMAGES_DISABLED));
  f.bmpDragArrow.Reset(LoadProgramBitmap(IDB_DRAG_ARROW));
  // The bitmaps are lent through get(); the frame still owns them and releases them in OnDestroy.
  BVRInitValues(hwnd, f.hInstance, f.bmpMenuImages.get(), f.bmpMenuImagesDisabled.get(), "Torvane", FALSE);

  // Panelry finds the MDI client when the first pane is made, so it comes first.
  CLIENTCREATESTRUCT ccs{};
  ccs.hWindowMenu = nullptr;
  ccs.idFirstChild = 0;
  f.hwndMdiClient = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr,
                                    f.hInstance, &ccs);
  // The previous procedure is kept so that OnDestroy can put it back.
  f.previousMdiClientProc = reinterpret_cast<WNDPROC>(
      SetWindowLongA(f.hwndMdiClient, GWL_WNDPROC, reinterpret_cast<LONG>(MdiClientProc)));
  CreateFrameFonts();
  f.hMenu = GetMenu(hwnd);
  CreatePanes();
  ShowRecentProjects();
  // A path from the command line wins over the last project; when neither gives a project, the
  // window layout is loaded on its own.
  if (!f.commandLinePath.empty()) {
    f.projectOpened = 1;
    OpenProject(f.commandLinePath);  // restores the window layout too
  } else if (!ReopenLastProject()) {
    LoadWindowLayout();
  }
  UpdateCommandStates();
}

// Makes the clicked row the current state and, while an image is held, assigns it there. Rows
// count from 0 and states from 1: row 2 is state 3. A click beside the rows gives row -1, hence
// state 0, and assigns nothing.
LRESULT OnPreviewNotify(const NMHDR* header) {
  if (header->code != NM_CLICK) return 0;
  FrameState& f = Frame();
  CurrentItem& item = Document().currentItem;
  const int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
  item.state = row < 0 ? 0 : row + 1;
  if (row >= 0 && Strip().dragCursor) {
    SetPickedImage(item.commandId, item.state);
    ReleasePickedImage(f.previewList.hwnd, f.previewList.savedCursor);
  }
  UpdateCommandStates();
  return 0;
}

// A node's item value is its command id. An assignable node becomes the current item; any other
// node clears it with id 0.
LRESULT OnItemsTreeNotify(const NMHDR* header) {
  if (header->code != TVN_SELCHANGEDA) return 0;
  FrameState& f = Frame();
  const auto* tv = reinterpret_cast<const NMTREEVIEWA*>(header);
  const auto commandId = static_cast<std::uint32_t>(tv->itemNew.lParam);
  if (IsAssignableItem(Document().nodes, commandId)) {
    MakeItemCurrent(commandId, tv->itemNew.hItem);
    // Only a mouse click drops the held image; moving through the tree by keyboard or from code
    // just changes the current item. State 0 gives the image to all the item's states.
    if (tv->action == TVC_BYMOUSE && Strip().dragCursor) {
      SetPickedImage(commandId, 0);
      ReleasePickedImage(f.itemsTree.hwnd, f.itemsTree.savedCursor);
    }
  } else {
    MakeItemCurrent(0, nullptr);
  }
  return 0;
}

// Runs after the tree has already moved its selection, so a refusal has to move it back. Unsaved
// changes are settled first, then the new node's scheme is applied. An item value of 0 means the
// root or no selection: no scheme is applied for it and "Remove Scheme" is grayed.
LRESULT OnSchemesTreeNotify(const NMHDR* header) {
  FrameState& f = Frame();
  if (header->code != TVN_SELCHANGEDA || f.schemeSelectGuard) return 0;
  Project& project = Document().project;
  const auto* tv = reinterpret_cast<const NMTREEVIEWA*>(header);
  if (project.modified) {
    switch (AskSaveQuestion()) {
      case SaveAnswer::kYes:
        // A failed save keeps the previous scheme loaded while the tree shows the new one.
        if (!SaveProject()) return 0;
        break;
      case SaveAnswer::kCancel:
        // SendMessageA delivers the nested selection notice before it returns, and the guard makes
        // this handler ignore it. The flags can therefore be set back directly after the call, and
        // the changes still count as unsaved.
        project.modified = false;
        f.schemeSelectGuard = 1;
        SendMessageA(f.schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(tv->itemOld.hItem));
        f.schemeSelectGuard = 0;
        project.modified = true;
        return 0;
      case SaveAnswer::kNo:  // the changes are dropped
        // With no new scheme to load, the old one stays current, so it is applied again to replace
        // the edited values. When a scheme was chosen, the ApplyScheme call further down does
        // that.
        if (tv->itemNew.lParam == 0) ApplyScheme(static_cast<std::uint32_t>(tv->itemOld.lParam));
        project.modified = false;
        UpdateCommandStates();
        break;
    }
  }
  if (tv->itemNew.lParam != 0) {
    ApplyScheme(static_cast<std::uint32_t>(tv->itemNew.lParam));
    // MF_BYCOMMAND is zero, so the item is addressed by id here even though the flag is not
    // written.
    EnableMenuItem(f.hMenu, IDM_REMOVE_SCHEME, project.schemes.size() > 1 ? MF_ENABLED : MF_GRAYED);
  } else {
    EnableMenuItem(f.hMenu, IDM_REMOVE_SCHEME, MF_GRAYED);
  }
  return 0;
}

// Routes by the sending window. The null tests matter because a pane not yet created has a null
// handle, which would match a notice without a sender.
LRESULT OnNotify(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const FrameState& f = Frame();
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header->hwndFrom && header->hwndFrom == f.previewList.hwnd) return OnPreviewNotify(header);
  if (header->hwndFrom && header->hwndFrom == f.itemsTree.hwnd) return OnItemsTreeNotify(header);
  if (header->hwndFrom && header->hwndFrom == f.schemesTree.hwnd) return OnSchemesTreeNotify(header);
  if (header->code == TTN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    FrameState& state = Frame();
    // The toolbar button's command id is also the id of its tooltip string.
    LoadStringText(static_cast<int>(header->idFrom), state.tooltipText, sizeof state.tooltipText);
    info->lpszText = state.tooltipText;
  }
  return DefFrameProcA(hwnd, f.hwndMdiClient, WM_NOTIFY, wParam, lParam);
}

// Returning 0 without calling the default procedure keeps the window open. Otherwise that
// procedure destroys the window, which leads to OnDestroy.
LRESULT OnClose(HWND hwnd) {
  const FrameState& f = Frame();
  if (!GoesOn(AskToSaveProject())) return 0;
  // Floating panes are owned by the frame and go before its WM_DESTROY: the
  // layout is read while every dock window is still there.
  SaveWindowLayout();
  return DefFrameProcA(hwnd, f.hwndMdiClient, WM_CLOSE, 0, 0);
}

// Logging off or shutting down ends the process without WM_CLOSE: the save
// question comes here, and FALSE keeps the session going.
LRESULT OnQueryEndSession() { return GoesOn(AskToSaveProject()) ? TRUE : FALSE; }

// Windows sends this message with FALSE when the end of the session was called off; the editor
// then runs on and the layout is not stored yet.
void OnEndSession(bool ending) {
  if (ending) SaveWindowLayout();
}

// The length test keeps the pointer from stepping before the start of a short path. Case is
// ignored, so "MENU.BVP" passes.
bool EndsWithProjectExtension(const char* path) {
  const std::size_t length = std::strlen(path);
  return length >= 4 && lstrcmpiA(path + length - 4, ".bvp") == 0;
}

// Takes the first dropped file only. The path is copied out before DropFinish, which frees the
// drop handle. Other file types are ignored.
void OnDropFiles(HDROP drop) {
  char path[MAX_PATH] = "";
  shell::DropQueryFile(drop, 0, path, sizeof path);
  shell::DropFinish(drop);
  if (!EndsWithProjectExtension(path)) return;
  Frame().projectOpened = 1;
  OpenProject(path);  // unlike Open, a drop does not save the layout first
}

// Clears the stored procedure through the reference, so a second call for the same control does
// nothing.
void RestoreProc(HWND hwnd, WNDPROC& previous) {
  // A pane that floated went with its dock window before the frame.
  if (hwnd && previous && IsWindow(hwnd)) SetWindowLongA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG>(previous));
  previous = nullptr;
}

// Releases what the process-wide records hold, since those records outlive the window. The
// subclassed controls get their own procedures back before the document and the images they draw
// on are cleared.
void OnDestroy() {
  FrameState& f = Frame();
  DocumentState& d = Document();
  // The links keep the libraries loaded, so the dock windows go on working.
  f.hLibPanelry.Reset();
  f.hLibHuebox.Reset();
  f.hLibBvrun.Reset();
  RestoreProc(f.hwndMdiClient, f.previousMdiClientProc);
  RestoreProc(f.itemsTree.hwnd, f.itemsTree.previousProc);
  RestoreProc(f.previewList.hwnd, f.previewList.previousProc);
  RestoreProc(f.schemesTree.hwnd, f.schemesTree.previousProc);
  f.menuFont.Reset();
  f.messageFont.Reset();
  f.bmpMenuImages.Reset();
  f.bmpMenuImagesDisabled.Reset();
  f.bmpDragArrow.Reset();
  d.project.schemes.clear();
  Strip().dragCursor.Reset();
  d.nodes.clear();
  d.scheme.current.items.clear();
  // Kept equal to the length of the item list just emptied.
  d.scheme.current.header.itemCount = 0;
  Strip().stripButtons.clear();
  ClearPreview();
  // Gathers the image lists of the frame and the panes; a new list that must go with the frame is
  // added here.
  for (win32::ImageList* list : {&f.toolbarImages, &f.toolbarDisabledImages, &f.menuItemImages, &f.schemeImages,
                                 &f.noImageList, &Strip().stripImages, &SettingsControls().shapeImages, &SettingsControls().fillImages, &SettingsControls().colorSwatches,
                                 &PreviewImages(), &Strip().dragImages})
    list->Reset();
  d.scheme.current.patternBitmapN.reset();
  d.scheme.current.patternBitmapS.reset();
  f.projectOpened = 0;
  // Ends the message loop, so it stands last.
  PostQuitMessage(0);
}

// The Preview's background is set even without a project, because the empty list shows it too.
void OnSysColorChange() {
  FrameState& f = Frame();
  if (f.projectOpened) {
    // Everything painted from resolved system colours is made again.
    ClearPreview();
    RebuildColorButtons();
    RebuildPreview();
  }
  SendMessageA(f.previewList.hwnd, LVM_SETBKCOLOR, 0, ResolveOnScreen(EditorSettings().previewColor));
}

// Only takes the check mark away, as the dock window is already hidden. The main toolbar and the
// status bar are not in the table because they have no View command here. The null test stops a
// missing handle from matching a pane that was not created.
void OnDockHidden(HWND dock) {
  const FrameState& f = Frame();
  const struct {
    HWND dock;
    int viewCommand;
  } panes[] = {{f.dockBitmaps, IDM_VIEW_BITMAPS}, {f.dockItems, IDM_VIEW_MENU_ITEMS},
               {f.dockSettings, IDM_VIEW_SETTINGS}, {f.dockPreview, IDM_VIEW_PREVIEW},
               {f.dockOutput, IDM_VIEW_OUTPUT}, {f.dockSchemes, IDM_VIEW_SCHEMES}};
  for (const auto& pane : panes)
    if (dock && pane.dock == dock) SetViewCheck(false, pane.viewCommand);
}

// Cases that return are finished; those that break also reach the default frame procedure, which
// needs the MDI client's handle. That handle is read through the reference at the end, so it is
// the current one even if a handler has just set it.
LRESULT HandleFrameMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const FrameState& f = Frame();
  switch (msg) {
    case WM_CREATE:
      OnCreate(hwnd);
      return 0;
    // The low word is the command id. Ids that OnFrameCommand does not know go on to the default
    // procedure.
    case WM_COMMAND:
      if (OnFrameCommand(hwnd, LOWORD(wParam))) return 0;
      break;
    case WM_NOTIFY:
      return OnNotify(hwnd, wParam, lParam);
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_SYSCOLORCHANGE:
      OnSysColorChange();
      break;
    case WM_GETMINMAXINFO:
      SetMinimumTrackSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_CLOSE:
      return OnClose(hwnd);
    case WM_QUERYENDSESSION:
      return OnQueryEndSession();
    case WM_ENDSESSION:
      OnEndSession(wParam != FALSE);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case DKN_HIDDEN:
      OnDockHidden(reinterpret_cast<HWND>(wParam));
      return 0;
    // In the two image messages wParam is the item's command id and lParam the state.
    case UM_REMOVEIMAGE:
      RemoveItemImages(static_cast<std::uint32_t>(wParam), static_cast<int>(lParam));
      return 0;
    case UM_SETIMAGE:
      SetPickedImage(static_cast<std::uint32_t>(wParam), static_cast<int>(lParam));
      return 0;
    case UM_SELECTITEM:
      MakeItemCurrent(static_cast<std::uint32_t>(wParam), reinterpret_cast<HTREEITEM>(lParam));
      return 0;
    default:
      break;
  }
  return DefFrameProcA(hwnd, f.hwndMdiClient, msg, wParam, lParam);
}

}  // namespace

// Windows calls this procedure, and an exception must not pass through its code, so every one
// stops here. The 0 returned then answers WM_QUERYENDSESSION with FALSE, which keeps the session,
// and leaves the window open on WM_CLOSE.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  try {
    return HandleFrameMessage(hwnd, msg, wParam, lParam);
  } catch (...) {
    // Out of memory in a handler: the message is dropped, the editor goes on.
    return 0;
  }
}
