// What a stored placement may ask for. A placement comes back from a settings
// file that may be old, from another monitor set-up, or damaged: its sizes are
// brought within what a screen can show and a floating window is put where its
// caption can be reached. Portable, so the limits are tested natively.
#pragma once

#include <cstdint>

#include "dock_geometry.h"

namespace panelry {

struct PlacementLimits {
  int32_t maxWidth = 0;        // the extent of the whole desktop
  int32_t maxHeight = 0;
  int32_t minFloatWidth = 0;   // the smallest window the system makes
  int32_t minFloatHeight = 0;
};

inline int32_t ClampTo(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// Sizes of a placement within the limits: docked extents from 0 to the desktop's,
// floating sizes from the system's smallest window to the desktop's.
struct PlacementSizes {
  int32_t cxDock;
  int32_t cyDock;
  int32_t cxFloat;
  int32_t cyFloat;
};
PlacementSizes ClampPlacementSizes(const PlacementSizes& sizes, const PlacementLimits& limits);

// The top-left corner for a floating window cx wide at (x, y), moved as little
// as needed so that its top edge lies `grab` pixels or more above the bottom of
// the work area (and not above its top), and `grab` pixels or more of its width
// lie inside it: enough of the caption to take hold of. A window already within
// reach keeps its place.
Point KeepReachable(int32_t x, int32_t y, int32_t cx, const Rect& work, int32_t grab);

}  // namespace panelry
