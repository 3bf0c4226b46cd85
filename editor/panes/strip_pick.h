// Picking strip images on the Bitmaps toolbar: its strip buttons, which one is
// picked, the drag cursor that shows it and the end of a pick.
#pragma once

#include <windows.h>

void AddStripButtons();
int GetPickedImage();
HICON MakeDragCursor(int index);
void ReleasePickedImage(HWND control, HCURSOR savedCursor);

// Ends a pick: the drag cursor goes, the two drop targets get their own
// cursors back, nothing stays picked.
void EndPick();
