#include "editor/panes/bitmap_file.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/file_read.h"
#include "base/little_endian.h"
#include "base/win32/gdi_handles.h"
#include "scheme/bmp_file.h"

namespace {

// Files larger than this are not read a second time for their header and pixels.
constexpr std::uint64_t kMaxTopDownBytes = 256ull * 1024 * 1024;

// The bit count of a file with a BITMAPINFOHEADER or a later header; 0 for
// any other (the old OS/2 header has no 32-bit form with alpha).
int HeaderBitCount(const std::string& file) {
  if (file.size() < 30 || file[0] != 'B' || file[1] != 'M' || ReadLe32(&file[14]) < 40) return 0;
  return ReadLe16(&file[28]);
}

// A top-down file (negative height, top row first) comes out black from the
// platform's loader under Wine, so its pixels are drawn from the file's own
// bits onto the loaded bitmap. Leaves any other file's bitmap as it is.
void RedrawTopDownRows(HBITMAP bitmap, const std::string& file) {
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
  std::string file;
  const bool read = ReadWholeFile(path, kMaxTopDownBytes, &file) == FileReadStatus::kOk;
  // A 32-bit file may carry alpha, which only a section of its own format
  // keeps: a bitmap of the screen's format may drop the fourth byte.
  UINT flags = LR_LOADFROMFILE | LR_DEFAULTSIZE;
  if (read && HeaderBitCount(file) == 32) flags |= LR_CREATEDIBSECTION;
  const auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, flags));
  if (bitmap && read) RedrawTopDownRows(bitmap, file);
  return bitmap;
}
