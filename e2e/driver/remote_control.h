// Questions to the common controls of another process. Their messages carry
// pointers, which the system does not carry across processes: the record goes
// into memory allocated in the program under test and is read back from there.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace e2e {

// Client rectangles; an empty rectangle when the control has no such item.
RECT TreeItemRect(HWND tree, HTREEITEM item, bool textOnly = true);
std::string TreeItemText(HWND tree, HTREEITEM item);
LPARAM TreeItemParam(HWND tree, HTREEITEM item);
// The first item, depth first from the root, whose text starts with `prefix`.
HTREEITEM FindTreeItem(HWND tree, const std::string& prefix);

RECT ListItemRect(HWND list, int index, int part = LVIR_BOUNDS);
RECT ToolbarButtonRect(HWND toolbar, int commandId);
RECT TabItemRect(HWND tab, int index);
bool ToolbarButtonChecked(HWND toolbar, int commandId);

}  // namespace e2e
