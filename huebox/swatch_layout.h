// Which system colours the dialog offers and where their swatches and labels go. Pure arithmetic on
// the measures the dialog takes, so it is tested without the platform.
#pragma once

#include "base/geometry.h"
#include "base/platform_version.h"

namespace huebox {

// A rectangle in pixels, in the dialog's client coordinates unless said otherwise.
using geometry::Rect;

struct SystemColorEntry {
  int index;          // the GetSysColor index
  const char* label;  // the name shown beside the swatch
  bool newerOnly;     // not offered on a system that reports version 4.0
};

// The colours in the order their rows are created; index 25 is deliberately absent.
constexpr int kSystemColorTotal = 28;
extern const SystemColorEntry kSystemColors[kSystemColorTotal];

// The rows in column 1; the rest go to column 2.
constexpr int kRowsPerColumn = 14;

// Version 4.0 (IsVersion40) lacks the gradient caption and hot-light colours.
int OfferedColorCount(bool version40) noexcept;

// Sizes in pixels taken once per dialog on its device context with the dialog font.
struct Measures {
  int hexLabelWidth;  // "Hex Value" + 8
  int swatchWidth;    // 15 dialog units
  int swatchHeight;   // 11 dialog units
  int labelWidth;     // extent of "Application workspace"
  int labelHeight;
};

// The dialog's outer rectangle grown by the two swatch columns to the right and at the bottom by one
// swatch height, or by as much more as the columns need to end `kColumnMargin` pixels above the
// client area's bottom. `clientBottom` is the client height before growing, `columnsBottom` the
// bottom of the lowest swatch row (client coordinates).
constexpr int kColumnMargin = 3;
Rect EnlargeDialogRect(Rect normal, const Measures& m, int clientBottom, int columnsBottom) noexcept;

// The enlarged dialog moved, as little as needed, to lie inside `area` (the work area of its
// monitor): the platform placed a smaller dialog there. One larger than the area keeps its top-left
// corner on the area's, so that its caption can still be reached.
Rect FitInside(Rect window, Rect area) noexcept;

struct SwatchRow {
  Rect swatch;
  Rect label;
};

// Row `order` (0-based creation order). x0 is where column 1 starts (the dialog's former right
// edge), top the top of the basic colours.
SwatchRow LayoutSwatchRow(int order, int x0, int top, const Measures& m) noexcept;

struct HexControls {
  Rect label;
  Rect field;
};

// The "HEX Value" label and the field, in the place the add-custom-colour button had. `add` is that
// button's former rectangle, `labelTextWidth` the label text's width on the dialog's plain DC.
HexControls LayoutHexControls(Rect add, int labelTextWidth, const Measures& m) noexcept;

}  // namespace huebox
