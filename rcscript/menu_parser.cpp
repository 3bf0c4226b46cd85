#include "rcscript/menu_parser.h"

#include "base/numbers.h"
#include "rcscript/tokens.h"

namespace {

bool IsOpen(std::string_view t) { return TokenIs(t, "BEGIN") || t == "{"; }
bool IsClose(std::string_view t) { return TokenIs(t, "END") || t == "}"; }

}  // namespace

std::uint32_t ResolveMenuId(std::string_view token, const DefineTable& defines) {
  if (IsAllDigits(token)) return DecimalToInt(token);
  std::uint32_t value = 0;
  if (ParseCInteger(token, &value)) return value;  // 0x65, 101L
  return defines.empty() ? 0 : defines.Find(token);
}

void ParseMenus(std::string_view script, const DefineTable& defines, NodeList& nodes) {
  std::size_t pos = 0;
  std::int32_t level = 0;
  const std::size_t size = script.size();
  while (pos < size) {
    Token t = NextToken(script, pos);
    std::size_t q = t.next;
    std::string_view text = t.text;
    if (text.empty()) {  // a comment, an empty quoted text or the end
      pos = q;
      continue;
    }

    if (TokenIs(text, "MENU") || TokenIs(text, "MENUEX")) {
      std::string_view u = NextToken(script, q).text;
      if (TokenIs(u, "DISCARDABLE") || IsOpen(u)) {
        level = 0;
        AddMenuNode(nodes, WordBefore(script, t.start), POPUP_ID, 0, true);
      }
      pos = q;
      continue;
    }
    if (IsOpen(text)) {
      ++level;
      pos = q;
      continue;
    }
    if (IsClose(text)) {
      --level;
      pos = q;
      continue;
    }

    bool isPopup = false;
    if (TokenIs(text, "POPUP")) {
      Token x = NextToken(script, q);
      std::string_view y = NextToken(script, x.next).text;
      if (IsOpen(y)) {
        AddMenuNode(nodes, x.text, POPUP_ID, level, true);
        pos = x.next;
        continue;
      }
      isPopup = true;  // the MENUEX form: POPUP "text", id, ...
    } else if (!TokenIs(text, "MENUITEM")) {
      pos = q;
      continue;
    }

    Token x = NextToken(script, q);
    if (TokenIs(x.text, "SEPARATOR")) {
      pos = x.next;
      continue;
    }
    Token idToken = NextToken(script, x.next);
    std::uint32_t id = ResolveMenuId(idToken.text, defines);
    if (id != 0) AddMenuNode(nodes, x.text, id, level, isPopup);
    pos = idToken.next;
  }
}
