/*
 * Loads a bitmap with 16-pixel images side by side and measures how well one of them matches a
 * place on a screen shot. Both loaders end in Read, which converts the bitmap to 32-bit top-down
 * pixels, so its handle is deleted right after. Compare takes the wanted colour from Pixel and the
 * seen one from the shot.
 */
#include "strip_images.h"

namespace e2e {

bool Strip::LoadFile(const std::string& path) {
  auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  const bool ok = bitmap && Read(bitmap);
  if (bitmap) DeleteObject(bitmap);
  return ok;
}

bool Strip::LoadResource(const std::string& module, int id) {
  // Loaded as a data file, the module only gives access to its resources; its code does not run.
  HMODULE data = LoadLibraryExA(module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!data) return false;
  auto bitmap = static_cast<HBITMAP>(LoadImageA(data, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  const bool ok = bitmap && Read(bitmap);
  if (bitmap) DeleteObject(bitmap);
  FreeLibrary(data);
  return ok;
}

bool Strip::Read(HBITMAP bitmap) {
  BITMAP info{};
  if (!GetObjectA(bitmap, sizeof info, &info)) return false;
  width_ = info.bmWidth;
  height_ = info.bmHeight;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width_;
  bi.bmiHeader.biHeight = -height_;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, height_, pixels_.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return rows == height_;
}

COLORREF Strip::Pixel(int n, int x, int y) const {
  // Image 17 starts at column 256, so a strip must be 272 pixels wide to hold it whole.
  const int sx = (n - 1) * 16 + x;
  if (n < 1 || sx >= width_ || y >= height_) return CLR_INVALID;
  const std::uint32_t v = pixels_[static_cast<size_t>(y) * width_ + sx];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

Strip::Match Strip::Compare(int n, const ScreenShot& shot, POINT at, COLORREF mask) const {
  Match m;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const COLORREF want = Pixel(n, x, y);
      // Skipped pixels count neither way. An image with nothing but mask has opaque 0 and so is
      // not Good(); one with all 256 pixels opaque needs 244 matches.
      if (want == CLR_INVALID || want == mask) continue;
      ++m.opaque;
      if (Near(shot.At(at.x + x, at.y + y), want, 8)) ++m.matching;
    }
  }
  return m;
}

}  // namespace e2e
