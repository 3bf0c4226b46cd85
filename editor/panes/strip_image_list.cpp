#include "editor/panes/strip_image_list.h"

#include <algorithm>

#include "base/win32/gdi_handles.h"
#include "editor/panes/bitmap_file.h"
#include "editor/core/strip_images.h"

LoadedStrip LoadStripImageList(const std::string& path, COLORREF mask) {
  LoadedStrip strip;
  const gdi::Bitmap file(LoadBitmapFile(path));
  BITMAP info{};
  if (!file || !GetObjectA(file.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0) {
    strip.error = StripError::kLoad;
    return strip;
  }
  strip.stripImages = StripImageCount(info.bmWidth);
  const int kept = StripButtonCount(strip.stripImages);

  strip.list.Reset(ImageList_Create(kStripImageSize, kStripImageSize, ILC_MASK | ILC_COLOR24, 0,
                                    std::max<LONG>(1, std::min<LONG>(kept, info.bmWidth / kStripImageSize))));
  if (!strip.list) {
    strip.error = StripError::kCreateList;
    return strip;
  }
  if (kept == 0) return strip;

  // The images are copied onto a strip of exactly 16 rows in the mask colour,
  // so that a short strip's missing rows come out transparent and only the
  // images an item can use are kept.
  const gdi::WindowDC screen;
  const int width = kept * kStripImageSize;
  const int rows = std::min<LONG>(kStripImageSize, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight);
  // 24 bits: an alpha channel in the file would otherwise make the image
  // list blend by alpha and ignore the mask colour.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = kStripImageSize;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  gdi::Bitmap cut(CreateDIBSection(screen.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!cut) {
    strip.list.Reset();
    strip.error = StripError::kCreateList;
    return strip;
  }
  {
    const gdi::MemoryDC from(screen.get());
    const gdi::MemoryDC to(screen.get());
    const gdi::SelectedObject fromBitmap(from.get(), file.get());
    const gdi::SelectedObject toBitmap(to.get(), cut.get());
    const gdi::Brush background(CreateSolidBrush(mask));
    const RECT all{0, 0, width, kStripImageSize};
    FillRect(to.get(), &all, background.get());
    BitBlt(to.get(), 0, 0, width, rows, from.get(), 0, 0, SRCCOPY);
  }
  ImageList_AddMasked(strip.list.get(), cut.get(), mask);
  strip.imageCount = ImageList_GetImageCount(strip.list.get());
  return strip;
}

std::optional<int> StripFileHeight(const std::string& path) {
  const gdi::Bitmap file(LoadBitmapFile(path));
  BITMAP info{};
  if (!file || !GetObjectA(file.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0)
    return std::nullopt;
  return info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
}

std::vector<TBBUTTON> MakeStripButtons(int imageCount) {
  std::vector<TBBUTTON> buttons(static_cast<std::size_t>(std::max(0, StripButtonCount(imageCount))));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TBBUTTON& b = buttons[i];
    b.iBitmap = MAKELONG(static_cast<WORD>(i), 1);
    b.idCommand = kNoImageCommand + 1 + static_cast<int>(i);
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = TBSTYLE_CHECKGROUP;
  }
  return buttons;
}
