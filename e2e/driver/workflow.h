// The editor's whole workflow driven as a user: from an empty settings file
// to a saved project with two schemes. Screenshots go to the shots folder.
#pragma once

#include <string>

#include "steps.h"

namespace e2e {

struct WorkflowPaths {
  std::string editor;         // Brisvel.exe in a folder of its own (its settings file beside it)
  std::string inputScript;    // the resource script the project customises
  std::string strip;          // the bitmap strip of menu images
  std::string projectFolder;  // where the project is created
  std::string shots;          // screenshots
};

void RunEditorWorkflow(const WorkflowPaths& paths, Steps& steps);

}  // namespace e2e
