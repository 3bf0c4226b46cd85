// Making a scheme of the project the current one: the panes are emptied, the
// scheme file read, its strip loaded into the Bitmaps pane and the Settings
// pane filled from it.
#include "editor/document/apply_scheme.h"

#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>

#include "editor/core/save_question.h"
#include "editor/core/scheme_list.h"
#include "editor/core/strip_images.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/menu_tree.h"
#include "editor/document/scheme_tree.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_image_list.h"
#include "editor/panes/strip_pick.h"
#include "editor/panes/text_panes.h"
#include "editor/res/resource_ids.h"
#include "base/file_read.h"
#include "base/ini_profile.h"
#include "scheme/file_messages.h"
#include "scheme/scheme_file.h"

namespace {

// The images of the last strip loaded that got no button.
int g_stripImagesInFile = 0;
// The size of the last strip loaded (0 when it did not load).
int g_stripWidth = 0;
int g_stripHeight = 0;
// The scheme files whose faults were told since the project was opened: a
// fault is told once, not at every return to the scheme.
std::set<std::string> g_schemeFaultsTold;

// What is wrong with a scheme file, for the user: that it is missing, cannot
// be read or is empty, or which of its values are damaged; "" when nothing is.
std::string SchemeFileProblemText(const std::string& path) {
  // Reading gives an empty document for a file that is not there, so the
  // file is looked at first.
  std::string bytes;
  const FileReadStatus status = ReadWholeFile(path, kMaxScriptFileBytes, &bytes);
  if (status != FileReadStatus::kOk) return SchemeFileFaultText(path, status, false);
  IniDocument doc;
  if (!LoadIniFile(path, &doc)) return SchemeFileFaultText(path, FileReadStatus::kReadError, false);
  bool hasData = false;
  for (const IniSectionLine& line : doc.ReadSection("Data")) hasData = hasData || line.value.has_value();
  const std::string fault = SchemeFileFaultText(path, FileReadStatus::kOk, hasData);
  if (!fault.empty()) return fault;
  return DamagedSchemeValuesText(path, FindDamagedSchemeValues(doc));
}

// The status bar after a scheme is applied: the project, then whatever about
// its files the user should know without being stopped for it.
std::string SchemeStatusText(const SchemeReadReport& report) {
  const DocumentState& d = Document();
  std::string text = d.project.projectPath;
  const auto add = [&text](const std::string& note) {
    if (!note.empty()) text += "   " + note;
  };
  add(StripLeftOutText(g_stripImagesInFile));
  if (d.project.relocatedInput) add(RelocatedFileText(*d.project.relocatedInput));
  if (report.relocatedStrip) add(RelocatedFileText(*report.relocatedStrip));
  if (g_stripWidth > 0) {
    for (const std::string& warning : CheckStrip(d.scheme.current.bitmapPath, g_stripWidth, g_stripHeight).warnings)
      add(warning);
  }
  return text;
}

void ClearCurrentScheme() {
  DocumentState& d = Document();
  Scheme& scheme = d.scheme.current;
  scheme.items.clear();
  scheme.colors = SchemeColors{};
  scheme.header = SchemeHeader{};
  SetDefaultScheme(scheme);
  d.project.currentSchemePath.clear();
  d.project.currentNumber = 0;
}

// The strip loaded into the Bitmaps pane's list; what went wrong is told by
// the caller once the panes are whole again.
StripError LoadStripQuietly() {
  const Scheme& scheme = Document().scheme.current;
  LoadedStrip strip = LoadStripImageList(scheme.bitmapPath, ResolveOnScreen(scheme.colors.maskColor));
  Strip().stripImages = std::move(strip.list);
  Strip().stripImageCount = strip.imageCount;
  Strip().stripButtons = MakeStripButtons(strip.imageCount);
  g_stripImagesInFile = strip.stripImages;
  g_stripWidth = strip.width;
  g_stripHeight = strip.height;
  // Without a project there is no strip to miss (Reset Colors before any).
  return Document().project.projectPath.empty() ? StripError::kNone : strip.error;
}

// The box is the frame's, so that the frame takes no clicks while it is up.
// Its message loop still runs whatever was posted to the frame, so it is
// shown only when nothing is left half done.
void TellStripError(StripError error) {
  switch (error) {
    case StripError::kLoad:
      AskUser(Frame().hwndFrame, kLoadBitmapErrorText, kProgramErrorCaption, MB_OK | MB_ICONERROR);
      break;
    case StripError::kCreateList:
      AskUser(Frame().hwndFrame, kCreateImageListErrorText, kProgramErrorCaption, MB_OK | MB_ICONERROR);
      break;
    case StripError::kNone:
      break;
  }
}

}  // namespace

void LoadBitmapStrip() { TellStripError(LoadStripQuietly()); }

void ApplyScheme(std::uint32_t number) {
  FrameState& f = Frame();
  DocumentState& d = Document();
  const std::optional<std::string> path = SchemePathOfNumber(d.project.schemes, number);
  if (!path) return;

  ClearCurrentScheme();
  ClearPreview();
  ClearSettingsPane();
  ClearStripButtons();

  d.project.currentSchemePath = *path;
  d.project.currentNumber = number;
  const SchemeReadReport report = ReadSchemeFile(d.project, d.scheme, SchemeTarget::kCurrent, *path, nullptr);
  const std::string schemeProblem =
      d.project.projectPath.empty() || g_schemeFaultsTold.count(report.path) ? std::string()
                                                                              : SchemeFileProblemText(report.path);

  StripError stripError = LoadStripQuietly();
  // A scheme file that gives no strip has said so; the strip's own error
  // would only repeat it without naming the file.
  if (stripError == StripError::kLoad && d.scheme.current.bitmapPath.empty() &&
      (!schemeProblem.empty() || g_schemeFaultsTold.count(report.path)))
    stripError = StripError::kNone;
  AddStripButtons();
  SetStatusText(SchemeStatusText(report));

  AddShapeButtons();
  AddFillButtons();
  BuildColorSwatches();
  AddColorButtons();
  CheckSchemeButtons();
  ShowCommandsWithImages(f.itemsTree.hwnd, d.scheme.current);
  ShowCurrentScheme(f.schemesTree.hwnd, number);

  // The selected menu item becomes current again, with this scheme's images.
  const HWND items = f.itemsTree.hwnd;
  if (const HTREEITEM selected = TreeView_GetSelection(items)) {
    SendMessageA(items, TVM_SELECTITEM, TVGN_CARET, 0);
    SendMessageA(items, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
  }
  if (!schemeProblem.empty()) {
    g_schemeFaultsTold.insert(report.path);
    AskUser(f.hwndFrame, schemeProblem.c_str(), kBrisvelCaption, MB_OK | MB_ICONWARNING);
  }
  TellStripError(stripError);
}

void ForgetToldSchemeFaults() { g_schemeFaultsTold.clear(); }

// The strip is loaded again with the new mask colour; the Bitmaps pane keeps
// its buttons and shows the re-masked images.
void ReloadBitmapStrip() {
  FrameState& f = Frame();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  const StripError error = LoadStripQuietly();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(Strip().stripImages.get()));
  RedrawWindow(f.hwndBitmaps, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  TellStripError(error);
}
