/*
 * Packs three channel values into one number and spells such numbers in hexadecimal.
 */
#include "huebox/hex_value.h"

#include "base/hex_digit.h"

namespace huebox {

uint32_t ComposeColor(unsigned red, unsigned green, unsigned blue) noexcept {
  // Unmasked, a red of 300 (0x12C) would spill into green; masked, it counts as 44.
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

HexText FormatHexValue(uint32_t color) noexcept {
  HexText out{};
  int n = 0;
  bool significant = false;
  for (int shift = 28; shift >= 0; shift -= 4) {
    const unsigned digit = (color >> shift) & 0xFu;
    if (digit != 0) significant = true;
    // Zeros after the first nonzero digit stay: 0x00001020 gives "1020".
    if (significant) out.text[n++] = HexDigitChar(digit);
  }
  if (n == 0) out.text[n++] = '0';
  out.text[n] = '\0';
  return out;
}

}  // namespace huebox
