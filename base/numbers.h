// Number conversions shared by the editor, the parser and the file formats.
//
// DecimalToInt is deliberately naive: every character is taken as a digit, so
// stored files that relied on it read back the same. Define values and menu ids
// in resource scripts go through ParseCInteger instead, which understands the
// literals a C preprocessor does (hexadecimal, suffixes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// value = value * 10 + (c - '0') for every character, modulo 2^32; "" gives 0.
std::uint32_t DecimalToInt(std::string_view text);

// The shortest decimal form, with "-" for negative values.
std::string IntToDecimal(std::int32_t value);

// True when every character is '0'..'9'; an empty text counts as all digits.
bool IsAllDigits(std::string_view text);

// Reads a whole C integer literal: decimal digits or 0x/0X followed by
// hexadecimal digits, then any of the suffixes u, U, l, L, ll, LL. Values wrap
// modulo 2^32 the way a 32-bit resource compiler stores them. Returns false
// (and leaves *value alone) when the text is not such a literal.
bool ParseCInteger(std::string_view text, std::uint32_t* value);
