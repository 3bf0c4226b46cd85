// A pane left floating when the editor exits: the layout is saved while every
// dock window is alive, so the next start shows it where it was, and the
// Preview's pictures are freed once, by the editor.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/preview_pane.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"
#include "panelry.h"

namespace editor_test {
namespace {

constexpr const char* kStage = "BRISVEL_EXIT_STAGE";
constexpr const char* kSettings = "BRISVEL_EXIT_SETTINGS";
const DOCKPLACEMENT kFloating{DOCK_BOTTOM, 200, 200, 260, 170, 0, 1, 150, 130};

bool MenuChecked(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// The Preview list as it is destroyed: how many pictures its list still has
// once the list view itself is gone.
WNDPROC g_listProc = nullptr;
HIMAGELIST g_pictures = nullptr;
int g_picturesAfterList = -1;

LRESULT CALLBACK WatchPreviewList(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcA(g_listProc, hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) g_picturesAfterList = ImageList_GetImageCount(g_pictures);
  return result;
}

// The first run: a project open, only the Preview shown and floated, then the
// frame closed as the user closes it.
void ExitWithThePreviewFloating(const std::string& settings) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  HWND frame = StartEditor(settings);
  const FrameState& f = Frame();
  OpenProject(p.projectFile);
  SendMessageA(frame, WM_COMMAND, IDM_VIEW_PREVIEW, 0);
  SendMessageA(f.dockPreview, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&kFloating));
  Pump();
  ASSERT_TRUE(IsWindowVisible(f.dockPreview));
  g_pictures = PreviewImages().get();
  ASSERT_EQ(ImageList_GetImageCount(g_pictures), 4) << "the Preview shows the four states";
  g_listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(f.previewList.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchPreviewList)));
  SendMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_EQ(g_picturesAfterList, 4) << "the list view freed the editor's pictures";
}

// The next run: the Preview alone, floating at its saved place.
void StartAgain(const std::string& settings) {
  HWND frame = StartEditor(settings);
  const FrameState& f = Frame();
  EXPECT_TRUE(IsWindowVisible(f.dockPreview));
  DOCKPLACEMENT now{};
  SendMessageA(f.dockPreview, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&now));
  EXPECT_EQ(now.fDocked, 0);
  RECT rc{};
  GetWindowRect(f.dockPreview, &rc);
  EXPECT_EQ(rc.left, 150);
  EXPECT_EQ(rc.top, 130);
  EXPECT_EQ(rc.right - rc.left, 260);
  EXPECT_EQ(rc.bottom - rc.top, 170);
  EXPECT_TRUE(MenuChecked(IDM_VIEW_PREVIEW));
  for (HWND dock : {f.dockOutput, f.dockSettings, f.dockSchemes, f.dockItems, f.dockBitmaps})
    EXPECT_FALSE(IsWindowVisible(dock));
  DestroyWindow(frame);
}

TEST(ExitLayout, PreviewLeftFloatingComesBackFloatingAtItsPlace) {
  if (!InFreshProcess()) {
    TempDir settings;
    EXPECT_EQ(RunInFreshProcess({{kStage, "exit"}, {kSettings, settings.Dir()}}), 0);
    ASSERT_EQ(RunInFreshProcess({{kStage, "start"}, {kSettings, settings.Dir()}}), 0);
    return;
  }
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  const std::string settings = EnvironmentValue(kSettings);
  if (EnvironmentValue(kStage) == "exit")
    ExitWithThePreviewFloating(settings);
  else
    StartAgain(settings);
}

}  // namespace
}  // namespace editor_test
