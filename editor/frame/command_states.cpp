// UpdateCommandStates reads the facts from the controls and applies what
// DecideCommandStates makes of them to the menu and the main toolbar.
#include "editor/frame/command_states.h"

#include <windows.h>
#include <commctrl.h>

#include "editor/core/command_states.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"

namespace {

// Takes a fresh reading on each call and keeps nothing, so the facts cannot lag behind the
// controls. It follows that a caller must change the document and the controls first and update
// the command states afterwards.
CommandFacts GatherCommandFacts() {
  const FrameState& f = Frame();
  const DocumentState& d = Document();
  CommandFacts facts;
  facts.modified = d.project.modified;
  HWND tree = f.itemsTree.hwnd;
  facts.menuTreeCount = static_cast<int>(SendMessageA(tree, TVM_GETCOUNT, 0, 0));
  const LPARAM selected = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
  facts.menuTreeHasSelection = selected != 0;
  // The parent is asked for only when a node is selected; a top-level node has none and gives
  // false.
  facts.selectionHasParent = selected && SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT, selected) != 0;
  facts.bitmapsButtonCount = static_cast<int>(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0));
  facts.currentImages = d.currentItem.images;
  facts.currentState = d.currentItem.state;
  facts.noImageChecked = (SendMessageA(f.hwndBitmaps, TB_GETSTATE, IDC_NO_IMAGE, 0) & TBSTATE_CHECKED) != 0;
  facts.previewRowCount = static_cast<int>(SendMessageA(f.previewList.hwnd, LVM_GETITEMCOUNT, 0, 0));
  facts.previewSelectedCount = static_cast<int>(SendMessageA(f.previewList.hwnd, LVM_GETSELECTEDCOUNT, 0, 0));
  return facts;
}

}  // namespace

// Only the commands listed here follow the facts; the scheme commands have their own functions
// below, and the View items go through SetViewCheck.
void UpdateCommandStates() {
  const CommandStates s = DecideCommandStates(GatherCommandFacts());
  EnableCommand(IDM_SAVE_PROJECT, s.save);
  EnableCommand(IDM_SET_CURRENT_STATE, s.setCurrentState);
  EnableCommand(IDM_REMOVE_CURRENT_STATE, s.removeCurrentState);
  EnableCommand(IDM_SET_ALL_STATES, s.setAllStates);
  EnableCommand(IDM_REMOVE_ALL_STATES, s.removeAllStates);
  EnableCommand(IDM_REMOVE_ALL_BITMAPS, s.removeAllBitmaps);
  EnableCommand(IDM_RESET_COLORS, s.resetColors);
  EnableCommand(IDM_RESTORE_DEFAULTS, s.restoreDefaults);
}

// Menu item and toolbar button share the command id, so one call keeps both in step. IsGrayed in
// commands.cpp reads the menu state set here.
void EnableCommand(int id, bool enable) {
  const FrameState& f = Frame();
  EnableMenuItem(f.hMenu, static_cast<UINT>(id), MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
  SendMessageA(f.hwndToolbar, TB_ENABLEBUTTON, id, MAKELONG(enable ? TRUE : FALSE, 0));
}

// The menu's check mark is also what ToggleView reads to choose between hiding and showing, so it
// has to match the dock window's real state.
void SetViewCheck(bool shown, int viewCommand) {
  const FrameState& f = Frame();
  CheckMenuItem(f.hMenu, static_cast<UINT>(viewCommand), MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
  SendMessageA(f.hwndToolbar, TB_CHECKBUTTON, viewCommand, MAKELONG(shown ? TRUE : FALSE, 0));
}

void EnableSchemeCommands() {
  const HMENU menu = Frame().hMenu;
  EnableMenuItem(menu, IDM_ADD_SCHEME, MF_BYCOMMAND | MF_ENABLED);
  EnableMenuItem(menu, IDM_CHANGE_SCHEME_BITMAP, MF_BYCOMMAND | MF_ENABLED);
  UpdateRemoveSchemeState();
}

// One scheme gives 1 > 1, so the command is grayed; with two it is enabled. Call it after every
// change to the length of the list.
void UpdateRemoveSchemeState() {
  const bool several = Document().project.schemes.size() > 1;
  EnableMenuItem(Frame().hMenu, IDM_REMOVE_SCHEME, MF_BYCOMMAND | (several ? MF_ENABLED : MF_GRAYED));
}
