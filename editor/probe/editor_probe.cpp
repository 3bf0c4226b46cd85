// Starts a program as a user would and watches it from outside:
//
//   editor_probe capture OUT.bmp PROGRAM [ARGS]
//       waits until the program's frame is up and idle, answers the file
//       association question No when it comes, saves the screen as a bitmap
//       and closes the program.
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

namespace {

struct Started {
  PROCESS_INFORMATION pi{};
  bool ok = false;
};

std::string Quote(const char* text) { return std::string("\"") + text + "\""; }

Started Start(int argc, char** argv, int first) {
  std::string command = Quote(argv[first]);
  for (int i = first + 1; i < argc; ++i) command += " " + Quote(argv[i]);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  Started s;
  s.ok = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &s.pi) != FALSE;
  return s;
}

struct TopWindowSearch {
  DWORD processId;
  HWND found;
  bool wantFrame;  // the frame (visible, not a dialog) or the association question
};

BOOL CALLBACK FindTopWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<TopWindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->processId || !IsWindowVisible(hwnd)) return TRUE;
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  const bool dialog = lstrcmpA(cls, "#32770") == 0;
  if (dialog == !search->wantFrame) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindWindowOf(DWORD pid, bool wantFrame) {
  TopWindowSearch search{pid, nullptr, wantFrame};
  EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Answers "No" to a message box of the program (the association question).
bool AnswerNo(HWND box) {
  HWND no = GetDlgItem(box, IDNO);
  if (!no) return false;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(no));
  return true;
}

// Waits until the program shows its frame and waits for input; false after 60 s.
HWND WaitForFrame(const PROCESS_INFORMATION& pi) {
  for (int i = 0; i < 600; ++i) {
    WaitForInputIdle(pi.hProcess, 100);
    if (HWND box = FindWindowOf(pi.dwProcessId, false)) {
      AnswerNo(box);
      Sleep(50);
      continue;
    }
    if (HWND frame = FindWindowOf(pi.dwProcessId, true)) {
      if (WaitForInputIdle(pi.hProcess, 100) == 0) return frame;
    }
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) return nullptr;
    Sleep(20);
  }
  return nullptr;
}

bool SaveScreen(const char* path) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  const DWORD stride = ((width * 3 + 3) / 4) * 4;
  const DWORD imageSize = stride * height;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + imageSize;
  bool ok = false;
  if (FILE* out = std::fopen(path, "wb")) {
    ok = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
         std::fwrite(bits, 1, imageSize, out) == imageSize;
    ok = std::fclose(out) == 0 && ok;
  }
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

int Capture(int argc, char** argv) {
  Started s = Start(argc, argv, 3);
  if (!s.ok) {
    std::fprintf(stderr, "editor_probe: cannot start %s\n", argv[3]);
    return 2;
  }
  HWND frame = WaitForFrame(s.pi);
  int rc = 0;
  if (!frame) {
    std::fprintf(stderr, "editor_probe: %s showed no frame\n", argv[3]);
    rc = 1;
  } else {
    Sleep(500);  // let the panes finish painting
    if (!SaveScreen(argv[2])) {
      std::fprintf(stderr, "editor_probe: cannot write %s\n", argv[2]);
      rc = 1;
    }
    PostMessageA(frame, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(s.pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(s.pi.hProcess, 1);
  CloseHandle(s.pi.hThread);
  CloseHandle(s.pi.hProcess);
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
    PostMessageA(frame, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(s.pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(s.pi.hProcess, 1);
    CloseHandle(s.pi.hThread);
    CloseHandle(s.pi.hProcess);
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
