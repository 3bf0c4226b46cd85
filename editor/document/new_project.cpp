#include "editor/document/new_project.h"

#include "editor/core/save_question.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/project_open.h"
#include "editor/document/save_project.h"
#include "editor/frame/frame_state.h"
#include "scheme/output_script.h"
#include "scheme/scheme_file.h"

bool ReadyForNewProject() {
  switch (AskToSaveProject()) {
    case SaveQuestionOutcome::kStop:
      return false;
    case SaveQuestionOutcome::kNotSaved:
      Document().project.modified = false;  // the open project's changes are dropped
      return true;
    default:
      return true;
  }
}

bool CreateNewProjectFiles(const NewProjectPaths& paths, const NewProjectFields& fields) {
  Project created;
  SchemeState scratch;
  return ReportedWrite(
      CreateProject(paths.projectFile, paths.folder, fields.name, fields.script, fields.strip, created, scratch));
}

void OpenNewProject(const NewProjectPaths& paths) {
  DocumentState& d = Document();
  OpenProject(paths.projectFile);
  if (d.project.projectPath == paths.projectFile) {
    ReportedWrite(WriteOutputScript(d.project.outputPath, d.outputText));
    d.project.modified = false;
  }
}
