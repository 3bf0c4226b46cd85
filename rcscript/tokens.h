// The token scanner that reads resource scripts. It is not a preprocessor or
// a compiler: it splits the text into words, quoted texts and comments, the way
// the menu parser needs them, and never fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Tokens, menu texts and define names are at most this long; longer tokens are
// cut to their first kMaxTokenLength characters (scanning still skips all of it).
constexpr std::size_t kMaxTokenLength = 127;

struct Token {
  std::string_view text;  // the token without quotes; empty at the end and for comments
  std::size_t start = 0;  // where the token (or its opening quote) starts
  std::size_t next = 0;   // where scanning goes on
  bool quoted = false;    // it was written between double quotes
};

// Comma, '|', tab, line feed, carriage return, space and NUL.
inline bool IsSeparator(unsigned char c);

// The token that starts at or after pos. pos may be anywhere up to script.size().
inline Token NextToken(std::string_view script, std::size_t pos);

// Whole-token comparison with a keyword, letters without regard to case.
inline bool TokenIs(std::string_view token, std::string_view keyword);

// The name written just before the keyword that starts at keywordStart:
// "IDR_MAIN MENU" and "\"IDR_MAIN\" MENU" both give IDR_MAIN; empty when
// nothing but separators stands before it.
std::string_view WordBefore(std::string_view script, std::size_t keywordStart);

// A menu text as the tree shows it: an access-key '&' dropped, "&&" shown as
// one '&', cut at the "\t" (or rc's right-align "\a") that introduces the
// accelerator text.
std::string CleanMenuText(std::string_view token);

// ---------------------------------------------------------------------------
// The scanner runs over every byte of a script twice; it is inline so that the
// parser's loops keep it in registers.

namespace rcscript_detail {

constexpr std::array<bool, 256> MakeSeparatorTable() {
  std::array<bool, 256> table{};
  table[static_cast<unsigned char>(',')] = true;
  table[static_cast<unsigned char>('|')] = true;
  table[9] = table[10] = table[13] = table[32] = table[0] = true;
  return table;
}

inline constexpr std::array<bool, 256> kSeparator = MakeSeparatorTable();

inline bool Sep(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

inline std::string_view Cut(std::string_view s) {
  return s.size() > kMaxTokenLength ? s.substr(0, kMaxTokenLength) : s;
}

// Runs of separators (the blanks that line up columns) and of word
// characters, one byte at a time: the reference that the wide versions
// below must agree with, and what they use for the last bytes of a text.
inline std::size_t SkipSeparatorsByByte(const char* data, std::size_t pos, std::size_t size) {
  while (pos < size && Sep(data[pos])) ++pos;
  return pos;
}
inline std::size_t FindSeparatorByByte(const char* data, std::size_t pos, std::size_t size) {
  while (pos < size && !Sep(data[pos])) ++pos;
  return pos;
}

#if defined(__SSE2__)
// One bit per byte of the 16 at p that is a separator.
inline unsigned SeparatorBits(const char* p) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i m = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_set1_epi8(',')));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_set1_epi8('|')));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_set1_epi8('\t')));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_set1_epi8('\r')));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(x, _mm_setzero_si128()));
  return static_cast<unsigned>(_mm_movemask_epi8(m));
}

// The first byte at or after pos that is no separator (size when none is).
inline std::size_t SkipSeparators(const char* data, std::size_t pos, std::size_t size) {
  // Most tokens stand one blank apart: look at the first bytes alone.
  if (pos >= size || !Sep(data[pos])) return pos;
  ++pos;
  if (pos >= size || !Sep(data[pos])) return pos;
  for (; pos + 16 <= size; pos += 16) {
    const unsigned others = ~SeparatorBits(data + pos) & 0xFFFFu;
    if (others != 0) return pos + static_cast<std::size_t>(__builtin_ctz(others));
  }
  return SkipSeparatorsByByte(data, pos, size);
}

// The first separator at or after pos (size when there is none).
inline std::size_t FindSeparator(const char* data, std::size_t pos, std::size_t size) {
  for (; pos + 16 <= size; pos += 16) {
    const unsigned bits = SeparatorBits(data + pos);
    if (bits != 0) return pos + static_cast<std::size_t>(__builtin_ctz(bits));
  }
  return FindSeparatorByByte(data, pos, size);
}
#else
inline std::size_t SkipSeparators(const char* data, std::size_t pos, std::size_t size) {
  return SkipSeparatorsByByte(data, pos, size);
}
inline std::size_t FindSeparator(const char* data, std::size_t pos, std::size_t size) {
  return FindSeparatorByByte(data, pos, size);
}
#endif

}  // namespace rcscript_detail

inline bool IsSeparator(unsigned char c) { return rcscript_detail::kSeparator[c]; }

#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline Token NextToken(std::string_view script, std::size_t pos) {
  using rcscript_detail::Cut;
  using rcscript_detail::Sep;
  const char* data = script.data();
  const std::size_t size = script.size();
  Token token;
  pos = rcscript_detail::SkipSeparators(data, pos, size);
  token.start = pos;
  if (pos >= size) {
    token.start = token.next = size;
    return token;
  }

  char c = data[pos];
  if (c == '"') {
    // No escapes inside: the next quote ends the text, so a doubled quote
    // ends it too and opens a new one.
    const void* close = std::memchr(data + pos + 1, '"', size - pos - 1);
    std::size_t end = close ? static_cast<std::size_t>(static_cast<const char*>(close) - data) : size;
    token.text = Cut(script.substr(pos + 1, end - pos - 1));
    token.quoted = true;
    token.next = close ? end + 1 : size;
    return token;
  }
  if (c == ';' || (c == '/' && pos + 1 < size && data[pos + 1] == '/')) {
    std::size_t end = pos + 1;
    while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
    token.next = end < size ? end + 1 : size;
    return token;
  }
  if (c == '/' && pos + 1 < size && data[pos + 1] == '*') {
    std::size_t from = pos + 2;
    for (;;) {
      const void* star = from < size ? std::memchr(data + from, '*', size - from) : nullptr;
      if (star == nullptr) {
        token.next = size;
        break;
      }
      std::size_t at = static_cast<std::size_t>(static_cast<const char*>(star) - data);
      if (at + 1 < size && data[at + 1] == '/') {
        token.next = at + 2;
        break;
      }
      from = at + 1;
    }
    return token;
  }

  const std::size_t end = rcscript_detail::FindSeparator(data, pos + 1, size);
  token.text = Cut(std::string_view(data + pos, end - pos));
  token.next = end < size ? end + 1 : size;
  return token;
}

inline bool TokenIs(std::string_view token, std::string_view keyword) {
  using rcscript_detail::Upper;
  if (token.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (Upper(token[i]) != Upper(keyword[i])) return false;
  }
  return true;
}
