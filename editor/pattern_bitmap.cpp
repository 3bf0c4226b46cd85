/*
 * Loads a bitmap file and pairs its handle with the DeleteObject call that frees it.
 */
#include "editor/pattern_bitmap.h"

#include <windows.h>

LoadedBitmap LoadPatternBitmap(const std::string& path) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  // On a failed load no deleter is attached.
  if (!bitmap) return {};
  return LoadedBitmap(bitmap, [](void* handle) { DeleteObject(static_cast<HBITMAP>(handle)); });
}
