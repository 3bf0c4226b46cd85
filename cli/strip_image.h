// Images for a menu strip: PNG and ICO files read into straight-alpha pixels,
// and the strip written as a 32-bit BMP with alpha, one column per image.
// PNG decoding is the platform's (libpng natively, WIC on Windows); the icon
// container, its bitmap entries and the BMP writer are portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace strip {

// Pixels 0xAARRGGBB, straight (not premultiplied) alpha, rows top down.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Larger images are refused before anything is allocated for them.
constexpr int kMaxSide = 1024;

// Decodes a PNG file's bytes (any colour type: palette, gray, RGB, with or
// without alpha or a transparent colour). False with a short reason.
bool DecodePng(const std::vector<std::uint8_t>& bytes, Image* image, std::string* error);

// The `side` x `side` image of an icon file's bytes: a bitmap entry (1, 4,
// 8, 24 or 32 bits, its AND mask applied unless it has alpha) or a PNG
// entry. False with a reason that lists the sizes the icon has.
bool DecodeIco(const std::vector<std::uint8_t>& bytes, int side, Image* image, std::string* error);

// A PNG or ICO file (told by its first bytes) as one image of `side` x `side`.
bool LoadImageFile(const std::string& path, int side, Image* image, std::string* error);

// The strip: the images side by side in the order given, all `side` square,
// as the bytes of a bottom-up 32-bit BMP whose fourth byte is alpha.
std::vector<std::uint8_t> StripBmp(const std::vector<Image>& images, int side);

}  // namespace strip
