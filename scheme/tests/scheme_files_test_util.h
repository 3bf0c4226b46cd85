// Small fixtures shared by the scheme-file and project-file tests.
#pragma once

#include <cstdint>
#include <string>

namespace testing_files {

// A real BMP file: 24 bits, width x height pixels of one colour.
inline std::string TinyBmp(int width = 2, int height = 2, std::uint32_t bgr = 0x336699) {
  const int stride = ((width * 24 + 31) / 32) * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
  std::string b;
  auto u16 = [&b](std::uint32_t v) { b += static_cast<char>(v & 255); b += static_cast<char>((v >> 8) & 255); };
  auto u32 = [&u16](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  b += "BM";
  u32(54 + pixels); u16(0); u16(0); u32(54);
  u32(40); u32(static_cast<std::uint32_t>(width)); u32(static_cast<std::uint32_t>(height)); u16(1); u16(24);
  u32(0); u32(pixels); u32(2835); u32(2835); u32(0); u32(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b += static_cast<char>(bgr & 255); b += static_cast<char>((bgr >> 8) & 255); b += static_cast<char>((bgr >> 16) & 255);
    }
    for (int pad = width * 3; pad < stride; ++pad) b += '\0';
  }
  return b;
}

// A path as it stands between the quotes of a BITMAP line: backslashes doubled.
inline std::string InScript(const std::string& path) {
  std::string out;
  for (char c : path) {
    out += c;
    if (c == '\\') out += c;
  }
  return out;
}

}  // namespace testing_files
