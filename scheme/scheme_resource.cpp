// The parts of the scheme record that Bvrun.dll uses too: the images word of
// an item and the check of a BVSCHEME resource. Kept apart from the editor's
// operations on the record, which use the standard containers, so that the
// library compiles these without any of the C++ run-time.
#include <cstdint>

#include "base/little_endian.h"
#include "scheme/scheme_record.h"

std::uint32_t ImagesWord(const SchemeItem& item) { return ReadLe32(item.images); }

void SetImagesWord(SchemeItem& item, std::uint32_t word) { WriteLe32(item.images, word); }

ResourceCheck CheckSchemeResource(const std::uint8_t* data, std::size_t size) {
  if (!data || size < kResourceHeaderSize) return ResourceCheck::TooShortForHeader;
  // Compare in 64 bits: a hostile count must not wrap the size computation.
  const std::uint64_t needed = kResourceHeaderSize + 8ull * ReadLe32(data);
  return size < needed ? ResourceCheck::TooShortForItems : ResourceCheck::Ok;
}
