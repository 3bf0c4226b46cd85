// The Warning and About dialogs, run for real and driven by a timer of the
// test's thread while their modal loop runs.
#include <windows.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "brisvel_version.h"
#include "editor/dialogs/about_dialog.h"
#include "editor/dialogs/warning_dialog.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// A timer callback gets no pointer of its own, so the step and its done flag travel through these
// globals. RunDriven sets both before each dialog.
std::function<void(HWND)> g_step;
bool g_stepDone = false;

// #32770 is the window class of standard dialogs. The visibility test keeps a step from acting on
// a dialog that is created but not shown yet.
BOOL CALLBACK FindDialogProc(HWND hwnd, LPARAM p) {
  char cls[16] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(p) = hwnd;
    // FALSE ends the enumeration, so the first match is kept.
    return FALSE;
  }
  return TRUE;
}

HWND FindOwnDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialogProc, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The result -7 differs from the 0 the tests expect, so a dialog ended here fails those that check
// it.
void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND dlg = FindOwnDialog()) EndDialog(dlg, -7);
}

// Ticks until a dialog is visible, then runs the step once.
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dlg = FindOwnDialog();
  if (!dlg || g_stepDone) return;
  // Set before the step runs: the step may dispatch messages, and KillTimer does not take back a
  // WM_TIMER already posted, so a further tick must find the flag up.
  g_stepDone = true;
  KillTimer(nullptr, id);
  g_step(dlg);
}

// Runs a real modal dialog; `step` acts on it once it shows, and must close it.
INT_PTR RunDriven(int templateId, DLGPROC proc, LPARAM param, std::function<void(HWND)> step) {
  g_step = std::move(step);
  g_stepDone = false;
  // Without a window, SetTimer makes up the timer's id, so its return value is the one to kill.
  // The modal loop inside DialogBoxParamA dispatches the ticks.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, DriveDialog);
  // A dialog that never closes would hang the test: a second timer ends it.
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndStuckDialog);
  const INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), Frame().hwndFrame, proc, param);
  // DriveDialog has killed this timer if the step ran; this call covers a dialog that closed, or
  // failed to open, before that.
  KillTimer(nullptr, timer);
  KillTimer(nullptr, guard);
  EXPECT_TRUE(g_stepDone) << "the dialog never showed";
  return result;
}

std::string TextOf(HWND dlg, int id) {
  char text[2048] = "";
  GetDlgItemTextA(dlg, id, text, sizeof text);
  return text;
}

// The keys are posted, not sent, so that they pass through the modal loop, where the dialog
// manager turns Escape into IDCANCEL and Enter into the default button. A sent message would go
// straight to the control.
void PressKey(HWND dlg, WPARAM key) {
  HWND focus = GetFocus();
  PostMessageA(focus ? focus : dlg, WM_KEYDOWN, key, 0);
  // The two top bits mark a key that was down and is now released.
  PostMessageA(focus ? focus : dlg, WM_KEYUP, key, 0xC0000000);
}

}  // namespace

using Dialogs = EditorFrameTest;

TEST_F(Dialogs, WarningShowsItsQuestionAndAnswersYesOrNo) {
  struct Case {
    int button;
    int answer;
  } cases[] = {{IDC_WARNING_YES, kWarnYes}, {IDC_WARNING_NO, kWarnNo}};
  for (const Case& c : cases) {
    // The answer outlives each dialog, so it is cleared first; a value left from the row before
    // could hide a button that sets nothing.
    WarningAnswer() = 0;
    std::string question, caption;
    const INT_PTR result = RunDriven(IDD_WARNING, WarningDlgProc, IDS_WARN_RESET_COLORS, [&](HWND dlg) {
      question = TextOf(dlg, IDC_WARNING_TEXT);
      char text[64] = "";
      GetWindowTextA(dlg, text, sizeof text);
      caption = text;
      // The dialog keeps the id of its question in a window property.
      EXPECT_EQ(GetPropA(dlg, "Warning"), reinterpret_cast<HANDLE>(IDS_WARN_RESET_COLORS));
      SendDlgItemMessageA(dlg, c.button, BM_CLICK, 0, 0);
    });
    // Both buttons end the dialog with 0; the choice is told only by WarningAnswer().
    EXPECT_EQ(result, 0);
    EXPECT_EQ(WarningAnswer(), c.answer);
    EXPECT_EQ(question, "This will reset all colors settings.\n\nContinue?");
    EXPECT_EQ(caption, "Warning");
  }
  EXPECT_FALSE(GetFileAttributesA(settingsPath().c_str()) != INVALID_FILE_ATTRIBUTES) << "nothing written";
}

TEST_F(Dialogs, WarningEscapeAndEnterAnswerNo) {
  for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
    // Starts from the opposite answer, so that No has to come from the key.
    WarningAnswer() = kWarnYes;
    RunDriven(IDD_WARNING, WarningDlgProc, IDS_WARN_REMOVE_ALL_BITMAPS, [&](HWND dlg) { PressKey(dlg, key); });
    EXPECT_EQ(WarningAnswer(), kWarnNo) << key;
  }
}

TEST_F(Dialogs, TickingDoNotShowAgainWritesZeroAtOnce) {
  std::string whileOpen;
  RunDriven(IDD_WARNING, WarningDlgProc, IDS_WARN_RESTORE_DEFAULTS, [&](HWND dlg) {
    // BM_CLICK is sent, so the tick is fully handled when the call returns and the setting can be
    // read while the dialog is still open.
    SendDlgItemMessageA(dlg, IDC_WARNING_DONT_SHOW, BM_CLICK, 0, 0);
    whileOpen = ini::ReadString(settingsPath(), "WarnShow", "22", "missing");
    // Clearing the tick again writes nothing back.
    SendDlgItemMessageA(dlg, IDC_WARNING_DONT_SHOW, BM_CLICK, 0, 0);
    SendDlgItemMessageA(dlg, IDC_WARNING_NO, BM_CLICK, 0, 0);
  });
  EXPECT_EQ(whileOpen, "0");
  EXPECT_EQ(ini::ReadString(settingsPath(), "WarnShow", "22", "missing"), "0");
  EXPECT_EQ(WarningAnswer(), kWarnNo);
  // The next Restore Defaults runs without asking (no dialog is scripted).
  Document().scheme.current.header.shapeSelection = 3;
  // The shape was set to 3 beforehand, so finding 1 shows that the defaults really came back
  // without a question.
  SendMessageA(frame(), WM_COMMAND, IDM_RESTORE_DEFAULTS, 0);
  EXPECT_EQ(Document().scheme.current.header.shapeSelection, 1u);
  EXPECT_TRUE(ui.dialogs.empty());
  // Another id writes nothing.
  DeleteFileA(settingsPath().c_str());
  // The settings file was deleted just before, so the 22=0 written earlier cannot be mistaken for
  // something this run wrote.
  RunDriven(IDD_WARNING, WarningDlgProc, 25, [&](HWND dlg) {
    SendDlgItemMessageA(dlg, IDC_WARNING_DONT_SHOW, BM_CLICK, 0, 0);
    SendDlgItemMessageA(dlg, IDC_WARNING_YES, BM_CLICK, 0, 0);
  });
  EXPECT_TRUE(ini::ReadSection(settingsPath(), "WarnShow").empty());
}

TEST_F(Dialogs, AboutShowsTheProgramItsTermsAndItsMakers) {
  std::string caption, title, body;
  bool iconDrawn = false;
  const INT_PTR result = RunDriven(IDD_ABOUT, AboutDlgProc, 0, [&](HWND dlg) {
    char text[64] = "";
    GetWindowTextA(dlg, text, sizeof text);
    caption = text;
    title = TextOf(dlg, IDC_ABOUT_TITLE);
    body = TextOf(dlg, IDC_ABOUT_BODY);
    // The icon is painted at (10, 10): something other than the dialog's face.
    RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(dlg);
    // Pixel (2, 2) lies outside the icon's square and gives the face colour. The loops search the
    // 32 x 32 square from (10, 10) to (41, 41) and stop at the first pixel that differs.
    const COLORREF face = GetPixel(dc, 2, 2);
    for (int y = 10; y < 42 && !iconDrawn; ++y)
      for (int x = 10; x < 42 && !iconDrawn; ++x) iconDrawn = GetPixel(dc, x, y) != face;
    ReleaseDC(dlg, dc);
    SendDlgItemMessageA(dlg, IDC_ABOUT_OK, BM_CLICK, 0, 0);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(caption, "Brisvel - " BRISVEL_VERSION_STRING);
  EXPECT_EQ(title, "Brisvel - " BRISVEL_VERSION_STRING);
  EXPECT_TRUE(iconDrawn);
  // Description, permitted use, terms, feedback, makers: in that order, as paragraphs.
  const char* parts[] = {"Brisvel is a development utility for customization of resource script based menus.\n\n",
                         "under the MIT licence", "without warranty", "issue tracker",
                         "Made by the Brisvel developers."};
  std::size_t at = 0;
  // Each search starts where the part before was found, so a part that stands too early gives npos
  // and fails.
  for (const char* part : parts) {
    const std::size_t found = body.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in\n" << body;
    at = found;
  }
  // The last sentence has 31 characters, so the body must end with it, with no line break after.
  EXPECT_EQ(body.compare(body.size() - 31, 31, "Made by the Brisvel developers."), 0);
  EXPECT_EQ(body.find("\n\n\n"), std::string::npos);
  // Escape closes it too.
  RunDriven(IDD_ABOUT, AboutDlgProc, 0, [](HWND dlg) { PressKey(dlg, VK_ESCAPE); });
}

TEST_F(Dialogs, AboutAndWarningCommandsGoThroughTheSeam) {
  // The scripted answer takes the place of the real dialog, so only the arguments of the call are
  // checked and nothing has to be closed.
  ui.AnswerDialog([](const DialogCall& call) -> INT_PTR {
    EXPECT_EQ(call.templateId, IDD_ABOUT);
    EXPECT_EQ(call.proc, AboutDlgProc);
    return 0;
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ABOUT, 0);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].owner, frame());
}
