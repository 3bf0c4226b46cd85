#include "editor/core/strip_images.h"

#include "menulook/image_scale.h"

// A width of 40 gives 2 images; the last 8 pixels are dropped.
int StripImageCount(int bitmapWidth) { return bitmapWidth > 0 ? bitmapWidth / kStripImageSize : 0; }

int StripButtonCount(int imageCount) {
  if (imageCount < 0) return 0;
  return imageCount < kMaxStripButtons ? imageCount : kMaxStripButtons;
}

std::string StripLeftOutText(int imageCount) {
  if (imageCount <= kMaxStripButtons) return std::string();
  // 256 images leave out 1, which takes the singular wording.
  const int leftOut = imageCount - kMaxStripButtons;
  return "The bitmap strip holds " + std::to_string(imageCount) + " images; only the first " +
         std::to_string(kMaxStripButtons) + " can be given to menu items, " + std::to_string(leftOut) +
         (leftOut == 1 ? " image was" : " images were") + " left out.";
}

StripBlend StripBlendOf(int bitsPerPixel, const std::uint32_t* pixels, std::size_t count) {
  return bitsPerPixel == 32 && pixels && menulook::HasAlpha(pixels, count) ? StripBlend::kAlpha : StripBlend::kMask;
}

void PremultiplyPixels(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) pixels[i] = menulook::Premultiply(pixels[i]);
}

std::uint32_t DragCursorPixel(std::uint32_t imageArgb, std::uint32_t arrowRgb, std::uint32_t arrowMaskRgb) {
  if ((arrowRgb & 0x00FFFFFFu) == (arrowMaskRgb & 0x00FFFFFFu)) return imageArgb >> 24 ? imageArgb : 0u;
  const std::uint32_t a = imageArgb >> 24;
  auto mix = [a](std::uint32_t top, std::uint32_t under) { return (top * a + under * (255 - a) + 127) / 255; };
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8)
    out |= mix((imageArgb >> shift) & 0xFF, (arrowRgb >> shift) & 0xFF) << shift;
  return out;
}
