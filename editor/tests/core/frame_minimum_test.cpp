// The frame's smallest client area: every band at its size, every caption
// whole along its band, some central area left.
#include <gtest/gtest.h>

#include "editor/core/frame_minimum.h"

using namespace frame_minimum;

TEST(FrameMinimum, BandsInCreationOrder) {
  const Size centre{40, 30};
  struct Case {
    const char* what;
    std::vector<Band> bands;
    Size least;
  } cases[] = {
      {"no bands: the centre alone", {}, {40, 30}},
      {"a top toolbar wider than the centre", {{kTop, 26, 300}}, {300, 56}},
      {"left and right bands add up across", {{kLeft, 150, 20}, {kRight, 120, 20}}, {310, 30}},
      // The bottom band comes after the left one: it is only as long as what
      // the left band left, so its caption needs the left band's width more.
      {"a bottom band after a left band", {{kLeft, 150, 20}, {kBottom, 100, 90}}, {240, 130}},
      {"a bottom band before a left band", {{kBottom, 100, 90}, {kLeft, 150, 20}}, {190, 130}},
      // A left band cut after two bottom bands needs their heights plus its caption.
      {"a left caption below two bottom bands", {{kBottom, 100, 10}, {kBottom, 80, 10}, {kLeft, 150, 200}},
       {190, 380}},
      {"floating and hidden panes take nothing", {{0, 500, 500}, {kTop, 20, 10}}, {40, 50}},
      {"negative sizes count as none", {{kLeft, -5, -5}}, {40, 30}},
  };
  for (const Case& c : cases) {
    const Size got = MinimumClientSize(c.bands, centre);
    EXPECT_EQ(got.cx, c.least.cx) << c.what;
    EXPECT_EQ(got.cy, c.least.cy) << c.what;
  }
}
