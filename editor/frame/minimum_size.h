// The frame's minimum tracking size: small enough for a small screen, large
// enough that every shown docked pane keeps its band, its whole caption and
// a little of the central area.
#pragma once

#include <windows.h>

// Fills ptMinTrackSize from the panes as they are docked now.
void SetMinimumTrackSize(MINMAXINFO* info);
