#include "placement_limits.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace panelry {
namespace {

const PlacementLimits kLimits{1280, 1024, 112, 27};

TEST(ClampPlacementSizes, WithinTheDesktopAndNoSmallerThanAWindow) {
  struct Case {
    PlacementSizes in, out;
  };
  const Case cases[] = {
      {{200, 150, 250, 300}, {200, 150, 250, 300}},          // sound sizes are kept
      {{0, 0, 112, 27}, {0, 0, 112, 27}},                    // the limits themselves
      {{-5, -1, 10, -40}, {0, 0, 112, 27}},                  // negative and tiny
      {{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}, {1280, 0, 1280, 27}},
      {{0x7FFFFFF0, 0x7FFFFFF0, 5000, 5000}, {1280, 1024, 1280, 1024}},
  };
  for (const Case& c : cases) {
    const PlacementSizes got = ClampPlacementSizes(c.in, kLimits);
    EXPECT_EQ(got.cxDock, c.out.cxDock) << c.in.cxDock;
    EXPECT_EQ(got.cyDock, c.out.cyDock) << c.in.cyDock;
    EXPECT_EQ(got.cxFloat, c.out.cxFloat) << c.in.cxFloat;
    EXPECT_EQ(got.cyFloat, c.out.cyFloat) << c.in.cyFloat;
  }
}

TEST(ClampPlacementSizes, ClampedDockSizesCutBandsWithoutOverflow) {
  // The cut adds and subtracts the extents from the area's edges; once clamped,
  // even the most distant edges a frame can have stay far from the 32-bit limits.
  const PlacementSizes s = ClampPlacementSizes({INT32_MAX, INT32_MIN, 0, 0}, kLimits);
  const Rect area{-32768, -32768, 32767, 32767};
  for (int32_t side : {kSideLeft, kSideRight, kSideTop, kSideBottom}) {
    const BandCut cut = CutBand(side, area, s.cxDock, s.cyDock);
    EXPECT_TRUE(cut.placed);
    EXPECT_GE(cut.remaining.Width(), area.Width() - 1280);
  }
}

TEST(KeepReachable, MovedOnlyAsFarAsTheCaptionNeeds) {
  const Rect work{0, 0, 1280, 994};
  struct Case {
    int32_t x, y, cx;
    Point at;
  };
  const Case cases[] = {
      {100, 100, 250, {100, 100}},            // on the screen
      {-200, 300, 250, {-200, 300}},          // 50 pixels still inside: within reach
      {-240, 300, 250, {-218, 300}},          // 10 inside: moved to show 32
      {1270, 300, 250, {1248, 300}},          // off to the right
      {40000, -40000, 250, {1248, 0}},        // far off, above: the top is the work area's
      {-40000, 40000, 250, {-218, 962}},      // far off, below
      {INT32_MIN, INT32_MAX, 250, {-218, 962}},
      {INT32_MAX, INT32_MIN, 250, {1248, 0}},
      {5000, 100, 20, {1260, 100}},           // narrower than the grip: wholly inside
  };
  for (const Case& c : cases) {
    const Point p = KeepReachable(c.x, c.y, c.cx, work, 32);
    EXPECT_EQ(p.x, c.at.x) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.at.y) << c.x << "," << c.y;
  }
  // A work area that does not start at the origin (a second monitor on the left).
  const Point p = KeepReachable(100, 100, 300, Rect{-1920, 40, 0, 1080}, 32);
  EXPECT_EQ(p.x, -32);
  EXPECT_EQ(p.y, 100);
}

}  // namespace
}  // namespace panelry
