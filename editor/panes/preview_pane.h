// The Preview pane: the current menu item in its four states, drawn by the
// current scheme into the Preview list's image list.
#pragma once

#include "base/win32/handle_owners.h"

// Rebuilds the four samples and the list's four items from the current scheme
// and CurrentItem; leaves the list empty when the item cannot take images.
void RebuildPreview();

// Deletes the list's items and destroys its image list (a scheme is about to
// be applied, or the system colours changed).
void ClearPreview();

// The Preview list's state pictures (empty while the list shows none).
win32::ImageList& PreviewImages();
