// The smallest client area of the frame that keeps every shown docked pane
// usable: each band as wide or high as the user left it, each band's caption
// whole across it, and some of the central area left. Bands are cut from the
// client area in the order the panes were made, so a band is as long as what
// the earlier bands left.
#pragma once

#include <cstdint>
#include <vector>

namespace frame_minimum {

// Side codes as the docking library numbers them.
enum : std::int32_t { kLeft = 1, kRight = 2, kTop = 3, kBottom = 4 };

struct Band {
  std::int32_t side = 0;    // a floating or hidden pane is not a band
  std::int32_t extent = 0;  // its width (left, right) or height (top, bottom)
  std::int32_t length = 0;  // the least length across it: caption text and close box, or caption height
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

// Bands in creation order; centre: what the central area keeps.
Size MinimumClientSize(const std::vector<Band>& bands, Size centre);

}  // namespace frame_minimum
