// The frame made as small as it goes: every shown pane keeps its band and its
// whole caption, and no two docked panes overlap.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/frame/frame_state.h"
#include "editor/tests/pane_checks.h"
#include "editor_fixture.h"

using namespace editor_test;

using SmallFrame = EditorFrameTest;

TEST_F(SmallFrame, AtTheMinimumSizeEveryShownPaneIsWholeAndApart) {
  for (const ShownPane& pane : CaptionedPanes()) SendMessageA(frame(), WM_COMMAND, pane.viewCommand, 0);
  ShowWindow(frame(), SW_RESTORE);
  // The size the user found unusable; the frame keeps to its minimum instead.
  SetWindowPos(frame(), nullptr, 0, 0, 422, 302, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  RECT window{};
  GetWindowRect(frame(), &window);
  EXPECT_GT(window.right - window.left, 422);
  EXPECT_GT(window.bottom - window.top, 302);
  ExpectEveryPaneWholeAndApart(frame(), "at the minimum size");
  for (const ShownPane& pane : CaptionedPanes()) SendMessageA(frame(), WM_COMMAND, pane.viewCommand, 0);
  ShowWindow(frame(), SW_SHOWMAXIMIZED);
  Pump();
}
