// Image lists of colour swatches: the Settings pane's framed swatches of a
// scheme's thirteen colours and its extra ones, and the Options dialog's two plain squares.
// Colours are resolved when the list is made, so system colours show what the
// desktop uses now; the caller owns the list.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "scheme/scheme_record.h"

constexpr int kSwatchSize = 24;
constexpr COLORREF kSwatchFrame = RGB(128, 128, 128);

// 24 x 24 images with a 1-pixel grey frame: the thirteen colours in stored
// order, then the extra colours (check mark to popup border) in theirs.
constexpr int kSwatchCount = kColorCount + kExtraColorCount;
HIMAGELIST MakeColorSwatches(const SchemeColors& colors, const SchemeExtraColors& extra);

// Two 24 x 24 images without frame: the client area's colour, then the preview's.
HIMAGELIST MakeAreaSwatches(ColorValue client, ColorValue preview);
