#include "editor/core/strip_images.h"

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

std::string StripHeightQuestion(int height) {
  if (height == kStripImageSize) return std::string();
  const std::string size = "The bitmap is " + std::to_string(height) + " pixels high. ";
  const std::string use = "\r\nUse this bitmap?";
  if (height > kStripImageSize)
    return size + "Brisvel takes its images from the top 16 rows; the rows below are not used." + use;
  return size + "Brisvel makes its images 16 pixels high; the rows below the bitmap are transparent." + use;
}
