#include "editor/core/strip_images.h"

#include "menulook/image_scale.h"

int StripImageCount(int bitmapWidth) { return bitmapWidth > 0 ? bitmapWidth / kStripImageSize : 0; }

int StripButtonCount(int imageCount) {
  if (imageCount < 0) return 0;
  return imageCount < kMaxStripButtons ? imageCount : kMaxStripButtons;
}

std::string StripLeftOutText(int imageCount) {
  if (imageCount <= kMaxStripButtons) return std::string();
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
