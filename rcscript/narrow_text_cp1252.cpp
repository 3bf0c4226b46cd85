// The portable build's 8-bit text: Windows-1252, what the Windows programs
// give on a Western system.
#include "base/text_encoding.h"
#include "rcscript/script_text.h"

std::string NarrowText(const std::u16string& units) {
  std::string text;
  text.reserve(units.size());
  for (char16_t u : units) text.push_back(Cp1252FromCodePoint(u));
  return text;
}
