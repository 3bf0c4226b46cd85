#include "rcscript/defines.h"

#include <set>

#include "base/numbers.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

namespace {

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::uint32_t HashName(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a over the lower-cased name
  for (char c : name) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 16777619u;
  }
  return h;
}

bool SameName(std::string_view a, std::string_view b) { return TokenIs(a, b); }

}  // namespace

void DefineTable::Add(std::string_view name, std::uint32_t value) {
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  Entry e{value, static_cast<std::uint32_t>(names_.size()), static_cast<std::uint32_t>(name.size()),
          HashName(name)};
  names_.append(name.data(), name.size());
  entries_.push_back(e);
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    Rehash(slots_.empty() ? 64 : slots_.size() * 2);
    return;  // the rehash placed the new entry too
  }
  std::size_t slot = Slot(name, e.hash);
  // Only the first entry of a name is reachable: later ones stay in the list
  // (in script order) but never replace it.
  if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint32_t>(entries_.size());
}

std::size_t DefineTable::Slot(std::string_view name, std::uint32_t hash) const {
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (;;) {
    std::uint32_t index = slots_[slot];
    if (index == 0) return slot;
    const Entry& e = entries_[index - 1];
    if (e.hash == hash && SameName(std::string_view(names_).substr(e.nameOffset, e.nameLength), name))
      return slot;
    slot = (slot + 1) & mask;
  }
}

void DefineTable::Rehash(std::size_t slotCount) {
  slots_.assign(slotCount, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    std::size_t slot = Slot(std::string_view(names_).substr(e.nameOffset, e.nameLength), e.hash);
    if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

std::uint32_t DefineTable::Find(std::string_view name) const {
  if (entries_.empty()) return 0;
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  std::uint32_t index = slots_[Slot(name, HashName(name))];
  return index == 0 ? 0 : entries_[index - 1].value;
}

bool DefineTable::Contains(std::string_view name) const {
  if (entries_.empty()) return false;
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  return slots_[Slot(name, HashName(name))] != 0;
}

DefineEntry DefineTable::operator[](std::size_t i) const {
  const Entry& e = entries_[i];
  return DefineEntry{e.value, std::string_view(names_).substr(e.nameOffset, e.nameLength)};
}

void DefineTable::clear() {
  entries_.clear();
  names_.clear();
  slots_.clear();
}

std::uint32_t FindDefine(const DefineTable& defines, std::string_view name) { return defines.Find(name); }

std::uint32_t DefineValue(std::string_view token) {
  std::uint32_t value = 0;
  if (ParseCInteger(token, &value)) return value;
  return DecimalToInt(token);
}

namespace {

struct IncludeWalk {
  const IncludeReader* readFile;
  std::set<std::string> seen;  // normalised paths of every file read so far
};

void ReadDefinesFrom(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                     IncludeWalk* walk, int depth) {
  std::size_t pos = 0;
  while (pos < script.size()) {
    Token t = NextToken(script, pos);
    pos = t.next;
    if (TokenIs(t.text, "#define")) {
      Token name = NextToken(script, pos);
      Token value = NextToken(script, name.next);
      defines.Add(name.text, DefineValue(value.text));
      pos = value.next;
    } else if (walk != nullptr && TokenIs(t.text, "#include")) {
      Token file = NextToken(script, pos);
      // Only the quoted form names the project's own headers; <windows.h> and
      // its kind belong to the compiler and are left alone.
      if (!file.quoted || file.text.empty()) continue;
      pos = file.next;
      if (depth >= kMaxIncludeDepth) continue;
      std::string path = IncludePath(scriptPath, file.text);
      if (!walk->seen.insert(PathKey(path)).second) continue;
      std::string bytes;
      if (!(*walk->readFile)(path, &bytes)) continue;
      std::string text = ScriptTextFromBytes(std::move(bytes));
      ReadDefinesFrom(text, defines, path, walk, depth + 1);
    }
  }
}

}  // namespace

void ReadDefines(std::string_view script, DefineTable& defines) {
  ReadDefinesFrom(script, defines, std::string(), nullptr, 0);
}

void ReadDefines(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                 const IncludeReader& readFile) {
  IncludeWalk walk{&readFile, {}};
  walk.seen.insert(PathKey(scriptPath));
  ReadDefinesFrom(script, defines, scriptPath, &walk, 0);
}
