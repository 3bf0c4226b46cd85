/*
 * Holds the table of system colours and computes the rectangles for the dialog's added controls.
 * The functions keep no state and work from their arguments, plus the constant table for the
 * count. The data runs in one direction: LayoutSwatchRow yields the bottom of the lowest row,
 * EnlargeDialogRect needs that as `columnsBottom`, and FitInside takes the grown rectangle.
 */
#include "huebox/swatch_layout.h"

#include "base/system_colors.h"

namespace huebox {

// The entries marked newerOnly stand last, so leaving them out does not shift the place of another
// colour: version 4.0 keeps places 0 to 24, which is 14 rows in column 1 and 11 in column 2.
const SystemColorEntry kSystemColors[kSystemColorTotal] = {
    {0, SystemColorLabel(0), false},
    {1, SystemColorLabel(1), false},
    {2, SystemColorLabel(2), false},
    {3, SystemColorLabel(3), false},
    {4, SystemColorLabel(4), false},
    {5, SystemColorLabel(5), false},
    {6, SystemColorLabel(6), false},
    {7, SystemColorLabel(7), false},
    {8, SystemColorLabel(8), false},
    {9, SystemColorLabel(9), false},
    {10, SystemColorLabel(10), false},
    {11, SystemColorLabel(11), false},
    {12, SystemColorLabel(12), false},
    {13, SystemColorLabel(13), false},
    {14, SystemColorLabel(14), false},
    {15, SystemColorLabel(15), false},
    {16, SystemColorLabel(16), false},
    {17, SystemColorLabel(17), false},
    {18, SystemColorLabel(18), false},
    {19, SystemColorLabel(19), false},
    {20, SystemColorLabel(20), false},
    {21, SystemColorLabel(21), false},
    {22, SystemColorLabel(22), false},
    {23, SystemColorLabel(23), false},
    {24, SystemColorLabel(24), false},
    {27, SystemColorLabel(27), true},
    {28, SystemColorLabel(28), true},
    {26, SystemColorLabel(26), true},
};

int OfferedColorCount(bool version40) noexcept {
  int count = 0;
  for (const SystemColorEntry& e : kSystemColors) {
    if (!(version40 && e.newerOnly)) ++count;
  }
  return count;
}

Rect EnlargeDialogRect(Rect normal, const Measures& m, int clientBottom, int columnsBottom) noexcept {
  // With labels 112 and swatches 23 wide this adds 298 pixels. Column 2's labels end 281 pixels
  // right of x0, so 17 remain. A wider gap in LayoutSwatchRow has to be matched here.
  normal.right += 2 * (m.labelWidth + m.swatchWidth + 10) + 8;
  // For a client bottom of 278 and columns ending at 298, 298 + 3 - 278 = 23 pixels are needed,
  // which beats a swatch height of 18.
  const int needed = columnsBottom + kColumnMargin - clientBottom;
  normal.bottom += needed > m.swatchHeight ? needed : m.swatchHeight;
  return normal;
}

namespace {

// The offset that brings [lo, hi) inside [areaLo, areaHi), the low edge first.
int ShiftInto(int lo, int hi, int areaLo, int areaHi) noexcept {
  int shift = 0;
  if (hi > areaHi) shift = areaHi - hi;
  // Checked second so that the low edge wins. For 300..1400 in 0..1024 the first step gives -376,
  // which would put the low edge at -76; this replaces it with -300, giving 0..1100.
  if (lo + shift < areaLo) shift = areaLo - lo;
  return shift;
}

}  // namespace

Rect FitInside(Rect w, Rect area) noexcept {
  const int dx = ShiftInto(w.left, w.right, area.left, area.right);
  const int dy = ShiftInto(w.top, w.bottom, area.top, area.bottom);
  return Rect{w.left + dx, w.top + dy, w.right + dx, w.bottom + dy};
}

SwatchRow LayoutSwatchRow(int order, int x0, int top, const Measures& m) noexcept {
  const bool second = order >= kRowsPerColumn;
  const int row = second ? order - kRowsPerColumn : order;
  const int y = top + row * (m.swatchHeight + 3);

  const int labelLeft1 = x0 + 3 + m.swatchWidth;
  int swatchLeft = x0;
  int labelLeft = labelLeft1;
  if (second) {
    // Column 2 is placed from its label backwards. With x0 = 300 and the widths above, the label
    // starts at 326 + 112 + 23 + 8 = 469 and the swatch at 444, 6 pixels after column 1's labels
    // end.
    labelLeft = labelLeft1 + m.labelWidth + m.swatchWidth + 8;
    swatchLeft = labelLeft - 2 - m.swatchWidth;
  }
  SwatchRow r{};
  r.swatch = {swatchLeft, y, swatchLeft + m.swatchWidth, y + m.swatchHeight};
  r.label = {labelLeft, y, labelLeft + m.labelWidth, y + m.labelHeight};
  return r;
}

HexControls LayoutHexControls(Rect add, int labelTextWidth, const Measures& m) noexcept {
  const int height = add.bottom - add.top;
  HexControls c{};
  c.label = {add.left, add.top, add.left + labelTextWidth, add.top + height};
  // The field starts at the measured hexLabelWidth, not at the label's right edge, so
  // `labelTextWidth` must not exceed that measure or the two overlap.
  const int fieldLeft = add.left + m.hexLabelWidth;
  c.field = {fieldLeft, add.top, fieldLeft + m.labelWidth, add.top + height};
  return c;
}

}  // namespace huebox
