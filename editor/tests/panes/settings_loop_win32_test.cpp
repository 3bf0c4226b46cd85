// The Settings pane in a whole edit: the demo project opened, its first
// scheme given a style, a fill and colours through the pane's buttons, saved;
// the preview's four samples and pictures of the panes are written beside the
// project. editor/tests/settings_loop_check.py runs this test with a copy of
// the demo project, compiles the saved output script into the demo
// application with windres and compares its Bvrun popup with the preview.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "base/win32/bitmap_file.h"
#include "base/win32/gdi_handles.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

// Colours no picture of the demo uses, so the check finds each by its value.
constexpr COLORREF kLoopMenu = RGB(230, 220, 200);
constexpr COLORREF kLoopMenuSel = RGB(40, 80, 160);
constexpr COLORREF kLoopTextSel = RGB(255, 255, 254);
constexpr COLORREF kLoopFrame = RGB(250, 10, 200);
constexpr COLORREF kLoopImgFrame = RGB(10, 250, 200);
constexpr COLORREF kLoopImgBackSel = RGB(200, 200, 20);

const char kLoopVariable[] = "BRISVEL_SETTINGS_LOOP";

using SettingsLoop = ProjectTest;

void Press(int id) { SendMessageA(Frame().hwndSettings, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

void ShowTab(int tab) {
  const FrameState& f = Frame();
  SendMessageA(SettingsControls().hwndSettingsTabs, TCM_SETCURSEL, tab, 0);
  NMHDR header{SettingsControls().hwndSettingsTabs, IDC_SETTINGS_TABS, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(f.hwndSettings, WM_NOTIFY, IDC_SETTINGS_TABS, reinterpret_cast<LPARAM>(&header));
  RedrawWindow(f.dockSettings, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
}

// What a window shows on the screen, saved as a .bmp file.
bool CaptureWindow(HWND hwnd, const std::string& path) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  gdi::WindowDC screen;
  gdi::MemoryDC dc(screen.get());
  gdi::Bitmap shot(CreateCompatibleBitmap(screen.get(), rc.right - rc.left, rc.bottom - rc.top));
  {
    gdi::SelectedObject select(dc.get(), shot.get());
    BitBlt(dc.get(), 0, 0, rc.right - rc.left, rc.bottom - rc.top, screen.get(), rc.left, rc.top, SRCCOPY);
  }
  return gdi::WriteBitmapFile(shot.get(), path.c_str());
}

TEST_F(SettingsLoop, EditSaveAndShow) {
  const std::string folder = EnvironmentValue(kLoopVariable);
  if (folder.empty()) GTEST_SKIP() << "run by settings_loop_check.py with " << kLoopVariable << " set";
  const std::string dir = folder + "\\";
  // As after the open-file dialog: the project's folder is the current one,
  // where the scheme's bare strip name is found.
  char previous[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof previous, previous);
  SetCurrentDirectoryA(folder.c_str());
  OpenProject(dir + "Demo.bvp");
  FrameState& f = Frame();
  const DocumentState& d = Document();
  ASSERT_EQ(d.project.currentNumber, 1u) << "Blue.bvs is current";
  ASSERT_EQ(d.currentItem.fValid, -1) << "the first command is current";
  ASSERT_EQ(d.currentItem.szText, "New");
  ASSERT_NE(d.currentItem.images & 0xFF00u, 0u) << "New has an image when selected";

  for (int view : {IDM_VIEW_SETTINGS, IDM_VIEW_PREVIEW}) SendMessageA(f.hwndFrame, WM_COMMAND, view, 0);
  Pump();

  // Style 3, solid fill, and the colours, each through its button.
  Press(4502);
  Press(4503);
  Press(4601);
  ui.AnswerPlainColor(kLoopMenu);
  Press(4002);
  ui.AnswerPlainColor(kLoopMenuSel);
  Press(4003);
  ui.AnswerPlainColor(kLoopTextSel);
  Press(4005);
  ui.AnswerPlainColor(kLoopFrame);
  Press(4008);
  ui.AnswerPlainColor(kLoopImgFrame);
  Press(4009);
  ui.AnswerPlainColor(kLoopImgBackSel);
  Press(4012);
  const Scheme& scheme = d.scheme.current;
  EXPECT_EQ(scheme.header.shapeSelection, 3u);
  EXPECT_EQ(scheme.header.fillType, kFillNone);
  EXPECT_EQ(scheme.colors.frameColor, kLoopFrame);
  EXPECT_TRUE(d.project.modified);

  SendMessageA(f.hwndFrame, WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(d.project.modified) << "saved";

  // The four samples side by side, as the Preview list holds them.
  int w = 0, h = 0;
  ASSERT_TRUE(ImageList_GetIconSize(PreviewImages().get(), &w, &h));
  {
    gdi::WindowDC screen;
    gdi::MemoryDC dc(screen.get());
    gdi::Bitmap samples(CreateCompatibleBitmap(screen.get(), 4 * w, h));
    {
      gdi::SelectedObject select(dc.get(), samples.get());
      for (int i = 0; i < 4; ++i) ImageList_Draw(PreviewImages().get(), i, dc.get(), i * w, 0, ILD_NORMAL);
    }
    ASSERT_TRUE(gdi::WriteBitmapFile(samples.get(), (dir + "preview_samples.bmp").c_str()));
  }

  // Pictures of the panes as the user sees them (the README shows them).
  RedrawWindow(f.hwndFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  EXPECT_TRUE(CaptureWindow(f.dockPreview, dir + "pane_preview.bmp"));
  const char* tabs[3] = {"settings_shapes.bmp", "settings_colors.bmp", "settings_fills.bmp"};
  for (int tab = 0; tab < 3; ++tab) {
    ShowTab(tab);
    EXPECT_TRUE(CaptureWindow(f.dockSettings, dir + tabs[tab]));
  }
  ShowTab(0);
  SetCurrentDirectoryA(previous);
  for (int view : {IDM_VIEW_SETTINGS, IDM_VIEW_PREVIEW}) SendMessageA(f.hwndFrame, WM_COMMAND, view, 0);
}

}  // namespace
}  // namespace editor_test
