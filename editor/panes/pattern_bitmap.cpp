/*
 * Ties DeleteObject to the loaded bitmap; a failed load returns before any handle is wrapped.
 */
#include "editor/panes/pattern_bitmap.h"

#include <windows.h>

#include "editor/panes/bitmap_file.h"

LoadedBitmap LoadPatternBitmap(const std::string& path) {
  HBITMAP bitmap = LoadBitmapFile(path);
  if (!bitmap) return {};
  return LoadedBitmap(bitmap, [](void* handle) { DeleteObject(static_cast<HBITMAP>(handle)); });
}
