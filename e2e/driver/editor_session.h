// The editor Brisvel.exe as a user meets it: started from its folder, its
// frame, its panes in their dock windows, its menus opened by keyboard and
// the dialogs it shows.
#pragma once

#include <windows.h>

#include <string>

#include "program_windows.h"
#include "steps.h"

namespace e2e {

class EditorSession {
 public:
  EditorSession(Steps& steps, std::string shots) : steps_(steps), shots_(std::move(shots)) {}

  // Starts the program, answers the file association question No, waits for
  // the frame.
  void Start(const std::string& exe, const std::string& folder);
  HWND frame() const { return frame_; }
  Program& program() { return program_; }

  // The dock window holding the pane of that caption (docked or floating).
  HWND Dock(const char* caption) const;
  // The content window of a pane: the first descendant of its dock window of that class.
  HWND Pane(const char* caption, const char* cls) const;
  bool PaneShown(const char* caption) const;

  // Opens a popup of the menu bar with Alt and its mnemonic; the popup window.
  HWND OpenMenu(char mnemonic);
  // The program's open popup menu window, if any.
  HWND OpenPopup() const;
  // A dialog (or message box) of the program with that caption, waited for.
  HWND WaitForDialog(const char* caption, int milliseconds = 5000) const;
  // Clicks a control of a dialog.
  void ClickControl(HWND dialog, int id);
  // Clicks into an edit control of a dialog, replaces its text by typing.
  void TypeInto(HWND dialog, int id, const std::string& text);

  std::string Shot(const char* name) const { return shots_ + "\\" + name; }

 private:
  Steps& steps_;
  std::string shots_;
  Program program_;
  HWND frame_ = nullptr;
};

}  // namespace e2e
