// The two panes that show text: the Output pane and the status bar.
#pragma once

#include <windows.h>

#include <string>

// The Output pane's window class, registered on the first call. The view lays
// out only the lines on screen, in a fixed-pitch font made from the font it is
// given (WM_SETFONT), so a long output script is shown at once and its columns
// stay aligned. It is read-only; it scrolls by wheel, keys and scroll bars,
// selects with the mouse and Shift+keys, copies with Ctrl+C, WM_COPY or its
// context menu (Copy, Select All; Ctrl+A), and answers WM_SETTEXT,
// WM_GETTEXT, WM_GETTEXTLENGTH, EM_SETSEL, EM_GETSEL and EM_GETFIRSTVISIBLELINE
// as an edit control does.
const char* OutputViewClass();

// Shows the document's output text whole in the Output pane. The same
// project's text shown again (after a save) keeps the scroll position and,
// where it still fits, the selection.
void ShowOutputText();

// The first part of the status bar.
void SetStatusText(const std::string& text);
