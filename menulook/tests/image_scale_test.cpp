// Images scaled to another DPI, the alpha and mask conversions and the grayed
// look: what Bvrun blends into a menu.
#include "menulook/image_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace menulook {
namespace {

std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }
std::uint32_t Red(std::uint32_t p) { return (p >> 16) & 0xFF; }

TEST(ImageScale, PremultiplyMaskAndGray) {
  EXPECT_EQ(Premultiply(0xFF123456u), 0xFF123456u);
  EXPECT_EQ(Premultiply(0x00FFFFFFu), 0u);
  EXPECT_EQ(Premultiply(0x80FF0000u), 0x80800000u);
  EXPECT_EQ(FromMasked(0x00FF00FFu, 0x00FF00FFu), 0u);
  EXPECT_EQ(FromMasked(0xAAFF00FEu, 0x00FF00FFu), 0xFFFF00FEu) << "the byte above the colour is ignored";
  EXPECT_EQ(Grayed(0xFF102030u, 0x808080u), 0xFF808080u);
  EXPECT_EQ(Grayed(0x00000000u, 0x808080u), 0u);
  EXPECT_EQ(Grayed(0x80402010u, 0x808080u), 0x80404040u);
  std::uint32_t plain[3] = {0x00FFFFFFu, 0x00123456u, 0};
  EXPECT_FALSE(HasAlpha(plain, 3));
  plain[2] = 0x01000000u;
  EXPECT_TRUE(HasAlpha(plain, 3));
}

// Two images side by side in a strip: the left one opaque red, the right one
// transparent. Scaling the left one never picks up its neighbour.
struct Strip {
  int side;
  std::vector<std::uint32_t> pixels;
  explicit Strip(int s) : side(s), pixels(static_cast<std::size_t>(2 * s * s)) {
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < 2 * s; ++x) pixels[y * 2 * s + x] = x < s ? 0xFFFF0000u : 0u;
  }
};

TEST(ImageScale, EqualSidesCopyAndOtherSidesStayInsideTheImage) {
  for (int to : {16, 24, 32, 12}) {
    Strip strip(16);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(to * to), 0xDEADBEEFu);
    ASSERT_TRUE(ScaleImage(strip.pixels.data(), 32, 16, out.data(), to, to));
    for (std::uint32_t p : out) ASSERT_EQ(p, 0xFFFF0000u) << "to " << to;
  }
  EXPECT_FALSE(ScaleImage(nullptr, 0, 0, nullptr, 0, 16));
  EXPECT_FALSE(ScaleImage(nullptr, 0, 16, nullptr, 0, kMaxImageSide + 1));
}

// A hard edge: left half opaque white, right half transparent. Enlarged 16 to
// 24 (144 DPI) and 32 (192 DPI) the edge gets blended pixels, which a
// nearest-neighbour copy never has; shrunk 32 to 24 likewise.
TEST(ImageScale, EdgesAreInterpolatedNotRepeated) {
  struct Case {
    int from, to;
  } cases[] = {{16, 24}, {16, 32}, {32, 24}, {24, 16}};
  for (const Case& c : cases) {
    std::vector<std::uint32_t> in(static_cast<std::size_t>(c.from * c.from));
    for (int y = 0; y < c.from; ++y)
      for (int x = 0; x < c.from; ++x) in[y * c.from + x] = x < c.from / 2 ? 0xFFFFFFFFu : 0u;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.to * c.to));
    ASSERT_TRUE(ScaleImage(in.data(), c.from, c.from, out.data(), c.to, c.to));
    int partial = 0;
    for (int x = 0; x < c.to; ++x) {
      const std::uint32_t p = out[(c.to / 2) * c.to + x];
      ASSERT_LE(Red(p), Alpha(p)) << "premultiplied";
      partial += Alpha(p) > 0 && Alpha(p) < 255;
    }
    EXPECT_GE(partial, 1) << c.from << " to " << c.to;
    EXPECT_LE(partial, 4) << c.from << " to " << c.to << ": the edge stays sharp";
    EXPECT_EQ(out[0], 0xFFFFFFFFu) << "far from the edge the colour is kept";
    EXPECT_EQ(out[c.to - 1], 0u);
  }
}

}  // namespace
}  // namespace menulook
