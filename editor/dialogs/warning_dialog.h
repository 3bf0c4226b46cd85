// The Warning dialog: asks before a destructive command and can turn its
// question off for good.
#pragma once

#include <windows.h>

// Answers of the Warning dialog.
constexpr int kWarnYes = IDYES;  // 6
constexpr int kWarnNo = IDNO;    // 7

// The answer of the last Warning dialog.
int& WarningAnswer();

INT_PTR CALLBACK WarningDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The warning with this string id, unless the user turned it off; true: go on.
bool RunWarningGate(int stringId);
