#include "editor/core/frame_minimum.h"

#include <algorithm>

namespace frame_minimum {

Size MinimumClientSize(const std::vector<Band>& bands, Size centre) {
  // Widths taken by the left and right bands so far, heights by the top and bottom ones.
  std::int32_t across = 0, down = 0;
  Size least{0, 0};
  for (const Band& band : bands) {
    const std::int32_t extent = std::max<std::int32_t>(band.extent, 0);
    const std::int32_t length = std::max<std::int32_t>(band.length, 0);
    if (band.side == kLeft || band.side == kRight) {
      least.cy = std::max(least.cy, down + length);  // its length is the height the earlier bands left
      across += extent;
    } else if (band.side == kTop || band.side == kBottom) {
      least.cx = std::max(least.cx, across + length);
      down += extent;
    }
  }
  least.cx = std::max(least.cx, across + std::max<std::int32_t>(centre.cx, 0));
  least.cy = std::max(least.cy, down + std::max<std::int32_t>(centre.cy, 0));
  return least;
}

}  // namespace frame_minimum
