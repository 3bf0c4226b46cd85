// Top-down BMP files as the strip and pattern loader hands them to the
// platform: header, colour table and rows must all lie inside the file,
// whatever the header announces.
#include "scheme/bmp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Le32(std::uint32_t v) {
  std::string b;
  for (int k = 0; k < 4; ++k) b += static_cast<char>((v >> (8 * k)) & 255);
  return b;
}
std::string Le16(std::uint32_t v) { return Le32(v).substr(0, 2); }

// A top-down file of width x rows pixels: a 40-byte header announcing
// clrUsed colours (0: as many as the bit count allows), then the given table
// bytes, then the rows.
std::string TopDownFile(int width, int rows, int bits, std::uint32_t clrUsed, std::size_t tableBytes,
                        std::uint32_t compression = 0) {
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::uint32_t offset = static_cast<std::uint32_t>(54 + tableBytes);
  std::string b = "BM" + Le32(static_cast<std::uint32_t>(offset + stride * rows)) + Le32(0) + Le32(offset);
  b += Le32(40) + Le32(static_cast<std::uint32_t>(width)) + Le32(static_cast<std::uint32_t>(-rows)) + Le16(1) +
       Le16(static_cast<std::uint32_t>(bits)) + Le32(compression) + Le32(static_cast<std::uint32_t>(stride * rows)) +
       Le32(2835) + Le32(2835) + Le32(clrUsed) + Le32(0);
  for (std::size_t i = 0; i < tableBytes; ++i) b += static_cast<char>(0x40 + i % 64);
  for (std::size_t i = 0; i < stride * static_cast<std::size_t>(rows); ++i) b += static_cast<char>(i % 7);
  return b;
}

// The file in a heap block of exactly its size, so that the sanitizer sees
// any read past its end.
std::optional<TopDownDib> Find(const std::string& file) {
  const std::vector<char> exact(file.begin(), file.end());
  return FindTopDownDib(std::string_view(exact.data(), exact.size()));
}

TEST(TopDownDib, TheColourTableTheHeaderAnnouncesMustBeThere) {
  const struct {
    const char* what;
    std::string file;
    std::size_t infoSize;  // 0: refused
  } cases[] = {
      {"24 bits, no table", TopDownFile(5, 3, 24, 0, 0), 40},
      {"8 bits, 256 colours", TopDownFile(4, 2, 8, 0, 1024), 40 + 1024},
      {"8 bits, 2 colours used", TopDownFile(4, 2, 8, 2, 8), 48},
      {"4 bits, 16 colours", TopDownFile(9, 2, 4, 0, 64), 104},
      {"1 bit, 2 colours", TopDownFile(17, 3, 1, 0, 8), 48},
      {"32 bits, three masks", TopDownFile(3, 2, 32, 0, 12, 3), 52},
      // The damaged file: 256 colours announced, the rows right after the
      // header. A drawing call would read the table from beyond the header.
      {"8 bits, table missing", TopDownFile(4, 2, 8, 0, 0), 0},
      {"8 bits, table cut short", TopDownFile(4, 2, 8, 0, 1020), 0},
      {"8 bits, 16 used, 8 there", TopDownFile(4, 2, 8, 16, 32), 0},
      {"bit fields without masks", TopDownFile(3, 2, 32, 0, 0, 3), 0},
  };
  for (const auto& c : cases) {
    const std::optional<TopDownDib> dib = Find(c.file);
    EXPECT_EQ(dib ? dib->infoSize : 0, c.infoSize) << c.what;
    if (!dib) continue;
    EXPECT_EQ(dib->infoAt, 14u) << c.what;
    EXPECT_LE(dib->infoAt + dib->infoSize, dib->pixelsAt) << c.what;
    EXPECT_EQ(dib->pixelsAt, 54 + (c.infoSize - 40)) << c.what;
    EXPECT_GT(dib->rows, 0) << c.what;
  }
}

TEST(TopDownDib, EveryShorterFileIsRefusedOrKeptWithinItself) {
  const std::string whole = TopDownFile(4, 3, 8, 4, 16);
  ASSERT_TRUE(Find(whole));
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(Find(whole.substr(0, size))) << size;  // the last row is always cut
  }
  // Bottom-up files and ones that are not bitmaps are the platform's own.
  std::string bottomUp = whole;
  bottomUp[25] = 0;
  bottomUp[22] = 3;
  EXPECT_FALSE(Find(bottomUp));
  EXPECT_FALSE(Find(std::string(60, 'B')));
}

}  // namespace
