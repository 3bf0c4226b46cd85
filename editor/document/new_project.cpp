/*
 * Takes the New Project fields from typed text to an open project. The typed paths are made
 * absolute, the files are created through local objects that are thrown away afterwards, and
 * OpenNewProject then reads the project back from its file, which must exist by then.
 */
#include "editor/document/new_project.h"

#include <windows.h>
#include <shlwapi.h>

#include "editor/core/save_question.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/output_place.h"
#include "editor/document/project_open.h"
#include "editor/document/save_project.h"
#include "editor/frame/frame_state.h"
#include "scheme/output_script.h"
#include "scheme/scheme_file.h"

namespace {

std::string FullPathOfTyped(const std::string& typed) {
  if (typed.empty() || !PathIsRelativeA(typed.c_str())) return typed;
  char full[MAX_PATH] = "";
  const DWORD length = GetFullPathNameA(typed.c_str(), MAX_PATH, full, nullptr);
  // On success the length excludes the terminator; for a short buffer it is the size needed. So 0,
  // or anything from MAX_PATH up, keeps the typed text.
  return length > 0 && length < MAX_PATH ? std::string(full, length) : typed;
}

}  // namespace

NewProjectFields WithFullPaths(NewProjectFields fields) {
  fields.folder = FullPathOfTyped(fields.folder);
  fields.script = FullPathOfTyped(fields.script);
  fields.strip = FullPathOfTyped(fields.strip);
  return fields;
}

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
  // OpenProject returns nothing, so the path tells the outcome: a refused opening leaves the
  // former one here.
  if (d.project.projectPath == paths.projectFile) {
    ReportedWrite(WriteDocumentOutput());
    d.project.modified = false;
  }
}
