// The strip error of a scheme being applied, in the platform's own message
// box: the frame is disabled while it is up, and what runs inside the box's
// message loop meets a scheme that is already complete.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using StripErrors = ProjectTest;

// Real message boxes; the open-file dialog answers with one project.
class RealBoxes final : public UiSeam {
 public:
  std::string projectToOpen;
  int AskMessage(HWND owner, const char* text, const char* caption, UINT type) override {
    return MessageBoxA(owner, text, caption, type);
  }
  INT_PTR RunDialog(HWND, int templateId, DLGPROC, LPARAM) override {
    ADD_FAILURE() << "unexpected dialog " << templateId;
    return 0;
  }
  bool ChooseOpenFile(OPENFILENAMEA* ofn) override {
    lstrcpynA(ofn->lpstrFile, projectToOpen.c_str(), static_cast<int>(ofn->nMaxFile));
    return true;
  }
  bool BrowseForFolder(BROWSEINFOA*, std::string*) override { return false; }
  BOOL PickColor(HWND, COLORREF, COLORRESULT*, const char*, DWORD) override { return FALSE; }
};

bool EqualsStatic(const char* cls) { return lstrcmpiA(cls, "Static") == 0; }

// What the timer saw of each box while it was up.
struct BoxSeen {
  std::string text;
  HWND owner = nullptr;
  bool frameEnabled = true;
};
std::vector<BoxSeen> g_boxes;

BOOL CALLBACK FindBox(HWND hwnd, LPARAM found) {
  char cls[16] = "", caption[32] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  GetWindowTextA(hwnd, caption, sizeof caption);
  if (IsWindowVisible(hwnd) && std::string(cls) == "#32770" && std::string(caption) == "Program Error") {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The box's message: the text of its static control that has one.
BOOL CALLBACK BoxText(HWND child, LPARAM text) {
  char cls[16] = "", buffer[128] = "";
  GetClassNameA(child, cls, sizeof cls);
  GetWindowTextA(child, buffer, sizeof buffer);
  if (EqualsStatic(cls) && buffer[0]) *reinterpret_cast<std::string*>(text) = buffer;
  return TRUE;
}

// Inside the box's loop: note what is true while it is up; on the first box,
// the user clicks Open (the click reaches the frame as its command) before
// the box is closed.
void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  if (!box || GetPropA(box, "seen")) return;
  SetPropA(box, "seen", reinterpret_cast<HANDLE>(1));
  std::string text;
  EnumChildWindows(box, BoxText, reinterpret_cast<LPARAM>(&text));
  g_boxes.push_back({text, GetWindow(box, GW_OWNER), IsWindowEnabled(Frame().hwndFrame) != FALSE});
  if (g_boxes.size() == 1) PostMessageA(Frame().hwndFrame, WM_COMMAND, IDM_OPEN_PROJECT, 0);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// A scheme whose strip is missing, then, while "Error loading bitmap!" is up,
// another project (a strip of 7 images) is opened: the box is the frame's
// and keeps it disabled, and the Bitmaps toolbar ends with the 7 images of
// the project opened last, each once.
TEST_F(StripErrors, BitmapErrorBoxIsTheFramesAndWhatRunsInsideItFindsAWholeScheme) {
  TempDir first, second;
  WriteSchemeFileText(first.File("A.bvs"), first.File("missing.bmp"));
  const ProjectFolder p1 = MakeProjectFolder(first.Dir(), "1=A.bvs\r\n");
  WriteSchemeFileText(second.File("B.bvs"), second.File("strip.bmp"));
  const ProjectFolder p2 = MakeProjectFolder(second.Dir(), "1=B.bvs\r\n", kTestScript, 7);

  RealBoxes boxes;
  boxes.projectToOpen = p2.projectFile;
  UiSeam* const scripted = SetUiSeam(&boxes);
  g_boxes.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, OnTimer);
  OpenProject(p1.projectFile);
  Pump();
  KillTimer(nullptr, timer);
  SetUiSeam(scripted);

  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].text, "Error loading bitmap!");
  EXPECT_EQ(g_boxes[0].owner, frame());
  EXPECT_FALSE(g_boxes[0].frameEnabled) << "the frame took input while the box was up";
  EXPECT_TRUE(IsWindowEnabled(frame()));
  EXPECT_EQ(Document().project.projectPath, p2.projectFile);
  EXPECT_EQ(Strip().stripImageCount, 7);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 8);
}

}  // namespace
}  // namespace editor_test
