/*
 * Converts text between Windows-1252, UTF-8 and UTF-16LE one character at a time, with the code
 * point as the common middle form. Each public string function decodes a character from its input
 * and appends it in the target encoding, so the helpers for single characters carry all the
 * encoding rules. Nothing is shared between calls but constant tables. Malformed input raises no
 * error: it is replaced, kept as a lone surrogate or, for an odd last UTF-16 byte, dropped.
 */
#include "base/text_encoding.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they stand for (the five
// the code page leaves undefined stand for the control characters of their value).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates are not refused: 0xD800 goes out as ED A0 80, a form NextUtf8 reads back. An ordinary
// case is 0x20AC, which becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character at text[i] (advancing i); kReplacement for a byte that starts
// no valid sequence. A lone surrogate's three-byte form is taken as it is.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int more;
  char32_t c;
  // C0 and C1 could only start overlong forms, so the range begins at C2 and two-byte sequences
  // need no check further down.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    c = lead & 0x07;
  } else {
    return kReplacement;
  }
  // The scan uses j so that a failure leaves i just past the lead byte, and the bytes after it are
  // decoded afresh: E2 41 gives U+FFFD and then 'A'.
  std::size_t j = i;
  for (int k = 0; k < more; ++k, ++j) {
    if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
  }
  // Overlong forms and values past Unicode are not characters.
  if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF))) return kReplacement;
  i = j;
  return c;
}

void AppendUtf16Unit(std::string& out, char32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>((unit >> 8) & 0xFF);
}

}  // namespace

char Cp1252FromCodePoint(char32_t c) {
  // Code points 0x80 to 0x9F must go through the table: U+0081 is found there and gives byte 0x81,
  // while U+0080 is not and gives '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

char32_t CodePointFromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

std::string Utf8FromUtf16Le(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  auto unitAt = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For the units D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i
        // then skips the low half.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, unit);
  }
  return out;
}

std::string Utf16LeFromUtf8(std::string_view text) {
  std::string out;
  // Two bytes out per byte in is the upper limit, reached by ASCII and by U+FFFD for a single bad
  // byte.
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextUtf8(text, i);
    if (c >= 0x10000) {
      AppendUtf16Unit(out, 0xD800 + ((c - 0x10000) >> 10));
      AppendUtf16Unit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      // A lone surrogate from NextUtf8 also lands here and becomes its single unit again.
      AppendUtf16Unit(out, c);
    }
  }
  return out;
}

std::string Cp1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // NextUtf8 moves i forward by at least one byte on every call, bad input included, so the loop
  // ends.
  for (std::size_t i = 0; i < text.size();) out += Cp1252FromCodePoint(NextUtf8(text, i));
  return out;
}

std::string Utf8FromCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, CodePointFromCp1252(static_cast<unsigned char>(c)));
  return out;
}
