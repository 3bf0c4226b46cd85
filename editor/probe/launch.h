// Starting a program as a user would and waiting for its frame: shared by
// the probe (make run) and the start-up benchmark (make bench).
#pragma once

#include <windows.h>

#include <cstdio>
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

// Answers a message box of the program: No to a question (the file
// association), OK to a message; anything else is cancelled. What it said
// goes to stderr, except the association question; gives true for any other
// message, which a start without faults never shows.
inline bool AnswerBox(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  char caption[128] = "";
  GetWindowTextA(box, caption, sizeof caption);
  const bool unexpected = lstrcmpA(caption, "Brisvel - Project File Association") != 0;
  if (unexpected) std::fprintf(stderr, "editor_probe: the program said \"%s\" (%s)\n", text, caption);
  for (int id : {IDNO, IDOK, IDCANCEL}) {
    if (HWND button = GetDlgItem(box, id)) {
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return unexpected;
    }
  }
  PostMessageA(box, WM_CLOSE, 0, 0);
  return unexpected;
}

// Waits until the program shows its frame and its loop waits for input,
// answering any message box on the way (AnswerBox); nullptr after 60 s or when the
// program ended.
// unexpectedMessages, when given, counts the messages other than that question.
inline HWND WaitForFrame(const PROCESS_INFORMATION& pi, int* unexpectedMessages = nullptr) {
  for (int i = 0; i < 3000; ++i) {
    const DWORD idle = WaitForInputIdle(pi.hProcess, 100);
    if (HWND box = FindWindowOf(pi.dwProcessId, false)) {
      if (AnswerBox(box) && unexpectedMessages) ++*unexpectedMessages;
      Sleep(50);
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
