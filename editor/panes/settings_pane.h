// The Settings pane: a modeless dialog (template 1600) with three tabs whose
// toolbars set the current scheme's style, colours and fill. Every change goes
// straight into the current scheme, marks the project modified, rebuilds the
// preview and updates the command states.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SettingsPaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// Filling the toolbars when a scheme is applied, in this order:
//   AddShapeButtons(); AddFillButtons(); BuildColorSwatches(); AddColorButtons();
// then CheckSchemeButtons(). The pane's toolbars stay empty until then.
void AddShapeButtons();     // the six style buttons 4501 to 4506, 4501 checked
void AddFillButtons();      // the seven fill entries, ends with BuildFillImages()
void BuildFillImages();     // the fill pictures and the pattern thumbnails
void BuildColorSwatches();  // thirteen swatches of the current colours, given to the colour toolbar
void AddColorButtons();     // the thirteen colour buttons 4001 to 4013

// Checks the fill button of the current fillType and the style button 4500 + shapeSelection.
void CheckSchemeButtons();

// Empties the pane before another scheme is applied: takes the swatch list
// away, deletes the colour, style and fill buttons and destroys their image
// lists, selects the "Shapes/Selections" tab and shows its page.
void ClearSettingsPane();
