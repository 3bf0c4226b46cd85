// What the shell calls of the Settings pane, the Preview and the Options
// dialog. The pane and the preview have their own headers.
#pragma once

#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"

// Command 10016: the options dialog (template 1800), owned by the frame.
void RunOptionsDialog();
INT_PTR CALLBACK OptionsDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
