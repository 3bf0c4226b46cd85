/*
 * Checks the values that define expressions give to menu ids. The table cases and the long-chain
 * cases run through IdOf, which builds a small script around the defines and reads it both in two
 * passes and in one, so a difference between the two ways fails as well. The later tests ask the
 * define table directly and load a script whose names come from nested headers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/menu_parser.h"
#include "rcscript/script_load.h"
#include "rcscript/script_text.h"

namespace {

// Ids are 32-bit and unsigned, so in 64 bits -1 cannot be mistaken for one of them, not even for
// 0xFFFFFFFF.
constexpr std::int64_t kUnresolved = -1;

// The id that MENUITEM "x", <id> gets after the given defines, through both
// the two passes and the one-pass loader; kUnresolved when there is no entry.
std::int64_t IdOf(const std::string& defines, const std::string& id) {
  // The line break after the defines ends the last of them, so the cases need not bring their own.
  const std::string script = defines + "\nM MENU\nBEGIN\n  MENUITEM \"x\", " + id + "\nEND\n";
  DefineTable table;
  ReadDefines(script, table);
  NodeList nodes;
  ParseMenus(script, table, nodes);

  DefineTable onePassTable;
  NodeList onePass;
  ReadDefinesAndParseMenus(script, "app.rc", nullptr, onePassTable, onePass);
  EXPECT_EQ(onePass.size(), nodes.size()) << script;
  // Entry 1 is read only when both lists have it; a difference in size has been reported by then.
  if (nodes.size() == 2 && onePass.size() == 2) {
    EXPECT_EQ(onePass[1].id, nodes[1].id) << script;
  }
  // Two nodes are the menu and its item. An item whose id is unresolved adds no node, which leaves
  // the menu alone.
  return nodes.size() == 2 ? static_cast<std::int64_t>(nodes[1].id) : kUnresolved;
}

}  // namespace

// The values follow C's rules on 32-bit integers. Precedence: 2 + 12 - (10 / 5 % 3 = 2) is 12.
// Unary operators: 5 + 1 - 1 + 1 + 0 is 6. Bits: 0xFF & ~0x11 is 0xEE, and ^ 0x100 makes it 0x1EE.
// Truncating division: 20 - 3 - 1 is 16. In -1 < 0u the left side becomes unsigned, so the
// comparison gives 0 and the sum stays 100.
TEST(DefineExpressions, Table) {
  struct Case {
    const char* name;
    const char* defines;
    const char* id;
    // What IdOf must return. kUnresolved also stands for a value of 0, as in (5 - 5), because 0 is
    // how an unresolved id is reported.
    std::int64_t value;
  } cases[] = {
      {"base and offset", "#define IDM 40000\n#define IDM_FILE (IDM + 1000)", "IDM_FILE", 41000},
      {"nested", "#define IDM 40000\n#define IDM_FILE (IDM + 1000)\n    #define IDM_FILE_NEW   (IDM_FILE + 1)",
       "IDM_FILE_NEW", 41001},
      {"a name for a name", "#define IDM_VIEW_ZOOM_FIRST 500\n#define IDM_VIEW_ZOOMIN  IDM_VIEW_ZOOM_FIRST",
       "IDM_VIEW_ZOOMIN", 500},
      {"forward reference", "#define IDC_BUTTON_SAVE (IDD_RUN_DLG + 4)\n#define IDD_RUN_DLG 300", "IDC_BUTTON_SAVE",
       304},
      {"deep parentheses", "#define A ((((((((7))))))))", "A", 7},
      {"precedence", "#define A 2 + 3 * 4 - 10 / 5 % 3", "A", 12},
      {"unary operators", "#define A -(-5) + +1 + ~0 + !0 + !7", "A", 6},
      {"bits", "#define A (0xF0 | 0x0F) & ~0x11 ^ 0x100", "A", 0x1EE},
      {"shifts", "#define A (1 << 12) + (0x8000 >> 3)", "A", 4096 + 4096},
      {"negative right shift is arithmetic", "#define A (-16 >> 2) + 10", "A", 6},
      {"comparisons and logic", "#define A (3 < 4) + (4 <= 4) + (5 > 6) + (2 >= 3) + (1 == 1) + (1 != 1) + (2 && 0) + (0 || 3)",
       "A", 4},
      {"conditional", "#define A (1 ? 10 : 20) + (0 ? 1 : 2)", "A", 12},
      {"unsigned comparison", "#define A 100 + (-1 < 0u)", "A", 100},
      {"signed comparison", "#define A 100 + (-1 < 0)", "A", 101},
      {"unsigned division", "#define A (0xFFFFFFF0 / 16)", "A", 0x0FFFFFFF},
      {"signed division truncates", "#define A 20 + (-7 / 2) + (-7 % 2)", "A", 16},
      {"suffixes", "#define A 10U + 20L + 30UL + 40LU + 50ll + 60ull", "A", 210},
      {"octal", "#define A 010", "A", 8},
      {"octal id", "", "0777", 511},
      {"decimal id", "", "101", 101},
      {"hexadecimal id", "", "0x65", 101},
      {"wraps at 32 bits", "#define A (0xFFFFFFFF + 2)", "A", 1},
      {"expression after MENUITEM", "#define IDM_BASE 2000", "IDM_BASE + 1", 2001},
      {"expression without blanks", "#define IDM_BASE 2000", "IDM_BASE+1", 2001},
      {"expression with options after it", "#define IDM_BASE 2000", "IDM_BASE + 1, GRAYED", 2001},
      {"option words without a comma", "#define IDM_BASE 2000", "IDM_BASE GRAYED", 2000},
      {"comment in a value", "#define A 7 /* seven */ + 1 // and one", "A", 8},
      {"continued line", "#define A (1 + \\\n  2 + \\\r\n  3)", "A", 6},
      {"first definition wins", "#define A 1\n#define A 2", "A", 1},
      {"case matters", "#define IDM_Open 5\n#define IDM_OPEN 6", "IDM_Open", 5},
      {"include guard names no id", "#define RESOURCE_H\n#define IDM_OPEN 100", "RESOURCE_H", kUnresolved},
      {"the line after a guard is a define of its own", "#define RESOURCE_H\n#define IDM_OPEN 100", "IDM_OPEN", 100},
      {"unknown name", "#define A (WM_USER + 1)", "A", kUnresolved},
      {"unknown name after MENUITEM", "", "WM_USER + 1", kUnresolved},
      {"division by zero", "#define A (5 / (1 - 1))", "A", kUnresolved},
      {"remainder by zero", "#define A (5 % 0)", "A", kUnresolved},
      {"division by zero in a branch not taken", "#define A 1 ? 9 : 1 / 0", "A", 9},
      {"signed overflow in a division", "#define A (-2147483647 - 1) / -1", "A", kUnresolved},
      {"shift by 32", "#define A (1 << 32)", "A", kUnresolved},
      {"shift by a negative count", "#define A (1 >> -1)", "A", kUnresolved},
      {"cycle", "#define A (B + 1)\n#define B (A + 1)", "A", kUnresolved},
      {"depends on a cycle", "#define A (B + 1)\n#define B (A + 1)\n#define C (A + 5)", "C", kUnresolved},
      {"defines itself", "#define A (A)", "A", kUnresolved},
      {"text that is no expression", "#define A \"text\"", "A", kUnresolved},
      {"unbalanced parentheses", "#define A (1 + 2", "A", kUnresolved},
      {"dangling operator", "#define A 1 +", "A", kUnresolved},
      {"bad octal digit", "#define A 09", "A", kUnresolved},
      {"floating point", "#define A 1.5", "A", kUnresolved},
      {"function-like macro", "#define F(x) (x + 1)", "F", kUnresolved},
      {"zero is no id", "#define A (5 - 5)", "A", kUnresolved},
  };
  for (const Case& c : cases) EXPECT_EQ(IdOf(c.defines, c.id), c.value) << c.name;
}

TEST(DefineExpressions, LongChainsAndDeepNesting) {
  // A chain of forward references far longer than any recursion could take.
  std::string defines;
  // Each name is one more than the next, so N0 is 20000 steps above the 5 of N20000. Names refer
  // forward, so none can be worked out when its line is read.
  for (int i = 0; i < 20000; ++i) defines += "#define N" + std::to_string(i) + " (N" + std::to_string(i + 1) + " + 1)\n";
  defines += "#define N20000 5\n";
  EXPECT_EQ(IdOf(defines, "N0"), 20005);
  // Parentheses nested past the limit make the value unresolved, not a crash.
  EXPECT_EQ(IdOf("#define A " + std::string(100000, '(') + "1" + std::string(100000, ')'), "A"), kUnresolved);
  // A hundred levels must still resolve; this keeps the nesting limit from being set too low.
  EXPECT_EQ(IdOf("#define A " + std::string(100, '(') + "1" + std::string(100, ')'), "A"), 1);
  // Signs nest like parentheses and meet a limit too. Worked out in full, an even number of them
  // would give 1.
  EXPECT_EQ(IdOf("#define A " + std::string(100000, '-') + "1", "A"), kUnresolved);
}

// Lookup refuses a define without a value, one whose value fails and a name that does not exist.
// Contains tells the failed one from the missing one.
TEST(DefineExpressions, LookupTellsUnresolvedApart) {
  DefineTable defines;
  ReadDefines("#define A (B * 2)\n#define B 21\n#define GUARD_H\n#define BAD (1/0)", defines);
  std::uint32_t v = 0;
  EXPECT_TRUE(defines.Lookup("A", &v));
  EXPECT_EQ(v, 42u);
  EXPECT_FALSE(defines.Lookup("GUARD_H", &v));
  EXPECT_FALSE(defines.Lookup("BAD", &v));
  EXPECT_FALSE(defines.Lookup("NONE", &v));
  EXPECT_TRUE(defines.Contains("BAD"));
  // The guard counts as an entry although it has no value, so the indexes below follow the script:
  // A, B, GUARD_H, BAD.
  ASSERT_EQ(defines.size(), 4u);
  EXPECT_TRUE(defines[0].resolved);
  EXPECT_EQ(defines[0].value, 42u);
  EXPECT_FALSE(defines[2].resolved);
  EXPECT_FALSE(defines[3].resolved);
}

TEST(DefineExpressions, ThroughTwoIncludes) {
  // The script includes a header that includes another; the base lives in
  // the second, the offsets in the first, used before both are read.
  std::map<std::string, std::string> files = {
      {"src/res/ids.h", "#ifndef IDS_H\n#define IDS_H\n#include \"../../common/base.h\"\n"
                        "#define IDM_FILE (IDM + 1000)\n#define IDM_FILE_OPEN (IDM_FILE + 2)\n#endif\n"},
      {"common/base.h", "#pragma once\n#define IDM 40000\n"},
  };
  // The path arrives as src/res/../../common/base.h, and PathKey turns it into the key
  // common/base.h. The map is captured by reference and must outlive the reader.
  IncludeReader reader = [&files](const std::string& path, std::string* bytes) {
    auto it = files.find(PathKey(path));
    if (it == files.end()) return false;
    *bytes = it->second;
    return true;
  };
  // The include stands after the menu, so the ids can be resolved only once the whole text has
  // been read.
  std::string script =
      "M MENU\nBEGIN\n  MENUITEM \"Open\", IDM_FILE_OPEN\n  MENUITEM \"Close\", IDM_FILE + 3\nEND\n"
      "#include \"res/ids.h\"\n";
  NodeList nodes;
  LoadMenuScriptBytes(script, "src/app.rc", reader, nodes);
  ASSERT_EQ(nodes.size(), 3u);
  // 40000 + 1000 + 2 through both headers; the next one is 41000 + 3, an expression in the menu
  // statement itself.
  EXPECT_EQ(nodes[1].id, 41002u);
  EXPECT_EQ(nodes[2].id, 41003u);
}
