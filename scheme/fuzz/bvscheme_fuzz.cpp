// libFuzzer target: the BVSCHEME resource parser on arbitrary bytes.
//
// A resource is accepted exactly when its length holds the header, the
// colours and every item its count announces; an accepted one serialises back
// to the same bytes (up to its announced length), a refused one leaves the
// scheme alone.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "scheme/scheme_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResourceCheck check = CheckSchemeResource(data, size);
  Scheme scheme = TorvaneScheme();
  const std::vector<std::uint8_t> before = SerializeScheme(scheme);
  bool parsed = ParseSchemeResource(data, size, scheme);
  if (parsed != (check == ResourceCheck::Ok)) __builtin_trap();
  if (size < kResourceHeaderSize && check != ResourceCheck::TooShortForHeader) __builtin_trap();
  if (!parsed) {
    if (SerializeScheme(scheme) != before) __builtin_trap();
    return 0;
  }
  if (scheme.items.size() != scheme.header.itemCount) __builtin_trap();
  const std::vector<std::uint8_t> again = SerializeScheme(scheme);
  if (again.size() > size || std::memcmp(again.data(), data, again.size()) != 0) __builtin_trap();
  return 0;
}
