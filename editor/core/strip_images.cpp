/*
 * Turns a strip's pixel width into image and button counts, and words the note about the
 * difference.
 */
#include "editor/core/strip_images.h"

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
