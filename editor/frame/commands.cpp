// The frame's commands: menu bar, main toolbar, accelerators and the image
// picks of the Bitmaps toolbar all arrive here by command id.
#include "editor/frame/commands.h"

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "base/ini_profile.h"
#include "editor/app/settings_file.h"
#include "editor/dialogs/about_dialog.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/new_project_dialog.h"
#include "editor/dialogs/options_dialog.h"
#include "editor/dialogs/scheme_dialog.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/dialogs/warning_dialog.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/document/item_images.h"
#include "editor/document/project_open.h"
#include "editor/document/save_project.h"
#include "editor/document/scheme_removal.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/frame/recent_projects.h"
#include "editor/frame/shell_library.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"
#include "panelry.h"

namespace {

// OnDockHidden in frame_window.cpp holds the same pairs the other way round; a new View command
// has to be added to both.
HWND DockOfViewCommand(int id) {
  const FrameState& f = Frame();
  switch (id) {
    case IDM_VIEW_BITMAPS: return f.dockBitmaps;
    case IDM_VIEW_MENU_ITEMS: return f.dockItems;
    case IDM_VIEW_SETTINGS: return f.dockSettings;
    case IDM_VIEW_PREVIEW: return f.dockPreview;
    case IDM_VIEW_OUTPUT: return f.dockOutput;
    case IDM_VIEW_SCHEMES: return f.dockSchemes;
    default: return nullptr;
  }
}

// A grayed command that arrives through its accelerator is ignored.
bool IsGrayed(int id) {
  // GetMenuState gives -1 for an id that is not in the menu. That value has every bit set, so
  // without the first test such an id would count as grayed.
  const UINT state = GetMenuState(Frame().hMenu, static_cast<UINT>(id), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_GRAYED);
}

void OnOpenProject() {
  FrameState& f = Frame();
  // Saved before the file dialog opens, so the layout is stored even when the user then cancels.
  // Without an opened project it is left alone.
  if (f.projectOpened) SaveWindowLayout();
  char path[MAX_PATH] = "";
  if (!ChooseFileToOpen(f.hwndFrame, "Brisvel Projects (*.bvp)\0*.bvp\0", "Open Project", path)) return;
  f.projectOpened = 1;
  OpenProject(path);
}

// Item 0 with state 0 addresses the images of the whole menu, where one item's id with state 0
// addresses that item alone.
void OnRemoveAllBitmaps() {
  if (!RunWarningGate(IDS_WARN_REMOVE_ALL_BITMAPS)) return;
  RemoveItemImages(0, 0);
}

// Changes only the scheme in memory, then remakes what is drawn from its colours: the swatches,
// the strip and the preview. When the warning is declined, nothing has been touched.
void OnResetColors() {
  if (!RunWarningGate(IDS_WARN_RESET_COLORS)) return;
  Scheme& scheme = Document().scheme.current;
  SetDefaultColors(scheme.colors);
  // The extra colours too; the popup options are no colours and stay.
  scheme.extras.colors = kDefaultSchemeExtras.colors;
  BuildColorSwatches();
  ReloadBitmapStrip();
  // Set before UpdateCommandStates, which reads this flag as one of its facts.
  Document().project.modified = true;
  RebuildPreview();
  UpdateCommandStates();
}

void OnRestoreDefaults() {
  if (!RunWarningGate(IDS_WARN_RESTORE_DEFAULTS)) return;
  SetDefaultScheme(Document().scheme.current);
  CheckDefaultButtons();
  BuildColorSwatches();
  RemoveItemImages(0, 0);
}

// No is the default button, so pressing Enter at the question removes nothing.
void OnRemoveScheme() {
  if (AskUser(Frame().hwndFrame, "Remove current scheme?", "Brisvel", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
      IDYES)
    RemoveCurrentScheme();
}

void OnHelp() {
  const FrameState& f = Frame();
  shell::Execute(f.hwndFrame, "open", EditorSettings().helpPath.c_str(), SW_SHOWMAXIMIZED);
}

// A pick lives on as the drag cursor: while one is held, a click in the Preview or on a menu item
// assigns the image. The old cursor goes first in every case, so picking "no image" ends a pending
// assignment.
void OnImagePick(int id) {
  Strip().keepPick = 0;
  Strip().dragCursor.Reset();
  if (id > IDC_NO_IMAGE) {
    // Picked images count from 1 and the cursor's image index from 0: pick 3 uses index 2.
    Strip().dragCursor.Reset(MakeDragCursor(GetPickedImage() - 1));
    // The high bit of GetKeyState tells that Ctrl is held down at this moment.
    Strip().keepPick = (GetKeyState(VK_CONTROL) & 0x8000) ? 1 : 0;
  }
  UpdateCommandStates();
}

}  // namespace



// The check mark serves as the record of whether the dock window is shown: checked sends DKM_HIDE
// and clears the mark, unchecked does the reverse.
void ToggleView(HWND dock, int viewCommand) {
  const bool shown = GetMenuState(Frame().hMenu, static_cast<UINT>(viewCommand), MF_BYCOMMAND) & MF_CHECKED;
  SendMessageA(dock, shown ? DKM_HIDE : DKM_SHOW, 0, 0);
  SetViewCheck(!shown, viewCommand);
}

// Image picks are tested first, because their range ends at lastImageCmd, a value held by the
// strip, and cannot be written as case labels. Recent projects come next, then the fixed commands.
// True means the id was recognised, even if the user cancelled; on false the frame passes the
// message to the default procedure.
bool OnFrameCommand(HWND frame, int id) {
  const FrameState& f = Frame();
  const CurrentItem& item = Document().currentItem;
  if (id >= IDC_NO_IMAGE && static_cast<unsigned>(id) <= Strip().lastImageCmd) {
    OnImagePick(id);
    return true;
  }
  if (OnRecentProjectCommand(id)) return true;
  switch (id) {
    case IDM_NEW_PROJECT: RunNewProjectDialog(); return true;
    case IDM_OPEN_PROJECT: OnOpenProject(); return true;
    case IDM_SAVE_PROJECT:
      // After a failed or cancelled save the command states stay as they were.
      if (!IsGrayed(id) && SaveProject()) UpdateCommandStates();
      return true;
    // Goes through WM_CLOSE so that the save question is asked and the layout stored.
    case IDM_EXIT: SendMessageA(frame, WM_CLOSE, 0, 0); return true;
    // A state from 1 up is one row of the Preview; state 0, passed by the two "all states"
    // commands, covers every state of the item.
    case IDM_SET_CURRENT_STATE: SetPickedImage(item.commandId, item.state); return true;
    case IDM_REMOVE_CURRENT_STATE: RemoveItemImages(item.commandId, item.state); return true;
    case IDM_SET_ALL_STATES: SetPickedImage(item.commandId, 0); return true;
    case IDM_REMOVE_ALL_STATES: RemoveItemImages(item.commandId, 0); return true;
    case IDM_REMOVE_ALL_BITMAPS: OnRemoveAllBitmaps(); return true;
    case IDM_RESET_COLORS: OnResetColors(); return true;
    case IDM_RESTORE_DEFAULTS: OnRestoreDefaults(); return true;
    // The argument chooses the dialog's task: 0 a new scheme, 1 an existing file, 2 another bitmap
    // for the current scheme.
    case IDM_ADD_SCHEME_NEW: RunSchemeDialog(0); return true;
    case IDM_ADD_SCHEME_EXISTING: RunSchemeDialog(1); return true;
    case IDM_CHANGE_SCHEME_BITMAP: RunSchemeDialog(2); return true;
    case IDM_REMOVE_SCHEME: OnRemoveScheme(); return true;
    case IDM_VIEW_BITMAPS:
    case IDM_VIEW_MENU_ITEMS:
    case IDM_VIEW_SETTINGS:
    case IDM_VIEW_PREVIEW:
    case IDM_VIEW_OUTPUT:
    case IDM_VIEW_SCHEMES: ToggleView(DockOfViewCommand(id), id); return true;
    case IDM_BV_OPTIONS: RunOptionsDialog(); return true;
    case IDM_HELP: OnHelp(); return true;
    case IDM_ABOUT: RunModalDialog(f.hwndFrame, IDD_ABOUT, AboutDlgProc, 0); return true;
    default: return false;
  }
}
