// Creating a project from the New Project dialog's fields: the files are made
// here, the dialog only asks.
#pragma once

#include "editor/core/new_project_rules.h"

// The fields with the folder, the script and the strip made full paths
// against the current folder, which the user's relative names mean: the
// editor later works in the project's folder, and the opened project's path
// is a full one.
NewProjectFields WithFullPaths(NewProjectFields fields);
// Asks about the open project's unsaved changes; on No they are dropped.
// False when the user stays where they were.
bool ReadyForNewProject();
// Makes the project's files aside, so that a failure (told to the user)
// leaves the open project as it is.
bool CreateNewProjectFiles(const NewProjectPaths& paths, const NewProjectFields& fields);
// Opens the created project and writes its output script.
void OpenNewProject(const NewProjectPaths& paths);
