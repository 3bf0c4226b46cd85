// Scheme numbers as a user meets them: a project file that lists its schemes
// out of order, or gives two of them one number (or none), and then Add
// Scheme, a click on each scheme and a save.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/dialogs/scheme_dialog.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"
#include "scheme/scheme_file.h"

namespace editor_test {
namespace {

using SchemeNumbers = ProjectTest;

HTREEITEM NodeNamed(HWND tree, const std::string& text) {
  const HTREEITEM root = TreeView_GetRoot(tree);
  for (HTREEITEM item = root ? TreeView_GetChild(tree, root) : nullptr; item; item = TreeView_GetNextSibling(tree, item)) {
    char buffer[MAX_PATH] = "";
    TVITEMA tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = sizeof buffer;
    TreeView_GetItem(tree, &tv);
    if (text == buffer) return item;
  }
  return nullptr;
}

// 2=B.bvs before 1=A.bvs: the scheme added gets 3, and B stays in the
// project under its own number.
TEST_F(SchemeNumbers, AddSchemeAfterSchemesListedOutOfOrder) {
  TempDir dir;
  for (const char* name : {"A.bvs", "B.bvs"}) WriteSchemeFileText(dir.File(name), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "2=B.bvs\r\n1=A.bvs\r\n");
  OpenProject(p.projectFile);
  ui.AnswerDialog([&](const DialogCall& c) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), c.owner, c.proc,
                                     c.param);
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, dir.File("C.bvs").c_str());
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, p.strip.c_str());
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SCHEME_OK, BN_CLICKED), 0);
    DestroyWindow(dialog);
    return INT_PTR(0);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  const HWND tree = Frame().schemesTree.hwnd;
  EXPECT_EQ(DumpTree(tree), "Schemes 0\n  B.bvs 2\n  A.bvs 1\n  C.bvs 3\n");
  EXPECT_EQ(SelectedText(tree), "C.bvs");
  EXPECT_EQ(Document().project.currentNumber, 3u);
  EXPECT_EQ(Document().project.currentSchemePath, "C.bvs");
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "2", ""), "B.bvs");
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "3", ""), "C.bvs");

  // An image for the current command, then Save: the edit is C's, B is as it was.
  const std::string bBefore = ReadText(dir.File("B.bvs"));
  ASSERT_EQ(Document().currentItem.commandId, 101u);
  SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, 3002, TRUE);
  SendMessageA(frame(), WM_COMMAND, 3002, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(Document().project.modified);
  Project project;
  SchemeState read;
  ASSERT_TRUE(ReadProjectFile(p.projectFile, project, nullptr));
  ReadSchemeFile(project, read, SchemeTarget::kCurrent, "C.bvs", nullptr);
  EXPECT_EQ(FindItemImages(read.current, 101), 0x02020202u);
  EXPECT_EQ(ReadText(dir.File("B.bvs")), bBefore);
}

// Two schemes with one number, one with 0 and one with no number: each is
// listed, each can be selected and becomes the current scheme, and after a
// save the file lists each scheme once.
TEST_F(SchemeNumbers, EveryListedSchemeCanBeApplied) {
  TempDir dir;
  for (const char* name : {"A.bvs", "B.bvs", "C.bvs", "D.bvs"}) WriteSchemeFileText(dir.File(name), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "2=A.bvs\r\n2=B.bvs\r\n0=C.bvs\r\nx=D.bvs\r\n");
  OpenProject(p.projectFile);
  const HWND tree = Frame().schemesTree.hwnd;
  EXPECT_EQ(DumpTree(tree), "Schemes 0\n  A.bvs 2\n  B.bvs 3\n  C.bvs 4\n  D.bvs 5\n");
  for (const char* name : {"D.bvs", "C.bvs", "B.bvs"}) {
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(NodeNamed(tree, name)));
    EXPECT_EQ(Document().project.currentSchemePath, name);
  }
  Document().project.modified = true;  // an edit of B
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(Document().project.modified);
  const std::vector<IniSectionLine> lines = ini::ReadSection(p.projectFile, "Schemes");
  std::string listed;
  for (const IniSectionLine& line : lines) listed += line.Text() + "\n";
  EXPECT_EQ(listed, "2=A.bvs\n3=B.bvs\n4=C.bvs\n5=D.bvs\n");
}

}  // namespace
}  // namespace editor_test
