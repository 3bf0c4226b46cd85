// The eight panes of the frame, each in a dock window, and the button table
// that the main toolbar, the Bitmaps toolbar and the Settings pane take their
// buttons from.
#pragma once

#include <windows.h>
#include <commctrl.h>

void CreatePanes();

// The 31-row button table: rows 0 to 5 the shape buttons, row 6 the no-image
// button, rows 7 to 30 the main toolbar.
const TBBUTTON* ButtonTable();
constexpr int kShapeButtonRow = 0;
constexpr int kShapeButtonCount = 6;
constexpr int kNoImageButtonRow = 6;
constexpr int kMainToolbarRow = 7;
constexpr int kMainToolbarButtonCount = 24;
