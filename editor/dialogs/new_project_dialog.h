// The New Project dialog (template 2000).
#pragma once

#include <windows.h>

INT_PTR CALLBACK NewProjectDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
// Command 10002, owned by the frame.
void RunNewProjectDialog();
