// Points and rectangles in pixels for the portable layout code of the three
// libraries and the editor; the Win32 side converts them to and from the
// platform's POINT and RECT (base/win32/rect_convert.h). Header-only, so that
// the libraries can use it without linking anything of ours.
#pragma once

#include <cstdint>

namespace geometry {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Same member order and width as the platform's RECT.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  // Left and top edges belong to the rectangle, right and bottom do not.
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace geometry
