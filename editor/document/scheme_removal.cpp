// Removing the current scheme from the project; its file stays on disk.
#include "editor/document/scheme_removal.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "editor/core/scheme_list.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/output_place.h"
#include "editor/document/save_project.h"
#include "editor/document/scheme_tree.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/text_panes.h"
#include "scheme/output_script.h"

void RemoveCurrentScheme() {
  FrameState& f = Frame();
  DocumentState& d = Document();
  const HWND tree = f.schemesTree.hwnd;
  const std::uint32_t removed = d.project.currentNumber;
  const HTREEITEM removedNode = FindSchemeNode(tree, removed);
  const std::optional<SchemeRemoval> removal = RemoveSchemeEntry(d.project.schemes, removed);
  if (!removal) return;

  // The tree may move its selection by itself when the selected node goes;
  // the frame hears only of the selection made here, which applies the
  // scheme that comes next.
  const std::uint32_t guard = f.schemeSelectGuard;
  f.schemeSelectGuard = 1;
  if (removedNode) SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(removedNode));
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, 0);
  f.schemeSelectGuard = guard;
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(FindSchemeNode(tree, removal->nextNumber)));

  RegenerateOutput(d.project, d.scheme, d.outputText);
  ShowOutputText();
  UpdateRemoveSchemeState();

  ReportedWrite(DeleteProjectSchemeKey(d.project, removed));
  if (CurrentSchemeFileWritable()) ReportedWrite(WriteSchemeFile(d.project, d.scheme, d.outputText));
  ShowOutputText();
  ReportedWrite(WriteDocumentOutput());
}
