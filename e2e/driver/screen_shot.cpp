/*
 * Copies the primary screen into memory, to be read by pixel or written out as a bitmap file. Take
 * draws into a 32-bit DIB section and copies its pixels into the object, so a shot holds no GDI
 * handles and later changes on the screen do not touch it. At and Save both read that copy. Near
 * and ColorText compare and print the colours At returns.
 */
#include "screen_shot.h"

#include <cstdio>
#include <cstdlib>

namespace e2e {

ScreenShot ScreenShot::Take() {
  ScreenShot shot;
  shot.width_ = GetSystemMetrics(SM_CXSCREEN);
  shot.height_ = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shot.width_;
  // The negative height makes the rows run top-down, so screen point (x, y) is pixel y * width +
  // x.
  info.bmiHeader.biHeight = -shot.height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, shot.width_, shot.height_, screen, 0, 0, SRCCOPY);
  // GDI may still hold the BitBlt in its batch; the bits may be read directly only after a flush.
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  shot.pixels_.assign(p, p + static_cast<size_t>(shot.width_) * shot.height_);
  // A bitmap cannot be deleted while it is selected into a device context. The pixels were copied
  // above because the bits go with it.
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

COLORREF ScreenShot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const std::uint32_t v = pixels_[static_cast<size_t>(y) * width_ + x];
  // Red and blue change places: 0x00FF8000 is stored for RGB(255,128,0), which as a COLORREF is
  // 0x000080FF.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool ScreenShot::Save(const std::string& path) const { return Save(path, RECT{0, 0, width_, height_}); }

bool ScreenShot::Save(const std::string& path, const RECT& area) const {
  // The area is clipped to the screen; when nothing is left, the result is false and no file is
  // created.
  const int left = area.left < 0 ? 0 : area.left, top = area.top < 0 ? 0 : area.top;
  const int right = area.right > width_ ? width_ : area.right, bottom = area.bottom > height_ ? height_ : area.bottom;
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) return false;
  // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> rows(static_cast<size_t>(stride) * h, 0);
  for (int y = 0; y < h; ++y) {
    unsigned char* row = &rows[static_cast<size_t>(h - 1 - y) * stride];  // bottom-up
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = pixels_[static_cast<size_t>(top + y) * width_ + left + x];
      row[3 * x] = v & 0xFF;
      row[3 * x + 1] = (v >> 8) & 0xFF;
      row[3 * x + 2] = (v >> 16) & 0xFF;
    }
  }
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = w;
  header.biHeight = h;
  header.biPlanes = 1;
  header.biBitCount = 24;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&header, sizeof header, 1, out) == 1 &&
            std::fwrite(rows.data(), 1, rows.size(), out) == rows.size();
  // The close comes first in the expression, so the file is closed after a failed write too, and a
  // failed final flush counts as failure.
  return std::fclose(out) == 0 && ok;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string ColorText(COLORREF c) {
  char text[32];
  std::snprintf(text, sizeof text, "RGB(%u,%u,%u)", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

}  // namespace e2e
