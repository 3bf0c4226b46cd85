// Saving the open project: the current scheme's file (which rebuilds the
// output text), then the output script.
#include <windows.h>

#include <string>

#include "editor/frame/frame_state.h"
#include "editor/document/project_panes.h"
#include "editor/frame/shell.h"
#include "editor/dialogs/ui_seam.h"
#include "scheme/output_script.h"

namespace {

void ReportWriteFailure(const FileWriteResult& result) {
  std::string text = result.message;
  if (!result.path.empty()) text += "\n" + result.path;
  if (!result.reason.empty()) text += "\n" + result.reason;
  AskUser(Frame().hwndFrame, text.c_str(), "Program Error", MB_OK | MB_ICONERROR);
}

}  // namespace

bool SaveProject() {
  DocumentState& d = Document();
  const Scheme& scheme = d.scheme.current;
  if (scheme.header.fillType == kFillPattern && (!scheme.patternBitmapN || !scheme.patternBitmapS)) {
    AskUser(Frame().hwndFrame, "You mast define both pattern bitmaps for pattern fill style", "Brisvel",
            MB_OK | MB_ICONWARNING);
    return false;
  }
  if (!CurrentSchemeFileWritable()) return false;
  const FileWriteResult schemeWritten = WriteSchemeFile(d.project, d.scheme, d.outputText);
  ShowOutputText();
  if (!schemeWritten.ok) {
    ReportWriteFailure(schemeWritten);
    return false;
  }
  const FileWriteResult outputWritten = WriteOutputScript(d.project.outputPath, d.outputText);
  if (!outputWritten.ok) {
    ReportWriteFailure(outputWritten);
    return false;
  }
  d.project.modified = false;
  return true;
}
