// The Settings pane: a modeless dialog (template 1600) with three tabs whose
// toolbars set the current scheme's style, colours and fill. Every change goes
// straight into the current scheme, marks the project modified, rebuilds the
// preview and updates the command states.
#pragma once

#include <windows.h>

#include "base/win32/handle_owners.h"

// The pane's controls, kept by its dialog procedure, and the image lists of
// its three toolbars.
struct SettingsPaneState {
  win32::ImageList shapeImages;    // bitmap 107, the style toolbar
  win32::ImageList fillImages;     // bitmap 108 and the pattern thumbnails
  win32::ImageList colorSwatches;  // the colour swatches, the thirteen and the extra ones
  HWND hwndSettingsTabs = nullptr;
  HWND hwndShapeToolbar = nullptr;
  HWND hwndColorToolbar = nullptr;
  HWND hwndFillToolbar = nullptr;
};

SettingsPaneState& SettingsControls();

INT_PTR CALLBACK SettingsPaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// Filling the toolbars when a scheme is applied, in this order:
//   AddShapeButtons(); AddFillButtons(); BuildColorSwatches(); AddColorButtons();
// then CheckSchemeButtons(). The pane's toolbars stay empty until then.
void AddShapeButtons();     // the six style buttons 4501 to 4506, 4501 checked
void AddFillButtons();      // the seven fill entries, ends with BuildFillImages()
void BuildFillImages();     // the fill pictures and the pattern thumbnails
void BuildColorSwatches();  // swatches of the current colours, given to the colour toolbar
// The thirteen colour buttons 4001 to 4013, then after a separator the extra
// colours' 4014 to 4020 (check mark, selected check mark, grayed text, the
// separator's two lines, the popup's margins and border).
void AddColorButtons();

// Checks the fill button of the current fillType and the style button 4500 + shapeSelection.
void CheckSchemeButtons();

// Empties the pane before another scheme is applied: takes the swatch list
// away, deletes the colour, style and fill buttons and destroys their image
// lists, selects the "Shapes/Selections" tab and shows its page.
void ClearSettingsPane();

// The colour buttons made again from the current colours (the system colours changed).
void RebuildColorButtons();
// The default fill and style shown checked (Restore Defaults).
void CheckDefaultButtons();
