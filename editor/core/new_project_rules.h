// What the New Project dialog decides from its four fields: when OK may be
// pressed, the paths the new project's files get, and which of them would
// replace files that are already there.
#pragma once

#include <string>
#include <vector>

#include "editor/core/output_place.h"

constexpr const char* kNoMenusInScriptText =
    "There are no menu definitions in resource file. Please, choose another file.";

struct NewProjectFields {
  std::string name;    // the project name, as typed
  std::string folder;  // "Create In:", as typed
  std::string script;  // the input resource script
  std::string strip;   // the bitmap strip
};

// OK is enabled exactly when all four fields hold text.
bool NewProjectOkEnabled(const NewProjectFields& fields);

struct NewProjectPaths {
  std::string folder;       // the folder text with a backslash added
  std::string projectFile;  // folder + name + ".bvp"
  std::string schemeFile;   // folder + name + ".bvs"
  std::string outputFile;   // folder + name + "BV.rc"
};

// The texts are used as typed: a folder that already ends in a backslash
// gets a second one.
NewProjectPaths MakeNewProjectPaths(const NewProjectFields& fields);

// The question asked before creating over an existing project, naming the
// files that exist (projectFile first); "" when none does.
std::string ReplaceProjectQuestion(const std::vector<std::string>& existingFiles);

// The new project's output script must not be the input script or the strip
// chosen for it (full paths, compared without regard to case): the refusal,
// naming the file; "" when it is neither.
std::string NewProjectOutputRefusal(const NewProjectPaths& paths, const NewProjectFields& fields);
