// The scheme dialog (template 1900, its mode the creation parameter) and its
// file choice.
#pragma once

#include <windows.h>

#include <string>

INT_PTR CALLBACK SchemeDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// Commands 10029 (mode 0, new), 10030 (1, existing) and 10028 (2, change
// bitmap), owned by the frame.
void RunSchemeDialog(int mode);

// The open-file dialog for scheme files, owned by the scheme dialog; the
// chosen path, or "" when cancelled.
std::string BrowseSchemeFile(HWND owner, int mode);
