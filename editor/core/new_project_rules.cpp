#include "editor/core/new_project_rules.h"

#include "scheme/project_file.h"

bool NewProjectOkEnabled(const NewProjectFields& fields) {
  return !fields.name.empty() && !fields.folder.empty() && !fields.script.empty() && !fields.strip.empty();
}

NewProjectPaths MakeNewProjectPaths(const NewProjectFields& fields) {
  NewProjectPaths paths;
  paths.folder = fields.folder + "\\";
  paths.projectFile = paths.folder + fields.name + ".bvp";
  paths.schemeFile = paths.folder + fields.name + ".bvs";
  paths.outputFile = paths.folder + fields.name + "BV.rc";
  return paths;
}

std::string ReplaceProjectQuestion(const std::vector<std::string>& existingFiles) {
  if (existingFiles.empty()) return std::string();
  std::string names;
  for (std::size_t i = 0; i < existingFiles.size(); ++i) {
    // Only the last name is joined with "and": of three files, i = 1 adds a comma and i = 2 adds
    // "and", giving "a, b and c".
    if (i > 0) names += i + 1 == existingFiles.size() ? " and " : ", ";
    names += existingFiles[i];
  }
  return names + (existingFiles.size() == 1 ? " already exists" : " already exist") +
         " and will be replaced. Continue?";
}

std::string NewProjectOutputRefusal(const NewProjectPaths& paths, const NewProjectFields& fields) {
  const std::optional<ProjectReadFile> clash = FileTheOutputWouldReplace(
      paths.outputFile, {{fields.script, "the input script"}, {fields.strip, "the bitmap strip"}});
  if (!clash) return std::string();
  return clash->fullPath + "\nis " + clash->role + " you chose: the project's output script " +
         FileNameOfPath(paths.outputFile) + " would replace it. Choose another project name or folder.";
}
