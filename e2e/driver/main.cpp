// The end-to-end driver: runs the editor or the customised application as a
// user would, with real keyboard and mouse input, and checks what the screen
// shows.
//
//   e2e_driver editor BRISVEL.EXE INPUT.RC STRIP.BMP PROJECT_FOLDER SHOTS_FOLDER
//   e2e_driver demo DEMO.EXE STRIP.BMP FACTS SHOTS_FOLDER [NAME=STYLE,FILL ...]
//
// FACTS holds the expected look, one "key value" a line; each NAME=STYLE,FILL
// is a further scheme that DEMO.EXE must carry.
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
               "       e2e_driver demo DEMO.EXE STRIP.BMP FACTS SHOTS_FOLDER [NAME=STYLE,FILL ...]\n");
  return 2;
}

// NAME=STYLE,FILL, the name possibly with blanks.
bool ParseExpectedScheme(const char* text, e2e::ExpectedScheme* scheme) {
  const char* equals = std::strrchr(text, '=');
  if (!equals || equals == text) return false;
  char comma = 0;
  if (std::sscanf(equals + 1, "%lu%c%lu", &scheme->style, &comma, &scheme->fill) != 3 || comma != ',') return false;
  scheme->name.assign(text, equals);
  return true;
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
    } else if (std::strcmp(argv[1], "demo") == 0 && argc >= 6) {
      e2e::DemoPaths paths{FullPath(argv[2]), FullPath(argv[3]), FullPath(argv[4]), FullPath(argv[5]), {}};
      for (int i = 6; i < argc; ++i) {
        e2e::ExpectedScheme scheme;
        if (!ParseExpectedScheme(argv[i], &scheme)) return Usage();
        paths.otherSchemes.push_back(scheme);
      }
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
