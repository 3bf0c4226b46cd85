// The frame's own handling: a pane's close box, dropped files, closing and
// the session's end with unsaved changes, the accelerators and a quoted
// command-line path.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "editor/app/settings_file.h"
#include "editor/document/document.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"
#include "panelry.h"
#include "scheme/scheme_file.h"

using namespace editor_test;

namespace {

// Compared character for character with the text of the box, so the \n\r order matters too. The
// same question is expected on closing and at the session's end.
constexpr const char* kSaveQuestion = "The project file has been changed.\n\rDo you want to save the changes?";

bool MenuChecked(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// A click on a docked pane's close box, as the mouse gives it.
void ClickCloseBox(HWND dock) {
  RECT rc{};
  GetClientRect(dock, &rc);
  // Mouse messages to a window carry client coordinates, so the point is worked out from the
  // client rectangle: six pixels inside the frame metrics from the top right corner. With a client
  // width of 200 and metrics of 3, the click lands at x = 191, y = 9.
  const LPARAM at = MAKELPARAM(rc.right - GetSystemMetrics(SM_CXDLGFRAME) - 6, GetSystemMetrics(SM_CYDLGFRAME) + 6);
  SendMessageA(dock, WM_MOUSEMOVE, 0, at);
  SendMessageA(dock, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(dock, WM_LBUTTONUP, 0, at);
  Pump();
}

// The drop record the shell hands over when files are dropped on a window.
HDROP MakeDrop(const std::vector<std::string>& files) {
  std::string names;
  // Each name gets its own terminator and one more null ends the list: {"a", "bc"} becomes
  // a\0bc\0\0, six bytes. Without the extra null a reader would run on past the last name.
  for (const std::string& f : files) names += f + '\0';
  names += '\0';
  // The block belongs to the receiver once it goes out with WM_DROPFILES; by the shell's
  // convention the receiver frees it with DragFinish. That is why it is global memory, and why
  // nothing here frees it.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size());
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // An offset from the start of the record, not a pointer: the names follow directly after the
  // structure. fWide below says that they are ANSI characters, matching std::string.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// A project of our own in a temporary folder, opened into the document.
void OpenFixtureProject(const TempDir& dir) {
  // This is the document the frame itself works on, so what is opened here is what WM_CLOSE,
  // Ctrl+S and the session's end will ask about and save.
  DocumentState& d = Document();
  const std::string script = dir.File("app.rc");
  HANDLE h = CreateFileA(script.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  const char text[] = "1 MENU\r\nBEGIN\r\n POPUP \"&File\"\r\n BEGIN\r\n  MENUITEM \"&Open\", 101\r\n END\r\nEND\r\n";
  DWORD written = 0;
  // The size leaves out the literal's terminating null, so the script on disk holds text only.
  WriteFile(h, text, sizeof text - 1, &written, nullptr);
  CloseHandle(h);
  // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, not the
  // test that called it.
  ASSERT_TRUE(CreateProject(dir.File("Demo.bvp"), dir.Dir(), "Demo", script, dir.File("strip.bmp"), d.project,
                            d.scheme)
                  .ok);
  std::string error;
  ASSERT_TRUE(OpenProjectFiles(dir.File("Demo.bvp"), d.project, d.scheme, d.outputText, &error)) << error;
}

// Resets the project, the output text and the scheme in memory. The tests call it last, after
// their checks of the modified flag, because it replaces the whole project.
void CloseFixtureProject() {
  Document().project = Project{};
  Document().outputText.clear();
  SetDefaultScheme(Document().scheme.current);
}

// Asks for attributes only, so nothing is opened or locked; a folder of that name would count as
// well.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

using Frame_ = EditorFrameTest;

TEST_F(Frame_, CloseBoxHidesThePaneAndUnchecksItsViewItemAndButton) {
  const FrameState& f = Frame();
  const std::pair<int, HWND> panes[] = {{IDM_VIEW_BITMAPS, f.dockBitmaps}, {IDM_VIEW_SCHEMES, f.dockSchemes},
                                        {IDM_VIEW_OUTPUT, f.dockOutput}};
  for (const auto& pane : panes) {
    // The View command toggles, so each pane must be hidden when its turn comes. The last command
    // in the loop hides it again and leaves the frame as it was found.
    SendMessageA(frame(), WM_COMMAND, pane.first, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(pane.second)) << pane.first;
    ClickCloseBox(pane.second);
    EXPECT_FALSE(IsWindowVisible(pane.second)) << pane.first;
    EXPECT_FALSE(MenuChecked(pane.first)) << pane.first;
    EXPECT_FALSE(SendMessageA(f.hwndToolbar, TB_ISBUTTONCHECKED, pane.first, 0)) << pane.first;
    // The View command shows it again.
    SendMessageA(frame(), WM_COMMAND, pane.first, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(pane.second)) << pane.first;
    SendMessageA(frame(), WM_COMMAND, pane.first, 0);
  }
}

TEST_F(Frame_, DroppedProjectFilesOpenOnlyWhenTheFirstIsAProject) {
  // Only the first name decides, by its extension in either case: a scheme ahead of a project
  // opens nothing, a project ahead of a scheme opens. The last case ends in bvp but has no dot, so
  // it does not count.
  struct Case {
    std::vector<std::string> files;
    // Serves twice: as the expected count of open attempts and as the number of message boxes the
    // drop adds, since each attempt on a missing project reports once.
    std::uint32_t opened;
  } cases[] = {
      {{"C:\\Work\\Demo.bvp"}, 1},
      {{"C:\\Work\\DEMO.BVP"}, 1},
      {{"C:\\Work\\Demo.bvs"}, 0},
      {{"C:\\Work\\Blue.bvs", "C:\\Work\\Demo.bvp"}, 0},
      {{"C:\\Work\\Demo.bvp", "C:\\Work\\Blue.bvs"}, 1},
      {{"C:\\Work\\bvp"}, 0},
  };
  // The projects named here do not exist: opening one says so.
  ui.AlwaysAnswer("Program Error", IDOK);
  const std::size_t before = ui.messages.size();
  for (const Case& c : cases) {
    Frame().projectOpened = 0;
    // Taken anew for each case. The first two cases leave two messages and the next two add none,
    // so the fifth starts at 2 and must end at 3.
    const std::size_t asked = ui.messages.size();
    SendMessageA(frame(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(c.files)), 0);
    EXPECT_EQ(Frame().projectOpened, c.opened) << c.files[0];
    EXPECT_EQ(ui.messages.size(), asked + c.opened) << c.files[0];
  }
  // A drop asks nothing else and never saves the layout first.
  for (std::size_t i = before; i < ui.messages.size(); ++i)
    EXPECT_NE(ui.messages[i].text.find("no such project file"), std::string::npos) << ui.messages[i].text;
  EXPECT_FALSE(FileExists(settingsPath()));
}

TEST_F(Frame_, CloseWithChangesCancelledOrFailingSaveKeepsTheFrame) {
  Document().project.modified = true;
  ui.AnswerMessage(IDCANCEL);
  SendMessageA(frame(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(IsWindow(frame()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kSaveQuestion);
  EXPECT_EQ(ui.messages[0].caption, "Brisvel");
  EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(ui.messages[0].owner, frame());

  // Yes with pattern fill and one pattern bitmap: the warning, and nothing closes.
  Scheme& scheme = Document().scheme.current;
  scheme.header.fillType = kFillPattern;
  // A made-up non-null pointer makes one pattern bitmap look defined while the other stays
  // undefined. It is no real handle, so the deleter does nothing.
  scheme.patternBitmapN = std::shared_ptr<void>(reinterpret_cast<void*>(1), [](void*) {});
  ui.AnswerMessage(IDYES);
  ui.AnswerMessage(IDOK);
  SendMessageA(frame(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(frame()));
  // Three in all: the question answered with Cancel, the question answered with Yes, then the
  // warning at index 2. The modified flag is still set from the first close.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].text, "You mast define both pattern bitmaps for pattern fill style");
  EXPECT_EQ(ui.messages[2].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
  EXPECT_TRUE(Document().project.modified);
  // Drops the made-up bitmap and the pattern fill from the shared document.
  SetDefaultScheme(scheme);
}

TEST_F(Frame_, CloseWithChangesSavesWhenWritingFailsNothingCloses) {
  // The output script cannot be written: the frame stays open with its changes.
  TempDir dir;
  OpenFixtureProject(dir);
  // Creating a file does not create its missing folder, so the write is bound to fail.
  Document().project.outputPath = dir.File("no such folder\\DemoBV.rc");
  Document().project.modified = true;
  ui.AnswerMessage(IDYES);
  // The second answer is for the error box that follows the question.
  ui.AnswerMessage(IDOK);
  SendMessageA(frame(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(frame()));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].caption, "Program Error");
  EXPECT_NE(ui.messages[1].text.find("DemoBV.rc"), std::string::npos) << ui.messages[1].text;
  EXPECT_TRUE(Document().project.modified);
  CloseFixtureProject();
}

TEST(FrameClose, AnswersYesAndNoCloseTheFrameAndSaveTheLayout) {
  // A successful close destroys the frame, so each answer gets a process with a frame of its own.
  // The parent run only starts the two children and checks that both return 0.
  if (!InFreshProcess()) {
    ASSERT_EQ(RunInFreshProcess({{"BRISVEL_CLOSE_ANSWER", "yes"}}), 0);
    ASSERT_EQ(RunInFreshProcess({{"BRISVEL_CLOSE_ANSWER", "no"}}), 0);
    return;
  }
  const bool yes = EnvironmentValue("BRISVEL_CLOSE_ANSWER") == "yes";
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  TempDir project;
  HWND frame = StartEditor(settings.Dir());
  OpenFixtureProject(project);
  // Clears away a script the setup may have left, so that finding one afterwards proves the save
  // wrote it.
  DeleteFileA(project.File("DemoBV.rc").c_str());
  Document().project.modified = true;
  ui.AnswerMessage(yes ? IDYES : IDNO);
  SendMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_EQ(FileExists(project.File("DemoBV.rc")), yes) << "the output script is written only on Yes";
  MSG msg{};
  // No message loop runs here, so the quit request is still waiting in the queue; taking it out
  // shows that the frame asked the program to end.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  // The layout of the run is saved as the frame goes.
  for (const char* key : {"Toolbar", "Bitmaps", "Items", "Output", "Preview", "Status", "Settings", "Schemes"})
    EXPECT_EQ(ini::ReadString(EditorSettings().iniPath, "Windows", key, "").size(), 74u) << key;
}

TEST_F(Frame_, AcceleratorTableHoldsTheThreeCtrlKeys) {
  // Room for more than the three expected, so that an additional accelerator shows up in the count
  // instead of being cut off.
  ACCEL entries[8] = {};
  const int count = CopyAcceleratorTableA(Frame().hAccel, entries, 8);
  ASSERT_EQ(count, 3);
  const std::pair<WORD, WORD> expected[] = {{'N', IDM_NEW_PROJECT}, {'O', IDM_OPEN_PROJECT}, {'S', IDM_SAVE_PROJECT}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(entries[i].key, expected[i].first);
    EXPECT_EQ(entries[i].cmd, expected[i].second);
    // With FVIRTKEY the key field is a virtual-key code, and for letters that code equals the
    // capital letter, hence the comparison with 'N', 'O' and 'S'.
    EXPECT_EQ(entries[i].fVirt & (FVIRTKEY | FCONTROL | FNOINVERT), FVIRTKEY | FCONTROL | FNOINVERT);
    EXPECT_FALSE(entries[i].fVirt & (FSHIFT | FALT));
  }
}

TEST_F(Frame_, CtrlOAsksForAProjectAndCtrlSSavesOnlyWithChanges) {
  ui.AnswerOpenFile("");
  PressCtrlAnd(frame(), 'O');
  ASSERT_EQ(ui.openFileTitles.size(), 1u);
  EXPECT_EQ(ui.openFileTitles[0], "Open Project");
  EXPECT_EQ(Frame().projectOpened, 0u) << "a cancelled Open opens nothing";

  TempDir dir;
  OpenFixtureProject(dir);
  DeleteFileA(dir.File("DemoBV.rc").c_str());
  // Nothing modified: Save is grayed and Ctrl+S writes nothing.
  UpdateCommandStates();
  PressCtrlAnd(frame(), 'S');
  EXPECT_FALSE(FileExists(dir.File("DemoBV.rc")));
  // Modified: Ctrl+S writes the scheme file and the output script.
  Document().project.modified = true;
  // Setting the flag directly does not touch the menu; this call brings the Save item in line with
  // it before the key is pressed.
  UpdateCommandStates();
  ASSERT_FALSE(GetMenuState(Frame().hMenu, IDM_SAVE_PROJECT, MF_BYCOMMAND) & MF_GRAYED);
  PressCtrlAnd(frame(), 'S');
  EXPECT_TRUE(FileExists(dir.File("DemoBV.rc")));
  EXPECT_FALSE(Document().project.modified);
  // The test does not refresh the states after the key, so the graying must have come about while
  // Ctrl+S was handled.
  EXPECT_TRUE(GetMenuState(Frame().hMenu, IDM_SAVE_PROJECT, MF_BYCOMMAND) & MF_GRAYED);
  CloseFixtureProject();
}

TEST(FreshStart, QuotedCommandLinePathWithBlanksIsOpened) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  ui.AlwaysAnswer("Program Error", IDOK);  // there is no such project
  TempDir settings;
  // The program's own path comes first and is quoted too, so both blanks and quotes must be
  // handled to find the second argument. It is expected back without its quotes.
  HWND frame = StartEditor(settings.Dir(), "\"C:\\Program Files\\Brisvel\\Brisvel.exe\" \"C:\\My Work\\Demo.bvp\"");
  ASSERT_TRUE(IsWindow(frame));
  EXPECT_EQ(Frame().commandLinePath, "C:\\My Work\\Demo.bvp");
  // Counts the attempt, although the project does not exist.
  EXPECT_EQ(Frame().projectOpened, 1u);
  DestroyWindow(frame);
}

TEST_F(Frame_, LogOffWithChangesAsksAndSavesOrStays) {
  // What the frame answers the session's end: FALSE keeps the session (and
  // the frame) going, TRUE lets it end.
  struct Case {
    const char* what;
    int answer;
    bool saveFails;
    LRESULT result;
    bool written;
  } cases[] = {
      {"Cancel", IDCANCEL, false, FALSE, false},
      {"Yes, and the save fails", IDYES, true, FALSE, false},
      {"Yes", IDYES, false, TRUE, true},
      {"No", IDNO, false, TRUE, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    OpenFixtureProject(dir);
    DeleteFileA(dir.File("DemoBV.rc").c_str());
    if (c.saveFails) Document().project.outputPath = dir.File("no such folder\\DemoBV.rc");
    Document().project.modified = true;
    // Starts each case with an empty record, so index 0 is this case's question.
    ui.messages.clear();
    ui.AnswerMessage(c.answer);
    if (c.saveFails) ui.AnswerMessage(IDOK);
    EXPECT_EQ(SendMessageA(frame(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), c.result) << c.what;
    ASSERT_FALSE(ui.messages.empty()) << c.what;
    EXPECT_EQ(ui.messages[0].text, kSaveQuestion) << c.what;
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION)) << c.what;
    EXPECT_EQ(ui.messages.size(), c.saveFails ? 2u : 1u) << c.what;
    EXPECT_EQ(FileExists(dir.File("DemoBV.rc")), c.written) << c.what;
    // The flag is cleared only by a real save: after No the session may end, yet the changes still
    // count as unsaved.
    EXPECT_EQ(Document().project.modified, !c.written) << c.what;
    // WM_QUERYENDSESSION only asks for consent, so the frame must stand even after answering TRUE.
    EXPECT_TRUE(IsWindow(frame())) << c.what;
    CloseFixtureProject();
  }
  // Nothing changed: nobody is asked.
  ui.messages.clear();
  EXPECT_EQ(SendMessageA(frame(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Frame_, SessionEndSavesTheLayoutOnlyWhenTheSessionEnds) {
  // Shows the Preview pane, so that the saved record can be told from a hidden one by fVisible
  // below.
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_PREVIEW, 0);
  // FALSE in wParam means that the session goes on after all, so the layout must not be written
  // yet.
  SendMessageA(frame(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_EQ(ini::ReadString(settingsPath(), "Windows", "Preview", ""), "") << "another program kept the session";
  SendMessageA(frame(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  DOCKPLACEMENT saved{};
  ASSERT_TRUE(ini::ReadStruct(settingsPath(), "Windows", "Preview", &saved, sizeof saved));
  EXPECT_EQ(saved.fVisible, 1);
  for (const char* key : {"Toolbar", "Bitmaps", "Items", "Output", "Status", "Settings", "Schemes"})
    EXPECT_EQ(ini::ReadString(settingsPath(), "Windows", key, "").size(), 74u) << key;
  EXPECT_TRUE(IsWindow(frame()));
}
