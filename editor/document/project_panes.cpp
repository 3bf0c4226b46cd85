/*
 * Keeps the Output pane, the Schemes menu, the drag cursor and the status bar in step with the
 * document, and puts the shared questions and failure messages to the user. The functions work on
 * the global Frame() and Document() state. The Output pane also has a remembered copy of its text,
 * so that an update can replace just the changed stretch. Selections and deletions made by the
 * program run under schemeSelectGuard.
 */
#include "editor/document/project_panes.h"

#include <algorithm>

#include "editor/core/scheme_file_names.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/pattern_bitmap.h"
#include "editor/res/resource_ids.h"
#include "editor/frame/shell.h"
#include "editor/dialogs/ui_seam.h"

namespace {

// What the Output pane holds: it is read-only, only ShowOutputText changes it.
std::string g_shownOutput;
// The window g_shownOutput was put into; null at first, so that the first call for a real window
// sets the whole text.
HWND g_shownIn = nullptr;

}  // namespace

void ShowOutputText() {
  const HWND output = Frame().hwndOutput;
  const std::string& text = Document().outputText;
  // An edit control keeps 32767 characters unless told otherwise; the output
  // of a large project is longer than that.
  SendMessageA(output, EM_SETLIMITTEXT, 0, 0);
  // The remembered copy is a sound base for a partial update only in the same window and at the
  // same length; otherwise the whole text is set anew.
  if (output != g_shownIn || GetWindowTextLengthA(output) != static_cast<int>(g_shownOutput.size())) {
    SetWindowTextA(output, text.c_str());
  } else {
    // Only the part that changed is replaced: laying out a whole long text
    // again takes the edit control far longer than the save itself.
    std::size_t head = 0;
    const std::size_t common = std::min(text.size(), g_shownOutput.size());
    while (head < common && text[head] == g_shownOutput[head]) ++head;
    std::size_t tail = 0;
    // The limit common - head keeps the equal end from overlapping the equal start when text
    // repeats: from "aa" to "aaa" head is 2 and tail stays 0, so one "a" is inserted.
    while (tail < common - head && text[text.size() - 1 - tail] == g_shownOutput[g_shownOutput.size() - 1 - tail])
      ++tail;
    if (head == text.size() && head == g_shownOutput.size()) return;
    // Never split a CR LF pair, which the control keeps as one line break.
    while (head > 0 && (text[head - 1] == '\r')) --head;
    const std::string middle = text.substr(head, text.size() - head - tail);
    // The selection counts in the old text, middle comes from the new one. From "ID 10" to "ID
    // 125" head is 4 and tail 0: characters 4 to 5, the "0", give way to "25".
    SendMessageA(output, EM_SETSEL, head, g_shownOutput.size() - tail);
    SendMessageA(output, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(middle.c_str()));
  }
  g_shownOutput = text;
  g_shownIn = output;
}

void EnableSchemeCommands() {
  const HMENU menu = Frame().hMenu;
  EnableMenuItem(menu, IDM_ADD_SCHEME, MF_BYCOMMAND | MF_ENABLED);
  EnableMenuItem(menu, IDM_CHANGE_SCHEME_BITMAP, MF_BYCOMMAND | MF_ENABLED);
  UpdateRemoveSchemeState();
}

void UpdateRemoveSchemeState() {
  const bool several = Document().project.schemes.size() > 1;
  EnableMenuItem(Frame().hMenu, IDM_REMOVE_SCHEME, MF_BYCOMMAND | (several ? MF_ENABLED : MF_GRAYED));
}

void EndPick() {
  FrameState& f = Frame();
  f.keepPick = 0;
  // Without a drag cursor no class cursor needs restoring, but keepPick is cleared either way.
  if (!f.dragCursor) return;
  // The class cursor may still be the drag cursor, which is about to go.
  for (SubclassedControl* control : {&f.itemsTree, &f.previewList}) {
    if (control->hwnd && control->savedCursor)
      SetClassLongA(control->hwnd, GCL_HCURSOR, reinterpret_cast<LONG>(control->savedCursor));
    control->trackingLeave = false;
  }
  f.dragCursor.Reset();
}

SaveQuestionOutcome AskToSaveProject() {
  return RunSaveQuestion(
      Document().project.modified,
      [] {
        switch (AskUser(Frame().hwndFrame, kSaveQuestionText, kBrisvelCaption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
          case IDYES: return SaveAnswer::kYes;
          case IDNO: return SaveAnswer::kNo;
          // Cancel and a box that could not be shown both count as kCancel, so neither passes for
          // a No.
          default: return SaveAnswer::kCancel;
        }
      },
      [] { return SaveProject(); });
}

void SelectSchemeNodeQuietly(HTREEITEM item) {
  FrameState& f = Frame();
  // The former value is put back rather than 0, so a call made while the guard is already set
  // doesn't lift it early. SendMessageA returns after the tree has handled the message, so
  // notifications sent meanwhile find the guard set.
  const std::uint32_t guard = f.schemeSelectGuard;
  f.schemeSelectGuard = 1;
  SendMessageA(f.schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  f.schemeSelectGuard = guard;
}

void DeleteAllTreeNodesQuietly(HWND tree) {
  FrameState& f = Frame();
  const std::uint32_t guard = f.schemeSelectGuard;
  f.schemeSelectGuard = 1;
  SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  f.schemeSelectGuard = guard;
}

bool CurrentSchemeFileWritable() {
  const Project& project = Document().project;
  if (HasSchemeExtension(project.currentSchemePath)) return true;
  const std::string text = "The scheme file\n" + ResolveSchemePath(project.projectFolder, project.currentSchemePath) +
                           "\nis not a Brisvel scheme file (*.bvs). Nothing was saved.";
  AskUser(Frame().hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}

void ReportFileWriteFailure(const FileWriteResult& result) {
  std::string text = result.message;
  if (!result.path.empty()) text += "\n" + result.path;
  if (!result.reason.empty()) text += "\n" + result.reason;
  AskUser(Frame().hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
}

void SetStatusText(const std::string& text) {
  SendMessageA(Frame().hwndStatus, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(text.c_str()));
}

void InstallPatternLoader() {
  SchemeState& scheme = Document().scheme;
  // A loader already in place is kept, so repeated calls do no harm.
  if (!scheme.loadPattern) scheme.loadPattern = LoadPatternBitmap;
}
