// Starts a program as a user would and watches it from outside:
//
//   editor_probe capture OUT.bmp PROGRAM [ARGS]
//       waits until the program's frame is up and idle, answers the file
//       association question No when it comes, saves the screen as a bitmap
//       and closes the program. Status 0; 3 when the program showed any other
//       message on the way (answered, and printed); 1 when it showed no frame.
//   editor_probe time RUNS PROGRAM [ARGS]
//       starts the program RUNS times and prints, per run, the milliseconds from
//       process start until its message loop first waits idle with a frame shown.
//
// Used by `make run` and `make bench`.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/win32/screen_capture.h"
#include "launch.h"

namespace {

using namespace probe;

int Capture(int argc, char** argv) {
  Started s = Start(argc, argv, 3);
  if (!s.ok) {
    std::fprintf(stderr, "editor_probe: cannot start %s\n", argv[3]);
    return 2;
  }
  int unexpected = 0;
  HWND frame = WaitForFrame(s.pi, &unexpected);
  int rc = 0;
  if (!frame) {
    std::fprintf(stderr, "editor_probe: %s showed no frame\n", argv[3]);
    rc = 1;
  } else {
    Sleep(500);  // let the panes finish painting
    if (!win32::SaveScreen(argv[2])) {
      std::fprintf(stderr, "editor_probe: cannot write %s\n", argv[2]);
      rc = 1;
    }
  }
  CloseAndWait(s, frame);
  if (rc == 0 && unexpected > 0) {
    std::fprintf(stderr, "editor_probe: %s showed %d message(s) while starting\n", argv[3], unexpected);
    rc = 3;
  }
  return rc;
}

int Time(int argc, char** argv) {
  const int runs = std::max(1, std::atoi(argv[2]));
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (int run = 0; run < runs; ++run) {
    LARGE_INTEGER begin, end;
    QueryPerformanceCounter(&begin);
    Started s = Start(argc, argv, 3);
    if (!s.ok) return 2;
    HWND frame = WaitForFrame(s.pi);
    QueryPerformanceCounter(&end);
    if (!frame) return 1;
    std::printf("%.1f\n", 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / frequency.QuadPart);
    std::fflush(stdout);
    CloseAndWait(s, frame);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && lstrcmpA(argv[1], "capture") == 0) return Capture(argc, argv);
  if (argc >= 4 && lstrcmpA(argv[1], "time") == 0) return Time(argc, argv);
  std::fprintf(stderr, "usage: editor_probe capture OUT.bmp PROGRAM [ARGS] | time RUNS PROGRAM [ARGS]\n");
  return 2;
}
