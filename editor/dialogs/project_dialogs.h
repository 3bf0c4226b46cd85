// The dialog procedures of New Project (template 2000) and of the scheme
// dialog (template 1900, its mode the creation parameter), and the scheme
// dialog's file choice.
#pragma once

#include <windows.h>

#include <string>

INT_PTR CALLBACK NewProjectDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
INT_PTR CALLBACK SchemeDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The open-file dialog for scheme files; the chosen path, or "" when cancelled.
std::string BrowseSchemeFile(int mode);
