// Operations on projects, schemes and the Menu Items tree that the shell calls
// (the frame, its commands and its notifications). Their bodies live with the
// project, scheme and tree code; see pending_project_operations.cpp for the
// ones not written yet.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

// Asks about unsaved changes, closes the open project and opens this one
// (drop, command line, Open).
void OpenProject(const std::string& path);
// Command 10002: the New Project dialog (template 2000), owned by the frame.
void RunNewProjectDialog();
// Commands 10029 (mode 0, new), 10030 (1, existing) and 10028 (2, change
// bitmap): the scheme dialog (template 1900), owned by the frame.
void RunSchemeDialog(int mode);
// Command 10026, after the user said Yes: removes the current scheme.
void RemoveCurrentScheme();
// Makes the scheme with this number current and refreshes every pane.
void ApplyScheme(std::uint32_t number);
// Makes the menu item with this command id (0: none) the current item.
void SelectMenuItem(std::uint32_t commandId, HTREEITEM item);
// Loads the strip of the current scheme into Frame().stripImages with the
// current mask colour (Reset Colors reloads it).
void LoadBitmapStrip();
