// The About dialog.
#pragma once

#include <windows.h>

INT_PTR CALLBACK AboutDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
