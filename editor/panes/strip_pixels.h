// Strip images read out of an image list once, to be copied transparently
// many times. Drawing an image list image costs the platform a hundred times
// what two bitmap copies cost, and a preview rebuild draws up to four, so the
// rebuild reads the images it needs and paints them with a mask and an image
// copy (StretchDIBits), the way the run-time library paints its strip. A list
// made from a strip with alpha is read premultiplied and blended (AlphaBlend).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

class StripPixels {
 public:
  StripPixels() = default;
  // Reads the images that the four bytes of `images` name (image n is list
  // image n - 1); names past the list's end are left out.
  StripPixels(HIMAGELIST strip, std::uint32_t images);

  // Copies image n to (x, y), its transparent pixels leaving the destination
  // as it was. False when n was not read (the caller may draw it otherwise).
  bool Draw(HDC hdc, unsigned n, int x, int y) const;

  // Image n's pixels, top-down 0xAARRGGBB in straight alpha, when the list
  // blends by alpha and n was read; null otherwise.
  const std::vector<std::uint32_t>* AlphaImage(unsigned n, int* width, int* height) const;

 private:
  struct Image {
    unsigned number = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // top-down 0x00RRGGBB, 0 where transparent; 0xAARRGGBB with alpha
    std::vector<std::uint8_t> mask;     // 1 bpp rows of 4 bytes, 1 where transparent
  };
  static bool Blend(HDC hdc, const Image& image, int x, int y);
  std::vector<Image> images_;
  bool alpha_ = false;
};
