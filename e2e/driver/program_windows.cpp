/*
 * Starts a program, owns its process handles and finds its windows from outside. Top-level windows
 * are matched by process id, so other programs' windows of the same class don't interfere, while
 * child windows are searched below a given parent. Since the other process runs at its own pace,
 * the waiting helpers poll a caller's lookup until it succeeds or the time is up.
 */
#include "program_windows.h"

namespace e2e {

// The path is quoted because it may contain blanks. An empty folder lets the program inherit the
// current one.
bool Program::Start(const std::string& exe, const std::string& arguments, const std::string& folder) {
  std::string command = "\"" + exe + "\"";
  if (!arguments.empty()) command += " " + arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi_) != FALSE;
}

Program::~Program() {
  if (pi_.hProcess) {
    // A program still running is ended before its handles are closed, so none outlives its Program
    // object.
    if (Running()) Kill();
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
}

bool Program::Running() const { return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }

int Program::WaitForExit(int milliseconds) {
  // -1 means that the process didn't end in time.
  if (WaitForSingleObject(pi_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(pi_.hProcess, &code);
  return static_cast<int>(code);
}

void Program::Kill() {
  TerminateProcess(pi_.hProcess, 99);
  // TerminateProcess returns before the process is gone, hence the wait.
  WaitForSingleObject(pi_.hProcess, 5000);
}

void Program::WaitIdle(int milliseconds) const { WaitForInputIdle(pi_.hProcess, milliseconds); }

namespace {

struct TopSearch {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<TopSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->pid && IsWindowVisible(hwnd)) search->found.push_back(hwnd);
  return TRUE;
}

// Two kinds of search share this: a nonzero id matches by control id alone, while id 0 matches by
// class and, unless null, caption.
struct ChildSearch {
  const char* cls;
  const char* caption;
  int id;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  if (search->id != 0) {
    if (GetDlgCtrlID(hwnd) == search->id) {
      search->found = hwnd;
      return FALSE;
    }
    return TRUE;
  }
  // Window class names ignore case, so they are compared that way; the caption must match exactly.
  if (lstrcmpiA(ClassOf(hwnd).c_str(), search->cls) == 0 &&
      (!search->caption || TextOf(hwnd) == search->caption)) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::vector<HWND> Program::TopWindows() const {
  TopSearch search{pi_.dwProcessId, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Program::TopWindow(const char* cls, const char* caption) const {
  for (HWND hwnd : TopWindows()) {
    if (lstrcmpiA(ClassOf(hwnd).c_str(), cls) == 0 && (!caption || TextOf(hwnd) == caption)) return hwnd;
  }
  return nullptr;
}

HWND WaitForWindow(const std::function<HWND()>& found, int milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  // The lookup runs at least once, even with a timeout of 0, and once more after the deadline. The
  // signed difference survives the tick counter's wrap: an end of 0x10 seen from 0xFFFFFFF0 leaves
  // 32 ms.
  do {
    if (HWND hwnd = found()) return hwnd;
    Sleep(50);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
  return found();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  do {
    if (done()) return true;
    Sleep(50);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
  return done();
}

HWND FindDescendant(HWND parent, const char* cls, const char* caption) {
  ChildSearch search{cls, caption, 0, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindControl(HWND parent, int id) {
  // GetDlgItem looks at immediate children only. A control inside a nested dialog, such as a tab
  // page, is found by the enumeration, which covers all descendants.
  if (HWND direct = GetDlgItem(parent, id)) return direct;
  ChildSearch search{nullptr, nullptr, id, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string ClassOf(HWND hwnd) {
  char cls[128] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  return cls;
}

// Holds up to 511 characters. A window that doesn't answer costs at most about two seconds.
std::string TextOf(HWND hwnd) {
  char text[512] = "";
  // WM_GETTEXT crosses processes; GetWindowTextA would not ask another process's control.
  SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
  return text;
}

RECT ScreenRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

POINT ToScreen(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

}  // namespace e2e
