#include "editor/panes/bitmap_file.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/file_read.h"
#include "base/little_endian.h"
#include "base/win32/gdi_handles.h"

namespace {

// Files larger than this are not read a second time for their pixels.
constexpr std::uint64_t kMaxTopDownBytes = 256ull * 1024 * 1024;

// A top-down file (negative height, top row first) comes out black from the
// platform's loader under Wine, so its pixels are drawn from the file's own
// bits onto the loaded bitmap. Leaves any other file's bitmap as it is.
void RedrawTopDownRows(HBITMAP bitmap, const std::string& path) {
  std::string file;
  if (ReadWholeFile(path, kMaxTopDownBytes, &file) != FileReadStatus::kOk || file.size() < 54) return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::uint32_t offset = ReadLe32(bytes + 10);
  const std::uint32_t headerSize = ReadLe32(bytes + 14);
  const std::int32_t width = static_cast<std::int32_t>(ReadLe32(bytes + 18));
  const std::int32_t height = static_cast<std::int32_t>(ReadLe32(bytes + 22));
  const std::uint16_t bits = ReadLe16(bytes + 28);
  const std::uint32_t compression = ReadLe32(bytes + 30);
  if (file[0] != 'B' || file[1] != 'M' || height >= 0 || height < -32768 || width <= 0 || width > 32768 * 16 ||
      headerSize < 40 || offset < 14 + headerSize || offset > file.size() ||
      (compression != BI_RGB && compression != BI_BITFIELDS))
    return;
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  if (offset + stride * static_cast<std::uint64_t>(-height) > file.size()) return;
  // The header and colour table, aligned as BITMAPINFO wants them.
  std::vector<std::uint32_t> info((offset - 14 + 3) / 4);
  std::memcpy(info.data(), bytes + 14, offset - 14);
  const gdi::WindowDC screen;
  const gdi::MemoryDC dc(screen.get());
  const gdi::SelectedObject selected(dc.get(), bitmap);
  StretchDIBits(dc.get(), 0, 0, width, -height, 0, 0, width, -height, bytes + offset,
                reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

HBITMAP LoadBitmapFile(const std::string& path) {
  const auto bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  if (bitmap) RedrawTopDownRows(bitmap, path);
  return bitmap;
}
