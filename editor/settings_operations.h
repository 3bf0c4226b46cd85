// Operations of the Settings pane, the Preview and the Options dialog that the
// shell calls. Their bodies live with the pane code; see
// pending_settings_operations.cpp for the ones not written yet.
#pragma once

#include <windows.h>

// Dialog procedure of the Settings pane (template 1600, modeless).
INT_PTR CALLBACK SettingsPaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
// Draws the current item's four states into the Preview list.
void RebuildPreview();
// Paints the colour swatches from the current scheme and gives them to the
// colour toolbar.
void BuildColorSwatches();
// Fills the colour toolbar with its thirteen buttons.
void AddColorButtons();
// Command 10016: the options dialog (template 1800), owned by the frame.
void RunOptionsDialog();
