// Saves a part of the screen as a 24-bit BMP file: the pictures that the
// editor's probe and the help file's picture taker leave behind.
#pragma once

#include <windows.h>

#include <cstdio>

#include "base/win32/gdi_handles.h"

namespace win32 {

// The screen's pixels inside `area` (screen coordinates). False when the area
// is empty or the file cannot be written whole.
inline bool SaveScreenArea(const char* path, const RECT& area) noexcept {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  gdi::WindowDC screen;
  gdi::MemoryDC memory(screen.get());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file stores its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  gdi::Bitmap picture(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!picture || !bits) return false;
  {
    gdi::SelectedObject selected(memory.get(), picture.get());
    BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
  }
  GdiFlush();
  const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
  const DWORD imageSize = stride * static_cast<DWORD>(height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + imageSize;
  FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  bool ok = std::fwrite(&file, sizeof file, 1, out) == 1 &&
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
            std::fwrite(bits, 1, imageSize, out) == imageSize;
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

// The whole primary screen.
inline bool SaveScreen(const char* path) noexcept {
  return SaveScreenArea(path, RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

}  // namespace win32
