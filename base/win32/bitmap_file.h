// Writes a bitmap out as a .bmp file, for pictures that tests and tools save
// to be looked at.
#pragma once

#include <windows.h>

#include <cstdio>
#include <vector>

#include "base/win32/gdi_handles.h"

namespace gdi {

// Writes `bitmap` as a 24-bit bottom-up .bmp file. The bitmap must not be
// selected into a DC. Gives false when the pixels or the file could not be had.
inline bool WriteBitmapFile(HBITMAP bitmap, const char* path) noexcept {
  BITMAP info{};
  if (!GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = info.bmWidth;
  bi.bmiHeader.biHeight = info.bmHeight;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  const std::size_t stride = (static_cast<std::size_t>(info.bmWidth) * 3 + 3) & ~static_cast<std::size_t>(3);
  std::vector<unsigned char> bits(stride * static_cast<std::size_t>(info.bmHeight));
  {
    const WindowDC screen;
    if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(info.bmHeight), bits.data(), &bi, DIB_RGB_COLORS) !=
        info.bmHeight)
      return false;
  }
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;  // "BM"
  fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(bits.size());
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool written = std::fwrite(&fh, sizeof fh, 1, f) == 1 &&
                       std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
                       std::fwrite(bits.data(), 1, bits.size(), f) == bits.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace gdi
