#include "editor/document/menu_tree.h"

#include <vector>

TreeRedrawOff::TreeRedrawOff(HWND tree) noexcept : tree_(tree) { SendMessageA(tree_, WM_SETREDRAW, FALSE, 0); }

TreeRedrawOff::~TreeRedrawOff() {
  SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(tree_, nullptr, TRUE);
}

HTREEITEM InsertTreeNode(HWND tree, HTREEITEM parent, const char* text, int image, LPARAM value) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  insert.item.state = TVIS_EXPANDED;
  insert.item.stateMask = TVIS_EXPANDED;
  insert.item.pszText = const_cast<char*>(text);
  insert.item.iImage = image;
  insert.item.iSelectedImage = image;
  insert.item.lParam = value;
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

HTREEITEM FillMenuTree(HWND tree, const NodeList& nodes) {
  // A tree view that may redraw lays out and paints again after every insert
  // under an expanded node: seconds for a few thousand entries.
  const TreeRedrawOff quiet(tree);
  const HTREEITEM root = InsertTreeNode(tree, TVI_ROOT, kMenuTreeRootText, kImageRoot, 0);
  const std::vector<MenuTreePlace> places = PlaceMenuTree(nodes);
  std::vector<HTREEITEM> inserted(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const MenuTreePlace& place = places[i];
    const HTREEITEM parent = place.parent < 0 ? root : inserted[static_cast<std::size_t>(place.parent)];
    inserted[i] = InsertTreeNode(tree, parent, nodes[i].text.c_str(), place.image, static_cast<LPARAM>(nodes[i].id));
  }
  return root;
}

HTREEITEM FirstCommandOfFirstMenu(HWND tree) {
  HTREEITEM item = TreeView_GetRoot(tree);
  for (int depth = 0; depth < 3 && item; ++depth) item = TreeView_GetChild(tree, item);
  return item;
}

LPARAM TreeItemValue(HWND tree, HTREEITEM item) {
  TVITEMA tvi{};
  tvi.mask = TVIF_PARAM;
  tvi.hItem = item;
  if (!item || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi))) return 0;
  return tvi.lParam;
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
  char text[128] = {};
  TVITEMA tvi{};
  tvi.mask = TVIF_TEXT;
  tvi.hItem = item;
  tvi.pszText = text;
  tvi.cchTextMax = sizeof text;
  if (!item || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi))) return std::string();
  return tvi.pszText ? std::string(tvi.pszText) : std::string();
}

void SetTreeNodeBold(HWND tree, HTREEITEM item, bool bold) {
  TVITEMA tvi{};
  tvi.mask = TVIF_STATE;
  tvi.hItem = item;
  tvi.stateMask = TVIS_BOLD;
  if (!SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi))) return;
  if (((tvi.state & TVIS_BOLD) != 0) == bold) return;
  tvi.state = bold ? TVIS_BOLD : 0;
  SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
}

namespace {

void MarkImagedNodes(HWND tree, HTREEITEM item, const Scheme& scheme) {
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    const auto id = static_cast<std::uint32_t>(TreeItemValue(tree, item));
    SetTreeNodeBold(tree, item, id != 0 && FindItemImages(scheme, id) != 0);
    MarkImagedNodes(tree, TreeView_GetChild(tree, item), scheme);
  }
}

}  // namespace

void ShowCommandsWithImages(HWND tree, const Scheme& scheme) {
  MarkImagedNodes(tree, TreeView_GetRoot(tree), scheme);
}

void ShowSelectionWithParents(HWND tree) {
  const HTREEITEM selected = TreeView_GetSelection(tree);
  const HTREEITEM root = TreeView_GetRoot(tree);
  if (!root) return;
  // Before the frame is shown the tree is not laid out yet and may be a row
  // high: scrolling to the selection then would leave it scrolled past the
  // root once it gets its height. The root on top shows the first command
  // of a script below it.
  TreeView_Select(tree, root, TVGN_FIRSTVISIBLE);
  if (!selected || !IsWindowVisible(tree)) return;
  RECT row{}, client{};
  GetClientRect(tree, &client);
  if (!TreeView_GetItemRect(tree, selected, &row, FALSE) || row.bottom > client.bottom)
    TreeView_EnsureVisible(tree, selected);
}
