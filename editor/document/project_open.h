// Opening a project, loading its input script into the Menu Items tree, and
// the current menu item.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

// Asks about unsaved changes, closes the open project and opens this one
// (drop, command line, Open).
void OpenProject(const std::string& path);
// Makes the menu item with this command id (0: none) the current item.
void SelectMenuItem(std::uint32_t commandId, HTREEITEM item);
// Scheme files are read with the pattern bitmaps loaded as the editor loads
// them (LoadPatternBitmap).
void InstallPatternLoader();
