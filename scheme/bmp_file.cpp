// The portable check that a pattern bitmap file can be loaded: what tools and
// tests use where the editor asks the platform to load the picture.
#include <cstdint>
#include <memory>
#include <string>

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
