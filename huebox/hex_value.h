// The text of the dialog's hexadecimal field, worked out without the platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// The colour a text typed or pasted into the field names, read in the field's own form: one to
// eight hexadecimal digits of 0x00BBGGRR, in either case, leading zeros allowed, optionally after
// "0x" as a C programmer writes the same number. Blanks around it (a pasted line) are ignored.
// Nothing for any other text, and for a value above 0xFFFFFF, which is no colour. "#" is refused
// too: after it a reader expects red first, and "#FF8000" would silently give a blue.
std::optional<uint32_t> ParseHexValue(std::string_view text) noexcept;

}  // namespace huebox
