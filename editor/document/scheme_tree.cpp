/*
 * Fills, searches and marks the tree of schemes. Each scheme's node carries the scheme number as
 * its item value, so lookups go by number and not by position or text. The two quiet functions
 * raise schemeSelectGuard around their message, because the frame's selection handler returns at
 * once while it is set, and then put back the value they found, so that they also work inside a
 * guarded stretch.
 */
#include "editor/document/scheme_tree.h"

#include "editor/document/menu_tree.h"
#include "editor/frame/frame_state.h"

HTREEITEM FillSchemeTree(HWND tree, const std::vector<SchemeListEntry>& schemes) {
  const TreeRedrawOff quiet(tree);
  HTREEITEM last = InsertTreeNode(tree, TVI_ROOT, "Schemes", kImageSchemesRoot, 0);
  const HTREEITEM root = last;
  for (const SchemeListEntry& entry : schemes) {
    // The frame applies a scheme by this value; the root carries 0, which it takes as no scheme.
    last = InsertTreeNode(tree, root, FileNameOfPath(entry.path).c_str(), kImageScheme,
                          static_cast<LPARAM>(entry.number));
  }
  // With an empty list this is the root.
  return last;
}

HTREEITEM FindSchemeNode(HWND tree, std::uint32_t number) {
  const HTREEITEM root = TreeView_GetRoot(tree);
  for (HTREEITEM item = root ? TreeView_GetChild(tree, root) : nullptr; item; item = TreeView_GetNextSibling(tree, item)) {
    if (static_cast<std::uint32_t>(TreeItemValue(tree, item)) == number) return item;
  }
  return nullptr;
}

void ShowCurrentScheme(HWND tree, std::uint32_t number) {
  const HTREEITEM root = TreeView_GetRoot(tree);
  for (HTREEITEM item = root ? TreeView_GetChild(tree, root) : nullptr; item; item = TreeView_GetNextSibling(tree, item))
    SetTreeNodeBold(tree, item, static_cast<std::uint32_t>(TreeItemValue(tree, item)) == number);
}

void SelectSchemeNodeQuietly(HTREEITEM item) {
  FrameState& f = Frame();
  const std::uint32_t guard = f.schemeSelectGuard;
  f.schemeSelectGuard = 1;
  SendMessageA(f.schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  f.schemeSelectGuard = guard;
}

void DeleteAllTreeNodesQuietly(HWND tree) {
  FrameState& f = Frame();
  const std::uint32_t guard = f.schemeSelectGuard;
  f.schemeSelectGuard = 1;
  SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  f.schemeSelectGuard = guard;
}
