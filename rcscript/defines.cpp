#include "rcscript/defines.h"

#include <cstring>

#include "base/numbers.h"
#include "rcscript/defines_internal.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

namespace {


// Letters hash alike in either case: bit 5 of every byte is set before mixing
// (which makes a few other bytes alike too; names are compared in full anyway).
// Eight bytes at a time, since most names are longer than that.
std::uint32_t HashName(std::string_view name) {
  const char* p = name.data();
  std::size_t n = name.size();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ (w | 0x2020202020202020ull)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  if (i < n) {
    std::uint64_t w = 0;
    std::memcpy(&w, p + i, n - i);
    // Only the bytes of the name get the case bit; the zero padding stays zero.
    std::uint64_t mask = 0x2020202020202020ull >> (8 * (8 - (n - i)));
    h = (h ^ (w | mask)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  h *= 0xC4CEB9FE1A85EC53ull;
  return static_cast<std::uint32_t>(h >> 32);
}

// Names are nearly always written the same way each time: compare the bytes
// first, letters without regard to case only when they differ.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (std::memcmp(a.data(), b.data(), a.size()) == 0 || TokenIs(a, b));
}

}  // namespace

void DefineTable::Add(std::string_view name, std::uint32_t value) {
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  entries_.push_back(Entry{value, static_cast<std::uint32_t>(names_.size()),
                           static_cast<std::uint32_t>(name.size()), HashName(name)});
  names_.append(name.data(), name.size());
}

std::size_t DefineTable::Slot(std::string_view name, std::uint32_t hash) const {
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (;;) {
    std::uint64_t s = slots_[slot];
    if (s == 0) return slot;
    if (static_cast<std::uint32_t>(s >> 32) == hash && SameName(NameOf(entries_[static_cast<std::uint32_t>(s) - 1]), name))
      return slot;
    slot = (slot + 1) & mask;
  }
}

void DefineTable::Insert(std::uint32_t index) const {
  const Entry& e = entries_[index];
  std::size_t slot = Slot(NameOf(e), e.hash);
  // Only the first entry of a name is reachable: later ones stay in the list
  // (in script order) but never replace it.
  if (slots_[slot] == 0) slots_[slot] = (static_cast<std::uint64_t>(e.hash) << 32) | (index + 1u);
}

void DefineTable::IndexNewEntries() const {
  if (indexed_ == entries_.size()) return;
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    std::size_t count = 64;
    while (count < (entries_.size() + 1) * 2) count *= 2;
    slots_.assign(count, 0);
    indexed_ = 0;
  }
  // Slots are far apart in memory: ask for the slot of an entry a little
  // ahead while this one is placed.
  const std::size_t mask = slots_.size() - 1;
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = indexed_; i < entries_.size(); ++i) {
    if (i + kAhead < entries_.size()) __builtin_prefetch(&slots_[entries_[i + kAhead].hash & mask]);
    Insert(static_cast<std::uint32_t>(i));
  }
  indexed_ = entries_.size();
}

std::uint32_t DefineTable::Find(std::string_view name) const {
  if (entries_.empty()) return 0;
  IndexNewEntries();
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  std::uint64_t s = slots_[Slot(name, HashName(name))];
  return s == 0 ? 0 : entries_[static_cast<std::uint32_t>(s) - 1].value;
}

bool DefineTable::Contains(std::string_view name) const {
  if (entries_.empty()) return false;
  IndexNewEntries();
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  return slots_[Slot(name, HashName(name))] != 0;
}

void DefineTable::FindMany(const std::vector<std::string_view>& names, std::vector<std::uint32_t>* values) const {
  values->assign(names.size(), 0);
  if (entries_.empty()) return;
  IndexNewEntries();
  std::vector<std::uint32_t> hashes(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string_view n = names[i].size() > kMaxTokenLength ? names[i].substr(0, kMaxTokenLength) : names[i];
    hashes[i] = HashName(n);
  }
  const std::size_t mask = slots_.size() - 1;
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i + kAhead < names.size()) __builtin_prefetch(&slots_[hashes[i + kAhead] & mask]);
    std::string_view n = names[i].size() > kMaxTokenLength ? names[i].substr(0, kMaxTokenLength) : names[i];
    std::uint64_t s = slots_[Slot(n, hashes[i])];
    (*values)[i] = s == 0 ? 0 : entries_[static_cast<std::uint32_t>(s) - 1].value;
  }
}

DefineEntry DefineTable::operator[](std::size_t i) const {
  const Entry& e = entries_[i];
  return DefineEntry{e.value, NameOf(e)};
}

void DefineTable::reserve(std::size_t entries, std::size_t nameBytes) {
  entries_.reserve(entries);
  names_.reserve(nameBytes);
}

void DefineTable::clear() {
  entries_.clear();
  names_.clear();
  slots_.clear();
  indexed_ = 0;
}

std::uint32_t FindDefine(const DefineTable& defines, std::string_view name) { return defines.Find(name); }

std::uint32_t DefineValue(std::string_view token) {
  std::uint32_t value = 0;
  if (ParseCInteger(token, &value)) return value;
  return DecimalToInt(token);
}

namespace {

void ReadDefinesFrom(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                     const IncludeReader* readFile, IncludeWalk* walk, int depth) {
  std::size_t pos = 0;
  while (pos < script.size()) {
    Token t = NextToken(script, pos);
    pos = t.next;
    // Nearly every token is something else: look no further than its start.
    if (t.text.size() < 7 || t.text[0] != '#') continue;
    if (TokenIs(t.text, "#define")) {
      Token name = NextToken(script, pos);
      Token value = NextToken(script, name.next);
      defines.Add(name.text, DefineValue(value.text));
      pos = value.next;
    } else if (readFile != nullptr && TokenIs(t.text, "#include")) {
      Token file = NextToken(script, pos);
      // Only the quoted form names the project's own headers; <windows.h> and
      // its kind belong to the compiler and are left alone.
      if (!file.quoted || file.text.empty()) continue;
      pos = file.next;
      ReadIncludedDefines(file.text, scriptPath, readFile, defines, walk, depth);
    }
  }
}

}  // namespace

void ReadIncludedDefines(std::string_view name, const std::string& includingPath, const IncludeReader* readFile,
                         DefineTable& defines, IncludeWalk* walk, int depth) {
  if (depth >= kMaxIncludeDepth || walk->filesRead >= kMaxIncludeFiles) return;
  std::string path = IncludePath(includingPath, name);
  if (!walk->seen.insert(PathKey(path)).second) return;
  std::string bytes;
  ++walk->filesRead;  // a failed attempt costs as much as a read, so it counts too
  if (!(*readFile)(path, &bytes)) return;
  walk->bytesRead += bytes.size();
  if (walk->bytesRead > kMaxIncludeBytes) {
    walk->filesRead = kMaxIncludeFiles;  // the budget is spent: read no more
    return;
  }
  std::string text = ScriptTextFromBytes(std::move(bytes));
  ReadDefinesFrom(text, defines, path, readFile, walk, depth + 1);
}

void ReadDefines(std::string_view script, DefineTable& defines) {
  ReadDefinesFrom(script, defines, std::string(), nullptr, nullptr, 0);
}

void ReadDefines(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                 const IncludeReader& readFile) {
  IncludeWalk walk;
  walk.seen.insert(PathKey(scriptPath));
  ReadDefinesFrom(script, defines, scriptPath, &readFile, &walk, 0);
}
