// What the dialogs and the commands share: a field's text, the open-file
// dialog, the look at a chosen strip and the messages that cancel a dialog.
#pragma once

#include <windows.h>

#include <string>

// The open-file dialog for a resource script (New Project's Browse, locating
// a project's missing input script).
constexpr const char kScriptFilter[] = "Resource Script Files (*.rc)\0*.rc\0";
constexpr const char* kOpenScriptTitle = "Open Resource Script";

// The text of a dialog's edit field (at most MAX_PATH - 1 characters).
std::string FieldText(HWND dialog, int id);

// The open-file dialog for an existing file; true with the chosen path in
// `path` (MAX_PATH characters).
bool ChooseFileToOpen(HWND owner, const char* filter, const char* title, char* path, DWORD extraFlags = 0);

// The strip a user chose, looked at before anything is written: false after
// "Error loading bitmap!" when the file is no bitmap that loads, or when the
// user answered No to what a strip of another height than 16 will give, or
// Cancel to the warning that a strip holds no whole image.
bool StripAccepted(HWND dialog, const std::string& path);

// True for what closes a dialog as cancelled: its Cancel button (cancelId),
// IDCANCEL (Escape) and the close box.
bool IsCancel(UINT msg, WPARAM wParam, int cancelId);

// Runs a dialog procedure's handling so that nothing leaves the procedure: a
// message whose handling throws (out of memory) is dropped with FALSE, and the
// dialog stays with what was stored before.
template <typename Handle>
INT_PTR NothingEscapes(Handle handle) noexcept {
  try {
    return handle();
  } catch (...) {
    return FALSE;
  }
}
