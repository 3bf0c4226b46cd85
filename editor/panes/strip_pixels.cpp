#include "editor/panes/strip_pixels.h"

#include <algorithm>

#include "base/win32/gdi_handles.h"
#include "editor/core/strip_images.h"

namespace {

constexpr int kMaxSide = 64;  // strip images are 16 x 16; anything larger is drawn by the list itself

// The header of a top-down, uncompressed bitmap of these bits per pixel.
BITMAPINFOHEADER TopDownHeader(int width, int height, WORD bitCount) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = -height;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biCompression = BI_RGB;
  return header;
}

// The whole of a bitmap as top-down 32-bit pixels; empty when it cannot be read.
std::vector<std::uint32_t> ReadBitmap(HDC hdc, HBITMAP bitmap, int* width, int* height, int* bitCount = nullptr) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return {};
  if (static_cast<long long>(info.bmWidth) * info.bmHeight > (16 << 20)) return {};
  BITMAPINFO format{};
  format.bmiHeader = TopDownHeader(info.bmWidth, info.bmHeight, 32);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
  if (GetDIBits(hdc, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format, DIB_RGB_COLORS) !=
      info.bmHeight)
    return {};
  *width = info.bmWidth;
  *height = info.bmHeight;
  if (bitCount) *bitCount = info.bmBitsPixel;
  return pixels;
}

}  // namespace

StripPixels::StripPixels(HIMAGELIST strip, std::uint32_t images) {
  if (!strip) return;
  const int count = ImageList_GetImageCount(strip);
  IMAGEINFO first{};
  std::vector<std::uint32_t> color, mask;
  int colorWidth = 0, colorHeight = 0, maskWidth = 0, maskHeight = 0;
  gdi::WindowDC screen;
  for (int state = 0; state < 4; ++state) {
    const unsigned n = (images >> (8 * state)) & 0xFFu;
    if (n == 0 || static_cast<int>(n) > count) continue;
    if (std::any_of(images_.begin(), images_.end(), [n](const Image& i) { return i.number == n; })) continue;
    IMAGEINFO info{};
    if (!ImageList_GetImageInfo(strip, static_cast<int>(n) - 1, &info)) continue;
    if (color.empty()) {
      // Every image of a list lives in the same two bitmaps: read them once.
      first = info;
      int bitCount = 0;
      color = ReadBitmap(screen.get(), info.hbmImage, &colorWidth, &colorHeight, &bitCount);
      if (color.empty()) return;
      // A list made from a strip with alpha holds 32-bit images that carry
      // it; a masked list's fourth bytes are all 0.
      alpha_ = StripBlendOf(bitCount, color.data(), color.size()) == StripBlend::kAlpha;
      if (info.hbmMask) {
        mask = ReadBitmap(screen.get(), info.hbmMask, &maskWidth, &maskHeight);
        if (mask.empty()) return;
      }
    }
    if (info.hbmImage != first.hbmImage || info.hbmMask != first.hbmMask) continue;
    const RECT& r = info.rcImage;
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || r.left < 0 || r.top < 0 || r.right > colorWidth ||
        r.bottom > colorHeight)
      continue;
    if (!mask.empty() && (r.right > maskWidth || r.bottom > maskHeight)) continue;

    Image image;
    image.number = n;
    image.width = w;
    image.height = h;
    const int maskStride = (w + 31) / 32 * 4;
    image.pixels.resize(static_cast<std::size_t>(w) * h);
    image.mask.assign(static_cast<std::size_t>(maskStride) * h, 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t at = static_cast<std::size_t>(r.top + y) * colorWidth + r.left + x;
        if (alpha_) {
          image.pixels[static_cast<std::size_t>(y) * w + x] = color[at];
          continue;
        }
        const bool clear = !mask.empty() &&
                           (mask[static_cast<std::size_t>(r.top + y) * maskWidth + r.left + x] & 0x00FFFFFFu) != 0;
        image.pixels[static_cast<std::size_t>(y) * w + x] = clear ? 0 : color[at] & 0x00FFFFFFu;
        if (clear) image.mask[static_cast<std::size_t>(y) * maskStride + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
      }
    }
    images_.push_back(std::move(image));
  }
}

const std::vector<std::uint32_t>* StripPixels::AlphaImage(unsigned n, int* width, int* height) const {
  if (!alpha_) return nullptr;
  for (const Image& image : images_) {
    if (image.number != n) continue;
    *width = image.width;
    *height = image.height;
    return &image.pixels;
  }
  return nullptr;
}

bool StripPixels::Blend(HDC hdc, const Image& image, int x, int y) {
  BITMAPINFO format{};
  format.bmiHeader = TopDownHeader(image.width, image.height, 32);
  void* bits = nullptr;
  const gdi::Bitmap section(CreateDIBSection(hdc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const gdi::MemoryDC source(hdc);
  if (!section || !bits || !source) return false;
  std::copy(image.pixels.begin(), image.pixels.end(), static_cast<std::uint32_t*>(bits));
  PremultiplyPixels(static_cast<std::uint32_t*>(bits), image.pixels.size());
  const gdi::SelectedObject selected(source.get(), section.get());
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return AlphaBlend(hdc, x, y, image.width, image.height, source.get(), 0, 0, image.width, image.height, blend) != FALSE;
}

bool StripPixels::Draw(HDC hdc, unsigned n, int x, int y) const {
  for (const Image& image : images_) {
    if (image.number != n) continue;
    if (alpha_) return Blend(hdc, image, x, y);
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[2];
    } format{};
    format.header = TopDownHeader(image.width, image.height, 1);
    format.colors[1] = RGBQUAD{255, 255, 255, 0};
    // Clear where the image shows (the mask is white where it is transparent),
    // then OR the image in, black where transparent.
    StretchDIBits(hdc, x, y, image.width, image.height, 0, 0, image.width, image.height, image.mask.data(),
                  reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS, SRCAND);
    format.header.biBitCount = 32;
    StretchDIBits(hdc, x, y, image.width, image.height, 0, 0, image.width, image.height, image.pixels.data(),
                  reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS, SRCPAINT);
    return true;
  }
  return false;
}
