// The portable check that a pattern bitmap file can be loaded: what tools and
// tests use where the editor asks the platform to load the picture.
#include <cstdint>
#include <memory>
#include <string>

#include "scheme/bmp_file.h"

#include "base/file_read.h"
#include "base/little_endian.h"
#include "scheme/scheme_file.h"

namespace {

// Pattern bitmaps are small tiles; anything larger is not a pattern.
constexpr std::uint64_t kMaxBmpBytes = 64ull * 1024 * 1024;

bool IsReadableBmp(const std::string& b, BmpSize* size = nullptr) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const std::uint64_t pixelsAt = ReadLe32(&b[10]);
  const std::uint32_t infoSize = ReadLe32(&b[14]);
  std::int64_t width, height;
  std::uint16_t bits;
  std::uint32_t compression = 0;
  if (infoSize == 12) {  // the old OS/2 header
    width = ReadLe16(&b[18]);
    height = ReadLe16(&b[20]);
    bits = ReadLe16(&b[24]);
  } else if (infoSize >= 40 && infoSize <= 124 && b.size() >= 14 + static_cast<std::size_t>(infoSize)) {
    width = static_cast<std::int32_t>(ReadLe32(&b[18]));
    height = static_cast<std::int32_t>(ReadLe32(&b[22]));
    bits = ReadLe16(&b[28]);
    compression = ReadLe32(&b[30]);
  } else {
    return false;
  }
  if (height < 0) height = -height;
  // The plane count is not looked at: the platform does not insist on it.
  if (width <= 0 || height <= 0) return false;
  if (size) *size = BmpSize{width, height};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (pixelsAt < 14 + static_cast<std::uint64_t>(infoSize) || pixelsAt > b.size()) return false;
  // Uncompressed rows are padded to four bytes; all of them must be there.
  // Compressed data (RLE, bit fields) is only checked to be present.
  if (compression == 0) {
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    return stride * static_cast<std::uint64_t>(height) <= b.size() - pixelsAt;
  }
  return compression <= 3 && pixelsAt < b.size();
}

}  // namespace

LoadedBitmap LoadBmpFile(const std::string& path) {
  auto bytes = std::make_shared<std::string>();
  if (ReadWholeFile(path, kMaxBmpBytes, bytes.get()) != FileReadStatus::kOk) return nullptr;
  if (!IsReadableBmp(*bytes)) return nullptr;
  return bytes;
}

std::optional<BmpSize> ReadBmpFileSize(const std::string& path) {
  std::string bytes;
  BmpSize size;
  if (ReadWholeFile(path, kMaxBmpBytes, &bytes) != FileReadStatus::kOk || !IsReadableBmp(bytes, &size))
    return std::nullopt;
  return size;
}

std::optional<TopDownDib> FindTopDownDib(std::string_view file) {
  if (file.size() < 54) return std::nullopt;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::uint32_t offset = ReadLe32(bytes + 10);
  const std::uint32_t headerSize = ReadLe32(bytes + 14);
  const std::int32_t width = static_cast<std::int32_t>(ReadLe32(bytes + 18));
  const std::int32_t height = static_cast<std::int32_t>(ReadLe32(bytes + 22));
  const std::uint16_t bits = ReadLe16(bytes + 28);
  const std::uint32_t compression = ReadLe32(bytes + 30);
  constexpr std::uint32_t kRgb = 0, kBitFields = 3;
  if (file[0] != 'B' || file[1] != 'M' || height >= 0 || height < -32768 || width <= 0 || width > 32768 * 16 ||
      headerSize < 40 || offset < 14 + headerSize || offset > file.size() ||
      (compression != kRgb && compression != kBitFields))
    return std::nullopt;
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  if (offset + stride * static_cast<std::uint64_t>(-height) > file.size()) return std::nullopt;
  // What a drawing call takes for BITMAPINFO: the header, the three colour
  // masks that follow a 40-byte header for bit fields, and the colour table
  // the header announces (up to 256 entries; a count of 0 means all that the
  // bit count allows). All of it must stand before the rows.
  std::uint64_t colors = ReadLe32(bytes + 46);
  if (colors > 256) colors = 256;
  if (colors == 0 && bits <= 8) colors = 1u << bits;
  std::uint64_t header = headerSize;
  if (compression == kBitFields && header < 40 + 12) header = 40 + 12;
  const std::uint64_t infoSize = header + 4 * colors;
  if (14 + infoSize > offset) return std::nullopt;
  TopDownDib dib;
  dib.infoSize = static_cast<std::size_t>(infoSize);
  dib.pixelsAt = offset;
  dib.width = width;
  dib.rows = -height;
  return dib;
}
