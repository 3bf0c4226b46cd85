// What the trees tell at a glance: commands that have images are bold, and
// so is the current scheme. (The tree's scrolling at a first start is tested
// with the default layout, where it went wrong.)
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using TreeLooks = ProjectTest;

// The text of every bold node, in tree order.
void BoldNodes(HWND tree, HTREEITEM item, std::string& out) {
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    char text[128] = "";
    TVITEMA tvi{};
    tvi.mask = TVIF_TEXT | TVIF_STATE;
    tvi.stateMask = TVIS_BOLD;
    tvi.hItem = item;
    tvi.pszText = text;
    tvi.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
    if (tvi.state & TVIS_BOLD) out += std::string(text) + ";";
    BoldNodes(tree, TreeView_GetChild(tree, item), out);
  }
}

std::string BoldNodes(HWND tree) {
  std::string out;
  BoldNodes(tree, TreeView_GetRoot(tree), out);
  return out;
}

TEST_F(TreeLooks, CommandsWithImagesAndTheCurrentSchemeAreBold) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  WriteSchemeFileText(dir.File("B.bvs"), dir.File("strip.bmp"), {{101, {1, 2, 3, 4}}});
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "2=B.bvs\r\n1=A.bvs\r\n");
  OpenProject(p.projectFile);
  const FrameState& f = Frame();
  // Command 101 stands in two menus; both places show it.
  EXPECT_EQ(BoldNodes(f.itemsTree.hwnd), "Open;Open again;");
  EXPECT_EQ(BoldNodes(f.schemesTree.hwnd), "B.bvs;");

  SendMessageA(frame(), WM_COMMAND, IDC_NO_IMAGE + 5, 0);  // image 5 picked
  SendMessageA(frame(), UM_SETIMAGE, 102, 2);               // one state is enough
  EXPECT_EQ(BoldNodes(f.itemsTree.hwnd), "Open;Exit;Open again;");
  SendMessageA(frame(), UM_REMOVEIMAGE, 101, 0);
  EXPECT_EQ(BoldNodes(f.itemsTree.hwnd), "Exit;");

  // Another scheme: its own images, its node bold.
  ui.AnswerMessage(IDNO);  // the save question: the changes are dropped
  const HTREEITEM root = TreeView_GetRoot(f.schemesTree.hwnd);
  const HTREEITEM a = TreeView_GetNextSibling(f.schemesTree.hwnd, TreeView_GetChild(f.schemesTree.hwnd, root));
  SendMessageA(f.schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a));
  EXPECT_EQ(BoldNodes(f.schemesTree.hwnd), "A.bvs;");
  EXPECT_EQ(BoldNodes(f.itemsTree.hwnd), "");
}

}  // namespace
}  // namespace editor_test
