#include "editor/frame/resources.h"

#include "editor/frame/frame_state.h"
#include "scheme/color_value.h"

void LoadStringText(int id, char* buffer, int size) {
  if (size <= 0) return;
  buffer[0] = '\0';
  LoadStringA(Frame().hInstance, static_cast<UINT>(id), buffer, size);
}

HBITMAP LoadProgramBitmap(int id) {
  return static_cast<HBITMAP>(LoadImageA(Frame().hInstance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
}

std::uint32_t SystemColorOnScreen(std::uint32_t index) {
  // GetSysColor takes an int; an index far beyond the table is simply black.
  return index < 256 ? GetSysColor(static_cast<int>(index)) : 0;
}

COLORREF ResolveOnScreen(std::uint32_t colorValue) { return ResolveColor(colorValue, SystemColorOnScreen); }
