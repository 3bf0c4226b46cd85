// The end-to-end driver: runs the editor or the customised application as a
// user would, with real keyboard and mouse input, and checks what the screen
// shows.
//
//   e2e_driver editor BRISVEL.EXE INPUT.RC STRIP.BMP PROJECT_FOLDER SHOTS_FOLDER
//   e2e_driver demo DEMO.EXE STRIP.BMP PREVIEW_FACTS SHOTS_FOLDER
//
// Paths may be relative to the current folder. Exit code 0 when every check held.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "demo_check.h"
#include "steps.h"
#include "workflow.h"

namespace {

std::string FullPath(const char* path) {
  char full[MAX_PATH] = "";
  GetFullPathNameA(path, sizeof full, full, nullptr);
  return full;
}

int Usage() {
  std::fprintf(stderr,
               "usage: e2e_driver editor BRISVEL.EXE INPUT.RC STRIP.BMP PROJECT_FOLDER SHOTS_FOLDER\n"
               "       e2e_driver demo DEMO.EXE STRIP.BMP PREVIEW_FACTS SHOTS_FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  e2e::Steps steps;
  try {
    if (std::strcmp(argv[1], "editor") == 0 && argc == 7) {
      e2e::WorkflowPaths paths{FullPath(argv[2]), FullPath(argv[3]), FullPath(argv[4]), FullPath(argv[5]),
                               FullPath(argv[6])};
      e2e::RunEditorWorkflow(paths, steps);
    } else if (std::strcmp(argv[1], "demo") == 0 && argc == 6) {
      e2e::DemoPaths paths{FullPath(argv[2]), FullPath(argv[3]), FullPath(argv[4]), FullPath(argv[5])};
      e2e::RunDemoCheck(paths, steps);
    } else {
      return Usage();
    }
  } catch (const e2e::StepFailed& failed) {
    std::printf("STOPPED: %s\n", failed.what());
    return 1;
  }
  std::printf("%d check(s) failed\n", steps.failures());
  return steps.failures() == 0 ? 0 : 1;
}
