#include "rcscript/tokens.h"

namespace {

inline bool Sep(char c) { return IsSeparator(static_cast<unsigned char>(c)); }

}  // namespace

std::string_view WordBefore(std::string_view script, std::size_t keywordStart) {
  std::size_t end = keywordStart < script.size() ? keywordStart : script.size();
  while (end > 0 && (Sep(script[end - 1]) || script[end - 1] == '"')) --end;
  std::size_t begin = end;
  while (begin > 0 && !Sep(script[begin - 1]) && script[begin - 1] != '"') --begin;
  return rcscript_detail::Cut(script.substr(begin, end - begin));
}

std::string CleanMenuText(std::string_view token) {
  // Built in a local buffer: one allocation at most, and none for short texts.
  char text[kMaxTokenLength];
  std::size_t n = 0;
  for (std::size_t i = 0; i < token.size() && n < kMaxTokenLength; ++i) {
    char c = token[i];
    // "\t" and rc's right-align mark "\a" start the accelerator column.
    if (c == '\\' && i + 1 < token.size() && (token[i + 1] == 't' || token[i + 1] == 'a')) break;
    if (c == '&') {
      // "&&" is a literal ampersand; a single one marks the access key.
      if (i + 1 < token.size() && token[i + 1] == '&') {
        text[n++] = '&';
        ++i;
      }
      continue;
    }
    text[n++] = c;
  }
  return std::string(text, n);
}
