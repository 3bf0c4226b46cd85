/*
 * Runs the editor's real frame inside the test program, with ScriptedUi put in the place of the
 * message boxes and dialogs. An answer has to be queued before the action that asks for it,
 * because a question with no answer ready fails the test. EditorFrameTest makes the frame at the
 * first test, resets it before each one, and afterwards checks that no queued answer is left.
 * Tests that need a start of their own are run again in a child process, which knows itself by an
 * environment variable.
 */
#include "editor_fixture.h"

#include <commctrl.h>

#include "editor/frame/frame_state.h"
#include "panelry.h"
#include "editor/app/startup.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/command_states.h"
#include "editor/frame/keyboard.h"
#include "editor/app/settings_file.h"
#include "editor/dialogs/warning_dialog.h"
#include "editor/document/document.h"
#include "editor/panes/strip_pick.h"

namespace editor_test {
namespace {

// Xvfb runs no window manager, and Wine waits two seconds for one whenever a
// managed top-level window is hidden. The X11 driver reads this at its first
// window, which comes after static initialisation.
struct UnmanagedWindows {
  // Runs as a static object's constructor, so the value is written before main. If the key cannot
  // be opened, the tests still run with the setting that is there.
  UnmanagedWindows() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) == ERROR_SUCCESS) {
      // The size 2 is the letter and its closing null, which a REG_SZ value has to include.
      RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
      RegCloseKey(key);
    }
  }
} g_unmanaged;

// Set to "1" in this process only while the child is being created; the child keeps its inherited
// copy.
constexpr const char* kFreshVariable = "BRISVEL_EDITOR_FRESH";

}  // namespace

// Remembers the seam it replaces and puts it back when destroyed, so nested objects must go in
// reverse order of their making.
ScriptedUi::ScriptedUi() { previous_ = SetUiSeam(this); }
ScriptedUi::~ScriptedUi() { SetUiSeam(previous_); }

// The editor reads this dialog's answer from WarningAnswer(), so the handler writes it there and
// returns 0. It waits in the same queue as other dialog answers and must be queued in the order
// the dialogs come.
void ScriptedUi::AnswerWarning(int warnResult) {
  AnswerDialog([warnResult](const DialogCall& call) -> INT_PTR {
    EXPECT_EQ(call.templateId, 1500) << "expected the Warning dialog";
    WarningAnswer() = warnResult;
    return 0;
  });
}

// EXPECT rather than ASSERT, so that one run reports every queue with something left in it.
void ScriptedUi::ExpectAllAnswersUsed() const {
  EXPECT_TRUE(messageAnswers_.empty()) << messageAnswers_.size() << " message box answers left";
  EXPECT_TRUE(dialogAnswers_.empty()) << dialogAnswers_.size() << " dialog answers left";
  EXPECT_TRUE(fileAnswers_.empty()) << fileAnswers_.size() << " file answers left";
  EXPECT_TRUE(folderAnswers_.empty()) << folderAnswers_.size() << " folder answers left";
  EXPECT_TRUE(colorAnswers_.empty()) << colorAnswers_.size() << " colour answers left";
}

// The question is recorded before it is answered, so an unexpected one is in the list too. A
// queued answer comes before a standing one: a box with a standing caption uses up the first
// queued answer if there is one.
int ScriptedUi::AskMessage(HWND owner, const char* text, const char* caption, UINT type) {
  messages.push_back({owner, text ? text : "", caption ? caption : "", type});
  if (!messageAnswers_.empty()) {
    const int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
  }
  // The caption must match exactly, and the first match in order of adding wins. Standing answers
  // are not used up.
  for (const auto& standing : standing_)
    if (standing.first == messages.back().caption) return standing.second;
  ADD_FAILURE() << "unexpected message box \"" << messages.back().text << "\" (" << messages.back().caption << ")";
  return IDCANCEL;
}

INT_PTR ScriptedUi::RunDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param) {
  dialogs.push_back({owner, templateId, proc, param});
  if (dialogAnswers_.empty()) {
    ADD_FAILURE() << "unexpected dialog " << templateId;
    return 0;
  }
  // Taken off the queue before it runs, so a dialog opened from inside the handler gets the next
  // answer and not this one again.
  auto handler = std::move(dialogAnswers_.front());
  dialogAnswers_.pop_front();
  return handler(dialogs.back());
}

bool ScriptedUi::ChooseOpenFile(OPENFILENAMEA* ofn) {
  openFileTitles.push_back(ofn->lpstrTitle ? ofn->lpstrTitle : "");
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "unexpected open-file dialog \"" << openFileTitles.back() << "\"";
    return false;
  }
  const std::string path = fileAnswers_.front();
  fileAnswers_.pop_front();
  // An empty path is a scripted Cancel: it is used up, and the caller's structure stays as it was.
  if (path.empty()) return false;
  lstrcpynA(ofn->lpstrFile, path.c_str(), static_cast<int>(ofn->nMaxFile));
  // What the dialog reports about the chosen name: where its file name and
  // its extension start, and whether the extension is not the default one.
  const std::size_t name = path.find_last_of('\\') == std::string::npos ? 0 : path.find_last_of('\\') + 1;
  // For "C:\p\A.bvs" the name starts at 5 and the extension at 7. A dot in a folder's name comes
  // before the name's start and does not count, which gives extension 0.
  const std::size_t dot = path.find_last_of('.');
  ofn->nFileOffset = static_cast<WORD>(name);
  ofn->nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < name ? 0 : dot + 1);
  // The comparison ignores case, so "A.BVS" still has the default extension "bvs".
  if (ofn->lpstrDefExt && ofn->nFileExtension && lstrcmpiA(path.c_str() + ofn->nFileExtension, ofn->lpstrDefExt) != 0)
    ofn->Flags |= OFN_EXTENSIONDIFFERENT;
  return true;
}

bool ScriptedUi::BrowseForFolder(BROWSEINFOA* info, std::string* path) {
  folderTitles.push_back(info && info->lpszTitle ? info->lpszTitle : "");
  if (folderAnswers_.empty()) {
    ADD_FAILURE() << "unexpected folder browser";
    return false;
  }
  *path = folderAnswers_.front();
  // On Cancel the caller's path has been set to empty and the result is false.
  folderAnswers_.pop_front();
  return !path->empty();
}

BOOL ScriptedUi::PickColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title, DWORD sysIndex) {
  colorCalls.push_back({owner, initial, title ? title : "", sysIndex});
  if (colorAnswers_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog \"" << (title ? title : "") << "\"";
    return FALSE;
  }
  const auto answer = colorAnswers_.front();
  colorAnswers_.pop_front();
  // A scripted Cancel leaves the caller's result untouched.
  if (!answer.first) return FALSE;
  *result = answer.second;
  return TRUE;
}

// The handler keeps its own copy of actions, since it runs later, when the editor opens the
// dialog. The editor gets 0 as the result whatever the actions press.
void DriveDialogModeless(ScriptedUi& ui, const std::function<void(HWND)>& actions) {
  ui.AnswerDialog([actions](const DialogCall& c) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), c.owner, c.proc,
                                     c.param);
    EXPECT_TRUE(dialog);
    // Shows the dialog without activating it.
    ShowWindow(dialog, SW_SHOWNA);
    actions(dialog);
    DestroyWindow(dialog);
    return INT_PTR(0);
  });
}

TempDir::TempDir() {
  char base[MAX_PATH] = "";
  GetTempPathA(sizeof base, base);
  // An existing folder makes the creation fail and the next number is tried, so two folders made
  // within one tick get different names.
  for (unsigned n = GetTickCount();; ++n) {
    path_ = std::string(base) + "brisvel-editor-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
    if (CreateDirectoryA(path_.c_str(), nullptr)) break;
  }
}

TempDir::~TempDir() {
  // The folder's files, then the folder (tests make no subfolders).
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path_ + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      // The check also passes over the "." and ".." entries.
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((path_ + "\\" + data.cFileName).c_str());
    } while (FindNextFileA(find, &data));
    // The search is closed first because its open handle would keep the folder from being removed.
    FindClose(find);
  }
  RemoveDirectoryA(path_.c_str());
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void PumpWithAccelerators() {
  const FrameState& f = Frame();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A message taken by the frame's key handling or by an accelerator goes no further;
    // dispatching it as well would act on the key twice.
    if (HandleFrameKey(msg)) continue;
    if (TranslateAcceleratorA(f.hwndFrame, f.hAccel, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void PressCtrlAnd(HWND frame, char key) {
  // SendInput has no target window: the strokes go to whatever has the focus, so the frame must
  // have it first.
  SetForegroundWindow(frame);
  SetFocus(frame);
  INPUT in[4] = {};
  for (INPUT& i : in) i.type = INPUT_KEYBOARD;
  in[0].ki.wVk = VK_CONTROL;
  // The character is used as a virtual key code, so letters must be capitals: 'S' is the S key,
  // but 's' has the code of F4.
  in[1].ki.wVk = static_cast<WORD>(key);
  in[2].ki.wVk = static_cast<WORD>(key);
  in[2].ki.dwFlags = KEYEVENTF_KEYUP;
  in[3].ki.wVk = VK_CONTROL;
  in[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, in, sizeof(INPUT));
  // The strokes arrive through the system's input queue, not at once, so the loop keeps pumping
  // for about 200 ms.
  for (int i = 0; i < 20; ++i) {
    PumpWithAccelerators();
    Sleep(10);
  }
}

// settingsFolder must end in a backslash, as the file names are simply appended. The paths are set
// after RunStartup and before the frame is created.
HWND StartEditor(const std::string& settingsFolder, const char* commandLine) {
  RunStartup(GetModuleHandleA(nullptr), commandLine);
  // The settings live in the test's folder, not beside the test program.
  EditorSettings().iniPath = settingsFolder + "Brisvel.ini";
  EditorSettings().helpPath = settingsFolder + "Brisvel.chm";
  RegisterFrameClass();
  HWND frame = CreateFrameWindow();
  Pump();
  return frame;
}

std::string EnvironmentValue(const char* name) {
  char value[1024] = "";
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  // When the value does not fit, the call returns the size needed, so 1023 characters is the
  // longest value given. Longer, empty and unset ones all come back as "".
  return n > 0 && n < sizeof value ? std::string(value) : std::string();
}

bool InFreshProcess() { return EnvironmentValue(kFreshVariable) == "1"; }

// Works only while a test is running, since the child's filter is built from that test's suite and
// name.
int RunInFreshProcess(const std::vector<std::pair<std::string, std::string>>& environment,
                      const std::string& programCopy) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, sizeof program);
  if (!programCopy.empty()) lstrcpynA(program, programCopy.c_str(), sizeof program);
  std::string command = std::string("\"") + program + "\" --gtest_filter=" + info->test_suite_name() + "." +
                        info->name();
  SetEnvironmentVariableA(kFreshVariable, "1");
  for (const auto& pair : environment) SetEnvironmentVariableA(pair.first.c_str(), pair.second.c_str());
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // The command line is passed as a writable buffer, as CreateProcessA requires. With no
  // environment block given, the child inherits this process's variables, including those just
  // set.
  const BOOL started =
      CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  // Cleared at once, or later tests in this process would take themselves for the child. The
  // caller's variables are removed, not set back to earlier values.
  SetEnvironmentVariableA(kFreshVariable, nullptr);
  for (const auto& pair : environment) SetEnvironmentVariableA(pair.first.c_str(), nullptr);
  if (!started) return -1;
  // Stays -2 when the child is still running after two minutes and is ended; -1 means that it
  // never started.
  DWORD code = static_cast<DWORD>(-2);
  if (WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
  else TerminateProcess(pi.hProcess, 3);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

namespace {

// Lives until the process ends, because the frame is shared by the tests and keeps its settings
// path in here.
TempDir& SharedSettingsFolder() {
  static TempDir folder;
  return folder;
}

void HideCaptionedPanes() {
  const FrameState& f = Frame();
  const std::pair<HWND, int> panes[] = {{f.dockOutput, IDM_VIEW_OUTPUT},     {f.dockSettings, IDM_VIEW_SETTINGS},
                                        {f.dockSchemes, IDM_VIEW_SCHEMES},   {f.dockItems, IDM_VIEW_MENU_ITEMS},
                                        {f.dockBitmaps, IDM_VIEW_BITMAPS},   {f.dockPreview, IDM_VIEW_PREVIEW}};
  // Hiding a pane and clearing its View check are separate steps, and both are needed for the menu
  // to match the screen.
  for (const auto& pane : panes) {
    SendMessageA(pane.first, DKM_HIDE, 0, 0);
    SetViewCheck(false, pane.second);
  }
}

}  // namespace

void EditorFrameTest::SetUp() {
  // Must come before StartEditor, which may ask this question during the first test's start.
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  const std::string& settings = settingsPath();
  DeleteFileA(settings.c_str());
  if (!Frame().hwndFrame) StartEditor(SharedSettingsFolder().Dir());
  ASSERT_TRUE(IsWindow(Frame().hwndFrame));
  // Back to the start: nothing picked or modified, every captioned pane hidden.
  FrameState& f = Frame();
  // Checking the button sends no command by itself, so the command follows to make the editor drop
  // its picked image.
  SendMessageA(f.hwndBitmaps, TB_CHECKBUTTON, IDC_NO_IMAGE, TRUE);
  SendMessageA(f.hwndFrame, WM_COMMAND, IDC_NO_IMAGE, 0);
  Strip().keepPick = 0;
  WarningAnswer() = kWarnNo;
  f.projectOpened = 0;
  Document().project.modified = false;
  Document().currentItem = CurrentItem{};
  HideCaptionedPanes();
  // Comes after the fields above are reset, so that the commands are enabled for the fresh state.
  UpdateCommandStates();
  Pump();
  // Deleted a second time so that nothing written during the start or the reset reaches the test.
  DeleteFileA(settings.c_str());
  // What the start-up asked is not this test's business.
  ui.messages.clear();
}

void EditorFrameTest::TearDown() {
  // Pumped before the check, so that questions raised by messages still waiting can take their
  // answers.
  Pump();
  ui.ExpectAllAnswersUsed();
}

HWND EditorFrameTest::frame() const { return Frame().hwndFrame; }

const std::string& EditorFrameTest::settingsPath() const {
  // The same file that StartEditor is given through the shared folder. Being static, it keeps the
  // returned reference valid between tests.
  static const std::string path = SharedSettingsFolder().Dir() + "Brisvel.ini";
  return path;
}

}  // namespace editor_test
