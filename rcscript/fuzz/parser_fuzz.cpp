// libFuzzer target: arbitrary bytes through the whole parser, includes too.
//
// The input is the script; every #include "name" it contains is served the
// same bytes again, so include following, read-once and the depth limit are
// exercised without touching the disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/menu_parser.h"
#include "rcscript/script_load.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);

  // The scanner alone, from every kind of start: it must always move on and
  // stay inside the text.
  std::string_view raw(bytes);
  for (std::size_t pos = 0; pos < raw.size();) {
    Token t = NextToken(raw, pos);
    if (t.next <= pos || t.next > raw.size() || t.text.size() > kMaxTokenLength) __builtin_trap();
    if (!t.text.empty() && (t.text.data() < raw.data() || t.text.data() + t.text.size() > raw.data() + raw.size()))
      __builtin_trap();
    WordBefore(raw, t.start);
    CleanMenuText(t.text);
    std::uint32_t v;
    ParseCInteger(t.text, &v);
    pos = t.next;
  }

  IncludeReader sameAgain = [&bytes](const std::string& path, std::string* out) {
    if (path.size() > 4096) return false;
    *out = bytes;
    return true;
  };
  NodeList nodes;
  DefineTable defines;
  LoadMenuScriptBytes(bytes, "fuzz/app.rc", sameAgain, nodes, &defines);

  // The one-pass loader must agree with ReadDefines followed by ParseMenus.
  std::string text = ScriptTextFromBytes(bytes);
  DefineTable twoPassDefines;
  ReadDefines(text, twoPassDefines, "fuzz/app.rc", sameAgain);
  NodeList twoPassNodes;
  ParseMenus(text, twoPassDefines, twoPassNodes);
  if (twoPassDefines.size() != defines.size() || twoPassNodes.size() != nodes.size()) __builtin_trap();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const MenuTreeNode& a = nodes[i];
    const MenuTreeNode& b = twoPassNodes[i];
    if (a.id != b.id || a.level != b.level || a.isPopup != b.isPopup || a.text != b.text) __builtin_trap();
  }
  for (std::size_t i = 0; i < defines.size(); ++i) {
    if (defines[i].value != twoPassDefines[i].value || defines[i].name != twoPassDefines[i].name) __builtin_trap();
  }
  for (const MenuTreeNode& n : nodes) {
    if (n.id == 0 || n.text.size() > kMaxTokenLength) __builtin_trap();
    IsAssignableItem(nodes, n.id);
  }
  std::vector<MenuTreePlace> places = PlaceMenuTree(nodes);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].parent >= static_cast<std::ptrdiff_t>(i)) __builtin_trap();  // parents come first
  }
  return 0;
}
