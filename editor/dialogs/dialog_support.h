// What the dialogs and the commands share: a field's text and the open-file dialog.
#pragma once

#include <windows.h>

#include <string>

// The text of a dialog's edit field (at most MAX_PATH - 1 characters).
std::string FieldText(HWND dialog, int id);

// The open-file dialog for an existing file; true with the chosen path in
// `path` (MAX_PATH characters).
bool ChooseFileToOpen(HWND owner, const char* filter, const char* title, char* path, DWORD extraFlags = 0);
