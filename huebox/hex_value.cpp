/*
 * Turns colour components into a 0x00BBGGRR number, that number into hexadecimal text, and typed
 * text back into a number. Red sits in the low byte, so the digits read blue first in both
 * directions, and formatted values up to 0xFFFFFF parse back unchanged.
 */
#include "huebox/hex_value.h"

#include "base/hex_digit.h"

namespace huebox {

uint32_t ComposeColor(unsigned red, unsigned green, unsigned blue) noexcept {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

HexText FormatHexValue(uint32_t color) noexcept {
  HexText out{};
  int n = 0;
  bool significant = false;
  for (int shift = 28; shift >= 0; shift -= 4) {
    const unsigned digit = (color >> shift) & 0xFu;
    if (digit != 0) significant = true;
    if (significant) out.text[n++] = HexDigitChar(digit);
  }
  if (n == 0) out.text[n++] = '0';
  out.text[n] = '\0';
  return out;
}

std::optional<uint32_t> ParseHexValue(std::string_view text) noexcept {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Stripped once and only when something follows, so a bare "0x" or a second prefix fails at its
  // 'x' below.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  // Eight digits fill 32 bits exactly; a ninth would shift the top one out unnoticed.
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<uint32_t>(digit);
  }
  if (value > 0xFFFFFFu) return std::nullopt;
  return value;
}

}  // namespace huebox
