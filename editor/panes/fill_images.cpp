/*
 * Fills the list from the picture strip first, then overwrites two of its images with pattern
 * thumbnails; a missing pattern leaves the strip's picture in place.
 */
#include "editor/panes/fill_images.h"

#include "base/win32/gdi_handles.h"

namespace {

// The pattern scaled to a thumbnail, fully opaque (an all-black mask).
void PutThumbnail(HIMAGELIST list, int index, HBITMAP pattern) {
  if (!pattern) return;
  // A scaled copy, so the caller's pattern stays unchanged.
  gdi::Bitmap thumbnail(
      static_cast<HBITMAP>(CopyImage(pattern, IMAGE_BITMAP, kFillImageSize, kFillImageSize, 0)));
  if (!thumbnail) return;
  const WORD zeros[kFillImageSize * 2] = {};  // 32 rows of 32 bits, word aligned
  gdi::Bitmap opaque(CreateBitmap(kFillImageSize, kFillImageSize, 1, 1, zeros));
  ImageList_Replace(list, index, thumbnail.get(), opaque.get());
}

}  // namespace

HIMAGELIST MakeFillImages(HBITMAP pictures, HBITMAP patternN, HBITMAP patternS) {
  HIMAGELIST list = ImageList_Create(kFillImageSize, kFillImageSize, ILC_MASK | ILC_COLOR24, kFillImageCount, 0);
  if (!list) return nullptr;
  if (pictures) ImageList_AddMasked(list, pictures, RGB(255, 0, 255));
  // ImageList_Replace needs an existing image, so the pictures must be added before this.
  PutThumbnail(list, kPatternNormalImage, patternN);
  PutThumbnail(list, kPatternSelectedImage, patternS);
  return list;
}
