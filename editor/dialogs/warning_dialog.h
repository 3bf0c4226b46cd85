// The Warning dialog: asks before a destructive command and can turn its
// question off for good.
#pragma once

#include <windows.h>

INT_PTR CALLBACK WarningDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The warning with this string id, unless the user turned it off; true: go on.
bool RunWarningGate(int stringId);
