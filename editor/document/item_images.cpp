/*
 * Changes an item's images in the current scheme, or the current item itself, and brings the views
 * into line. The scheme is changed and the project marked modified before the tree, the preview
 * and the command states are refreshed, since these show the new state.
 */
#include "editor/document/item_images.h"

#include "editor/document/document.h"
#include "editor/document/menu_tree.h"
#include "editor/frame/frame_state.h"
#include "editor/document/project_open.h"
#include "editor/frame/command_states.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/strip_pick.h"

void RemoveItemImages(std::uint32_t commandId, int state) {
  DocumentState& d = Document();
  RemoveItemImage(d.scheme.current, commandId, state, d.currentItem.images);
  d.project.modified = true;
  ShowCommandsWithImages(Frame().itemsTree.hwnd, d.scheme.current);
  RebuildPreview();
  UpdateCommandStates();
}

void SetPickedImage(std::uint32_t commandId, int state) {
  DocumentState& d = Document();
  SetItemImage(d.scheme.current, commandId, static_cast<unsigned>(GetPickedImage()), state, d.currentItem.images);
  d.project.modified = true;
  ShowCommandsWithImages(Frame().itemsTree.hwnd, d.scheme.current);
  RebuildPreview();
  UpdateCommandStates();
}

// Selecting an item alters no scheme data, so the modified flag stays as it was.
void MakeItemCurrent(std::uint32_t commandId, HTREEITEM item) {
  SelectMenuItem(commandId, item);
  RebuildPreview();
  UpdateCommandStates();
}
