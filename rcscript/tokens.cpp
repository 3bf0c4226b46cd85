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

void AssignCleanMenuText(std::string_view token, std::string* out) {
  // Built in a local buffer and assigned once: no allocation for short texts,
  // and none at all when the target string already has the room.
  char text[kMaxTokenLength];
  std::size_t n = 0;
  const std::size_t size = token.size();
  for (std::size_t i = 0; i < size && n < kMaxTokenLength; ++i) {
    char c = token[i];
    if (c == '\\' && i + 1 < size && token[i + 1] == 't') break;
    // Written unconditionally and kept only when it is not '&': menu texts
    // mix both kinds of character too evenly for a branch to guess well.
    text[n] = c;
    n += c != '&';
  }
  out->assign(text, n);
}

std::string CleanMenuText(std::string_view token) {
  std::string text;
  AssignCleanMenuText(token, &text);
  return text;
}
