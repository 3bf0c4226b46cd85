// The settings file: the window layout written and restored, damaged values,
// the area colours and the warnings that were turned off.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "editor/app/settings_file.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"
#include "panelry.h"

using namespace editor_test;

namespace {

// Tests what the editor keeps in Brisvel.ini: pane placements, area colours and turned-off
// warnings. The Settings tests work on a frame that is already running: they write keys to
// settingsPath(), then call LoadWindowLayout or send the frame a menu command and look at the
// windows, the menu and the open scheme. The FreshStart tests run in a process of their own and
// must write the file before StartEditor, because they check what start-up makes of it. ScriptedUi
// stands in for the user in both, supplying answers and recording the dialogs shown.
bool MenuChecked(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// The two fixed 100s are the docked width and height; 250 by 100 is the floating size, and x and y
// are the floating position.
DOCKPLACEMENT Placement(DWORD side, BOOL docked, BOOL visible, LONG x = 100, LONG y = 100) {
  return DOCKPLACEMENT{side, 100, 100, 250, 100, docked, visible, x, y};
}

// A failed ASSERT here leaves only this helper, so the calling test is marked as failed but still
// runs on.
void WriteLayout(const std::string& ini, const char* key, const DOCKPLACEMENT& p) {
  ASSERT_TRUE(ini::WriteStruct(ini, "Windows", key, &p, sizeof p));
}

// RDW_UPDATENOW has the window painted before RedrawWindow returns, so the pixel read next shows
// the current colour. The coordinates are relative to the client area.
COLORREF PixelOf(HWND hwnd, int x, int y) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(hwnd);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

}  // namespace

using Settings = EditorFrameTest;

TEST_F(Settings, LayoutWrittenOnSaveAndRestoredPaneByPane) {
  const FrameState& f = Frame();
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_PREVIEW, 0);
  SendMessageA(f.dockPreview, DKM_FLOAT, 0, 0);
  Pump();
  SaveWindowLayout();
  // A placement is nine 4-byte fields, 36 bytes. Written as hex that is 72 digits, and two more
  // for the check byte make 74.
  for (const char* key : {"Toolbar", "Bitmaps", "Items", "Output", "Preview", "Status", "Settings", "Schemes"})
    EXPECT_EQ(ini::ReadString(settingsPath(), "Windows", key, "").size(), 74u) << key;
  DOCKPLACEMENT saved{};
  ASSERT_TRUE(ini::ReadStruct(settingsPath(), "Windows", "Preview", &saved, sizeof saved));
  EXPECT_EQ(saved.fDocked, 0);
  EXPECT_EQ(saved.fVisible, 1);
  // Hidden, then restored: only the floating Preview comes back.
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_PREVIEW, 0);
  ASSERT_FALSE(IsWindowVisible(f.dockPreview));
  // Eight keys were saved but the result is 6: Toolbar and Status are not in the count, which
  // covers the six panes that have a View command.
  EXPECT_EQ(LoadWindowLayout(), 6);
  Pump();
  EXPECT_TRUE(IsWindowVisible(f.dockPreview));
  EXPECT_TRUE(MenuChecked(IDM_VIEW_PREVIEW));
  // The menu item and the toolbar button share the command id but hold separate check marks, so a
  // restore has to update both.
  EXPECT_TRUE(SendMessageA(f.hwndToolbar, TB_ISBUTTONCHECKED, IDM_VIEW_PREVIEW, 0));
  for (int id : {IDM_VIEW_BITMAPS, IDM_VIEW_MENU_ITEMS, IDM_VIEW_SETTINGS, IDM_VIEW_OUTPUT, IDM_VIEW_SCHEMES})
    EXPECT_FALSE(MenuChecked(id)) << id;
  // The pane was floated for this test, so it is docked again before the test ends.
  SendMessageA(f.dockPreview, DKM_DOCK, 0, 0);
}

// Four values are stored and three are damaged, each in a different way: a wrong check byte, a
// wrong length and characters that are no hex digits. Schemes stays intact to show that one bad
// value does not stop the others from loading.
TEST_F(Settings, DamagedPlacementsAreIgnored) {
  const FrameState& f = Frame();
  WriteLayout(settingsPath(), "Schemes", Placement(DOCK_RIGHT, 1, 1));
  WriteLayout(settingsPath(), "Output", Placement(DOCK_BOTTOM, 1, 1));
  WriteLayout(settingsPath(), "Bitmaps", Placement(DOCK_LEFT, 1, 1));
  // Output's check byte no longer matches; Bitmaps lost a digit.
  std::string output = ini::ReadString(settingsPath(), "Windows", "Output", "");
  // Replaces the last digit with one that is sure to differ: 0 becomes 1, anything else becomes 0.
  // The length stays 74, so only the check can reject the value.
  output.back() = output.back() == '0' ? '1' : '0';
  ini::WriteString(settingsPath(), "Windows", "Output", output);
  ini::WriteString(settingsPath(), "Windows", "Bitmaps",
                   ini::ReadString(settingsPath(), "Windows", "Bitmaps", "").substr(1));
  // 72 + 2 characters is the right length, so it is the letter G, no hex digit, that makes this
  // value unreadable.
  ini::WriteString(settingsPath(), "Windows", "Items", std::string(72, 'G') + "00");
  EXPECT_EQ(LoadWindowLayout(), 1);
  Pump();
  EXPECT_TRUE(IsWindowVisible(f.dockSchemes));
  EXPECT_TRUE(MenuChecked(IDM_VIEW_SCHEMES));
  // Output and Bitmaps were stored as visible, so a pane showing here would mean its damaged value
  // had been used.
  for (HWND dock : {f.dockOutput, f.dockBitmaps, f.dockItems}) EXPECT_FALSE(IsWindowVisible(dock));
  EXPECT_FALSE(MenuChecked(IDM_VIEW_OUTPUT));
}

TEST(FreshStart, SavedLayoutShowsOnlyTheFloatingPreview) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  // Start-up may ask about the file association, depending on the registry. A standing No covers
  // the question if it comes and leaves the registry unchanged.
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  const std::string ini = settings.File("Brisvel.ini");
  // Floating (docked 0) and visible (1), 220 by 160 at 140,120. These four numbers are checked
  // against the window's screen rectangle below.
  DOCKPLACEMENT preview{DOCK_BOTTOM, 200, 200, 220, 160, 0, 1, 140, 120};
  WriteLayout(ini, "Preview", preview);
  // The other five are stored as docked but hidden, so they have valid placements and must still
  // stay out of sight.
  for (const char* key : {"Bitmaps", "Items", "Output", "Settings", "Schemes"})
    WriteLayout(ini, key, Placement(DOCK_BOTTOM, 1, 0));
  HWND frame = StartEditor(settings.Dir());
  const FrameState& f = Frame();
  EXPECT_TRUE(IsWindowVisible(f.dockPreview));
  RECT rc{};
  GetWindowRect(f.dockPreview, &rc);
  EXPECT_EQ(rc.left, 140);
  EXPECT_EQ(rc.top, 120);
  EXPECT_EQ(rc.right - rc.left, 220);
  EXPECT_EQ(rc.bottom - rc.top, 160);
  EXPECT_TRUE(MenuChecked(IDM_VIEW_PREVIEW));
  EXPECT_TRUE(SendMessageA(f.hwndToolbar, TB_ISBUTTONCHECKED, IDM_VIEW_PREVIEW, 0));
  for (HWND dock : {f.dockOutput, f.dockSettings, f.dockSchemes, f.dockItems, f.dockBitmaps})
    EXPECT_FALSE(IsWindowVisible(dock));
  DestroyWindow(frame);
}

TEST(FreshStart, AreaColoursComeFromTheSettingsFile) {
  struct Case {
    const char* client;
    // 16777219 is 0x01000000 + 3, a system colour; the low byte is the colour index plus one, so 3
    // means index 2. Text that is no number gives 0, black, and not the default colour. 255 is
    // 0x0000FF, which is red, as a COLORREF keeps red in its low byte.
    ColorValue value;
  } cases[] = {{"16777219", 0x01000003}, {"abc", 0}, {"255", 0x0000FF}};
  // The first process only starts one child for each case and passes the colour in an environment
  // variable. The child runs this same test, skips this block and starts the editor once with that
  // colour.
  if (!InFreshProcess()) {
    for (const Case& c : cases) EXPECT_EQ(RunInFreshProcess({{"BRISVEL_CLIENT_COLOR", c.client}}), 0) << c.client;
    return;
  }
  const std::string client = EnvironmentValue("BRISVEL_CLIENT_COLOR");
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  ini::WriteString(settings.File("Brisvel.ini"), "Colors", "Client", client);
  HWND frame = StartEditor(settings.Dir());
  const FrameState& f = Frame();
  for (const Case& c : cases) {
    // The child checks only the case whose text it was given.
    if (client != c.client) continue;
    EXPECT_EQ(EditorSettings().clientColor, c.value);
    // A system colour is looked up at each paint: index 2, the active caption.
    const COLORREF expected = c.value == 0x01000003 ? GetSysColor(COLOR_ACTIVECAPTION) : c.value;
    EXPECT_EQ(PixelOf(f.hwndMdiClient, 20, 20), expected);
  }
  // Only Client was written to the file, so the preview colour must keep its default.
  EXPECT_EQ(EditorSettings().previewColor, kDefaultPreviewColor);
  EXPECT_EQ(SendMessageA(f.previewList.hwnd, LVM_GETBKCOLOR, 0, 0), 0x787878);
  DestroyWindow(frame);
}

TEST_F(Settings, WarningsTurnedOffRunWithoutAskingOthersStillAsk) {
  // A reference to the document's own scheme, not a copy: the commands below act on the same
  // object, so their effect can be read through it.
  Scheme& scheme = Document().scheme.current;
  ini::WriteString(settingsPath(), "WarnShow", "30", "0");
  ini::WriteString(settingsPath(), "WarnShow", "22", "abc");  // not a number: off too
  // Reset Colors (30) and Restore Defaults (22) run at once.
  scheme.colors.menuColor = 0x123456;
  scheme.extras.colors.separatorColor = 0x654321;
  scheme.extras.popupFlags = kPopupRoundCorners;
  SendMessageA(frame(), WM_COMMAND, IDM_RESET_COLORS, 0);
  EXPECT_NE(scheme.colors.menuColor, 0x123456u);
  EXPECT_EQ(scheme.extras.colors.separatorColor, kDefaultSeparatorColor) << "the extra colours are colours too";
  EXPECT_EQ(scheme.extras.popupFlags, kPopupRoundCorners) << "an option, no colour";
  EXPECT_TRUE(Document().project.modified);
  // Any value other than the default 1 will do, so that the reset can be seen.
  scheme.header.shapeSelection = 4;
  SendMessageA(frame(), WM_COMMAND, IDM_RESTORE_DEFAULTS, 0);
  EXPECT_EQ(scheme.header.shapeSelection, 1u);
  // Covers both commands above: neither one opened a dialog.
  EXPECT_TRUE(ui.dialogs.empty());

  // Remove All Bitmaps (21) asks; No leaves the images.
  std::uint32_t images = 0;
  SetItemImage(scheme, 101, 3, 0, images);
  // The answer has to be scripted first, since SendMessageA returns only when the command, its
  // question included, is finished.
  ui.AnswerWarning(IDNO);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_ALL_BITMAPS, 0);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].templateId, IDD_WARNING);
  // The dialog's parameter is the warning's number, the same number that serves as its key under
  // WarnShow.
  EXPECT_EQ(ui.dialogs[0].param, 21);
  EXPECT_EQ(ui.dialogs[0].owner, frame());
  // One item means the table was empty before SetItemImage; Restore Defaults had just cleared it.
  EXPECT_EQ(scheme.items.size(), 1u);
  // Yes empties the whole item table.
  ui.AnswerWarning(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_ALL_BITMAPS, 0);
  EXPECT_TRUE(scheme.items.empty());
  // The changes were made in the document itself, so its scheme is put back to the defaults.
  SetDefaultScheme(scheme);
}

// Changes something in each of four parts, the item table, header, colours and pattern path, so
// that a reset which skips one of them fails.
TEST_F(Settings, RestoreDefaultsAnsweredYesResetsTheWholeScheme) {
  Scheme& scheme = Document().scheme.current;
  std::uint32_t images = 0;
  SetItemImage(scheme, 101, 3, 0, images);
  scheme.header = SchemeHeader{1, 5, kFillPattern};
  scheme.colors.textColor = 0x00FF00;
  scheme.patternPathN = "n.bmp";
  ui.AnswerWarning(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_RESTORE_DEFAULTS, 0);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].param, 22);
  EXPECT_EQ(scheme.header.shapeSelection, 1u);
  EXPECT_EQ(scheme.header.fillType, kFillNone);
  EXPECT_TRUE(scheme.items.empty());
  EXPECT_TRUE(scheme.patternPathN.empty());
  SchemeColors defaults{};
  SetDefaultColors(defaults);
  EXPECT_EQ(scheme.colors.textColor, defaults.textColor);
  EXPECT_TRUE(Document().project.modified);
}

TEST(FreshStart, StoredBandsWiderThanASmallFrameStayInsideIt) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  const std::string ini = settings.File("Brisvel.ini");
  // Docked left with a width of 900; Schemes gets 500 on the right, 1400 together.
  WriteLayout(ini, "Bitmaps", DOCKPLACEMENT{DOCK_LEFT, 900, 100, 250, 100, 1, 1, 100, 100});
  WriteLayout(ini, "Schemes", DOCKPLACEMENT{DOCK_RIGHT, 500, 100, 250, 100, 1, 1, 100, 100});
  HWND frame = StartEditor(settings.Dir());
  const FrameState& f = Frame();
  // The editor starts maximised, so the frame is restored before it is given a size.
  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, nullptr, 0, 0, 640, 440, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  RECT client{};
  GetClientRect(frame, &client);
  // The frame keeps no more than the screen's width as its minimum, so two
  // bands of 900 and 500 are more than it has.
  ASSERT_LT(client.right, 900 + 500);
  for (HWND w : {f.dockToolbar, f.dockStatus, f.dockBitmaps, f.dockSchemes, f.hwndMdiClient}) {
    RECT r{};
    GetWindowRect(w, &r);
    // GetWindowRect gives screen coordinates. Mapping the rectangle as two points turns them into
    // the frame's client coordinates, which the check below compares with the client size.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
    // A window squeezed to zero width or height passes, but one whose edges have crossed does not.
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom &&
                r.left <= r.right && r.top <= r.bottom)
        << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ") in a client area of "
        << client.right << "x" << client.bottom;
  }
  DestroyWindow(frame);
}
