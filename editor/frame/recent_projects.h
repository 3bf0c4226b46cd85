// The recent projects at the foot of the File menu, added at run time below
// the menu's own items: the four most recently opened, kept in Brisvel.ini.
#pragma once

#include <string>

// Command ids of the four entries.
constexpr int IDM_RECENT_PROJECT_FIRST = 10040;

// Puts the list from the settings file into the File menu again.
void ShowRecentProjects();
// Called after a project was opened: it goes to the top of the list.
void RememberRecentProject(const std::string& path);
// Opens the chosen entry; true when id is one of the entries. An entry whose
// file is gone is taken off the list, and the user is told.
bool OnRecentProjectCommand(int id);
// At start-up, when Brisvel.ini asks for it: opens the most recent project.
// False when none was opened.
bool ReopenLastProject();
