// Starting a program as a user would and waiting for its frame: shared by
// the probe (make run) and the start-up benchmark (make bench).
#pragma once

#include <windows.h>

#include <string>

namespace probe {

inline std::string Quote(const char* text) { return std::string("\"") + text + "\""; }

struct Started {
  PROCESS_INFORMATION pi{};
  bool ok = false;
};

// Starts argv[first] with the arguments after it, each quoted.
inline Started Start(int argc, char** argv, int first) {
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
  bool wantFrame;  // the frame (not a dialog), or a message box of the program
};

inline BOOL CALLBACK FindTopWindow(HWND hwnd, LPARAM param) {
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

inline HWND FindWindowOf(DWORD pid, bool wantFrame) {
  TopWindowSearch search{pid, nullptr, wantFrame};
  EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Answers "No" to a message box of the program (the association question).
inline bool AnswerNo(HWND box) {
  HWND no = GetDlgItem(box, IDNO);
  if (!no) return false;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(no));
  return true;
}

// Waits until the program shows its frame and its loop waits for input,
// answering No to any question on the way; nullptr after 60 s or when the
// program ended.
inline HWND WaitForFrame(const PROCESS_INFORMATION& pi) {
  for (int i = 0; i < 3000; ++i) {
    const DWORD idle = WaitForInputIdle(pi.hProcess, 100);
    if (HWND box = FindWindowOf(pi.dwProcessId, false)) {
      AnswerNo(box);
      Sleep(20);
      continue;
    }
    if (idle == 0) {
      if (HWND frame = FindWindowOf(pi.dwProcessId, true)) return frame;
    }
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) return nullptr;
    Sleep(1);
  }
  return nullptr;
}

// Closes the frame and waits for the program to end (ended by force after 10 s).
inline void CloseAndWait(Started& s, HWND frame) {
  if (frame) PostMessageA(frame, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(s.pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(s.pi.hProcess, 1);
  CloseHandle(s.pi.hThread);
  CloseHandle(s.pi.hProcess);
}

}  // namespace probe
