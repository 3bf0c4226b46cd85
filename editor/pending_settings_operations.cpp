// PENDING (branch editor-settings): placeholders for the Settings pane, the
// Preview and the Options dialog that the shell already calls. Each does
// nothing (the pane's dialog gets the platform's default handling), so nothing
// pretends to work. Delete a placeholder when its real body lands, and this
// file with the last one.
#include "editor/settings_operations.h"

INT_PTR CALLBACK SettingsPaneProc(HWND, UINT, WPARAM, LPARAM) noexcept { return FALSE; }
void RebuildPreview() {}
void ClearPreview() {}
void BuildColorSwatches() {}
void AddColorButtons() {}
void RunOptionsDialog() {}
// Called by ApplyScheme (branch editor-projects).
void ClearSettingsPane() {}
void AddShapeButtons() {}
void AddFillButtons() {}
void CheckSchemeButtons() {}
