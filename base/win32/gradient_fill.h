// A two-colour gradient over a rectangle, as menu items, their image column
// and the editor's Preview samples paint it: the first colour at the top left
// corner, the second at the bottom right, across (GRADIENT_FILL_RECT_H) or
// down (GRADIENT_FILL_RECT_V). Each 8-bit channel c becomes the platform's
// 16-bit c * 256; the colour's high byte goes into alpha, which a plain
// resolved colour leaves 0.
//
// Header only: Bvrun links nothing of ours but base's headers, and the editor
// compiles the same lines. Callers link msimg32.
#pragma once

#include <windows.h>

namespace gdi {

inline TRIVERTEX GradientVertex(LONG x, LONG y, COLORREF color) noexcept {
  TRIVERTEX v{};
  v.x = x;
  v.y = y;
  v.Red = static_cast<COLOR16>(GetRValue(color) << 8);
  v.Green = static_cast<COLOR16>(GetGValue(color) << 8);
  v.Blue = static_cast<COLOR16>(GetBValue(color) << 8);
  v.Alpha = static_cast<COLOR16>(((color >> 24) & 0xFF) << 8);
  return v;
}

// `mode` goes to the platform as it is: a value it does not know paints
// nothing, which is what a scheme with such a fill type shows.
inline BOOL FillGradient(HDC hdc, LONG left, LONG top, LONG right, LONG bottom, COLORREF first, COLORREF second,
                         ULONG mode) noexcept {
  TRIVERTEX vertices[2] = {GradientVertex(left, top, first), GradientVertex(right, bottom, second)};
  GRADIENT_RECT mesh{0, 1};
  return GradientFill(hdc, vertices, 2, &mesh, 1, mode);
}

}  // namespace gdi
