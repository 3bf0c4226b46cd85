/*
 * Operates the editor from outside its process: windows are found by class and caption, then
 * driven with mouse clicks and key chords. Start has to run first, because it sets the process and
 * the frame that the searches depend on. Window handles other than the frame are looked up afresh
 * on each call, so panes may be docked, floated or recreated in between.
 */
#include "editor_session.h"

#include "user_input.h"

namespace e2e {

void EditorSession::Start(const std::string& exe, const std::string& folder) {
  steps_.Require(program_.Start(exe, "", folder), "Brisvel.exe starts");
  // A fresh system knows no association yet: the program asks before its frame shows.
  HWND question = WaitForDialog("Brisvel - Project File Association", 20000);
  steps_.Check(question != nullptr, "the file association question comes first");
  // A missing question is recorded as a failed check, but the wait for the frame still goes ahead.
  if (question) {
    ClickControl(question, IDNO);
    steps_.Check(WaitUntil([&] { return !IsWindow(question); }, 5000), "No closes the question");
  }
  frame_ = WaitForWindow([&] { return program_.TopWindow("KZMIMDIFRAME"); }, 20000);
  steps_.Require(frame_ != nullptr, "the frame KZMIMDIFRAME shows");
  program_.WaitIdle(5000);
  Settle(500);
}

namespace {

// Passed through LPARAM, it carries the search terms in and the window out. The pid matters just
// for top-level windows.
struct DockSearch {
  const char* caption;
  DWORD pid;
  HWND found;
};

BOOL CALLBACK MatchDock(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<DockSearch*>(param);
  if (ClassOf(hwnd) == "KZ_DOCKCLASS" && TextOf(hwnd) == search->caption) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// EnumWindows visits the windows of all processes, so the owner is tested before class and caption
// are compared.
BOOL CALLBACK MatchTopDock(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<DockSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  return owner == search->pid ? MatchDock(hwnd, param) : TRUE;
}

}  // namespace

// Needs the frame from Start: given a null parent, EnumChildWindows would go through the top-level
// windows instead, and without the pid test.
HWND EditorSession::Dock(const char* caption) const {
  DockSearch search{caption, program_.id(), nullptr};
  // Docked panes are children of the frame; a floating one is a window of its own.
  EnumChildWindows(frame_, MatchDock, reinterpret_cast<LPARAM>(&search));
  if (!search.found) EnumWindows(MatchTopDock, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND EditorSession::Pane(const char* caption, const char* cls) const {
  HWND dock = Dock(caption);
  return dock ? FindDescendant(dock, cls) : nullptr;
}

// Dock finds hidden windows as well, so visibility is asked separately.
bool EditorSession::PaneShown(const char* caption) const {
  HWND dock = Dock(caption);
  return dock && IsWindowVisible(dock);
}

HWND EditorSession::OpenPopup() const { return program_.TopWindow("#32768"); }

HWND EditorSession::OpenMenu(char mnemonic) {
  // The character doubles as a virtual key code, so it must be a capital: 'F' is the F key, while
  // 'f' (0x66) is numpad 6.
  Chord({VK_MENU}, static_cast<WORD>(mnemonic));
  HWND popup = WaitForWindow([&] { return OpenPopup(); }, 3000);
  Settle(300);  // let the items paint
  return popup;
}

// #32770 is the system's class for dialogs, which message boxes share.
HWND EditorSession::WaitForDialog(const char* caption, int milliseconds) const {
  return WaitForWindow([&] { return program_.TopWindow("#32770", caption); }, milliseconds);
}

void EditorSession::ClickControl(HWND dialog, int id) {
  HWND control = FindControl(dialog, id);
  steps_.Require(control != nullptr, "control " + std::to_string(id) + " exists");
  Click(CentreOf(ScreenRect(control)));
}

void EditorSession::TypeInto(HWND dialog, int id, const std::string& text) {
  HWND control = FindControl(dialog, id);
  steps_.Require(control != nullptr, "field " + std::to_string(id) + " exists");
  Click(CentreOf(ScreenRect(control)));
  // Select what the field holds, so that typing replaces it.
  Chord({VK_CONTROL}, VK_END);
  // From the end back to the start, which also covers a field of several lines.
  Chord({VK_CONTROL, VK_SHIFT}, VK_HOME);
  TypeText(text);
  // The keystrokes are handled by another process in its own time, so the text is polled instead
  // of read once.
  steps_.Check(WaitUntil([&] { return TextOf(control) == text; }, 3000), "field " + std::to_string(id) + " reads \"" + text + "\"");
}

}  // namespace e2e
