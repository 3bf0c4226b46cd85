// The text of the dialog's hexadecimal field, worked out without the platform.
#pragma once

#include <cstdint>

namespace huebox {

// A colour as 0x00BBGGRR from the three numeric fields. The fields hold up to three digits, so
// only the low 8 bits of each value count.
uint32_t ComposeColor(unsigned red, unsigned green, unsigned blue) noexcept;

// Room for eight digits and the terminating zero; a value type so the dialog's hook needs no heap.
struct HexText {
  char text[9];
};

// Upper-case hexadecimal digits of the colour value with the leading zeros dropped ("0" for black).
HexText FormatHexValue(uint32_t color) noexcept;

}  // namespace huebox
