// The program under test seen from outside: started as a user starts it, its
// windows found by class, caption and control id, waited for with a limit.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

class Program {
 public:
  // Starts `exe` with `arguments` in `folder`; false when it cannot start.
  bool Start(const std::string& exe, const std::string& arguments, const std::string& folder);
  ~Program();

  DWORD id() const { return pi_.dwProcessId; }
  bool Running() const;
  // Waits for the program to end; its exit code, or -1 after `milliseconds`.
  int WaitForExit(int milliseconds);
  void Kill();
  // Waits until the program's message loop is idle (at most `milliseconds`).
  void WaitIdle(int milliseconds = 2000) const;

  // Visible top-level windows of the program.
  std::vector<HWND> TopWindows() const;
  // The first visible top-level window of class `cls` (and caption, when given).
  HWND TopWindow(const char* cls, const char* caption = nullptr) const;

 private:
  PROCESS_INFORMATION pi_{};
};

// Waits until `found` gives a window; nullptr after `milliseconds`.
HWND WaitForWindow(const std::function<HWND()>& found, int milliseconds);
// Waits until `done` holds; false after `milliseconds`.
bool WaitUntil(const std::function<bool()>& done, int milliseconds);

// A descendant of `parent` by class (and caption, when given).
HWND FindDescendant(HWND parent, const char* cls, const char* caption = nullptr);
// A descendant of `parent` by control id.
HWND FindControl(HWND parent, int id);

std::string ClassOf(HWND hwnd);
std::string TextOf(HWND hwnd);
RECT ScreenRect(HWND hwnd);
POINT CentreOf(const RECT& r);
// A point given in a window's client coordinates, on the screen.
POINT ToScreen(HWND hwnd, POINT client);

}  // namespace e2e
