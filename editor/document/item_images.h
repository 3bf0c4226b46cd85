// The current scheme's images of a menu item, changed from the frame's
// commands, a drop on the Menu Items tree or the Preview, and the current item.
// The frame's private messages UM_SETIMAGE, UM_REMOVEIMAGE and UM_SELECTITEM
// call these too.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

// State 1 to 4 of the item (0: all four, and command id 0: of every item)
// loses its image; the preview and the commands follow.
void RemoveItemImages(std::uint32_t commandId, int state);
// The picked strip image set for state 1 to 4 of the item (0: all four).
void SetPickedImage(std::uint32_t commandId, int state);
// The menu item with this command id (0: none) and tree node becomes current.
void MakeItemCurrent(std::uint32_t commandId, HTREEITEM item);
