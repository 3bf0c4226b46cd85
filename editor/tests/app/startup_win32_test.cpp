// The editor's start-up and frame: a first start, the panes and their View
// commands.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "editor/frame/frame_state.h"
#include "editor_fixture.h"
#include "panelry.h"

using namespace editor_test;

namespace {

// Checks the frame as a first start leaves it, with an empty settings folder, and then the
// commands that show and hide its panes. A pane's state appears in three places, its dock window,
// its menu item and its toolbar button, and the tests expect the three to agree. This table drives
// those loops, and DockOf leads from a command id to the window it controls. The first test needs
// a fresh process because it looks at start-up itself, while the FrameViews tests use the
// fixture's running frame.
const int kViewCommands[] = {IDM_VIEW_BITMAPS, IDM_VIEW_MENU_ITEMS, IDM_VIEW_SETTINGS,
                             IDM_VIEW_PREVIEW, IDM_VIEW_OUTPUT,     IDM_VIEW_SCHEMES};

bool MenuChecked(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
// MF_BYCOMMAND also searches the submenus, so the id is enough wherever the item sits in the menu
// bar.
bool MenuGrayed(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
bool ButtonChecked(int id) { return SendMessageA(Frame().hwndToolbar, TB_ISBUTTONCHECKED, id, 0) != 0; }

// Schemes is the default branch, so an id added to kViewCommands needs a case here too, or its
// checks would look at the Schemes pane.
HWND DockOf(int viewCommand) {
  const FrameState& f = Frame();
  switch (viewCommand) {
    case IDM_VIEW_BITMAPS: return f.dockBitmaps;
    case IDM_VIEW_MENU_ITEMS: return f.dockItems;
    case IDM_VIEW_SETTINGS: return f.dockSettings;
    case IDM_VIEW_PREVIEW: return f.dockPreview;
    case IDM_VIEW_OUTPUT: return f.dockOutput;
    default: return f.dockSchemes;
  }
}

}  // namespace

TEST(FreshStart, NewcomerSeesToolbarStatusBarAndNoPanes) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  HWND frame = StartEditor(settings.Dir());
  ASSERT_TRUE(IsWindow(frame));
  const FrameState& f = Frame();

  char cls[64] = "";
  GetClassNameA(frame, cls, sizeof cls);
  EXPECT_STREQ(cls, "KZMIMDIFRAME");
  char title[64] = "";
  GetWindowTextA(frame, title, sizeof title);
  EXPECT_STREQ(title, "Brisvel");
  EXPECT_TRUE(IsZoomed(frame));
  // With this style the frame accepts files dropped on it.
  EXPECT_TRUE(GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

  // 17 buttons and 7 separators, the View buttons unchecked.
  ASSERT_EQ(SendMessageA(f.hwndToolbar, TB_BUTTONCOUNT, 0, 0), 24);
  int separators = 0;
  for (int i = 0; i < 24; ++i) {
    // The structure is zeroed for each button, so a style left over from the previous one cannot
    // be counted as a separator.
    TBBUTTON b{};
    SendMessageA(f.hwndToolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
    if (b.fsStyle & BTNS_SEP) ++separators;
  }
  EXPECT_EQ(separators, 7);
  EXPECT_TRUE(IsWindowVisible(f.hwndToolbar));
  EXPECT_TRUE(IsWindowVisible(f.hwndStatus));
  // Hidden panes must also look hidden in the menu and on the toolbar.
  for (int id : kViewCommands) {
    EXPECT_FALSE(IsWindowVisible(DockOf(id))) << id;
    EXPECT_FALSE(MenuChecked(id)) << id;
    EXPECT_FALSE(ButtonChecked(id)) << id;
  }
  // The Bitmaps toolbar holds only the no-image button, checked.
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 1);
  EXPECT_TRUE(SendMessageA(f.hwndBitmaps, TB_ISBUTTONCHECKED, IDC_NO_IMAGE, 0));
  // No project: the Schemes items, Save and every image command are grayed.
  for (int id : {IDM_ADD_SCHEME, IDM_CHANGE_SCHEME_BITMAP, IDM_REMOVE_SCHEME, IDM_SAVE_PROJECT,
                 IDM_SET_CURRENT_STATE, IDM_REMOVE_ALL_BITMAPS, IDM_RESET_COLORS, IDM_RESTORE_DEFAULTS})
    EXPECT_TRUE(MenuGrayed(id)) << id;
  EXPECT_FALSE(SendMessageA(f.hwndToolbar, TB_ISBUTTONENABLED, IDM_SAVE_PROJECT, 0));
  // New Project needs no open project. Its enabled button shows that Save is disabled by itself
  // and not along with the whole toolbar.
  EXPECT_TRUE(SendMessageA(f.hwndToolbar, TB_ISBUTTONENABLED, IDM_NEW_PROJECT, 0));
  // The keyboard is not left in a pane nobody sees (arrow keys would switch
  // the hidden Settings pane's tabs).
  const HWND focus = GetFocus();
  // No focus at all is accepted. IsChild covers windows at any depth inside the Settings pane, and
  // the comparison before it covers the pane window itself.
  EXPECT_FALSE(focus && (focus == f.hwndSettings || IsChild(f.hwndSettings, focus)));
  DestroyWindow(frame);
}

using FrameViews = EditorFrameTest;

// The same command shows a hidden pane and hides a visible one. Sending it twice tests both
// directions and leaves the pane hidden, as it was, before the next id.
TEST_F(FrameViews, ViewCommandShowsAndHidesItsPane) {
  for (int id : kViewCommands) {
    SendMessageA(frame(), WM_COMMAND, id, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(DockOf(id))) << id;
    EXPECT_TRUE(MenuChecked(id)) << id;
    EXPECT_TRUE(ButtonChecked(id)) << id;
    SendMessageA(frame(), WM_COMMAND, id, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(DockOf(id))) << id;
    EXPECT_FALSE(MenuChecked(id)) << id;
    EXPECT_FALSE(ButtonChecked(id)) << id;
  }
}

TEST_F(FrameViews, StatusBarShowsItsTextInsideItsDockWindowAtTheBottom) {
  const FrameState& f = Frame();
  // The low byte of the parameter is the part's index, here 0, and SBT_NOBORDERS is the drawing
  // style combined with it.
  SendMessageA(f.hwndStatus, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>("C:\\Work\\Demo.bvp"));
  char text[64] = "";
  // SB_GETTEXTA is given no buffer size, so the buffer must be large enough for the text: 16
  // characters and the terminator fit in 64.
  SendMessageA(f.hwndStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "C:\\Work\\Demo.bvp");
  RECT bar{}, dock{}, client{};
  GetWindowRect(f.hwndStatus, &bar);
  GetWindowRect(f.dockStatus, &dock);
  GetClientRect(frame(), &client);
  // The client rectangle starts at 0,0 of the frame; it is mapped to the screen to be comparable
  // with the two window rectangles.
  MapWindowPoints(frame(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  // A bar collapsed to no height could still lie inside its dock window, so a real height is
  // required first.
  EXPECT_GT(bar.bottom - bar.top, 10);
  EXPECT_GE(bar.top, dock.top);
  EXPECT_LE(bar.bottom, dock.bottom);
  EXPECT_EQ(dock.bottom, client.bottom) << "the outermost band at the bottom";
  // Clears the sample path from the status bar again.
  SendMessageA(f.hwndStatus, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(""));
}
