// Bitmap strip files for the tests, drawn pixel by pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace testing_files {

// A BMP file of width x height pixels; colour(x, y) gives 0xRRGGBB with y = 0
// the top row. bits is 24 or 32; at 32 the colour's top byte is the fourth
// byte (its alpha: 0xAARRGGBB; 0 for a plain strip). bitFields (32 bits
// only) writes a BITMAPV5HEADER with BI_BITFIELDS and an alpha mask, as
// image editors save 32-bit files with alpha. A top-down file stores its top
// row first and gives its height as negative.
inline std::string StripBmp(int width, int height, const std::function<std::uint32_t(int, int)>& colour,
                            int bits = 24, bool topDown = false, bool bitFields = false) {
  const int stride = ((width * bits + 31) / 32) * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(height);
  const std::uint32_t headerSize = bitFields ? 124 : 40;
  std::string b;
  auto u16 = [&b](std::uint32_t v) { b += static_cast<char>(v & 255); b += static_cast<char>((v >> 8) & 255); };
  auto u32 = [&u16](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  b += "BM";
  u32(14 + headerSize + pixels); u16(0); u16(0); u32(14 + headerSize);
  u32(headerSize); u32(static_cast<std::uint32_t>(width)); u32(static_cast<std::uint32_t>(topDown ? -height : height)); u16(1);
  u16(static_cast<std::uint32_t>(bits));
  u32(bitFields ? 3 : 0); u32(pixels); u32(2835); u32(2835); u32(0); u32(0);
  if (bitFields) {
    u32(0x00FF0000u); u32(0x0000FF00u); u32(0x000000FFu); u32(0xFF000000u);  // red, green, blue, alpha
    u32(0x73524742u);  // LCS_sRGB
    while (b.size() < 14 + headerSize) b += '\0';  // end points, gammas, intent, profile
  }
  b.reserve(b.size() + pixels);
  for (int i = 0; i < height; ++i) {
    const int row = topDown ? i : height - 1 - i;
    const std::size_t start = b.size();
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, row);
      b += static_cast<char>(c & 255);
      b += static_cast<char>((c >> 8) & 255);
      b += static_cast<char>((c >> 16) & 255);
      if (bits == 32) b += static_cast<char>((c >> 24) & 255);
    }
    while (b.size() - start < static_cast<std::size_t>(stride)) b += '\0';
  }
  return b;
}

}  // namespace testing_files
