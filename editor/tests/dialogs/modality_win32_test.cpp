// The New Project and scheme dialogs run for real, modal over the frame, with
// the platform's own folder browser, open-file dialog and message boxes: a
// picker or a box closed inside them leaves the frame disabled while the
// dialog is up. Driven by a timer of the test's thread through every nested
// modal loop.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

BOOL CALLBACK CollectVisibleDialog(HWND hwnd, LPARAM p) {
  char cls[16] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(p)->push_back(hwnd);
  return TRUE;
}

// The dialogs of this thread that are on screen now.
std::vector<HWND> VisibleDialogs() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectVisibleDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND DialogTitled(const char* title) {
  for (HWND d : VisibleDialogs())
    if (WindowText(d) == title) return d;
  return nullptr;
}

HWND DialogOtherThan(HWND dialog) {
  for (HWND d : VisibleDialogs())
    if (d != dialog) return d;
  return nullptr;
}

// One step waits for its window and acts on it, posting rather than sending,
// so that each modal loop runs in the dialog's own message handling.
struct Step {
  std::function<HWND()> find;
  std::function<void(HWND)> act;
};

std::vector<Step> g_steps;
std::size_t g_nextStep = 0;
bool g_stuck = false;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR, DWORD) {
  while (g_nextStep < g_steps.size()) {
    const HWND window = g_steps[g_nextStep].find();
    if (!window) return;
    const Step step = g_steps[g_nextStep++];
    step.act(window);
  }
}

// A script that never finished would leave a modal loop running: everything
// still up is cancelled.
void CALLBACK CancelEverything(HWND, UINT, UINT_PTR, DWORD) {
  g_stuck = true;
  for (HWND d : VisibleDialogs()) PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
}

// Sends the command to the frame (which runs the dialog modally) while the
// steps drive it; true when every step ran.
bool RunCommandDriven(int command, std::vector<Step> steps) {
  g_steps = std::move(steps);
  g_nextStep = 0;
  g_stuck = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 40, RunSteps);
  const UINT_PTR guard = SetTimer(nullptr, 0, 30000, CancelEverything);
  SendMessageA(Frame().hwndFrame, WM_COMMAND, command, 0);
  KillTimer(nullptr, timer);
  KillTimer(nullptr, guard);
  return !g_stuck && g_nextStep == g_steps.size();
}

void PostClick(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The platform's message boxes and pickers instead of the scripted ones.
class PlatformUi {
 public:
  PlatformUi() : scripted_(SetUiSeam(nullptr)) {}
  ~PlatformUi() { SetUiSeam(scripted_); }
  PlatformUi(const PlatformUi&) = delete;
  PlatformUi& operator=(const PlatformUi&) = delete;

 private:
  UiSeam* scripted_;
};

// What was seen while the dialog was up.
struct Seen {
  HWND dialog = nullptr;
  HWND pickerOwner = nullptr;
  bool frameEnabledAfterPicker = true;
  HWND boxOwner = nullptr;
  std::string boxText;
  bool frameEnabledAfterBox = true;
};

// The steps every case shares: press the browse button, cancel the picker,
// press OK, confirm the error box, cancel the dialog.
std::vector<Step> BrowseCancelThenErrorBox(Seen& seen, const char* title, const std::function<void(HWND)>& fill,
                                           int browseButton, int okButton) {
  auto picker = std::make_shared<HWND>(nullptr);
  auto box = std::make_shared<HWND>(nullptr);
  return {
      {[title] { return DialogTitled(title); },
       [&seen, fill, browseButton](HWND dialog) {
         seen.dialog = dialog;
         EXPECT_FALSE(IsWindowEnabled(Frame().hwndFrame)) << "the dialog is modal";
         fill(dialog);
         PostClick(dialog, browseButton);
       }},
      {[&seen] { return DialogOtherThan(seen.dialog); },
       [&seen, picker](HWND window) {
         *picker = window;
         seen.pickerOwner = GetWindow(window, GW_OWNER);
         PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
       }},
      {[&seen, picker] { return IsWindow(*picker) && IsWindowVisible(*picker) ? nullptr : seen.dialog; },
       [&seen, okButton](HWND dialog) {
         seen.frameEnabledAfterPicker = IsWindowEnabled(Frame().hwndFrame);
         PostClick(dialog, okButton);
       }},
      {[&seen] { return DialogOtherThan(seen.dialog); },
       [&seen, box](HWND window) {
         *box = window;
         seen.boxOwner = GetWindow(window, GW_OWNER);
         if (HWND text = GetDlgItem(window, 0xFFFF)) seen.boxText = WindowText(text);
         PostMessageA(window, WM_COMMAND, IDOK, 0);
       }},
      {[&seen, box] { return IsWindow(*box) && IsWindowVisible(*box) ? nullptr : seen.dialog; },
       [&seen](HWND dialog) {
         seen.frameEnabledAfterBox = IsWindowEnabled(Frame().hwndFrame);
         PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
       }},
  };
}

using Modality = EditorFrameTest;

TEST_F(Modality, NewProjectFolderBrowserAndErrorBoxLeaveTheFrameDisabled) {
  TempDir work;
  WriteText(work.File("app.rc"), kTestScript);
  WriteText(work.File("strip.bmp"), TestStrip(3));
  Seen seen;
  {
    PlatformUi platform;
    // A folder that does not exist: the project file cannot be written.
    auto fill = [&work](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, "Demo");
      SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, (work.Dir() + "missing").c_str());
      SetDlgItemTextA(dialog, IDC_NEWPROJ_SCRIPT, work.File("app.rc").c_str());
      SetDlgItemTextA(dialog, IDC_NEWPROJ_BITMAP, work.File("strip.bmp").c_str());
    };
    EXPECT_TRUE(RunCommandDriven(IDM_NEW_PROJECT, BrowseCancelThenErrorBox(seen, "New Project", fill,
                                                                            IDC_NEWPROJ_FOLDER_BROWSE, IDC_NEWPROJ_OK)));
  }
  EXPECT_EQ(seen.pickerOwner, seen.dialog) << "the folder browser belongs to the dialog";
  EXPECT_FALSE(seen.frameEnabledAfterPicker) << "the frame came alive under the dialog after the browser";
  EXPECT_NE(seen.boxText.find("Demo.bvp"), std::string::npos) << seen.boxText;
  EXPECT_EQ(seen.boxOwner, seen.dialog) << "the error box belongs to the dialog";
  EXPECT_FALSE(seen.frameEnabledAfterBox) << "the frame came alive under the dialog after the error box";
  EXPECT_TRUE(IsWindowEnabled(frame())) << "the dialog gave the frame back as it closed";
  EXPECT_FALSE(IsFile(work.File("Demo.bvp")));
}

TEST_F(Modality, SchemeDialogFilePickerAndErrorBoxLeaveTheFrameDisabled) {
  TempDir work;
  Seen seen;
  {
    PlatformUi platform;
    // A scheme name without ".bvs": "Invalide scheme file name!".
    auto fill = [&work](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_SCHEME_FILE, work.File("Blue.txt").c_str());
      SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, work.File("strip.bmp").c_str());
    };
    EXPECT_TRUE(RunCommandDriven(IDM_ADD_SCHEME_NEW, BrowseCancelThenErrorBox(seen, "New Scheme", fill,
                                                                               IDC_SCHEME_BITMAP_BROWSE, IDC_SCHEME_OK)));
  }
  EXPECT_EQ(seen.pickerOwner, seen.dialog) << "the open-file dialog belongs to the scheme dialog";
  EXPECT_FALSE(seen.frameEnabledAfterPicker);
  EXPECT_EQ(seen.boxText, "Invalide scheme file name!");
  EXPECT_EQ(seen.boxOwner, seen.dialog);
  EXPECT_FALSE(seen.frameEnabledAfterBox);
  EXPECT_TRUE(IsWindowEnabled(frame()));
}

}  // namespace
}  // namespace editor_test
