// Reading the extension block: used by Bvrun.dll too, which compiles this
// file without the C++ run-time, so nothing here may use the standard
// containers (writing the block lives with the record's serialising).
#include "scheme/scheme_extension.h"

#include "base/little_endian.h"

bool operator==(const SchemeExtras& a, const SchemeExtras& b) {
  for (int i = 0; i < kExtraColorCount; ++i) {
    if (ExtraColorAt(a.colors, i) != ExtraColorAt(b.colors, i)) return false;
  }
  return a.popupFlags == b.popupFlags;
}

bool IsDefaultExtras(const SchemeExtras& extras) { return extras == kDefaultSchemeExtras; }

ExtensionRead ReadSchemeExtension(const std::uint8_t* data, std::size_t size, SchemeExtras& out) {
  out = kDefaultSchemeExtras;
  if (!data || size < 64) return ExtensionRead::kAbsent;
  // Where the fixed part ends; in 64 bits, as the check of the fixed part does.
  const std::uint64_t fixedEnd = 64 + 8ull * ReadLe32(data);
  if (fixedEnd >= size) return ExtensionRead::kAbsent;

  SchemeExtras read = kDefaultSchemeExtras;
  bool colorsSeen = false, flagsSeen = false;
  std::size_t at = static_cast<std::size_t>(fixedEnd);
  while (at < size) {
    // Each record's length is checked against what is left before anything
    // of it is read, so a hostile length can neither overrun nor wrap.
    if (size - at < kExtensionRecordHead) return ExtensionRead::kDamaged;
    const std::uint32_t tag = ReadLe32(data + at);
    const std::uint32_t length = ReadLe32(data + at + 4);
    at += kExtensionRecordHead;
    if (length % 4 != 0 || length > size - at) return ExtensionRead::kDamaged;
    const std::uint8_t* payload = data + at;
    if (tag == kExtensionColorsTag && !colorsSeen) {
      colorsSeen = true;
      const std::size_t count = length / 4 < kExtraColorCount ? length / 4 : kExtraColorCount;
      for (std::size_t i = 0; i < count; ++i) ExtraColorAt(read.colors, static_cast<int>(i)) = ReadLe32(payload + 4 * i);
    } else if (tag == kExtensionFlagsTag && !flagsSeen) {
      flagsSeen = true;
      if (length >= 4) read.popupFlags = ReadLe32(payload);
    }
    at += length;
  }
  out = read;
  return ExtensionRead::kOk;
}
