#include "editor/document/scheme_changes.h"

#include <windows.h>
#include <commctrl.h>

#include "base/ini_profile.h"
#include "editor/core/save_question.h"
#include "editor/core/scheme_file_names.h"
#include "editor/core/scheme_list.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/output_place.h"
#include "editor/document/save_project.h"
#include "editor/document/scheme_tree.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/text_panes.h"
#include "scheme/looks.h"
#include "scheme/output_script.h"

bool StoreCurrentSchemeBitmap(const std::string& bitmap) {
  DocumentState& d = Document();
  const std::optional<std::string> stored = SchemePathOfNumber(d.project.schemes, d.project.currentNumber);
  if (!stored) return false;
  const std::string file = ResolveSchemePath(d.project.projectFolder, *stored);
  // A strip in the project folder is stored relative to it, so that the
  // folder can be moved as a whole.
  if (!ReportedWrite(WriteSchemeBitmapKey(file, StoredPathForProject(d.project.projectFolder, bitmap)))) return false;
  d.scheme.current.bitmapPath = bitmap;
  return true;
}

void ReapplyCurrentScheme() {
  const HWND tree = Frame().schemesTree.hwnd;
  const HTREEITEM selected = TreeView_GetSelection(tree);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, 0);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
}

std::string DarkPartnerPath(const std::string& schemePath) {
  const std::size_t slash = schemePath.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? std::string() : schemePath.substr(0, slash + 1);
  return folder + DarkPartnerName(SchemeNameFromPath(schemePath)) + ".bvs";
}

namespace {

// Writes the dark partner's file, with the strip as the scheme stores it, and
// puts it in the list after the scheme numbered `number`; false, with the failure told, when its file cannot be
// written (the scheme itself stays added).
bool AddDarkPartner(const std::string& schemePath, const std::string& bitmap, std::uint32_t number) {
  DocumentState& d = Document();
  const Look* dark = FindLook("Dark");
  if (!dark) return false;
  const std::string path = DarkPartnerPath(schemePath);
  Scheme partner;
  SetDefaultScheme(partner);
  partner.bitmapPath = bitmap;
  ApplyLook(partner, *dark);
  if (!ReportedWrite(CreateEmptySchemeFile(path))) return false;
  if (!ReportedWrite(WriteSchemeData(path, partner, d.project.projectFolder))) return false;
  const std::string stored = StoredSchemePath(d.project.projectFolder, path);
  d.project.schemes.push_back(SchemeListEntry{number, stored});
  return ReportedWrite(WriteProjectSchemeKey(d.project, number, stored));
}

}  // namespace

bool AddSchemeToProject(SchemeDialogMode mode, const std::string& schemePath, std::string bitmap, const Look* look,
                        bool darkPartner) {
  DocumentState& d = Document();
  // A scheme whose file or strip is the output script would have the next
  // save overwrite it: refused before anything changes.
  Project added = d.project;
  added.schemes.push_back(SchemeListEntry{0, schemePath});
  added.currentSchemePath = schemePath;
  Scheme incoming;
  if (mode == SchemeDialogMode::kNew) incoming.bitmapPath = bitmap;
  if (!ReportedWrite(CheckOutputPlace(added, &incoming))) return false;
  if (!GoesOn(AskToSaveProject())) return false;
  if (mode == SchemeDialogMode::kNew && !ReportedWrite(CreateEmptySchemeFile(schemePath))) return false;

  const std::uint32_t number = LargestSchemeNumber(d.project.schemes) + 1;
  const std::string stored = StoredSchemePath(d.project.projectFolder, schemePath);
  d.project.schemes.push_back(SchemeListEntry{number, stored});
  d.project.currentNumber = number;
  d.project.currentSchemePath = stored;
  d.scheme.current.items.clear();
  SetDefaultScheme(d.scheme.current);
  if (mode == SchemeDialogMode::kAddExisting) bitmap = ini::ReadString(schemePath, "Data", "Bitmaps", "");
  // A new scheme's strip in the project folder is written relative to it;
  // the current folder is the project folder, so the path stays usable.
  d.scheme.current.bitmapPath =
      mode == SchemeDialogMode::kNew ? StoredPathForProject(d.project.projectFolder, bitmap) : bitmap;

  if (mode == SchemeDialogMode::kNew) {
    if (look) ApplyLook(d.scheme.current, *look);
    // The partner first, so that the output script written with the scheme holds both.
    if (darkPartner) AddDarkPartner(schemePath, d.scheme.current.bitmapPath, number + 1);
    ReportedWrite(WriteSchemeFile(d.project, d.scheme, d.outputText));
  } else {
    ReportedWrite(WriteProjectSchemeKey(d.project, number, stored));
    RegenerateOutput(d.project, d.scheme, d.outputText);
  }
  ShowOutputText();
  return true;
}

void ShowAddedScheme() {
  const HWND tree = Frame().schemesTree.hwnd;
  DocumentState& d = Document();
  DeleteAllTreeNodesQuietly(tree);
  const HTREEITEM last = FillSchemeTree(tree, d.project.schemes);
  // The added scheme, which a dark partner added with it follows in the list.
  const HTREEITEM added = FindSchemeNode(tree, d.project.currentNumber);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(added ? added : last));
  ReportedWrite(WriteDocumentOutput());
  UpdateRemoveSchemeState();
}
