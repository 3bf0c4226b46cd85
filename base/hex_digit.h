// One hexadecimal digit either way. Header-only, so that the libraries can use
// it without linking anything of ours.
#pragma once

// The value of '0'..'9', 'a'..'f' or 'A'..'F'; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The upper-case digit of the low four bits of value.
constexpr char HexDigitChar(unsigned value) { return "0123456789ABCDEF"[value & 0xFu]; }
