// Saving the open project: the current scheme's file (which rebuilds the
// output text), then the output script.
#include "editor/document/save_project.h"

#include <windows.h>

#include <string>

#include "editor/core/save_question.h"
#include "editor/core/scheme_file_names.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/output_place.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/text_panes.h"
#include "scheme/output_script.h"

// Checks come first, then the scheme file, then the output script, whose text the scheme step
// rebuilds. True means both files were written; each false return has already told the user why.
bool SaveProject() {
  DocumentState& d = Document();
  const Scheme& scheme = d.scheme.current;
  // A pattern fill needs both bitmaps; with one missing, saving stops before any file is touched.
  if (scheme.header.fillType == kFillPattern && (!scheme.patternBitmapN || !scheme.patternBitmapS)) {
    AskUser(Frame().hwndFrame, "You mast define both pattern bitmaps for pattern fill style", "Brisvel",
            MB_OK | MB_ICONWARNING);
    return false;
  }
  if (!CurrentSchemeFileWritable()) return false;
  // Nothing is written when the output script would replace a file the project reads.
  if (!ReportedWrite(CheckOutputPlace(d.project, &scheme))) return false;
  const FileWriteResult schemeWritten = WriteSchemeFile(d.project, d.scheme, d.outputText);
  // Shown before the result is looked at, so the pane matches outputText even when the scheme file
  // could not be written.
  ShowOutputText();
  if (!schemeWritten.ok) {
    ReportedWrite(schemeWritten);
    return false;
  }
  const FileWriteResult outputWritten = WriteOutputScript(d.project.outputPath, d.outputText);  // its place was checked
  if (!outputWritten.ok) {
    ReportedWrite(outputWritten);
    // The scheme file is already written here, but modified stays as it was, so unsaved changes
    // still count as unsaved.
    return false;
  }
  d.project.modified = false;
  return true;
}

SaveAnswer AskSaveQuestion() {
  switch (AskUser(Frame().hwndFrame, kSaveQuestionText, kBrisvelCaption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return SaveAnswer::kYes;
    case IDNO: return SaveAnswer::kNo;
    // Anything but a clear Yes or No, a failed message box included, is taken as Cancel.
    default: return SaveAnswer::kCancel;
  }
}

SaveQuestionOutcome AskToSaveProject() {
  // SaveProject's result goes back to RunSaveQuestion, so a failed save can be told from a
  // finished one.
  return RunSaveQuestion(Document().project.modified, AskSaveQuestion, [] { return SaveProject(); });
}

bool CurrentSchemeFileWritable() {
  const Project& project = Document().project;
  if (HasSchemeExtension(project.currentSchemePath)) return true;
  const std::string text = "The scheme file\n" + ResolveSchemePath(project.projectFolder, project.currentSchemePath) +
                           "\nis not a Brisvel scheme file (*.bvs). Nothing was saved.";
  AskUser(Frame().hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}
