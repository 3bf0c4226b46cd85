// Making a scheme of the project the current one.
#pragma once

#include <cstdint>

// Makes the scheme with this number current and refreshes every pane.
// A scheme file that is missing, empty or damaged is told once while the
// project is open.
void ApplyScheme(std::uint32_t number);
// The next opening tells every scheme file's fault again.
void ForgetToldSchemeFaults();
// Loads the strip of the current scheme into the Bitmaps pane's list with the
// current mask colour.
void LoadBitmapStrip();
// The strip loaded again with the current mask colour; the Bitmaps pane keeps
// its buttons and shows the re-masked images.
void ReloadBitmapStrip();
