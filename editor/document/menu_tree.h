// The Menu Items tree: the menus of the input script under one root, each
// entry with the picture that tells what it is and its command id as value.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "rcscript/menu_nodes.h"
#include "scheme/scheme_record.h"

constexpr const char* kNoMenusInInputText = "There are no menu definitions in input resource file!";

// The tree's pictures, in the order of its image list.
enum MenuTreeImage { kImageMenuHeader = 0, kImageMenuBar = 1, kImageCommand = 2, kImageRoot = 3 };

// Inserts the root "Menu Items" and every entry of nodes below it, expanded.
// Gives the root.
HTREEITEM FillMenuTree(HWND tree, const NodeList& nodes);

// The node opening a project selects: the first child of the first child of
// the root's first child (the first entry of the first popup of the first
// menu); nullptr when the tree is not that deep.
HTREEITEM FirstCommandOfFirstMenu(HWND tree);

// A node's value (its command id, 0 for the root) and its text (at most 127
// characters).
LPARAM TreeItemValue(HWND tree, HTREEITEM item);
std::string TreeItemText(HWND tree, HTREEITEM item);

// Sets or clears a node's bold look; only a change touches the tree.
void SetTreeNodeBold(HWND tree, HTREEITEM item, bool bold);

// Every node whose command has images in this scheme is bold, every other
// node plain, so the user sees which commands are done.
void ShowCommandsWithImages(HWND tree, const Scheme& scheme);

// The selected node is in view and so is the root above it, as far as the
// tree's height allows: a large script otherwise opens scrolled past both.
void ShowSelectionWithParents(HWND tree);

// Keeps a tree view from redrawing while it is filled; it repaints once at the end.
class TreeRedrawOff {
 public:
  explicit TreeRedrawOff(HWND tree) noexcept;
  TreeRedrawOff(const TreeRedrawOff&) = delete;
  TreeRedrawOff& operator=(const TreeRedrawOff&) = delete;
  ~TreeRedrawOff();

 private:
  HWND tree_;
};

// Inserts one node as the last child of parent, expanded, with the same
// picture selected or not.
HTREEITEM InsertTreeNode(HWND tree, HTREEITEM parent, const char* text, int image, LPARAM value);
