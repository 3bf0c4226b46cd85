// PENDING (branch editor-projects): placeholders for the project operations
// that the shell already calls. Each does nothing, so a command whose
// operation is not built yet has no visible effect. Delete a placeholder when
// its real body lands, and this file with the last one.
#include "editor/project_operations.h"

void OpenProject(const std::string&) {}
void RunNewProjectDialog() {}
void RunSchemeDialog(int) {}
void RemoveCurrentScheme() {}
void ApplyScheme(std::uint32_t) {}
void SelectMenuItem(std::uint32_t, HTREEITEM) {}
void LoadBitmapStrip() {}
