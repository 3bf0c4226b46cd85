// The portable rectangle (base/geometry.h) to and from the platform's RECT.
#pragma once

#include <windows.h>

#include <cstddef>

#include "base/geometry.h"

// The size check catches an added member and the offsets catch a reordered one, so a change to
// either struct stops the build.
static_assert(sizeof(geometry::Rect) == sizeof(RECT) && offsetof(geometry::Rect, left) == offsetof(RECT, left) &&
                  offsetof(geometry::Rect, top) == offsetof(RECT, top) &&
                  offsetof(geometry::Rect, right) == offsetof(RECT, right) &&
                  offsetof(geometry::Rect, bottom) == offsetof(RECT, bottom),
              "geometry::Rect mirrors RECT");

// Both conversions fill the members by position, which relies on the order asserted above.
inline geometry::Rect FromRECT(const RECT& r) noexcept { return {r.left, r.top, r.right, r.bottom}; }
inline RECT ToRECT(const geometry::Rect& r) noexcept { return RECT{r.left, r.top, r.right, r.bottom}; }
