// Test helpers for the editor under Wine: scripted answers for every question
// the editor asks, the editor's frame made in this process as the program
// makes it, and a way to run one test in a fresh process of its own.
//
// Panelry keeps one frame per process, so the frame is made once per test
// program: EditorFrameTest makes it on first use and gives every test the same
// starting point (captioned panes hidden, View unchecked, nothing modified,
// nothing picked, an empty settings file). A test that needs the start-up
// itself (no settings file, a saved layout, a command line) runs in a fresh
// process with RunInFreshProcess.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/dialogs/ui_seam.h"

namespace editor_test {

struct MessageCall {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

struct ColorCall {
  HWND owner;
  COLORREF initial;
  std::string title;
  DWORD sysIndex;
};

struct DialogCall {
  HWND owner;
  int templateId;
  DLGPROC proc;
  LPARAM param;
};

// Gives the answers it was told to give, in order, and records every question.
// A question without a scripted answer fails the test and is answered as
// cancelled (IDCANCEL, 0, no file, no colour).
class ScriptedUi final : public UiSeam {
 public:
  ScriptedUi();
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  void AnswerMessage(int answer) { messageAnswers_.push_back(answer); }
  // A modal dialog: the handler stands in for it and gives its result.
  void AnswerDialog(std::function<INT_PTR(const DialogCall&)> handler) { dialogAnswers_.push_back(std::move(handler)); }
  // The Warning dialog answered Yes or No (it sets the frame's warnResult).
  void AnswerWarning(int warnResult);
  // The open-file dialog: a path, or "" for Cancel.
  void AnswerOpenFile(const std::string& path) { fileAnswers_.push_back(path); }
  // The folder browser: a folder, or "" for Cancel.
  void AnswerFolder(const std::string& path) { folderAnswers_.push_back(path); }
  // The colour dialog confirmed with a system colour or a plain colour, or cancelled.
  void AnswerSystemColor(WORD sysIndex, COLORREF looks) { colorAnswers_.push_back({true, {1, 0, sysIndex, looks}}); }
  void AnswerPlainColor(COLORREF color) { colorAnswers_.push_back({true, {0, 0, 0, color}}); }
  void AnswerColorCancel() { colorAnswers_.push_back({false, {}}); }
  // A question with this caption is answered so whenever it comes, and never
  // fails a test by being asked or by not being asked.
  void AlwaysAnswer(const std::string& caption, int answer) { standing_.push_back({caption, answer}); }

  std::vector<MessageCall> messages;
  std::vector<DialogCall> dialogs;
  std::vector<std::string> openFileTitles;
  std::vector<std::string> folderTitles;
  std::vector<ColorCall> colorCalls;

  // Fails the test for every scripted answer that was not asked for.
  void ExpectAllAnswersUsed() const;

  int AskMessage(HWND owner, const char* text, const char* caption, UINT type) override;
  INT_PTR RunDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param) override;
  bool ChooseOpenFile(OPENFILENAMEA* ofn) override;
  bool BrowseForFolder(BROWSEINFOA* info, std::string* path) override;
  BOOL PickColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title, DWORD sysIndex) override;

 private:
  std::deque<int> messageAnswers_;
  std::deque<std::function<INT_PTR(const DialogCall&)>> dialogAnswers_;
  std::deque<std::string> fileAnswers_;
  std::deque<std::string> folderAnswers_;
  std::deque<std::pair<bool, COLORRESULT>> colorAnswers_;
  std::vector<std::pair<std::string, int>> standing_;
  UiSeam* previous_ = nullptr;
};

// The next modal dialog the editor runs, made modeless instead: created with
// the editor's owner, procedure and parameter, shown, handed to actions (which
// press its buttons) and destroyed.
void DriveDialogModeless(ScriptedUi& ui, const std::function<void(HWND)>& actions);

// A folder of its own for one test, removed afterwards (Windows path, with a
// trailing backslash from Dir()).
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Dir() const { return path_ + "\\"; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Dispatches every waiting message (posted notifications, paints).
void Pump();
// Dispatches waiting messages as the editor's loop does, accelerators first.
void PumpWithAccelerators();
// Ctrl and the key as real key strokes to the frame (so that the accelerator
// sees Ctrl held down), then the editor's loop for a moment.
void PressCtrlAnd(HWND frame, char key);

// Runs the editor's start-up and creates its frame in this process, as
// Brisvel.exe does, with the settings file in settingsFolder. The file
// association question is answered No unless the caller's ui says otherwise.
HWND StartEditor(const std::string& settingsFolder, const char* commandLine = "Brisvel.exe");

// True inside the fresh process started by RunInFreshProcess.
bool InFreshProcess();
// Runs the current test again in a child process (same program, filtered to
// this test), passes it the environment variable name=value pairs given, and
// gives its exit code (0 when the test passed there).
// With a program path, that copy of the test program is started instead.
int RunInFreshProcess(const std::vector<std::pair<std::string, std::string>>& environment = {},
                      const std::string& programCopy = "");

// The first lines of a test that runs in a process of its own: in the test
// program's own process it starts that process and takes its result.
#define RUN_IN_FRESH_PROCESS()                         \
  if (!::editor_test::InFreshProcess()) {              \
    ASSERT_EQ(::editor_test::RunInFreshProcess(), 0);  \
    return;                                            \
  }
// The value of an environment variable ("" when unset).
std::string EnvironmentValue(const char* name);

// The frame, made once per test program, returned to a known state per test.
class EditorFrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  HWND frame() const;
  const std::string& settingsPath() const;

  ScriptedUi ui;
};

}  // namespace editor_test
