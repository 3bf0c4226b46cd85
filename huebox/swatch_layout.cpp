#include "huebox/swatch_layout.h"

namespace huebox {

const SystemColorEntry kSystemColors[kSystemColorTotal] = {
    {0, "Scrollbar", false},
    {1, "Desktop", false},
    {2, "Active caption", false},
    {3, "Inactive caption", false},
    {4, "Menu", false},
    {5, "Window", false},
    {6, "Window frame", false},
    {7, "Menu text", false},
    {8, "Window text", false},
    {9, "Caption text", false},
    {10, "Active border", false},
    {11, "Inactive border", false},
    {12, "Application workspace", false},
    {13, "Highlight", false},
    {14, "Highlight text", false},
    {15, "Button face", false},
    {16, "Button shadow", false},
    {17, "Gray text", false},
    {18, "Button text", false},
    {19, "Inactive caption text", false},
    {20, "Button highlight", false},
    {21, "3D dark shadow", false},
    {22, "3D light", false},
    {23, "Info text", false},
    {24, "Info back", false},
    {27, "Gradient active caption", true},
    {28, "Gradient inactive caption", true},
    {26, "Hotlight", true},
};

bool IsVersion40(unsigned major, unsigned minor) noexcept { return major == 4 && minor == 0; }

int OfferedColorCount(bool version40) noexcept {
  int count = 0;
  for (const SystemColorEntry& e : kSystemColors) {
    if (!(version40 && e.newerOnly)) ++count;
  }
  return count;
}

Rect EnlargeDialogRect(Rect normal, const Measures& m, int clientBottom, int columnsBottom) noexcept {
  normal.right += 2 * (m.labelWidth + m.swatchWidth + 10) + 8;
  const int needed = columnsBottom + kColumnMargin - clientBottom;
  normal.bottom += needed > m.swatchHeight ? needed : m.swatchHeight;
  return normal;
}

namespace {

// The offset that brings [lo, hi) inside [areaLo, areaHi), the low edge first.
int ShiftInto(int lo, int hi, int areaLo, int areaHi) noexcept {
  int shift = 0;
  if (hi > areaHi) shift = areaHi - hi;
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
  const int fieldLeft = add.left + m.hexLabelWidth;
  c.field = {fieldLeft, add.top, fieldLeft + m.labelWidth, add.top + height};
  return c;
}

}  // namespace huebox
