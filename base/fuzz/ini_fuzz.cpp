// libFuzzer target: the INI reader and editor on arbitrary text.
//
// The first bytes choose the names and values to read and write; the rest is
// the file. Reading must never fail, an unedited document must give its text
// back byte for byte, and an edit must read back as written while every other
// key keeps its value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ini_profile.h"

namespace {

// A name that the platform could write and read back: no line ends, no
// "=", no "[" or "]", no blanks at either end, not empty, not a comment.
bool UsableName(const std::string& s) {
  if (s.empty() || s[0] == ';') return false;
  for (char c : s) {
    if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']' || c == '\0') return false;
  }
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; };
  return !blank(s.front()) && !blank(s.back());
}

// A value that reads back unchanged: no line ends, no blanks at either end,
// not wholly quoted.
bool UsableValue(const std::string& s) {
  for (char c : s) {
    if (c == '\r' || c == '\n' || c == '\0') return false;
  }
  if (s.empty()) return true;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; };
  if (blank(s.front()) || blank(s.back())) return false;
  return !(s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front());
}

bool SameNameAnyCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::string section = in.ConsumeRandomLengthString(16);
  std::string key = in.ConsumeRandomLengthString(16);
  std::string other = in.ConsumeRandomLengthString(16);
  std::string value = in.ConsumeRandomLengthString(64);
  std::size_t structSize = in.ConsumeIntegralInRange<std::size_t>(0, 64);
  std::size_t buffer = in.ConsumeIntegralInRange<std::size_t>(0, 300);
  std::string text = in.ConsumeBytesAsString(in.remaining_bytes());

  IniDocument doc(text);
  if (doc.Text() != text) __builtin_trap();

  // Every read, on names that may or may not be there.
  std::string s = doc.ReadString(section, key, value, buffer);
  if (buffer > 0 && s.size() > buffer - 1) __builtin_trap();
  if (buffer == 0 && !s.empty()) __builtin_trap();
  doc.ReadInt(section, key, 7);
  unsigned char block[64];
  unsigned char before[64];
  for (std::size_t i = 0; i < sizeof block; ++i) block[i] = before[i] = static_cast<unsigned char>(i);
  bool read = doc.ReadStruct(section, key, block, structSize);
  if (!read) {
    for (std::size_t i = 0; i < sizeof block; ++i)
      if (block[i] != before[i]) __builtin_trap();  // a failed read leaves the destination alone
  }
  if (auto n = doc.StructSize(section, key)) {
    if (read && *n != structSize) __builtin_trap();
  }
  for (const IniSectionLine& line : doc.ReadSection(section)) line.Text();
  doc.RawValue(section, other);

  if (!UsableName(section) || !UsableName(key) || !UsableValue(value)) return 0;
  // What another key read before the edit, to see that the edit left it alone.
  std::string otherBefore = doc.ReadString(section, other, "\x01missing", 100000);

  IniDocument edited = doc;
  edited.WriteString(section, key, value);
  if (edited.ReadString(section, key, "", 100000) != value) __builtin_trap();
  if (UsableName(other) && !SameNameAnyCase(other, key)) {
    if (edited.ReadString(section, other, "\x01missing", 100000) != otherBefore) __builtin_trap();
  }
  // The edited text read again gives the same document.
  IniDocument again(edited.Text());
  if (again.ReadString(section, key, "", 100000) != value) __builtin_trap();

  edited.WriteStruct(section, key, value.data(), value.size());
  if (!value.empty()) {
    std::string back(value.size(), '\0');
    if (!edited.ReadStruct(section, key, back.data(), back.size()) || back != value) __builtin_trap();
  }
  // A delete removes the first line of the key, as the platform's does; a
  // second line of the same name then shows through.
  int lines = 0;
  for (const IniSectionLine& line : edited.ReadSection(section)) lines += SameNameAnyCase(line.key, key) ? 1 : 0;
  edited.DeleteKey(section, key);
  if (lines == 1 && edited.RawValue(section, key)) __builtin_trap();
  return 0;
}
