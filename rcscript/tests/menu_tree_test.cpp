/*
 * Checks how the flat node list becomes a tree, which image each entry gets and which ids may be
 * assigned one. Scripts are parsed into nodes, or nodes are added by hand for levels that a script
 * rarely gives, and Tree prints the result for comparison. The last tests cover text cleaning and
 * look-ups by id while the list grows and shrinks.
 */
#include <gtest/gtest.h>

#include <string>

#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/menu_parser.h"

namespace {

// The defines are read first because ParseMenus resolves names against a finished table.
NodeList ParseScript(std::string_view script) {
  DefineTable defines;
  ReadDefines(script, defines);
  NodeList nodes;
  ParseMenus(script, defines, nodes);
  return nodes;
}

// The tree as indented lines "text image", two spaces per depth below the root.
std::string Tree(const NodeList& nodes) {
  // One place per node at the same index; a negative parent means the top level. Slot 0 below
  // holds the top level and slot i + 1 the children of node i.
  std::vector<MenuTreePlace> places = PlaceMenuTree(nodes);
  // Children in list order under each parent, printed depth first.
  std::vector<std::vector<std::size_t>> children(nodes.size() + 1);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    children[places[i].parent < 0 ? 0 : places[i].parent + 1].push_back(i);
  }
  std::string out;
  std::vector<std::pair<std::size_t, int>> stack;  // (node slot, depth)
  // Pushed in reverse, so that the first child is popped first and the output keeps list order.
  auto pushChildren = [&](std::size_t slot, int depth) {
    for (auto it = children[slot].rbegin(); it != children[slot].rend(); ++it) stack.push_back({*it, depth});
  };
  pushChildren(0, 1);
  while (!stack.empty()) {
    // Copied out before the pop, since pushing the children may move the stack's storage.
    auto [i, depth] = stack.back();
    stack.pop_back();
    // The depth counted on the walk must agree with the depth stored for the node.
    EXPECT_EQ(places[i].depth, depth) << nodes[i].text;
    out += std::string(2 * (depth - 1), ' ') + nodes[i].text + ' ' + std::to_string(places[i].image) + '\n';
    pushChildren(i + 1, depth + 1);
  }
  return out;
}

}  // namespace

TEST(MenuTree, FirstExample) {
  NodeList nodes = ParseScript(
      "IDR_MAIN MENU DISCARDABLE BEGIN POPUP \"&File\" BEGIN MENUITEM \"&Open\\tCtrl+O\", 101 "
      "MENUITEM SEPARATOR MENUITEM \"E&xit\", 102 END END");
  // Image 0 is the menu itself and 1 an entry on the menu bar. The separator adds no node.
  EXPECT_EQ(Tree(nodes), "IDR_MAIN 0\n  File 1\n    Open 2\n    Exit 2\n");
  EXPECT_TRUE(IsAssignableItem(nodes, 101));
  EXPECT_TRUE(IsAssignableItem(nodes, 102));
  EXPECT_FALSE(IsAssignableItem(nodes, POPUP_ID));
  EXPECT_FALSE(IsAssignableItem(nodes, 0));  // the root's value
  EXPECT_FALSE(IsAssignableItem(nodes, 103));
}

TEST(MenuTree, WhichEntriesTakeImages) {
  NodeList nodes = ParseScript(
      "A MENUEX BEGIN MENUITEM \"&About\", 200\n"
      "POPUP \"&File\", 300 BEGIN MENUITEM \"&Open\", 101\n"
      "  POPUP \"&Recent\", 400 BEGIN MENUITEM \"one\", 401 END\n"
      "  POPUP \"&Plain\" BEGIN MENUITEM \"two\", 402 END END END\n"
      "B MENU BEGIN POPUP \"x\" BEGIN MENUITEM \"again\", 200 MENUITEM \"open\", 101 END END");
  EXPECT_FALSE(IsAssignableItem(nodes, 200));  // first on the menu bar: the first place decides
  EXPECT_FALSE(IsAssignableItem(nodes, 300));  // a popup with an id on the menu bar
  EXPECT_TRUE(IsAssignableItem(nodes, 101));
  EXPECT_TRUE(IsAssignableItem(nodes, 400));   // a popup with an id inside a popup
  EXPECT_TRUE(IsAssignableItem(nodes, 401));
  EXPECT_TRUE(IsAssignableItem(nodes, 402));
  // The second entry with id 200 shows image 2 from its own place, though the id is not
  // assignable: that is decided by the first entry with it. Plain has no id and so keeps image 1
  // inside a popup.
  EXPECT_EQ(Tree(nodes),
            "A 0\n  About 1\n  File 1\n    Open 2\n    Recent 2\n      one 2\n    Plain 1\n      two 2\n"
            "B 0\n  x 1\n    again 2\n    open 2\n");
}

TEST(MenuTree, EntriesWithoutAParentLevelGoUnderTheRoot) {
  NodeList nodes;
  AddMenuNode(nodes, "orphan", 5, 3, false);  // nothing at level 2 yet
  AddMenuNode(nodes, "M", POPUP_ID, 0, true);
  AddMenuNode(nodes, "below zero", 6, -1, false);
  AddMenuNode(nodes, "deep", 7, 300, false);
  AddMenuNode(nodes, "bar", 8, 1, false);
  // The bar entry still finds M, although two misplaced entries came in between.
  EXPECT_EQ(Tree(nodes), "orphan 2\nM 0\n  bar 1\nbelow zero 2\ndeep 2\n");
}

TEST(MenuTree, NodeTextIsCleaned) {
  NodeList nodes;
  // The script's tab is a backslash and a t here; the shortcut after it and the ampersand go, the
  // dots stay.
  AddMenuNode(nodes, "&Save As...\\tCtrl+Shift+S", 9, 2, false);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].text, "Save As...");
  EXPECT_EQ(nodes[0].id, 9u);
  EXPECT_EQ(nodes[0].isPopup, 0);
  // Looking up, then appending, then looking up again sees the new entry.
  EXPECT_EQ(nodes.FirstWithId(10), -1);
  AddMenuNode(nodes, "x", 10, 2, false);
  EXPECT_EQ(nodes.FirstWithId(10), 1);
  nodes.clear();
  EXPECT_EQ(nodes.FirstWithId(10), -1);
}

TEST(MenuTree, TruncateDropsTheTail) {
  NodeList nodes;
  AddMenuNode(nodes, "a", 1, 2, false);
  AddMenuNode(nodes, "b", 2, 2, false);
  AddMenuNode(nodes, "c", 3, 2, false);
  // Looked up before the cut, so that a remembered position would show afterwards.
  EXPECT_EQ(nodes.FirstWithId(3), 2);
  nodes.Truncate(1);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].text, "a");
  EXPECT_EQ(nodes.FirstWithId(3), -1);
  EXPECT_FALSE(IsAssignableItem(nodes, 2));
  // A size beyond the end changes nothing.
  nodes.Truncate(5);
  EXPECT_EQ(nodes.size(), 1u);
}
