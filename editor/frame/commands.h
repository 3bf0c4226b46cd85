// The frame's commands: menu bar, main toolbar, accelerators and the image
// picks of the Bitmaps toolbar, by command id.
#pragma once

#include <windows.h>

// False for an id that is neither a command nor an image pick.
bool OnFrameCommand(HWND frame, int id);
// Shows or hides a dock window and checks its View item and button.
void ToggleView(HWND dock, int viewCommand);
