#include "rcscript/menu_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/numbers.h"
#include "rcscript/c_expression.h"
#include "rcscript/defines_internal.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

namespace {

bool IsOpen(std::string_view t) { return TokenIs(t, "BEGIN") || t == "{"; }

}  // namespace

std::uint32_t ResolveMenuId(std::string_view token, const DefineTable& defines) {
  // Plain decimal ids are by far the most common; a leading 0 means octal.
  if (!token.empty() && IsAllDigits(token) && (token.size() == 1 || token[0] != '0')) return DecimalToInt(token);
  std::uint32_t value = 0;
  return defines.Evaluate(token, &value, true) ? value : 0;
}

std::string_view MenuIdText(std::string_view script, const Token& id) {
  if (id.quoted || id.text.empty()) return id.text;
  // The id runs to the next comma outside parentheses, or to the end of the
  // line, a comment or a quoted text (the next statement on the same line).
  // A token holds no comma; most ids are one token followed by a comma or
  // the line's end, and are told at once.
  const std::size_t size = script.size();
  const char* data = script.data();
  int depth = 0;
  std::size_t end = id.start;
  while (end < size && !IsSeparator(static_cast<unsigned char>(data[end]))) {
    const char c = data[end];
    if (c == '"' || c == ';' || (c == '/' && end + 1 < size && data[end + 1] == '/')) break;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    ++end;
  }
  const std::size_t tokenEnd = end;
  std::size_t after = end;
  while (after < size && (data[after] == ' ' || data[after] == '\t')) ++after;
  if (depth == 0 && (after >= size || data[after] == ',' || data[after] == '\r' || data[after] == '\n'))
    return script.substr(id.start, tokenEnd - id.start);
  while (end < size) {
    const char c = data[end];
    if (c == '\r' || c == '\n' || c == '"' || c == ';') break;
    if (c == '/' && end + 1 < size && data[end + 1] == '/') break;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == ',' && depth == 0) break;
    ++end;
  }
  while (end > id.start && (data[end - 1] == ' ' || data[end - 1] == '\t' || data[end - 1] == '\0')) --end;
  return script.substr(id.start, end - id.start);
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
// A comment gives an empty token that is not quoted; so does the end of the text.
inline bool IsComment(const Token& t) { return t.text.empty() && !t.quoted && t.start < t.next; }

template <typename Observer>
class TokenWalk {
 public:
  TokenWalk(std::string_view script, Observer& observer) : script_(script), observer_(observer) {}
  bool More() const { return pos_ < script_.size(); }
  Token Take() {
    Token t = NextToken(script_, pos_);
    pos_ = observer_.Consumed(t);
    return t;
  }
  // The next token that is no comment, without consuming it.
  std::string_view Peek() const {
    Token t = NextToken(script_, pos_);
    while (IsComment(t)) t = NextToken(script_, t.next);
    return t.text;
  }
  // The next token that is no comment; the comments before it are consumed.
  Token TakePastComments() {
    Token t = Take();
    while (IsComment(t)) t = Take();
    return t;
  }
  std::size_t pos() const { return pos_; }

 private:
  std::string_view script_;
  Observer& observer_;
  std::size_t pos_ = 0;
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
      Token x = walk.TakePastComments();
      // Y, the token after the text, is looked at without being consumed.
      if (IsOpen(walk.Peek())) {
        AddMenuNode(nodes, x.text, POPUP_ID, level, true);
        continue;
      }
      // The MENUEX form, POPUP "text", id, ...: read on as for a MENUITEM.
      if (TokenIs(x.text, "SEPARATOR")) continue;
      Token idToken = walk.TakePastComments();
      addItem(x.text, idToken, level, true);
      continue;
    }

    Token x = walk.TakePastComments();
    if (TokenIs(x.text, "SEPARATOR")) continue;
    Token idToken = walk.TakePastComments();
    addItem(x.text, idToken, level, false);
  }
}

}  // namespace

void ParseMenus(std::string_view script, const DefineTable& defines, NodeList& nodes) {
  DefineLineSkipper skipper{script};
  WalkMenus(script, skipper, nodes, [&](std::string_view text, const Token& idToken, std::int32_t level, bool isPopup) {
    std::uint32_t id = ResolveMenuId(MenuIdText(script, idToken), defines);
    if (id != 0) AddMenuNode(nodes, text, id, level, isPopup);
  });
}

void ReadDefinesAndParseMenus(std::string_view script, const std::string& scriptPath, const IncludeReader* readFile,
                              DefineTable& defines, NodeList& nodes) {
  // Room for what a script of this size typically holds, so that the lists
  // do not move themselves while they grow; the part never used is address
  // space only. Capped, for the sake of 32-bit processes.
  std::size_t expected = std::min<std::size_t>(script.size() / 96, 1u << 20);
  nodes.reserve(nodes.size() + expected);
  defines.reserve(defines.size() + expected, expected * 16);

  IncludeWalk includes;
  if (readFile) includes.seen.insert(PathKey(scriptPath));
  DefineReader reader(script, defines, scriptPath, readFile, &includes, 0);
  // Entries whose id is a name or an expression wait, with id 0, until every
  // define is known.
  std::vector<std::size_t> waiting;
  std::vector<std::string_view> waitingNames;
  // Most ids are names: room for them from the start, so that the lists are
  // not copied while they grow.
  waiting.reserve(expected);
  waitingNames.reserve(expected);
  std::vector<std::size_t> waitingForExpression;
  std::vector<std::string_view> expressions;
  std::size_t first = nodes.size();
  WalkMenus(script, reader, nodes, [&](std::string_view text, const Token& idToken, std::int32_t level, bool isPopup) {
    // Most ids are one word followed directly by a comma or the line's end.
    std::string_view idText = idToken.text;
    const std::size_t after = idToken.start + idText.size();
    const bool oneWord = !idToken.quoted && idText.size() < kMaxTokenLength &&
                         (after >= script.size() || script[after] == ',' || script[after] == '\r' ||
                          script[after] == '\n');
    // A word that starts like a name waits for the table; what is not a name
    // after all (IDM+1) is evaluated once the table is known.
    const bool nameLike = oneWord && !idText.empty() && IsIdentifierStart(idText[0]);
    if (!oneWord || !(nameLike || IsAllDigits(idText))) idText = MenuIdText(script, idToken);
    std::uint32_t id = 0;
    if (!idText.empty() && IsAllDigits(idText) && (idText.size() == 1 || idText[0] != '0')) {
      id = DecimalToInt(idText);
    } else if (nameLike || IsIdentifier(idText)) {
      waiting.push_back(nodes.size());
      waitingNames.push_back(idText);
      AddMenuNode(nodes, text, 0, level, isPopup);
      return;
    } else {
      CValue literal;
      if (ParseCLiteral(idText, &literal)) {
        id = literal.bits;
      } else {
        waitingForExpression.push_back(nodes.size());
        expressions.push_back(idText);
        AddMenuNode(nodes, text, 0, level, isPopup);
        return;
      }
    }
    if (id != 0) AddMenuNode(nodes, text, id, level, isPopup);
  });

  std::vector<std::uint32_t> ids;
  defines.FindMany(waitingNames, &ids);
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    // Names are never found for a word that is no name: it is an expression.
    if (ids[i] == 0 && !IsIdentifier(waitingNames[i]) && !defines.Evaluate(waitingNames[i], &ids[i], true)) ids[i] = 0;
    nodes.SetId(waiting[i], ids[i]);
  }
  for (std::size_t i = 0; i < waitingForExpression.size(); ++i) {
    std::uint32_t id = 0;
    if (!defines.Evaluate(expressions[i], &id, true)) id = 0;
    nodes.SetId(waitingForExpression[i], id);
  }
  // Names and expressions that stood for nothing (or for 0) make no entry, as ParseMenus has it.
  if (!waiting.empty() || !waitingForExpression.empty()) nodes.RemoveZeroIds(first);
}
