// The options dialog (template 1800): the colours of the editor's own work areas.
#pragma once

#include <windows.h>

// Command 10016, owned by the frame.
void RunOptionsDialog();
INT_PTR CALLBACK OptionsDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
