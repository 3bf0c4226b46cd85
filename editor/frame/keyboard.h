// Keys the frame handles before the accelerators, so that everything the
// mouse does can be done from the keyboard too: F6 and Ctrl+Tab (with Shift:
// backwards) move the focus through the shown panes, F1 opens the help, and
// in the Bitmaps pane the arrow keys go from image to image while Space or
// Enter picks the image and gives it to the selected command.
#pragma once

#include <windows.h>

// True when the message was such a key and has been handled.
bool HandleFrameKey(const MSG& msg);
