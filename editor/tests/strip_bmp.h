// Bitmap strip files for the tests, drawn pixel by pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace testing_files {

// A BMP file of width x height pixels; colour(x, y) gives 0xRRGGBB with y = 0
// the top row. bits is 24 or 32 (then with alpha 0x80 in every pixel). A
// top-down file stores its top row first and gives its height as negative.
inline std::string StripBmp(int width, int height, const std::function<std::uint32_t(int, int)>& colour,
                            int bits = 24, bool topDown = false) {
  const int stride = ((width * bits + 31) / 32) * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(height);
  std::string b;
  auto u16 = [&b](std::uint32_t v) { b += static_cast<char>(v & 255); b += static_cast<char>((v >> 8) & 255); };
  auto u32 = [&u16](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  b += "BM";
  u32(54 + pixels); u16(0); u16(0); u32(54);
  u32(40); u32(static_cast<std::uint32_t>(width)); u32(static_cast<std::uint32_t>(topDown ? -height : height)); u16(1);
  u16(static_cast<std::uint32_t>(bits));
  u32(0); u32(pixels); u32(2835); u32(2835); u32(0); u32(0);
  b.reserve(b.size() + pixels);
  for (int i = 0; i < height; ++i) {
    const int row = topDown ? i : height - 1 - i;
    const std::size_t start = b.size();
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, row);
      b += static_cast<char>(c & 255);
      b += static_cast<char>((c >> 8) & 255);
      b += static_cast<char>((c >> 16) & 255);
      if (bits == 32) b += static_cast<char>(0x80);
    }
    while (b.size() - start < static_cast<std::size_t>(stride)) b += '\0';
  }
  return b;
}

}  // namespace testing_files
