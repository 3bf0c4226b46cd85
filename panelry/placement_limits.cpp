#include "placement_limits.h"

namespace panelry {

PlacementSizes ClampPlacementSizes(const PlacementSizes& s, const PlacementLimits& l) {
  const int32_t minFloatWidth = l.minFloatWidth < l.maxWidth ? l.minFloatWidth : l.maxWidth;
  const int32_t minFloatHeight = l.minFloatHeight < l.maxHeight ? l.minFloatHeight : l.maxHeight;
  return {ClampTo(s.cxDock, 0, l.maxWidth), ClampTo(s.cyDock, 0, l.maxHeight),
          ClampTo(s.cxFloat, minFloatWidth, l.maxWidth),
          ClampTo(s.cyFloat, minFloatHeight, l.maxHeight)};
}

namespace {

// One axis: [pos, pos + extent) must share `grab` pixels with [lo, hi) (or all of
// itself when it is smaller), worked out in 64 bits since pos may be anything.
int64_t KeepOverlap(int64_t pos, int64_t extent, int64_t lo, int64_t hi, int64_t grab) {
  if (extent < 0) extent = 0;
  int64_t g = grab;
  if (g > extent) g = extent;
  if (g > hi - lo) g = hi - lo;
  if (g < 0) g = 0;
  if (pos + extent < lo + g) pos = lo + g - extent;
  if (pos > hi - g) pos = hi - g;
  return pos;
}

}  // namespace

Point KeepReachable(int32_t x, int32_t y, int32_t cx, const Rect& work, int32_t grab) {
  const int64_t left = KeepOverlap(x, cx, work.left, work.right, grab);
  // The caption is the window's top strip: the top edge itself must be inside.
  int64_t top = y;
  int64_t g = grab;
  if (g > work.Height()) g = work.Height();
  if (g < 0) g = 0;
  if (top > int64_t{work.bottom} - g) top = int64_t{work.bottom} - g;
  if (top < work.top) top = work.top;
  return {static_cast<int32_t>(left), static_cast<int32_t>(top)};
}

}  // namespace panelry
