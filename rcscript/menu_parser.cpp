#include "rcscript/menu_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/numbers.h"
#include "rcscript/defines_internal.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

namespace {

bool IsOpen(std::string_view t) { return TokenIs(t, "BEGIN") || t == "{"; }

}  // namespace

std::uint32_t ResolveMenuId(std::string_view token, const DefineTable& defines) {
  if (IsAllDigits(token)) return DecimalToInt(token);
  std::uint32_t value = 0;
  if (ParseCInteger(token, &value)) return value;  // 0x65, 101L
  return defines.empty() ? 0 : defines.Find(token);
}

namespace {

// What a token is to the parser. Most tokens of a script are none of these,
// so the length is looked at first.
enum class Keyword { kNone, kMenu, kOpen, kClose, kPopup, kMenuItem };

// For each first character, a bit for each length a keyword starting with it
// has: most tokens are ruled out by one look-up.
constexpr std::array<std::uint16_t, 256> MakeKeywordStarts() {
  std::array<std::uint16_t, 256> table{};
  table['{'] = table['}'] = 1u << 1;
  table['E'] = table['e'] = 1u << 3;                       // END
  table['M'] = table['m'] = (1u << 4) | (1u << 6) | (1u << 8);  // MENU, MENUEX, MENUITEM
  table['B'] = table['b'] = 1u << 5;                       // BEGIN
  table['P'] = table['p'] = 1u << 5;                       // POPUP
  return table;
}
constexpr std::array<std::uint16_t, 256> kKeywordStarts = MakeKeywordStarts();

inline Keyword Classify(std::string_view t) {
  if (t.empty() || t.size() > 8 ||
      ((kKeywordStarts[static_cast<unsigned char>(t[0])] >> t.size()) & 1u) == 0)
    return Keyword::kNone;
  switch (t.size()) {
    case 1:
      if (t[0] == '{') return Keyword::kOpen;
      if (t[0] == '}') return Keyword::kClose;
      return Keyword::kNone;
    case 3:
      return TokenIs(t, "END") ? Keyword::kClose : Keyword::kNone;
    case 4:
      return TokenIs(t, "MENU") ? Keyword::kMenu : Keyword::kNone;
    case 5:
      if (TokenIs(t, "BEGIN")) return Keyword::kOpen;
      if (TokenIs(t, "POPUP")) return Keyword::kPopup;
      return Keyword::kNone;
    case 6:
      return TokenIs(t, "MENUEX") ? Keyword::kMenu : Keyword::kNone;
    case 8:
      return TokenIs(t, "MENUITEM") ? Keyword::kMenuItem : Keyword::kNone;
    default:
      return Keyword::kNone;
  }
}

}  // namespace

namespace {

// The scanner as the menu parser walks it. The parser consumes the tokens of
// the text one after the other (and looks ahead without consuming); Observer
// sees every consumed token once, in order, as ReadDefines would.
template <typename Observer>
class TokenWalk {
 public:
  TokenWalk(std::string_view script, Observer& observer) : script_(script), observer_(observer) {}
  bool More() const { return pos_ < script_.size(); }
  Token Take() {
    Token t = NextToken(script_, pos_);
    pos_ = t.next;
    observer_.Consumed(t);
    return t;
  }
  std::string_view Peek() const { return NextToken(script_, pos_).text; }
  std::size_t pos() const { return pos_; }

 private:
  std::string_view script_;
  Observer& observer_;
  std::size_t pos_ = 0;
};

struct NoObserver {
  void Consumed(const Token&) {}
};

// Ids are resolved at once (ParseMenus) or later (the one-pass loader); the
// walk over the statements is the same for both.
template <typename Observer, typename AddItem>
void WalkMenus(std::string_view script, Observer& observer, NodeList& nodes, AddItem addItem) {
  TokenWalk<Observer> walk(script, observer);
  std::int32_t level = 0;
  while (walk.More()) {
    Token t = walk.Take();
    Keyword keyword = Classify(t.text);
    if (keyword == Keyword::kNone) continue;

    if (keyword == Keyword::kMenu) {
      // A menu opens only where MENU or MENUEX is followed directly by one of
      // these; elsewhere (a dialog's MENU option, MENU PRELOAD) it is skipped.
      std::string_view u = walk.Peek();
      if (TokenIs(u, "DISCARDABLE") || IsOpen(u)) {
        level = 0;
        AddMenuNode(nodes, WordBefore(script, t.start), POPUP_ID, 0, true);
      }
      continue;
    }
    if (keyword == Keyword::kOpen) {
      ++level;
      continue;
    }
    if (keyword == Keyword::kClose) {
      --level;
      continue;
    }

    if (keyword == Keyword::kPopup) {
      Token x = walk.Take();
      // Y, the token after the text, is looked at without being consumed.
      if (IsOpen(walk.Peek())) {
        AddMenuNode(nodes, x.text, POPUP_ID, level, true);
        continue;
      }
      // The MENUEX form, POPUP "text", id, ...: read on as for a MENUITEM.
      if (TokenIs(x.text, "SEPARATOR")) continue;
      Token idToken = walk.Take();
      addItem(x.text, idToken.text, level, true);
      continue;
    }

    Token x = walk.Take();
    if (TokenIs(x.text, "SEPARATOR")) continue;
    Token idToken = walk.Take();
    addItem(x.text, idToken.text, level, false);
  }
}

}  // namespace

void ParseMenus(std::string_view script, const DefineTable& defines, NodeList& nodes) {
  NoObserver none;
  WalkMenus(script, none, nodes, [&](std::string_view text, std::string_view idText, std::int32_t level, bool isPopup) {
    std::uint32_t id = ResolveMenuId(idText, defines);
    if (id != 0) AddMenuNode(nodes, text, id, level, isPopup);
  });
}

namespace {

// ReadDefines as a machine fed one token at a time.
class DefineReader {
 public:
  DefineReader(DefineTable& defines, const std::string& scriptPath, const IncludeReader* readFile)
      : defines_(defines), scriptPath_(scriptPath), readFile_(readFile) {
    if (readFile_) walk_.seen.insert(PathKey(scriptPath));
  }

  void Consumed(const Token& t) {
    switch (state_) {
      case State::kIdle:
        if (t.text.size() < 7 || t.text[0] != '#') return;
        if (TokenIs(t.text, "#define")) {
          state_ = State::kName;
        } else if (readFile_ && TokenIs(t.text, "#include")) {
          state_ = State::kFile;
        }
        return;
      case State::kName:
        name_ = t.text;
        state_ = State::kValue;
        return;
      case State::kValue:
        defines_.Add(name_, DefineValue(t.text));
        state_ = State::kIdle;
        return;
      case State::kFile:
        state_ = State::kIdle;
        if (!t.quoted || t.text.empty()) {
          Consumed(t);  // not a file name: an ordinary token after all
          return;
        }
        ReadIncludedDefines(t.text, scriptPath_, readFile_, defines_, &walk_, 0);
        return;
    }
  }

  // A #define cut off by the end of the text still counts, with what is missing empty.
  void Finish() {
    if (state_ == State::kName) defines_.Add(std::string_view(), 0);
    if (state_ == State::kValue) defines_.Add(name_, 0);
    state_ = State::kIdle;
  }

 private:
  enum class State { kIdle, kName, kValue, kFile };
  DefineTable& defines_;
  const std::string& scriptPath_;
  const IncludeReader* readFile_;
  IncludeWalk walk_;
  State state_ = State::kIdle;
  std::string_view name_;
};

}  // namespace

void ReadDefinesAndParseMenus(std::string_view script, const std::string& scriptPath, const IncludeReader* readFile,
                              DefineTable& defines, NodeList& nodes) {
  // Room for what a script of this size typically holds, so that the lists
  // do not move themselves while they grow; the part never used is address
  // space only. Capped, for the sake of 32-bit processes.
  std::size_t expected = std::min<std::size_t>(script.size() / 96, 1u << 20);
  nodes.reserve(nodes.size() + expected);
  defines.reserve(defines.size() + expected, expected * 16);

  DefineReader reader(defines, scriptPath, readFile);
  // Entries whose id is a name wait, with id 0, until every define is known.
  std::vector<std::size_t> waiting;
  std::vector<std::string_view> waitingNames;
  std::size_t first = nodes.size();
  WalkMenus(script, reader, nodes, [&](std::string_view text, std::string_view idText, std::int32_t level, bool isPopup) {
    std::uint32_t id = 0;
    if (IsAllDigits(idText)) {
      id = DecimalToInt(idText);
    } else if (!ParseCInteger(idText, &id)) {
      waiting.push_back(nodes.size());
      waitingNames.push_back(idText);
      AddMenuNode(nodes, text, 0, level, isPopup);
      return;
    }
    if (id != 0) AddMenuNode(nodes, text, id, level, isPopup);
  });
  reader.Finish();

  std::vector<std::uint32_t> ids;
  defines.FindMany(waitingNames, &ids);
  for (std::size_t i = 0; i < waiting.size(); ++i) nodes.SetId(waiting[i], ids[i]);
  // Names that stood for nothing (or for 0) make no entry, as ParseMenus has it.
  if (!waiting.empty()) nodes.RemoveZeroIds(first);
}
