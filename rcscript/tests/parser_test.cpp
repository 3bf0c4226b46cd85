/*
 * Checks the reading of menus and defines from script text, from single statements up to headers
 * served from memory. Parse runs a script in two passes and in one and compares the results as
 * rendered lines. The define tests follow order, duplicates, includes and their limits, and the
 * last group covers the conversion of file bytes and the building of include paths. Expected texts
 * with bytes above 0x7F are in Windows-1252.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/menu_parser.h"
#include "rcscript/script_load.h"
#include "rcscript/script_text.h"

namespace {

// The node list as "level id popup text" lines, POPUP_ID shown as P.
std::string Render(const NodeList& nodes) {
  std::string out;
  for (const MenuTreeNode& n : nodes) {
    // POPUP_ID is shown as a letter, so the expected lines do not depend on its value.
    out += std::to_string(n.level) + ' ' + (n.id == POPUP_ID ? std::string("P") : std::to_string(n.id)) + ' ' +
           (n.isPopup ? "popup " : "item ") + n.text + '\n';
  }
  return out;
}

// ReadDefines then ParseMenus; the one-pass loader must give the same.
std::string Parse(std::string_view script) {
  DefineTable defines;
  ReadDefines(script, defines);
  NodeList nodes;
  ParseMenus(script, defines, nodes);

  DefineTable onePassDefines;
  NodeList onePassNodes;
  // The null reader means that includes are not followed, which matches the two-pass call given no
  // reader.
  ReadDefinesAndParseMenus(script, "app.rc", nullptr, onePassDefines, onePassNodes);
  EXPECT_EQ(Render(onePassNodes), Render(nodes)) << script;
  // Only the number of defines is compared here; their values show through the ids in the node
  // lines.
  EXPECT_EQ(onePassDefines.size(), defines.size()) << script;
  return Render(nodes);
}

// All on one line, so statements have to be told apart by their words and not by line breaks. The
// tab is written as a backslash and a t, as a script has it.
const char kFirstExample[] =
    "IDR_MAIN MENU DISCARDABLE BEGIN POPUP \"&File\" BEGIN MENUITEM \"&Open\\tCtrl+O\", 101 "
    "MENUITEM SEPARATOR MENUITEM \"E&xit\", 102 END END";

}  // namespace

// The level goes up at BEGIN or { and down at END or }, whatever stands before it. With unbalanced
// ENDs it runs 0, 1, 0, -1, -2, and the item after them is listed at -2. The popup named SEPARATOR
// adds no node, yet its BEGIN counts, so its item is at level 2. MENU PRELOAD starts no new menu,
// so its popup lands at level 1 below the menu before it.
TEST(ParseMenus, Statements) {
  struct Case {
    const char* name;
    // The whole script, menus and defines together. Ids may be written in hexadecimal or with a
    // suffix: 0x65 is 101, 0X1f4 is 500, 0x2711 is 10001 and 101L is 101.
    std::string script;
    // The expected lines from Render. A menu whose items have no usable id leaves its own line
    // only, and a script without menus leaves an empty string.
    const char* nodes;
  } cases[] = {
      {"first example", kFirstExample, "0 P popup IDR_MAIN\n1 P popup File\n2 101 item Open\n2 102 item Exit\n"},
      {"define after use", "M MENU BEGIN MENUITEM \"&New\", IDM_NEW END\n#define IDM_NEW 10002",
       "0 P popup M\n1 10002 item New\n"},
      {"define before use", "#define IDM_NEW 10002\nM MENU { MENUITEM \"New\", IDM_NEW }",
       "0 P popup M\n1 10002 item New\n"},
      {"a name in another case is another name", "#define idm_new 10002\nM MENU { MENUITEM \"New\", IDM_NEW }",
       "0 P popup M\n"},
      {"undefined name", "M MENU BEGIN MENUITEM \"&New\", IDM_NEW END", "0 P popup M\n"},
      {"undefined name with other defines", "#define X 5\nM MENU BEGIN MENUITEM \"&New\", IDM_NEW END",
       "0 P popup M\n"},
      {"zero id and separator", "M MENU BEGIN MENUITEM \"Zero\", 0\nMENUITEM SEPARATOR END", "0 P popup M\n"},
      {"first define wins", "#define A 1\n#define a 2\nM MENU BEGIN MENUITEM \"x\", A END", "0 P popup M\n1 1 item x\n"},
      {"menuex popup with id and separator",
       "M MENUEX BEGIN POPUP \"&File\", 10001\nBEGIN MENUITEM \"&Open\", 10002, MFT_STRING, MFS_ENABLED\n"
       "MENUITEM \"\", 0, MFT_SEPARATOR\nEND END",
       "0 P popup M\n1 10001 popup File\n2 10002 item Open\n"},
      {"menuex popup with id, type and state",
       "M MENUEX { POPUP \"&Edit\", 200, MFT_STRING, MFS_ENABLED, 0 { MENUITEM \"Cu&t\", 201 } }",
       "0 P popup M\n1 200 popup Edit\n2 201 item Cut\n"},
      {"PRELOAD after MENU is not a header",
       "A MENU BEGIN POPUP \"a\" BEGIN MENUITEM \"x\", 1 END END\n"
       "IDR_X MENU PRELOAD DISCARDABLE\nBEGIN POPUP \"b\" BEGIN MENUITEM \"y\", 2 END END",
       "0 P popup A\n1 P popup a\n2 1 item x\n1 P popup b\n2 2 item y\n"},
      {"MENU option inside a dialog",
       "D DIALOG 0, 0, 10, 10\nMENU IDR_X\nBEGIN PUSHBUTTON \"OK\", 1, 0, 0, 5, 5 END", ""},
      {"popup named like a keyword", "M MENU BEGIN POPUP \"End\" BEGIN MENUITEM \"x\", 7 END MENUITEM \"y\", 8 END",
       "0 P popup M\n1 P popup End\n2 7 item x\n1 8 item y\n"},
      {"commented-out statements",
       "M MENU BEGIN\n// MENUITEM \"a\", 1\n; MENUITEM \"b\", 2\n/* MENUITEM \"c\", 3 */ MENUITEM \"d\", 4\nEND",
       "0 P popup M\n1 4 item d\n"},
      {"quoted text with commas and bars", "M MENU BEGIN MENUITEM \"a, b | c\", 9 END",
       "0 P popup M\n1 9 item a, b | c\n"},
      {"quoted resource name and keyword", "\"IDR_Q\" \"Menu\" \"Begin\" MENUITEM \"q\", 3 END",
       "0 P popup IDR_Q\n1 3 item q\n"},
      {"header name from a number", "128 MENU BEGIN MENUITEM \"x\", 1 END", "0 P popup 128\n1 1 item x\n"},
      {"no name before MENU", "MENU BEGIN MENUITEM \"x\", 1 END", "0 P popup \n1 1 item x\n"},
      {"options after the id are skipped",
       "M MENU BEGIN MENUITEM \"x\", 1, CHECKED, GRAYED\nMENUITEM \"y\", 2, MENUBREAK END",
       "0 P popup M\n1 1 item x\n1 2 item y\n"},
      {"dialogs and string tables between menus change nothing",
       "A MENU BEGIN MENUITEM \"a\", 1 END\nS STRINGTABLE BEGIN 1 \"one\" END\n"
       "D DIALOGEX 0,0,1,1 BEGIN END\nB MENU BEGIN MENUITEM \"b\", 2 END",
       "0 P popup A\n1 1 item a\n0 P popup B\n1 2 item b\n"},
      {"unbalanced END go below zero",
       "M MENU BEGIN END END END MENUITEM \"x\", 1", "0 P popup M\n-2 1 item x\n"},
      {"hexadecimal item ids", "M MENU BEGIN MENUITEM \"x\", 0x65 MENUITEM \"y\", 0X1f4 MENUITEM \"z\", 101L END",
       "0 P popup M\n1 101 item x\n1 500 item y\n1 101 item z\n"},
      {"hexadecimal popup id", "M MENUEX BEGIN POPUP \"p\", 0x2711 BEGIN END END", "0 P popup M\n1 10001 popup p\n"},
      {"hexadecimal define", "#define IDM_OPEN 0x65\nM MENU BEGIN MENUITEM \"x\", IDM_OPEN END",
       "0 P popup M\n1 101 item x\n"},
      {"define with suffix", "#define IDM_OPEN 101UL\nM MENU BEGIN MENUITEM \"x\", IDM_OPEN END",
       "0 P popup M\n1 101 item x\n"},
      {"define value that is no expression names no id",
       "#define IDM_A 1a\nM MENU BEGIN MENUITEM \"x\", IDM_A END", "0 P popup M\n"},
      {"id that is no number nor a name", "M MENU BEGIN MENUITEM \"x\", 0x END", "0 P popup M\n"},
      {"statement cut off at the end", "M MENU BEGIN MENUITEM", "0 P popup M\n"},
      {"define cut off at the end", "M MENU BEGIN MENUITEM \"x\", A END\n#define A", "0 P popup M\n"},
      // A quoted "#define" is a text, and a define's name is still a keyword to the menu reader.
      {"define names read as menu text", "#define MENUITEM 5\nM MENU BEGIN MENUITEM \"#define\", B 7 END",
       "0 P popup M\n"},
      {"popup with an id named SEPARATOR", "M MENUEX BEGIN POPUP SEPARATOR, 5 BEGIN MENUITEM \"x\", 6 END END",
       "0 P popup M\n2 6 item x\n"},
      // A directive starts a line; elsewhere "#define" is an ordinary word.
      {"define inside a menu statement", "M MENU BEGIN MENUITEM #define, X 9 MENUITEM \"y\", X END",
       "0 P popup M\n"},
      {"indented define", "  \t#define X 9\nM MENU BEGIN MENUITEM \"y\", X END", "0 P popup M\n1 9 item y\n"},
      {"popup cut off at the end", "M MENU BEGIN POPUP", "0 P popup M\n"},
      {"keywords in any case", "m Menu begin popup \"p\" Begin menuitem \"x\", 1 menuItem separator End end\n"
       "n menuex discardable { pOpUp \"q\", 2 { MenuItem \"y\", 3 } }",
       "0 P popup m\n1 P popup p\n2 1 item x\n0 P popup n\n1 2 popup q\n2 3 item y\n"},
      {"near-keywords are ordinary words", "M MENU BEGIN MENUITEMS \"a\", 1 POPUPS \"b\" BEGINS MENUITEM \"c\", 2 ENDS END",
       "0 P popup M\n1 2 item c\n"},
      {"comments between MENU and BEGIN and after a popup's text",
       "M MENU // the main menu\nBEGIN POPUP \"&File\" /* file */ ; more\n BEGIN MENUITEM \"a\", /* id */ 1 END END\n"
       "N MENUEX /* ex */ { POPUP \"p\", 2 // popup\n { } }",
       "0 P popup M\n1 P popup File\n2 1 item a\n0 P popup N\n1 2 popup p\n"},
      {"right-align mark and literal ampersands",
       "M MENU BEGIN MENUITEM \"&Run...\\aCtrl+R\", 1 MENUITEM \"Fish && Chips\", 2 END",
       "0 P popup M\n1 1 item Run...\n1 2 item Fish & Chips\n"},
      {"no menus", "S STRINGTABLE BEGIN 1 \"MENUITEM\" END", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.script), c.nodes) << c.name;
}

TEST(ParseMenus, SixteenBitTextWithoutMarkGivesNothing) {
  std::string narrow = kFirstExample;
  std::string wide;
  for (char c : narrow) {
    // The low byte comes first, which is the order that the mark FF FE announces further down.
    wide.push_back(c);
    wide.push_back('\0');
  }
  // Without the mark the bytes are taken as they are, and the zero byte after each letter keeps
  // any keyword from being recognised.
  EXPECT_EQ(Parse(wide), "");
  // With the byte order mark it is converted and read.
  EXPECT_EQ(Parse(ScriptTextFromBytes("\xFF\xFE" + wide)), Parse(narrow));
}

// ParseMenus appends and starts again at level 0, so the second menu does not become a child of
// the first. The ids are plain numbers, so an empty table will do.
TEST(ParseMenus, NodeListGrowsAcrossCalls) {
  DefineTable none;
  NodeList nodes;
  ParseMenus("A MENU BEGIN MENUITEM \"a\", 1 END", none, nodes);
  ParseMenus("B MENU BEGIN MENUITEM \"b\", 2 END", none, nodes);
  EXPECT_EQ(Render(nodes), "0 P popup A\n1 1 item a\n0 P popup B\n1 2 item b\n");
}

TEST(ParseMenus, LongTextsAndNamesAreCut) {
  std::string longText(200, 'T');
  std::string longName(200, 'N');
  // The define, the menu name and the item's id are 200, 201 and 201 characters long and differ
  // only past the point where names are cut.
  std::string script = "#define " + longName + " 42\n" + longName + "X MENU BEGIN MENUITEM \"" + longText +
                       "\", " + longName + "Y END";
  DefineTable defines;
  ReadDefines(script, defines);
  ASSERT_EQ(defines.size(), 1u);
  // The table keeps the first 127 characters of the name, and the node texts below are cut at the
  // same length.
  EXPECT_EQ(defines[0].name.size(), 127u);
  NodeList nodes;
  ParseMenus(script, defines, nodes);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].text, std::string(127, 'N'));
  EXPECT_EQ(nodes[1].text, std::string(127, 'T'));
  // Both names share their first 127 characters, so they are one name here.
  EXPECT_EQ(nodes[1].id, 42u);
}

TEST(ReadDefines, TableInScriptOrder) {
  DefineTable defines;
  // Six places look like a define with a value, but the one in quotes and the one in the comment
  // are text. That leaves A, B, a and the second A, in this order.
  ReadDefines("#define A 1\n#define B 0x10 // comment\n\"#define C 3\"\n/* #define D 4 */\n#define a 5\n"
              "#define A 6\n#define",
              defines);
  ASSERT_EQ(defines.size(), 4u);  // a bare #define at the end names nothing
  EXPECT_EQ(defines[0].name, "A");
  EXPECT_EQ(defines[1].name, "B");
  // 0x10 without the comment that follows it on the line.
  EXPECT_EQ(defines[1].value, 16u);
  EXPECT_EQ(defines[2].name, "a");
  // A repeated define keeps its own entry and value, although a look-up by name does not reach it.
  EXPECT_EQ(defines[3].value, 6u);
  EXPECT_EQ(FindDefine(defines, "A"), 1u);  // the first wins
  EXPECT_EQ(FindDefine(defines, "a"), 5u);  // names compare with case
  // Only B exists, so the lower-case name is not found and gives 0, the same answer as for an
  // empty table.
  EXPECT_EQ(FindDefine(defines, "b"), 0u);
  EXPECT_EQ(FindDefine(defines, "C"), 0u);
  EXPECT_EQ(FindDefine(defines, "D"), 0u);
  EXPECT_EQ(FindDefine(DefineTable(), "A"), 0u);
}

TEST(ReadDefines, ManyDefinesStayFindable) {
  // Enough entries to grow the hash table several times.
  std::string script;
  // The value is one more than the number in the name, so that ID_0 is not 0, which would look
  // like a missing name.
  for (int i = 0; i < 5000; ++i) script += "#define ID_" + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  // A duplicate far from the first entry: the tables built in between must still lead to the first
  // one.
  script += "#define ID_7 999\n";
  DefineTable defines;
  ReadDefines(script, defines);
  // 5000 names and the duplicate, which is stored as well.
  ASSERT_EQ(defines.size(), 5001u);
  for (int i = 0; i < 5000; i += 7) EXPECT_EQ(defines.Find("ID_" + std::to_string(i)), std::uint32_t(i + 1));
  // 7 + 1 from the first entry, not the later 999.
  EXPECT_EQ(defines.Find("ID_7"), 8u);
  EXPECT_EQ(defines.Find("ID_5000"), 0u);
  // The duplicate is last in script order, at index 5000.
  EXPECT_EQ(defines[5000].value, 999u);

  // Many look-ups at once give what one look-up at a time gives.
  std::vector<std::string> names = {"ID_7", "ID_4999", "id_4999", "", std::string(200, 'x'), "ID_0"};
  // The views point into the strings of names, which must stay unchanged while they are in use.
  std::vector<std::string_view> views(names.begin(), names.end());
  std::vector<std::uint32_t> values;
  defines.FindMany(views, &values);
  // One value for each name asked, in the order asked, with 0 for those not found, such as the
  // empty name and the one in another case.
  ASSERT_EQ(values.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(values[i], defines.Find(names[i])) << names[i];
  EXPECT_EQ(values[0], 8u);
  EXPECT_EQ(values[5], 1u);

  // Entries added after a look-up are found too.
  defines.Add("LATE", 77);
  EXPECT_EQ(defines.Find("LATE"), 77u);
  // Clearing must drop the index along with the entries, or the old name would still be found.
  defines.clear();
  EXPECT_EQ(defines.Find("LATE"), 0u);
  EXPECT_TRUE(defines.empty());
}

namespace {

// Included files served from memory; counts how often each is read.
struct FakeFiles {
  // Keyed by the path exactly as the reader receives it, so a test also checks how the include
  // paths are put together.
  std::map<std::string, std::string> files;
  // Counts attempts, including those for files that do not exist.
  std::map<std::string, int> reads;
  IncludeReader Reader() {
    // The reader holds a pointer to this object, which must outlive it.
    return [this](const std::string& path, std::string* bytes) {
      // Counted before the look-up, so that a failed read shows too.
      ++reads[path];
      auto it = files.find(path);
      if (it == files.end()) return false;
      *bytes = it->second;
      return true;
    };
  }
};

}  // namespace

TEST(ReadDefines, FollowsQuotedIncludes) {
  FakeFiles fs;
  // The names are resolved from the folder of the file that includes them: resource.h from proj,
  // and more/ids.h from proj as well, because resource.h lies there.
  fs.files["proj/resource.h"] = "#define IDM_OPEN 101\n#include \"more/ids.h\"\n#define IDM_SAVE 0x66\n";
  fs.files["proj/more/ids.h"] = "#define IDM_EXIT 103\n#define IDM_OPEN 7\n";
  fs.files["proj/windows.h"] = "#define IDM_SYS 1\n";
  DefineTable defines;
  ReadDefines("#include <windows.h>\n#include \"resource.h\"\n#include \"missing.h\"\n#define IDM_LAST 104\n",
              defines, "proj/app.rc", fs.Reader());
  // In order: IDM_OPEN, IDM_EXIT, the second IDM_OPEN, IDM_SAVE and IDM_LAST. A missing header
  // adds nothing and does not stop the lines after it.
  ASSERT_EQ(defines.size(), 5u);
  EXPECT_EQ(defines.Find("IDM_OPEN"), 101u);  // the include's defines stand where the include does
  EXPECT_EQ(defines.Find("IDM_EXIT"), 103u);
  // 0x66, read after the nested include has returned to resource.h.
  EXPECT_EQ(defines.Find("IDM_SAVE"), 102u);
  EXPECT_EQ(defines.Find("IDM_LAST"), 104u);
  EXPECT_EQ(defines.Find("IDM_SYS"), 0u);  // angle brackets are not followed
  // The nested header's first define comes right after IDM_OPEN, ahead of IDM_SAVE, which follows
  // the include line.
  EXPECT_EQ(defines[1].name, "IDM_EXIT");
  // count is used because the index operator would add an entry for a path that was not read.
  EXPECT_EQ(fs.reads.count("proj/windows.h"), 0u);
  EXPECT_EQ(fs.reads["proj/missing.h"], 1);
}

TEST(ReadDefines, EachFileOnceAndCyclesEnd) {
  FakeFiles fs;
  // The two headers include each other, partly under other spellings of the same path, and b.h
  // also includes the script itself.
  fs.files["d/a.h"] = "#include \"b.h\"\n#define A 1\n#include \"./b.h\"\n";
  fs.files["d/b.h"] = "#include \"a.h\"\n#include \"../d/a.h\"\n#define B 2\n#include \"app.rc\"\n";
  DefineTable defines;
  ReadDefines("#include \"a.h\"\n#include \"b.h\"\n", defines, "d/app.rc", fs.Reader());
  // B is stored before A, since a.h includes b.h above its own define. A second read under another
  // spelling would be counted under its own key, but its define would make this number larger.
  EXPECT_EQ(defines.size(), 2u);
  EXPECT_EQ(defines.Find("A"), 1u);
  EXPECT_EQ(defines.Find("B"), 2u);
  for (const auto& r : fs.reads) EXPECT_EQ(r.second, 1) << r.first;
  EXPECT_EQ(fs.reads.count("d/app.rc"), 0u);  // the script itself counts as read
}

TEST(ReadDefines, IncludeDepthIsLimited) {
  FakeFiles fs;
  // A chain of distinct files deeper than the limit.
  for (int i = 0; i < kMaxIncludeDepth + 5; ++i) {
    // File number i defines D with that number as i + 1 and then includes the next file. The
    // define stands before the include, so each file that is read adds one entry, even the last.
    fs.files["h" + std::to_string(i) + ".h"] =
        "#define D" + std::to_string(i) + " " + std::to_string(i + 1) + "\n#include \"h" + std::to_string(i + 1) +
        ".h\"\n";
  }
  DefineTable defines;
  ReadDefines("#include \"h0.h\"\n", defines, "app.rc", fs.Reader());
  // Files h0.h up to number kMaxIncludeDepth - 1 are read, one define from each.
  EXPECT_EQ(defines.size(), static_cast<std::size_t>(kMaxIncludeDepth));
  // The deepest file still read, with its number plus one as the value.
  EXPECT_EQ(defines.Find("D" + std::to_string(kMaxIncludeDepth - 1)), std::uint32_t(kMaxIncludeDepth));
  // One level further is past the limit, and its file is not read although it exists.
  EXPECT_EQ(defines.Find("D" + std::to_string(kMaxIncludeDepth)), 0u);
}

TEST(ReadDefines, IncludedUtf16HeaderIsConverted) {
  FakeFiles fs;
  // The mark comes first, then the low byte of each character before its zero byte.
  std::string wide = "\xFF\xFE";
  for (char c : std::string("#define IDM_WIDE 300\r\n")) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  fs.files["resource.h"] = wide;
  NodeList nodes;
  // The script is plain 8-bit text and the header UTF-16, so each file's encoding has to be judged
  // by its own first bytes.
  LoadMenuScriptBytes("#include \"resource.h\"\nM MENU BEGIN MENUITEM \"w\", IDM_WIDE END", "app.rc", fs.Reader(),
                      nodes);
  EXPECT_EQ(Render(nodes), "0 P popup M\n1 300 item w\n");
}

TEST(ScriptText, ByteOrderMarks) {
  std::string utf16 = "\xFF\xFE";
  // "Caf\u00e9 \u20ac \U0001F600 \u4e2d" in UTF-16LE, then a stray odd byte.
  const unsigned short units[] = {'C', 'a', 'f', 0xE9, ' ', 0x20AC, ' ', 0xD83D, 0xDE00, ' ', 0x4E2D, 0xDC00};
  for (unsigned short u : units) {
    // Written low byte first, to match the mark.
    utf16.push_back(static_cast<char>(u & 0xFF));
    utf16.push_back(static_cast<char>(u >> 8));
  }
  // Half a unit at the end is dropped and leaves no character.
  utf16.push_back('x');
  // E9 and 80 are the accented letter and the euro sign in Windows-1252. The surrogate pair gives
  // one question mark; the Chinese character and the lone surrogate give one each.
  EXPECT_EQ(ScriptTextFromBytes(utf16), "Caf\xE9 \x80 ? ??");
  EXPECT_EQ(ScriptTextFromBytes("\xEF\xBB\xBFMENU"), "MENU");
  // Two of the three bytes are not a mark, so they stay in the text.
  EXPECT_EQ(ScriptTextFromBytes("\xEF\xBBMENU"), "\xEF\xBBMENU");
  // A single byte is too short for a mark and is copied.
  EXPECT_EQ(ScriptTextFromBytes("\xFF"), "\xFF");
  // A mark with nothing after it gives an empty text.
  EXPECT_EQ(ScriptTextFromBytes("\xFF\xFE"), "");
  EXPECT_EQ(ScriptTextFromBytes(""), "");
}

TEST(ScriptText, Utf8AndCodePages) {
  // "Caf\u00e9 \u20ac \u4e2d" in UTF-8 after a byte order mark.
  EXPECT_EQ(ScriptTextFromBytes("\xEF\xBB\xBF" "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "Caf\xE9 \x80 ?");
  // Bytes that are no UTF-8, and characters beyond the basic plane, are one '?' each.
  EXPECT_EQ(ScriptTextFromBytes("\xEF\xBB\xBF" "a\xFF" "b\xC3\xF0\x9F\x98\x80"), "a?b??");
  // A pragma makes the rest of the file UTF-8; before it, and after one that
  // names another code page, the bytes stand as they are.
  const std::string mixed =
      "\xE9 one\r\n  #pragma code_page(65001)\r\n\xC3\xA9 two\n#pragma code_page(1252)\n\xE9 three";
  EXPECT_EQ(ScriptTextFromBytes(mixed),
            "\xE9 one\r\n  #pragma code_page(65001)\r\n\xE9 two\n#pragma code_page(1252)\n\xE9 three");
  EXPECT_EQ(ScriptTextFromBytes("// code_page(65001)\n\xC3\xA9"), "// code_page(65001)\n\xC3\xA9");
  // UTF-16 big-endian.
  EXPECT_EQ(ScriptTextFromBytes(std::string("\xFE\xFF\x00M\x00\xE9\x4E\x2D", 8)), "M\xE9?");
}

TEST(ScriptText, IncludePaths) {
  EXPECT_EQ(IncludePath("proj/app.rc", "resource.h"), "proj/resource.h");
  EXPECT_EQ(IncludePath("app.rc", "resource.h"), "resource.h");
  // The doubled backslash in the name is kept: IncludePath joins without tidying, and PathKey
  // evens out such differences. The folder has only backslashes, so one is used to join.
  EXPECT_EQ(IncludePath("C:\\proj\\app.rc", "res\\\\app.rc2"), "C:\\proj\\res\\\\app.rc2");
  EXPECT_EQ(IncludePath("/proj/app.rc", "/abs/ids.h"), "/abs/ids.h");
  // A colon in second place marks a drive, so the including folder is left out.
  EXPECT_EQ(IncludePath("proj/app.rc", "C:\\ids.h"), "C:\\ids.h");
  // The folder is the root, which has its slash already and gets no second one.
  EXPECT_EQ(IncludePath("/app.rc", "ids.h"), "/ids.h");
  // The empty part and "." are skipped and ".." removes res, leaving the same key as the plain
  // path.
  EXPECT_EQ(PathKey("proj\\res\\\\..\\.\\ids.h"), PathKey("proj/ids.h"));
  EXPECT_EQ(PathKey("/a/../../b"), "/b");
  // Nothing stands before the leading ".." for it to remove, so it stays.
  EXPECT_EQ(PathKey("../x/./y//z"), "../x/y/z");
  EXPECT_NE(PathKey("a/x.h"), PathKey("b/x.h"));
}

TEST(ReadDefines, IncludesThatGrowTheirPathsStop) {
  // Every file includes two files one folder deeper, as a folder link to
  // itself would make a real disk do: without a limit on the total, the work
  // would double with each level of depth.
  int reads = 0;
  // Finds every path it is asked for, so a missing file cannot end the chain; the counter is
  // captured by reference.
  IncludeReader anyFile = [&reads](const std::string&, std::string* bytes) {
    ++reads;
    *bytes = "#include \"d/x.h\"\n#include \"e/x.h\"\n#define X 1\n";
    return true;
  };
  DefineTable defines;
  ReadDefines("#include \"d/x.h\"\n", defines, "app.rc", anyFile);
  // The limit on the total is reached exactly, and nothing is read after it. The depth limit would
  // not be enough, because two includes in each file double the number of files per level.
  EXPECT_EQ(reads, kMaxIncludeFiles);
  // Each file that was read adds its own X, as duplicates are kept.
  EXPECT_EQ(defines.size(), static_cast<std::size_t>(kMaxIncludeFiles));
  EXPECT_EQ(defines.Find("X"), 1u);
}
