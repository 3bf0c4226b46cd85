// The "#define" lines of a script (and of the headers it includes): names and
// the command ids they stand for. The table lives while one script is parsed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rcscript/tokens.h"

struct DefineEntry {
  std::uint32_t value;    // 0 when the define has no value
  std::string_view name;  // valid while the table is unchanged
  bool resolved = true;   // false: no value, or one that cannot be evaluated
};

// Entries in script order; a name may appear more than once and the first
// one counts. Names compare with case, as the preprocessor's do. A value is
// a C integer constant expression (see c_expression.h), evaluated when it is
// first asked for, so that it may name defines that come later. Lookups are
// hashed, so a script with many thousands of defines and menu items parses in
// linear time.
// A define's value longer than this is no id: its text is not kept.
constexpr std::size_t kMaxDefineText = 4096;

class DefineTable {
 public:
  // A define whose value is known.
  void Add(std::string_view name, std::uint32_t value);
  // A define as the script writes it: the text after the name, up to the end
  // of the (continued) line. Empty text gives a name without a value.
  void AddDefinition(std::string_view name, std::string_view valueText);

  // The value of the first entry with this name, or 0 when there is none or
  // its value cannot be evaluated.
  std::uint32_t Find(std::string_view name) const;
  // The same, telling an unresolved name apart: false when there is no such
  // define, it has no value, or its value is no expression or has none.
  bool Lookup(std::string_view name, std::uint32_t* value) const;
  bool Contains(std::string_view name) const;
  // Find for many names at once: values[i] for names[i]. Much faster than
  // one call per name on large tables, as it overlaps the memory accesses.
  void FindMany(const std::vector<std::string_view>& names, std::vector<std::uint32_t>* values) const;
  // Evaluates an expression whose names are this table's defines (a menu
  // id written as IDM_BASE + 1); false when it is unresolved.
  bool Evaluate(std::string_view expression, std::uint32_t* value, bool trailingWords = false) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  DefineEntry operator[](std::size_t i) const;
  void clear();
  void reserve(std::size_t entries, std::size_t nameBytes);

 private:
  enum : std::uint8_t { kValue, kExpression, kEvaluating, kUnresolved };
  // 16 bytes: a name is at most kMaxTokenLength long, a kept value text at
  // most kMaxDefineText.
  struct Entry {
    std::uint32_t value;
    std::uint32_t nameOffset;  // the name, then (for kExpression) the value's text, in names_
    std::uint32_t hash;
    std::uint32_t nameLength : 8;
    std::uint32_t exprLength : 13;
    std::uint32_t state : 2;
    std::uint32_t isUnsigned : 1;
  };
  static_assert(kMaxTokenLength < 256, "a name's length fits in 8 bits");
  friend class DefineNames;
  void Append(std::string_view name, std::uint32_t value, bool isUnsigned, std::uint8_t state,
              std::string_view expression);
  // The entry's value, evaluating it (and what it names) when needed.
  const Entry& Resolved(std::uint32_t index) const;
  void EvaluateEntry(std::uint32_t index) const;
  // Index of the first entry with this name, or -1.
  std::int64_t IndexOf(std::string_view name) const;
  // Entries are hashed on the first look-up after they were added, all at
  // once, so that reading a script's defines costs one pass over the table.
  void IndexNewEntries() const;
  void Insert(std::uint32_t index) const;
  std::size_t Slot(std::string_view name, std::uint32_t hash) const;
  std::string_view NameOf(const Entry& e) const { return std::string_view(names_).substr(e.nameOffset, e.nameLength); }

  mutable std::vector<Entry> entries_;
  std::string names_;  // every name, one after the other
  // Open addressing; each slot holds the name's hash (high half) and the
  // entry index + 1 (low half, 0 when free), so that a probe that does not
  // match never touches the entries or the names.
  mutable std::vector<std::uint64_t> slots_;
  mutable std::size_t indexed_ = 0;
};

std::uint32_t FindDefine(const DefineTable& defines, std::string_view name);


// Reads the bytes of an included file; false when it cannot be read.
using IncludeReader = std::function<bool(const std::string& path, std::string* bytes)>;

// How deep "#include" files may nest; deeper ones are not read.
constexpr int kMaxIncludeDepth = 16;
// How many included files one script may read in all, and how many bytes.
// Paths that grow with every level ("sub/x.h" including "sub/x.h" through a
// folder link) would otherwise make the work grow exponentially with depth.
constexpr int kMaxIncludeFiles = 256;
constexpr std::uint64_t kMaxIncludeBytes = 512ull * 1024 * 1024;

// Appends the script's "#define name value" entries to the table. A define
// ends at the end of its line (a backslash at the end continues it); one
// without a value names no id, and a function-like macro is not recorded.
void ReadDefines(std::string_view script, DefineTable& defines);

// The same, and also reads the defines of every file the script names with
// #include "file" (resolved against the folder of scriptPath), at the point
// where the include stands. Each file is read once; a file that cannot be
// read is skipped. Angle-bracket includes name system headers and are not read.
void ReadDefines(std::string_view script, DefineTable& defines, const std::string& scriptPath,
                 const IncludeReader& readFile);
