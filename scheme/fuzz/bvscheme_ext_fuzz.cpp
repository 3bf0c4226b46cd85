// libFuzzer target: the extension block behind a BVSCHEME resource's item
// table, on arbitrary bytes.
//
// The fixed part reads the same with the block as without it; the block
// reads as absent exactly when nothing follows the items; a damaged one
// gives the defaults; a block that reads well gives values that, written out
// again and read back, are the same values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scheme/scheme_extension.h"
#include "scheme/scheme_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (CheckSchemeResource(data, size) != ResourceCheck::Ok) {
    // Readers look at the block only behind an accepted fixed part; even so
    // the block reader must stay inside the bytes it is given.
    SchemeExtras extras{};
    if (ReadSchemeExtension(data, size, extras) == ExtensionRead::kOk) __builtin_trap();
    if (!IsDefaultExtras(extras)) __builtin_trap();
    return 0;
  }
  const std::size_t fixedEnd = kResourceHeaderSize + 8 * static_cast<std::size_t>(data[0] | data[1] << 8 |
                                                                                  data[2] << 16 | data[3] << 24);
  SchemeExtras extras{};
  const ExtensionRead read = ReadSchemeExtension(data, size, extras);
  if ((read == ExtensionRead::kAbsent) != (size == fixedEnd)) __builtin_trap();
  if (read != ExtensionRead::kOk && !IsDefaultExtras(extras)) __builtin_trap();

  Scheme whole, fixedOnly;
  if (!ParseSchemeResource(data, size, whole) || !ParseSchemeResource(data, fixedEnd, fixedOnly)) __builtin_trap();
  if (SerializeScheme(whole) != SerializeScheme(fixedOnly)) __builtin_trap();
  if (whole.extras != extras || !IsDefaultExtras(fixedOnly.extras)) __builtin_trap();

  // Written out again, the values read back unchanged.
  const std::vector<std::uint8_t> again = SerializeSchemeResource(whole);
  SchemeExtras back{};
  const ExtensionRead reread = ReadSchemeExtension(again.data(), again.size(), back);
  if (reread == ExtensionRead::kDamaged || back != extras) __builtin_trap();
  return 0;
}
