// The Menu Items and Schemes trees filled into real tree views.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/document/menu_tree.h"
#include "editor/document/scheme_tree.h"
#include "rcscript/script_load.h"

namespace {

// Each test makes its own real tree view and loses it at the end of its scope, so no nodes carry
// over from one test to the next.
class TreeWindow {
 public:
  TreeWindow() {
    // Registers the tree view's window class; creating a WC_TREEVIEWA window needs it.
    InitCommonControls();
    hwnd_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", WS_POPUP | 0x27, 0, 0, 200, 300, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  }
  ~TreeWindow() { DestroyWindow(hwnd_); }
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// One line per node: indentation by depth, text, image, value, and "+" when
// the node is expanded and has children.
void Dump(HWND tree, HTREEITEM item, int depth, std::string& out) {
  // Walks the siblings here and goes down by recursion. A null item, from an empty tree or a leaf,
  // writes nothing.
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    TVITEMA tvi{};
    char text[128] = {};
    tvi.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    tvi.stateMask = TVIS_EXPANDED;
    tvi.hItem = item;
    tvi.pszText = text;
    tvi.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
    out += std::string(2 * depth, ' ') + text + " " + std::to_string(tvi.iImage) + " " + std::to_string(tvi.lParam);
    if (tvi.iSelectedImage != tvi.iImage) out += " (selected image differs)";
    const HTREEITEM child = TreeView_GetChild(tree, item);
    // An expanded node that has no children gets no "+".
    if (child && (tvi.state & TVIS_EXPANDED)) out += " +";
    out += "\n";
    // Each level adds two spaces: Open, three levels under the root, is indented by six.
    Dump(tree, child, depth + 1, out);
  }
}

std::string Dump(HWND tree) {
  std::string out;
  Dump(tree, TreeView_GetRoot(tree), 0, out);
  return out;
}

NodeList Parse(const std::string& script) {
  NodeList nodes;
  LoadMenuScriptBytes(script, "test.rc", FileIncludeReader(), nodes);
  return nodes;
}

// Menus and popups without a number in the script carry 16777215, while popup x carries its own
// 300. In this tree the image goes by depth, not by kind: About is a plain item but gets 1 like
// the popup File, and the popup "more" gets 2 like the items beside it. The separator leaves no
// node.
TEST(MenuItemsTree, FilledFromTheScript) {
  TreeWindow tree;
  const NodeList nodes = Parse(
      "IDR_MAIN MENU DISCARDABLE BEGIN POPUP \"&File\" BEGIN MENUITEM \"&Open\\tCtrl+O\", 101 "
      "MENUITEM SEPARATOR MENUITEM \"E&xit\", 102 END MENUITEM \"&About\", 200 END\n"
      "CTX MENUEX BEGIN POPUP \"x\", 300 BEGIN MENUITEM \"open again\", 101 POPUP \"more\", 400 BEGIN "
      "MENUITEM \"deep\", 401 END END END\n");
  const HTREEITEM root = FillMenuTree(tree.get(), nodes);
  EXPECT_EQ(root, TreeView_GetRoot(tree.get()));
  EXPECT_EQ(Dump(tree.get()),
            "Menu Items 3 0 +\n"
            "  IDR_MAIN 0 16777215 +\n"
            "    File 1 16777215 +\n"
            "      Open 2 101\n"
            "      Exit 2 102\n"
            "    About 1 200\n"
            "  CTX 0 16777215 +\n"
            "    x 1 300 +\n"
            "      open again 2 101\n"
            "      more 2 400 +\n"
            "        deep 2 401\n");
  // Command 101 stands in both menus, so the text is what proves that the first menu's node was
  // found.
  const HTREEITEM first = FirstCommandOfFirstMenu(tree.get());
  EXPECT_EQ(TreeItemText(tree.get(), first), "Open");
  EXPECT_EQ(TreeItemValue(tree.get(), first), 101);
  EXPECT_EQ(TreeItemValue(tree.get(), root), 0);
  EXPECT_EQ(TreeItemText(tree.get(), nullptr), "");
}

// Two BEGINs and four ENDs put "lost" and "q" at level -2. "x" is one BEGIN deeper, at -1, which
// is still below 0, so it lands beside "q" and "q" has no "+".
TEST(MenuItemsTree, UnbalancedLevelsAndShallowTrees) {
  TreeWindow tree;
  // END outnumbers BEGIN: the entries after it land at levels below 0 and
  // hang under the root.
  FillMenuTree(tree.get(), Parse("M MENU BEGIN POPUP \"p\" BEGIN MENUITEM \"bar\", 5 END END END END "
                                 "MENUITEM \"lost\", 6 POPUP \"q\" BEGIN MENUITEM \"x\", 8 END\n"));
  EXPECT_EQ(Dump(tree.get()),
            "Menu Items 3 0 +\n  M 0 16777215 +\n    p 1 16777215 +\n      bar 2 5\n"
            "  lost 2 6\n  q 1 16777215\n  x 2 8\n");
  // Emptied so that the lookup below cannot find the first script's "bar", which is three levels
  // deep.
  TreeView_DeleteAllItems(tree.get());
  FillMenuTree(tree.get(), Parse("M MENU BEGIN MENUITEM \"bar\", 5 END\n"));
  // Nothing three levels deep: opening a project selects nothing.
  EXPECT_EQ(FirstCommandOfFirstMenu(tree.get()), nullptr);
  TreeView_DeleteAllItems(tree.get());
  EXPECT_EQ(FirstCommandOfFirstMenu(tree.get()), nullptr);
}

// The numbers 2, 1, 7 are out of order on purpose: the nodes must keep the order of the list. A
// full path shows only its file name, and a node's value is the scheme's number.
TEST(SchemesTree, OneNodePerSchemeInListOrder) {
  TreeWindow tree;
  const std::vector<SchemeListEntry> schemes = {{2, "B.bvs"}, {1, "A.bvs"}, {7, "E:\\Shared\\Red.bvs"}};
  const HTREEITEM last = FillSchemeTree(tree.get(), schemes);
  EXPECT_EQ(Dump(tree.get()), "Schemes 1 0 +\n  B.bvs 0 2\n  A.bvs 0 1\n  Red.bvs 0 7\n");
  // The search goes by scheme number, not by position: 7 is the third node, 1 the second, and 3 is
  // in no node, which gives null.
  EXPECT_EQ(last, FindSchemeNode(tree.get(), 7));
  EXPECT_EQ(TreeItemText(tree.get(), FindSchemeNode(tree.get(), 1)), "A.bvs");
  EXPECT_EQ(FindSchemeNode(tree.get(), 3), nullptr);
}

}  // namespace
