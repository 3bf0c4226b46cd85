#include "editor/panes/bitmap_file.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/file_read.h"
#include "base/win32/gdi_handles.h"
#include "scheme/bmp_file.h"

namespace {

// Files larger than this are not read a second time for their pixels.
constexpr std::uint64_t kMaxTopDownBytes = 256ull * 1024 * 1024;

// A top-down file (negative height, top row first) comes out black from the
// platform's loader under Wine, so its pixels are drawn from the file's own
// bits onto the loaded bitmap. Leaves any other file's bitmap as it is.
void RedrawTopDownRows(HBITMAP bitmap, const std::string& path) {
  std::string file;
  if (ReadWholeFile(path, kMaxTopDownBytes, &file) != FileReadStatus::kOk) return;
  const std::optional<TopDownDib> dib = FindTopDownDib(file);
  if (!dib) return;
  // The header and colour table, aligned as BITMAPINFO wants them.
  std::vector<std::uint32_t> info((dib->infoSize + 3) / 4);
  std::memcpy(info.data(), file.data() + dib->infoAt, dib->infoSize);
  const gdi::WindowDC screen;
  const gdi::MemoryDC dc(screen.get());
  const gdi::SelectedObject selected(dc.get(), bitmap);
  StretchDIBits(dc.get(), 0, 0, dib->width, dib->rows, 0, 0, dib->width, dib->rows, file.data() + dib->pixelsAt,
                reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

HBITMAP LoadBitmapFile(const std::string& path) {
  const auto bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  if (bitmap) RedrawTopDownRows(bitmap, path);
  return bitmap;
}
