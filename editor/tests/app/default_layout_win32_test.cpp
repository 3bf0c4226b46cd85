// The layout the release zip and `make run` ship in Brisvel.ini, so that a
// first start shows a working editor: written by the editor itself from the
// panes docked as below, and shown whole at the sizes users have.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "base/ini_profile.h"
#include "editor/app/settings_file.h"
#include "editor/frame/frame_state.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/pane_checks.h"
#include "editor/tests/project_files.h"
#include "panelry.h"

using namespace editor_test;

namespace {

const std::string kShippedLayout = std::string(BRISVEL_SOURCE_DIR) + "/editor/res/Brisvel.ini";
const char* const kPaneKeys[] = {"Output", "Bitmaps", "Items", "Settings", "Preview", "Schemes"};

// Menu Items on the left with Bitmaps beside it, Schemes on the right,
// Output and Settings along the bottom, Preview below the central area.
struct DefaultBand {
  HWND FrameState::*dock;
  DWORD side;
  LONG size;  // width on the left or right, height at the bottom
};
const DefaultBand kDefaultBands[] = {
    {&FrameState::dockOutput, DOCK_BOTTOM, 110},  {&FrameState::dockSettings, DOCK_BOTTOM, 140},
    {&FrameState::dockSchemes, DOCK_RIGHT, 160},  {&FrameState::dockItems, DOCK_LEFT, 260},
    {&FrameState::dockBitmaps, DOCK_LEFT, 70},    {&FrameState::dockPreview, DOCK_BOTTOM, 170},
};

}  // namespace

// The shipped file is what the editor saves for this layout. With
// BRISVEL_WRITE_DEFAULT_LAYOUT=1 the test writes it instead.
TEST(DefaultLayout, ShippedFileIsWhatTheEditorSavesForIt) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  HWND frame = StartEditor(settings.Dir());
  FrameState& f = Frame();
  for (const DefaultBand& band : kDefaultBands) {
    DOCKPLACEMENT p{};
    SendMessageA(f.*band.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
    p.nSide = band.side;
    (band.side == DOCK_LEFT || band.side == DOCK_RIGHT ? p.cxDock : p.cyDock) = band.size;
    p.fDocked = 1;
    p.fVisible = 1;
    SendMessageA(f.*band.dock, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  }
  Pump();
  WriteText(settings.File("Brisvel.ini"), "");
  SaveWindowLayout();
  IniDocument saved, shipped;
  ASSERT_TRUE(LoadIniFile(settings.File("Brisvel.ini"), &saved));
  IniDocument layout;
  for (const char* key : kPaneKeys) layout.WriteString("Windows", key, saved.ReadString("Windows", key, ""));
  if (EnvironmentValue("BRISVEL_WRITE_DEFAULT_LAYOUT") == "1") {
    ASSERT_TRUE(SaveIniFile(kShippedLayout, layout));
  }
  ASSERT_TRUE(LoadIniFile(kShippedLayout, &shipped)) << kShippedLayout;
  for (const char* key : kPaneKeys) {
    DOCKPLACEMENT p{};
    EXPECT_TRUE(shipped.ReadStruct("Windows", key, &p, sizeof p)) << key;
    EXPECT_EQ(shipped.ReadString("Windows", key, ""), saved.ReadString("Windows", key, ""))
        << key << ": run with BRISVEL_WRITE_DEFAULT_LAYOUT=1 to write the shipped file again";
  }
  DestroyWindow(frame);
}

// A first start from the shipped file, on a project of 250 commands, at the
// screen's full size and at 1024 x 768.
TEST(DefaultLayout, FirstStartShowsEveryPaneDockedAndWhole) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  WriteText(settings.File("Brisvel.ini"), ReadText(kShippedLayout));
  std::string script = "IDR_MAIN MENU\r\nBEGIN\r\n";
  for (int popup = 0; popup < 25; ++popup) {
    script += "  POPUP \"Popup " + std::to_string(popup) + "\"\r\n  BEGIN\r\n";
    for (int item = 0; item < 10; ++item)
      script += "    MENUITEM \"Item\", " + std::to_string(1000 + popup * 10 + item) + "\r\n";
    script += "  END\r\n";
  }
  script += "END\r\n";
  TempDir work;
  WriteSchemeFileText(work.File("A.bvs"), work.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(work.Dir(), "1=A.bvs\r\n", script);
  const std::string commandLine = "Brisvel.exe \"" + p.projectFile + "\"";
  HWND frame = StartEditor(settings.Dir(), commandLine.c_str());
  ASSERT_TRUE(IsWindow(frame));
  Pump();
  const FrameState& f = Frame();
  for (const ShownPane& pane : CaptionedPanes()) {
    DOCKPLACEMENT placement{};
    SendMessageA(pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    EXPECT_TRUE(placement.fDocked) << pane.title;
    EXPECT_TRUE(GetMenuState(f.hMenu, pane.viewCommand, MF_BYCOMMAND) & MF_CHECKED) << pane.title;
  }
  // Menu Items left of Bitmaps, both left of the centre; Schemes on the right.
  EXPECT_LT(InFrameClient(frame, f.dockItems).right, InFrameClient(frame, f.dockBitmaps).right);
  EXPECT_GT(InFrameClient(frame, f.dockSchemes).left, InFrameClient(frame, f.dockBitmaps).right);
  ExpectEveryPaneWholeAndApart(frame, "maximised");
  // The tree opens at its top, with the selected command in view.
  const HWND tree = f.itemsTree.hwnd;
  EXPECT_EQ(TreeView_GetFirstVisible(tree), TreeView_GetRoot(tree));
  RECT row{}, treeClient{};
  ASSERT_TRUE(TreeView_GetItemRect(tree, TreeView_GetSelection(tree), &row, TRUE));
  GetClientRect(tree, &treeClient);
  EXPECT_TRUE(row.top >= 0 && row.bottom <= treeClient.bottom);

  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  ExpectEveryPaneWholeAndApart(frame, "at 1024 x 768");
  DestroyWindow(frame);
}
