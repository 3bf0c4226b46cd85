#include "base/numbers.h"

#include "base/hex_digit.h"

std::uint32_t DecimalToInt(std::string_view text) {
  std::uint32_t value = 0;
  for (unsigned char c : text) {
    // Unsigned arithmetic wraps modulo 2^32, which is the stated behaviour for
    // characters that are not digits as well.
    value = value * 10u + (static_cast<std::uint32_t>(c) - 48u);
  }
  return value;
}

std::string IntToDecimal(std::int32_t value) {
  // Work in the unsigned magnitude so that -2147483648 needs no special case.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                      : static_cast<std::uint32_t>(value);
  char buffer[12];
  int pos = sizeof buffer;
  do {
    buffer[--pos] = static_cast<char>('0' + magnitude % 10u);
    magnitude /= 10u;
  } while (magnitude != 0);
  if (value < 0) buffer[--pos] = '-';
  return std::string(buffer + pos, sizeof buffer - pos);
}

bool IsAllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

namespace {

// Accepts what may follow the digits: at most one u and at most one l or ll,
// in either order, as C allows.
bool IsIntegerSuffix(std::string_view s) {
  bool seenU = false, seenL = false;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == 'u' || c == 'U') {
      if (seenU) return false;
      seenU = true;
      ++i;
    } else if (c == 'l' || c == 'L') {
      if (seenL) return false;
      seenL = true;
      // "ll" and "LL" count as one suffix; a mixed "lL" does not.
      if (i + 1 < s.size() && s[i + 1] == c) ++i;
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseCInteger(std::string_view text, std::uint32_t* value) {
  std::uint32_t result = 0;
  std::size_t i = 0;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    i = 2;
    std::size_t first = i;
    while (i < text.size() && HexDigitValue(text[i]) >= 0) {
      result = (result << 4) | static_cast<std::uint32_t>(HexDigitValue(text[i]));
      ++i;
    }
    if (i == first) return false;  // "0x" alone is not a number
  } else {
    std::size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      result = result * 10u + static_cast<std::uint32_t>(text[i] - '0');
      ++i;
    }
    if (i == first) return false;
  }
  if (!IsIntegerSuffix(text.substr(i))) return false;
  *value = result;
  return true;
}
