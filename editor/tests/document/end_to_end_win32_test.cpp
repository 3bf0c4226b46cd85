// A whole edit in the editor: a project made from the example application's
// script through the New Project dialog, images given, a second scheme added,
// saved. editor/tests/e2e_windres_check.py runs this test with a folder of
// its own and compiles the output script with windres, comparing every
// BVSCHEME resource with its scheme file.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/win32/bitmap_file.h"
#include "base/win32/gdi_handles.h"
#include "editor/document/document.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/strip_pick.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using EndToEnd = ProjectTest;

void RunDialog(ScriptedUi& ui, int command, const std::function<void(HWND)>& actions) {
  ui.AnswerDialog([actions](const DialogCall& c) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), c.owner, c.proc,
                                     c.param);
    ShowWindow(dialog, SW_SHOWNA);
    actions(dialog);
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the dialog ended";
    DestroyWindow(dialog);
    return INT_PTR(IDOK);
  });
  SendMessageA(Frame().hwndFrame, WM_COMMAND, command, 0);
}

void HideCaptionedPanesForTest() {
  for (int view : {IDM_VIEW_BITMAPS, IDM_VIEW_MENU_ITEMS, IDM_VIEW_SETTINGS, IDM_VIEW_PREVIEW, IDM_VIEW_OUTPUT,
                   IDM_VIEW_SCHEMES})
    SendMessageA(Frame().hwndFrame, WM_COMMAND, view, 0);
}

void Pick(int command) {
  SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, command, TRUE);
  SendMessageA(Frame().hwndFrame, WM_COMMAND, command, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
}

// Gives every n-th command of the tree an image in all four states and one
// in its checked state; gives how many commands got one.
int GiveImages(int every, int firstImage) {
  const HWND tree = Frame().itemsTree.hwnd;
  int seen = 0, given = 0;
  std::vector<HTREEITEM> pending{TreeView_GetRoot(tree)};
  while (!pending.empty()) {
    HTREEITEM item = pending.back();
    pending.pop_back();
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
      if (HTREEITEM child = TreeView_GetChild(tree, item)) pending.push_back(child);
      TreeView_SelectItem(tree, item);
      if (!Document().currentItem.fValid || seen++ % every) continue;
      Pick(3000 + firstImage + given % 5);
      SendMessageA(Frame().hwndFrame, WM_COMMAND, IDM_SET_ALL_STATES, 0);
      Document().currentItem.state = 3;
      Pick(3001 + given % 7);
      SendMessageA(Frame().hwndFrame, WM_COMMAND, IDM_SET_CURRENT_STATE, 0);
      ++given;
    }
  }
  Pick(IDC_NO_IMAGE);
  return given;
}

TEST_F(EndToEnd, ProjectFromTheExampleScriptIsSaved) {
  const std::string folder = EnvironmentValue("BRISVEL_E2E_DIR");
  const std::string script = EnvironmentValue("BRISVEL_E2E_SCRIPT");
  const std::string strip = EnvironmentValue("BRISVEL_E2E_STRIP");
  if (folder.empty()) GTEST_SKIP() << "run by e2e_windres_check.py, which gives it a folder";
  for (const char* name : {"Demo.bvp", "Demo.bvs", "DemoBV.rc", "Second.bvs"}) DeleteFileA((folder + "\\" + name).c_str());

  RunDialog(ui, IDM_NEW_PROJECT, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, "Demo");
    SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, folder.c_str());
    SetDlgItemTextA(dialog, IDC_NEWPROJ_SCRIPT, script.c_str());
    SetDlgItemTextA(dialog, IDC_NEWPROJ_BITMAP, strip.c_str());
    SendMessageA(dialog, WM_COMMAND, IDC_NEWPROJ_OK, 0);
  });
  ASSERT_EQ(Document().project.projectPath, folder + "\\Demo.bvp");
  ASSERT_GT(Strip().stripImageCount, 10);
  EXPECT_GT(GiveImages(2, 1), 5);
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(Document().project.modified);

  // A second scheme, in the project folder by its bare name, with images of its own.
  RunDialog(ui, IDM_ADD_SCHEME_NEW, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, "Second.bvs");
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, strip.c_str());
    SendMessageA(dialog, WM_COMMAND, IDC_SCHEME_OK, 0);
  });
  ASSERT_EQ(Document().project.currentSchemePath, "Second.bvs");
  EXPECT_GT(GiveImages(3, 4), 3);
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(Document().project.modified);

  // On request, a picture of the editor with every pane shown, a command
  // selected and an image picked (for the README).
  const std::string shot = EnvironmentValue("BRISVEL_E2E_SCREENSHOT");
  if (!shot.empty()) {
    for (int view : {IDM_VIEW_BITMAPS, IDM_VIEW_MENU_ITEMS, IDM_VIEW_SETTINGS, IDM_VIEW_PREVIEW, IDM_VIEW_OUTPUT,
                     IDM_VIEW_SCHEMES})
      SendMessageA(frame(), WM_COMMAND, view, 0);
    const HWND tree = Frame().itemsTree.hwnd;
    TreeView_SelectItem(tree, TreeView_GetRoot(tree));
    const HTREEITEM file = TreeView_GetChild(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree)));
    TreeView_SelectItem(tree, TreeView_GetNextSibling(tree, TreeView_GetChild(tree, file)));
    SetFocus(tree);
    Pick(3004);
    for (int i = 0; i < 20; ++i) {
      Pump();
      Sleep(25);
    }
    RedrawWindow(frame(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const gdi::WindowDC screen;
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    gdi::Bitmap picture(CreateCompatibleBitmap(screen.get(), cx, cy));
    {
      const gdi::MemoryDC dc(screen.get());
      const gdi::SelectedObject selected(dc.get(), picture.get());
      BitBlt(dc.get(), 0, 0, cx, cy, screen.get(), 0, 0, SRCCOPY);
    }
    EXPECT_TRUE(gdi::WriteBitmapFile(picture.get(), shot.c_str()));
    Pick(IDC_NO_IMAGE);
    HideCaptionedPanesForTest();
  }

  const std::string output = ReadText(folder + "\\DemoBV.rc");
  EXPECT_EQ(output, Document().outputText);
  EXPECT_NE(output.find("Demo BVSCHEME"), std::string::npos);
  EXPECT_NE(output.find("Second BVSCHEME"), std::string::npos);
}

}  // namespace
}  // namespace editor_test
