#include "editor/panes/strip_image_list.h"

#include <algorithm>
#include <cstdint>

#include "base/win32/gdi_handles.h"
#include "editor/panes/bitmap_file.h"
#include "editor/core/strip_images.h"

namespace {

// The images of a 32-bit strip on a 32-bit section of exactly 16 rows, its
// alpha kept and rows past a short strip's own fully transparent; null when
// the strip's alpha bytes are all 0 (it is shown through the mask colour).
gdi::Bitmap CutAlphaStrip(HDC screen, HBITMAP file, int width, int rows, int kept) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -kStripImageSize;  // top row first, as the alpha is looked at
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::Bitmap cut(CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!cut || !bits) return gdi::Bitmap();
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const std::size_t stripPixels = static_cast<std::size_t>(kept) * kStripImageSize * kStripImageSize;
  std::fill(pixels, pixels + stripPixels, 0u);
  {
    // Between two 32-bit sections the copy keeps the fourth byte.
    const gdi::MemoryDC from(screen);
    const gdi::MemoryDC to(screen);
    const gdi::SelectedObject fromBitmap(from.get(), file);
    const gdi::SelectedObject toBitmap(to.get(), cut.get());
    BitBlt(to.get(), 0, 0, width, rows, from.get(), 0, 0, SRCCOPY);
  }
  GdiFlush();
  if (StripBlendOf(32, pixels, static_cast<std::size_t>(width) * rows) != StripBlend::kAlpha) return gdi::Bitmap();
  return cut;
}

}  // namespace

LoadedStrip LoadStripImageList(const std::string& path, COLORREF mask) {
  LoadedStrip strip;
  const gdi::Bitmap file(LoadBitmapFile(path));
  BITMAP info{};
  if (!file || !GetObjectA(file.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0) {
    strip.error = StripError::kLoad;
    return strip;
  }
  strip.width = info.bmWidth;
  strip.height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  strip.stripImages = StripImageCount(info.bmWidth);
  const int kept = StripButtonCount(strip.stripImages);

  if (kept == 0) {
    strip.list.Reset(ImageList_Create(kStripImageSize, kStripImageSize, ILC_MASK | ILC_COLOR24, 0, 1));
    if (!strip.list) strip.error = StripError::kCreateList;
    return strip;
  }

  const gdi::WindowDC screen;
  const int width = kept * kStripImageSize;
  const int rows = std::min<LONG>(kStripImageSize, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight);
  // Only a 32-bit file loads as a 32-bit section (a bitmap of the screen's
  // format may be 32-bit too, with nothing in the fourth byte).
  DIBSECTION section{};
  if (GetObjectA(file.get(), sizeof section, &section) == sizeof section && section.dsBmih.biBitCount == 32) {
    gdi::Bitmap alpha = CutAlphaStrip(screen.get(), file.get(), width, rows, kept);
    if (alpha) {
      strip.blend = StripBlend::kAlpha;
      strip.list.Reset(ImageList_Create(kStripImageSize, kStripImageSize, ILC_MASK | ILC_COLOR32, 0, kept));
      if (!strip.list || ImageList_Add(strip.list.get(), alpha.get(), nullptr) < 0) {
        strip.list.Reset();
        strip.error = StripError::kCreateList;
        return strip;
      }
      strip.imageCount = ImageList_GetImageCount(strip.list.get());
      return strip;
    }
  }

  // The images are copied onto a strip of exactly 16 rows in the mask colour,
  // so that a short strip's missing rows come out transparent and only the
  // images an item can use are kept.
  // 24 bits: the mask colour alone decides what is transparent.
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
  strip.list.Reset(ImageList_Create(kStripImageSize, kStripImageSize, ILC_MASK | ILC_COLOR24, 0, kept));
  if (!strip.list) {
    strip.error = StripError::kCreateList;
    return strip;
  }
  ImageList_AddMasked(strip.list.get(), cut.get(), mask);
  strip.imageCount = ImageList_GetImageCount(strip.list.get());
  return strip;
}

std::optional<SIZE> StripFileSize(const std::string& path) {
  const gdi::Bitmap file(LoadBitmapFile(path));
  BITMAP info{};
  if (!file || !GetObjectA(file.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0)
    return std::nullopt;
  return SIZE{info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

std::optional<int> StripFileHeight(const std::string& path) {
  const std::optional<SIZE> size = StripFileSize(path);
  if (!size) return std::nullopt;
  return static_cast<int>(size->cy);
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
