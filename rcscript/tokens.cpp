#include "rcscript/tokens.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<bool, 256> MakeSeparatorTable() {
  std::array<bool, 256> table{};
  table[static_cast<unsigned char>(',')] = true;
  table[static_cast<unsigned char>('|')] = true;
  table[9] = table[10] = table[13] = table[32] = table[0] = true;
  return table;
}

constexpr std::array<bool, 256> kSeparator = MakeSeparatorTable();

inline bool Sep(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string_view Cut(std::string_view s) { return s.size() > kMaxTokenLength ? s.substr(0, kMaxTokenLength) : s; }

}  // namespace

bool IsSeparator(unsigned char c) { return kSeparator[c]; }

Token NextToken(std::string_view script, std::size_t pos) {
  const char* data = script.data();
  const std::size_t size = script.size();
  Token token;
  while (pos < size && Sep(data[pos])) ++pos;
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

  std::size_t end = pos + 1;
  while (end < size && !Sep(data[end])) ++end;
  token.text = Cut(script.substr(pos, end - pos));
  token.next = end < size ? end + 1 : size;
  return token;
}

bool TokenIs(std::string_view token, std::string_view keyword) {
  if (token.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (Upper(token[i]) != Upper(keyword[i])) return false;
  }
  return true;
}

std::string_view WordBefore(std::string_view script, std::size_t keywordStart) {
  std::size_t end = keywordStart < script.size() ? keywordStart : script.size();
  while (end > 0 && (Sep(script[end - 1]) || script[end - 1] == '"')) --end;
  std::size_t begin = end;
  while (begin > 0 && !Sep(script[begin - 1]) && script[begin - 1] != '"') --begin;
  return Cut(script.substr(begin, end - begin));
}

std::string CleanMenuText(std::string_view token) {
  std::string text;
  text.reserve(token.size() < kMaxTokenLength ? token.size() : kMaxTokenLength);
  for (std::size_t i = 0; i < token.size() && text.size() < kMaxTokenLength; ++i) {
    char c = token[i];
    if (c == '\\' && i + 1 < token.size() && token[i + 1] == 't') break;
    if (c != '&') text.push_back(c);
  }
  return text;
}
