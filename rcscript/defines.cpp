#include "rcscript/defines.h"

#include <array>
#include <cstring>

#include "base/numbers.h"
#include "rcscript/c_expression.h"
#include "rcscript/defines_internal.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

namespace {


// Eight bytes at a time, since most names are longer than that.
std::uint32_t HashName(std::string_view name) {
  const char* p = name.data();
  std::size_t n = name.size();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  if (i < n) {
    std::uint64_t w = 0;
    std::memcpy(&w, p + i, n - i);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  h *= 0xC4CEB9FE1A85EC53ull;
  return static_cast<std::uint32_t>(h >> 32);
}

// Names compare with case, as the preprocessor's do.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void DefineTable::Append(std::string_view name, std::uint32_t value, bool isUnsigned, std::uint8_t state,
                         std::string_view expression) {
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  Entry e;
  e.value = value;
  e.nameOffset = static_cast<std::uint32_t>(names_.size());
  e.hash = HashName(name);
  e.nameLength = static_cast<std::uint32_t>(name.size());
  e.exprLength = static_cast<std::uint32_t>(expression.size());
  e.state = state;
  e.isUnsigned = isUnsigned ? 1u : 0u;
  entries_.push_back(e);
  names_.append(name.data(), name.size());
  if (!expression.empty()) names_.append(expression.data(), expression.size());
}

void DefineTable::Add(std::string_view name, std::uint32_t value) {
  Append(name, value, value > 0x7FFFFFFFu, kValue, std::string_view());
}

void DefineTable::AddDefinition(std::string_view name, std::string_view valueText) {
  // Most values are one literal: read those at once.
  std::size_t b = 0, e = valueText.size();
  while (b < e && (valueText[b] == ' ' || valueText[b] == '\t')) ++b;
  while (e > b && (valueText[e - 1] == ' ' || valueText[e - 1] == '\t' || valueText[e - 1] == '\r')) --e;
  std::string_view trimmed = valueText.substr(b, e - b);
  // Plain decimal numbers first: most defines are "#define IDM_X 40001".
  if (!trimmed.empty() && trimmed.size() <= 9 && trimmed[0] >= '1' && trimmed[0] <= '9') {
    std::uint32_t v = 0;
    std::size_t i = 0;
    for (; i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) v = v * 10 + (trimmed[i] - '0');
    if (i == trimmed.size()) {
      Append(name, v, false, kValue, std::string_view());
      return;
    }
  }
  if (trimmed.empty()) {
    Append(name, 0, false, kUnresolved, std::string_view());
    return;
  }
  CValue literal;
  if (ParseCLiteral(trimmed, &literal)) {
    Append(name, literal.bits, literal.isUnsigned, kValue, std::string_view());
    return;
  }
  // Values longer than this are no id; keeping them would only cost memory.
  if (trimmed.size() > kMaxDefineText) {
    Append(name, 0, false, kUnresolved, std::string_view());
    return;
  }
  Append(name, 0, false, kExpression, trimmed);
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

std::int64_t DefineTable::IndexOf(std::string_view name) const {
  if (entries_.empty()) return -1;
  IndexNewEntries();
  if (name.size() > kMaxTokenLength) name = name.substr(0, kMaxTokenLength);
  std::uint64_t s = slots_[Slot(name, HashName(name))];
  return s == 0 ? -1 : static_cast<std::int64_t>(static_cast<std::uint32_t>(s) - 1);
}

// The table's names as the expression evaluator sees them.
class DefineNames final : public ExpressionNames {
 public:
  explicit DefineNames(const DefineTable& table) : table_(table) {}
  Answer Lookup(std::string_view name, CValue* value) override {
    std::int64_t i = table_.IndexOf(name);
    if (i < 0) return Answer::kUnknown;
    const DefineTable::Entry& e = table_.entries_[static_cast<std::size_t>(i)];
    switch (e.state) {
      case DefineTable::kValue:
        *value = CValue{e.value, e.isUnsigned != 0};
        return Answer::kValue;
      case DefineTable::kExpression:
        return Answer::kPending;
      default:
        // No value, or one being evaluated further down: a cycle.
        return Answer::kUnknown;
    }
  }

 private:
  const DefineTable& table_;
};

void DefineTable::EvaluateEntry(std::uint32_t index) const {
  // An explicit stack instead of recursion: a define may wait for another
  // that waits for another, as long a chain as the script likes.
  DefineNames names(*this);
  std::vector<std::uint32_t> stack{index};
  entries_[index].state = kEvaluating;
  while (!stack.empty()) {
    Entry& top = entries_[stack.back()];
    std::string_view text = std::string_view(names_).substr(top.nameOffset + top.nameLength, top.exprLength);
    ExpressionResult r = EvaluateCExpression(text, names);
    if (r.status == ExpressionResult::Status::kPending) {
      std::int64_t wanted = IndexOf(r.pendingName);
      entries_[static_cast<std::size_t>(wanted)].state = kEvaluating;
      stack.push_back(static_cast<std::uint32_t>(wanted));
      continue;
    }
    if (r.status == ExpressionResult::Status::kValue) {
      top.value = r.value.bits;
      top.isUnsigned = r.value.isUnsigned ? 1u : 0u;
      top.state = kValue;
    } else {
      top.value = 0;
      top.state = kUnresolved;
    }
    stack.pop_back();
  }
}

const DefineTable::Entry& DefineTable::Resolved(std::uint32_t index) const {
  if (entries_[index].state == kExpression) EvaluateEntry(index);
  return entries_[index];
}

bool DefineTable::Lookup(std::string_view name, std::uint32_t* value) const {
  std::int64_t i = IndexOf(name);
  if (i < 0) return false;
  const Entry& e = Resolved(static_cast<std::uint32_t>(i));
  if (e.state != kValue) return false;
  *value = e.value;
  return true;
}

std::uint32_t DefineTable::Find(std::string_view name) const {
  std::uint32_t value = 0;
  return Lookup(name, &value) ? value : 0;
}

bool DefineTable::Contains(std::string_view name) const { return IndexOf(name) >= 0; }

bool DefineTable::Evaluate(std::string_view expression, std::uint32_t* value, bool trailingWords) const {
  if (!entries_.empty()) IndexNewEntries();
  DefineNames names(*this);
  for (;;) {
    ExpressionResult r = EvaluateCExpression(expression, names, trailingWords);
    if (r.status == ExpressionResult::Status::kPending) {
      EvaluateEntry(static_cast<std::uint32_t>(IndexOf(r.pendingName)));
      continue;
    }
    if (r.status != ExpressionResult::Status::kValue) return false;
    *value = r.value.bits;
    return true;
  }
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
    if (s == 0) continue;
    const Entry& e = Resolved(static_cast<std::uint32_t>(s) - 1);
    (*values)[i] = e.state == kValue ? e.value : 0;
  }
}

DefineEntry DefineTable::operator[](std::size_t i) const {
  if (entries_[i].state == kExpression) IndexNewEntries();
  const Entry& e = Resolved(static_cast<std::uint32_t>(i));
  return DefineEntry{e.value, NameOf(e), e.state == kValue};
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

namespace {

// What ReadDefineLine looks for, by byte.
// Ordered so that one comparison tells a byte that ends the plain part of a
// value (a line end, "/" or "\\") from any other.
enum : std::uint8_t { kLineEnd = 1, kSlash = 2, kOther = 3, kNameStart = 4, kNameChar = 5 };
constexpr std::array<std::uint8_t, 256> MakeLineChars() {
  std::array<std::uint8_t, 256> t{};
  for (auto& c : t) c = kOther;
  t['\n'] = t['\r'] = kLineEnd;
  t['/'] = t['\\'] = kSlash;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = kNameStart;
  t['_'] = kNameStart;
  for (int c = '0'; c <= '9'; ++c) t[c] = kNameChar;
  return t;
}
constexpr std::array<std::uint8_t, 256> kLineChar = MakeLineChars();

}  // namespace

DefineLine ReadDefineLine(std::string_view script, std::size_t afterKeyword) {
  DefineLine line;
  const std::size_t size = script.size();
  std::size_t pos = afterKeyword;
  // The keyword's token ended at a separator: when that was the line's end,
  // no name follows on the line.
  if (pos > 0 && pos <= size && (script[pos - 1] == '\n' || script[pos - 1] == '\r')) {
    line.end = pos;
    return line;
  }
  const char* data = script.data();
  while (pos < size && (data[pos] == ' ' || data[pos] == '\t')) ++pos;
  std::size_t nameStart = pos;
  // A name as the preprocessor reads one: a letter or "_" first.
  if (pos < size && kLineChar[static_cast<unsigned char>(data[pos])] == kNameStart) {
    ++pos;
    while (pos < size && kLineChar[static_cast<unsigned char>(data[pos])] >= kNameStart) ++pos;
  }
  line.name = script.substr(nameStart, pos - nameStart);
  line.functionLike = pos < size && data[pos] == '(';
  // Values are often lined up in a column far to the right: blanks eight at a time.
  while (pos + 8 <= size) {
    std::uint64_t w;
    std::memcpy(&w, data + pos, 8);
    if (w != 0x2020202020202020ull) break;
    pos += 8;
  }
  while (pos < size && (data[pos] == ' ' || data[pos] == '\t')) ++pos;
  std::size_t valueStart = pos;
  // Most define lines hold neither a comment nor a continuation: their end is
  // the first line end, unless a "/" or a "\\" comes first.
  while (pos < size && kLineChar[static_cast<unsigned char>(data[pos])] > kSlash) ++pos;
  if (pos >= size || kLineChar[static_cast<unsigned char>(data[pos])] == kLineEnd) {
    line.value = script.substr(valueStart, pos - valueStart);
    line.end = pos;
    return line;
  }
  // To the end of the logical line.
  while (pos < size) {
    const char c = data[pos];
    if (c == '\n' || c == '\r') {
      // A backslash (and blanks after it) before the line end continues the line.
      std::size_t back = pos;
      while (back > valueStart && (data[back - 1] == ' ' || data[back - 1] == '\t')) --back;
      if (back > valueStart && data[back - 1] == '\\') {
        if (c == '\r' && pos + 1 < size && data[pos + 1] == '\n') ++pos;
        ++pos;
        continue;
      }
      break;
    }
    if (c == '/' && pos + 1 < size && data[pos + 1] == '*') {
      // A block comment may span lines; the define goes on after it.
      std::size_t close = script.find("*/", pos + 2);
      pos = close == std::string_view::npos ? size : close + 2;
      continue;
    }
    ++pos;
  }
  line.value = script.substr(valueStart, pos - valueStart);
  line.end = pos;
  return line;
}

bool IsDefineDirective(std::string_view script, const Token& t) {
  if (t.quoted || !TokenIs(t.text, "#define")) return false;
  // A directive stands first on its line, after blanks at most.
  std::size_t at = t.start;
  while (at > 0 && (script[at - 1] == ' ' || script[at - 1] == '\t')) --at;
  return at == 0 || script[at - 1] == '\n' || script[at - 1] == '\r';
}

DefineReader::DefineReader(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                           const IncludeReader* readFile, IncludeWalk* walk, int depth)
    : script_(script), defines_(defines), scriptPath_(scriptPath), readFile_(readFile), walk_(walk), depth_(depth) {}

std::size_t DefineReader::Directive(const Token& t) {
  if (expectFile_) {
    expectFile_ = false;
    // Only the quoted form names the project's own headers; <windows.h> and
    // its kind belong to the compiler and are left alone.
    if (t.quoted && !t.text.empty()) {
      ReadIncludedDefines(t.text, scriptPath_, readFile_, defines_, walk_, depth_);
      return t.next;
    }
  }
  if (t.text.size() < 7 || t.text[0] != '#') return t.next;
  if (IsDefineDirective(script_, t)) {
    DefineLine line = ReadDefineLine(script_, t.next);
    if (!line.name.empty() && !line.functionLike) defines_.AddDefinition(line.name, line.value);
    return line.end;
  }
  if (readFile_ != nullptr && TokenIs(t.text, "#include")) expectFile_ = true;
  return t.next;
}

namespace {

void ReadDefinesFrom(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                     const IncludeReader* readFile, IncludeWalk* walk, int depth) {
  DefineReader reader(script, defines, scriptPath, readFile, walk, depth);
  std::size_t pos = 0;
  while (pos < script.size()) {
    pos = reader.Consumed(NextToken(script, pos));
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
