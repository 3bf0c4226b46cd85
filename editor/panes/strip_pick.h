// Picking strip images on the Bitmaps toolbar: its strip buttons, which one is
// picked, the drag cursor that shows it and the end of a pick.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "base/win32/handle_owners.h"
#include "editor/res/resource_ids.h"

// The current scheme's strip as the Bitmaps toolbar holds it, and the pick.
struct StripState {
  win32::ImageList stripImages;        // the scheme's bitmap strip, Bitmaps toolbar list 1
  int stripImageCount = 0;             // its images
  std::vector<TBBUTTON> stripButtons;  // one button record per image
  std::uint16_t lastImageCmd = IDC_NO_IMAGE;  // highest command id of the Bitmaps toolbar
  win32::Icon dragCursor;              // set exactly while a strip image is picked
  std::uint32_t keepPick = 0;          // 1: the image stays picked after each drop (Ctrl was down)
  win32::ImageList dragImages;         // the drag cursor's one picture
};

StripState& Strip();

void AddStripButtons();
int GetPickedImage();
HICON MakeDragCursor(int index);
void ReleasePickedImage(HWND control, HCURSOR savedCursor);

// Ends a pick: the drag cursor goes, the two drop targets get their own
// cursors back, nothing stays picked.
void EndPick();

// Empties the Bitmaps toolbar before another scheme is applied: the strip's
// buttons and list go, the pick ends and the no-image button is checked.
void ClearStripButtons();
