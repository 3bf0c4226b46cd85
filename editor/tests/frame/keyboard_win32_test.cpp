// The keyboard alone: F6 and Ctrl+Tab go through the shown panes, an image is
// picked in Bitmaps and dropped on the selected command, F1 asks for the
// help. Real key presses, through the editor's own message handling.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/keyboard.h"
#include "editor/panes/strip_pick.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/pane_checks.h"
#include "editor/tests/project_files.h"
#include "scheme/scheme_record.h"

namespace editor_test {
namespace {

using Keyboard = ProjectTest;

// One key with modifiers held, as the keyboard sends it; then the editor's
// loop runs. Help commands the key asked for are counted and not run.
int Press(WORD key, std::initializer_list<WORD> held = {}) {
  INPUT in[8] = {};
  UINT n = 0;
  for (WORD h : held) in[n++].ki.wVk = h;
  in[n++].ki.wVk = key;
  in[n].ki.wVk = key;
  in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
  for (WORD h : held) {
    in[n].ki.wVk = h;
    in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  for (UINT i = 0; i < n; ++i) in[i].type = INPUT_KEYBOARD;
  SendInput(n, in, sizeof(INPUT));
  int helps = 0;
  const FrameState& f = Frame();
  for (int round = 0; round < 20; ++round) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.hwnd == f.hwndFrame && msg.message == WM_COMMAND && LOWORD(msg.wParam) == IDM_HELP) {
        ++helps;  // the help viewer is not started from a test
        continue;
      }
      if (HandleFrameKey(msg)) continue;
      if (TranslateAcceleratorA(f.hwndFrame, f.hAccel, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
  return helps;
}

// Which pane's content has the focus.
std::string FocusedPane() {
  const FrameState& f = Frame();
  const HWND focus = GetFocus();
  const std::pair<HWND, const char*> contents[] = {
      {f.itemsTree.hwnd, "Menu Items"}, {f.hwndBitmaps, "Bitmaps"},  {f.previewList.hwnd, "Preview"},
      {f.hwndSettings, "Settings"},     {f.schemesTree.hwnd, "Schemes"}, {f.hwndOutput, "Output"}};
  for (const auto& c : contents)
    if (focus && (focus == c.first || IsChild(c.first, focus))) return c.second;
  return "(none)";
}

class KeyboardProject : public Keyboard {
 protected:
  void SetUp() override {
    Keyboard::SetUp();
    WriteSchemeFileText(dir_.File("A.bvs"), dir_.File("strip.bmp"));
    OpenProject(MakeProjectFolder(dir_.Dir(), "1=A.bvs\r\n").projectFile);
    for (const ShownPane& pane : CaptionedPanes()) SendMessageA(frame(), WM_COMMAND, pane.viewCommand, 0);
    Pump();
    SetForegroundWindow(frame());
    SetFocus(Frame().itemsTree.hwnd);
  }
  void TearDown() override {
    for (const ShownPane& pane : CaptionedPanes())
      if (IsWindowVisible(pane.dock)) SendMessageA(frame(), WM_COMMAND, pane.viewCommand, 0);
    Keyboard::TearDown();
  }
  TempDir dir_;
};

TEST_F(KeyboardProject, F6AndCtrlTabGoThroughTheShownPanes) {
  const char* const order[] = {"Bitmaps", "Preview", "Settings", "Schemes", "Output", "Menu Items"};
  for (const char* pane : order) {
    Press(VK_F6);
    EXPECT_EQ(FocusedPane(), pane);
  }
  Press(VK_F6, {VK_SHIFT});
  EXPECT_EQ(FocusedPane(), "Output");
  Press(VK_TAB, {VK_CONTROL});
  EXPECT_EQ(FocusedPane(), "Menu Items");
  Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
  EXPECT_EQ(FocusedPane(), "Output");
  // A hidden pane is passed over.
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_BITMAPS, 0);
  SetFocus(Frame().itemsTree.hwnd);
  Press(VK_F6);
  EXPECT_EQ(FocusedPane(), "Preview");
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_BITMAPS, 0);
}

TEST_F(KeyboardProject, AnImageIsPickedAndDroppedByKeysAlone) {
  const DocumentState& d = Document();
  ASSERT_EQ(SelectedText(Frame().itemsTree.hwnd), "Open");
  Press(VK_DOWN);  // to Exit, in the tree
  ASSERT_EQ(d.currentItem.commandId, 102u);
  Press(VK_F6);
  ASSERT_EQ(FocusedPane(), "Bitmaps");
  // From the no-image button, three steps down is the strip's third image.
  for (int i = 0; i < 3; ++i) Press(VK_DOWN);
  Press(VK_UP);
  Press(VK_DOWN);
  Press(VK_SPACE);
  EXPECT_EQ(FindItemImages(d.scheme.current, 102), 0x03030303u);
  EXPECT_EQ(d.currentItem.images, 0x03030303u);
  EXPECT_TRUE(d.project.modified);
  // The pick ended, as after a drop with the mouse.
  EXPECT_FALSE(Strip().dragCursor);
  EXPECT_TRUE(SendMessageA(Frame().hwndBitmaps, TB_ISBUTTONCHECKED, IDC_NO_IMAGE, 0));
  // Enter does the same with the next image.
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(FindItemImages(d.scheme.current, 102), 0x04040404u);
}

TEST_F(KeyboardProject, F1AsksForTheHelp) {
  EXPECT_EQ(Press(VK_F1), 1);
  SetFocus(Frame().hwndBitmaps);
  EXPECT_EQ(Press(VK_F1), 1);
}

}  // namespace
}  // namespace editor_test
