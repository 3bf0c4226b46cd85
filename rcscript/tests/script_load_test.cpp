// Loading scripts from real files: encodings, includes on disk, unreadable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rcscript/script_load.h"
#include "base/tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test runs on a fresh fixture: it writes files below the folder, then hands the path Write
// returns to the loader.
class ScriptFiles : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "res"); }
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_files::WriteBytes(folder_.File(name), bytes);
    return folder_.File(name);
  }
  // Puts the bytes FF FE first and a zero after each character, so "A" becomes 41 00. This is
  // little-endian UTF-16 only for ASCII input, since bytes are widened one by one.
  static std::string Utf16(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (char c : text) {
      out.push_back(c);
      out.push_back('\0');
    }
    return out;
  }
  testing_files::TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it.
  const fs::path& dir_ = folder_.Path();
};

// Gives four nodes in order: the menu, its popup, Open and Exit. Open's id depends on the included
// header, while Exit's 0x66 is a literal 102.
const char kScript[] =
    "#include \"res\\\\resource.h\"\r\n"
    "IDR_MAIN MENU\r\nBEGIN\r\n  POPUP \"&File\"\r\n  BEGIN\r\n"
    "    MENUITEM \"&Open\\tCtrl+O\", IDM_OPEN\r\n    MENUITEM \"E&xit\", 0x66\r\n  END\r\nEND\r\n";

}  // namespace

TEST_F(ScriptFiles, LoadsWithIdsFromAnIncludedHeader) {
  Write("res/resource.h", "#define IDM_OPEN 101\r\n");
  std::string path = Write("app.rc", kScript);
  NodeList nodes;
  DefineTable defines;
  ASSERT_EQ(LoadMenuScriptFile(path, nodes, &defines), FileReadStatus::kOk);
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[2].text, "Open");
  EXPECT_EQ(nodes[2].id, 101u);
  EXPECT_EQ(nodes[3].id, 102u);
  EXPECT_EQ(defines.Find("IDM_OPEN"), 101u);
  EXPECT_TRUE(HasMenuItems(path));
}

TEST_F(ScriptFiles, Utf16AndUtf8Scripts) {
  // The header stays UTF-16 in both rounds, so the second one pairs a UTF-8 script with a UTF-16
  // include.
  Write("res/resource.h", Utf16("#define IDM_OPEN 101\r\n"));
  for (const std::string& bytes : {Utf16(kScript), "\xEF\xBB\xBF" + std::string(kScript)}) {
    std::string path = Write("app.rc", bytes);
    NodeList nodes;
    ASSERT_EQ(LoadMenuScriptFile(path, nodes), FileReadStatus::kOk);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].text, "IDR_MAIN");
    EXPECT_EQ(nodes[2].id, 101u);
    EXPECT_TRUE(HasMenuItems(path));
  }
}

TEST_F(ScriptFiles, MissingIncludeIsSkipped) {
  // No header is written here, so IDM_OPEN has no value and Exit moves up from index 3 to 2.
  std::string path = Write("app.rc", kScript);
  NodeList nodes;
  ASSERT_EQ(LoadMenuScriptFile(path, nodes), FileReadStatus::kOk);
  ASSERT_EQ(nodes.size(), 3u);  // Open's id is unknown; Exit's hexadecimal id is not
  EXPECT_EQ(nodes[2].text, "Exit");
}

TEST_F(ScriptFiles, UnreadableOrEmptyFiles) {
  NodeList nodes;
  EXPECT_EQ(LoadMenuScriptFile((dir_ / "none.rc").string(), nodes), FileReadStatus::kNotFound);
  // A folder must not load, but which failure status it gives is left open.
  EXPECT_NE(LoadMenuScriptFile(dir_.string(), nodes), FileReadStatus::kOk);
  EXPECT_EQ(LoadMenuScriptFile(Write("empty.rc", ""), nodes), FileReadStatus::kOk);
  // One list serves all three calls above, so this covers the failed loads as well as the empty
  // file.
  EXPECT_TRUE(nodes.empty());
  EXPECT_FALSE(HasMenuItems((dir_ / "none.rc").string()));
  EXPECT_FALSE(HasMenuItems(dir_.string()));
  EXPECT_FALSE(HasMenuItems(Write("empty.rc", "")));
  // MENUITEMS differs from the keyword in length, and the scanner returns the trailing comment as
  // an empty token.
  EXPECT_FALSE(HasMenuItems(Write("nomenu.rc", "S STRINGTABLE BEGIN 1 \"MENUITEMS\" END // MENUITEM")));
  EXPECT_TRUE(HasMenuItems(Write("lower.rc", "menuitem")));
  EXPECT_TRUE(HasMenuItems(Write("quoted.rc", "S STRINGTABLE BEGIN 1 \"MenuItem\" END")));  // quotes compare like words
  // NUL is a separator, so the scanner splits this text into one-letter words and MENUITEM never
  // appears whole.
  std::string wide;
  for (char c : std::string("M MENU BEGIN MENUITEM \"x\", 1 END")) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  EXPECT_FALSE(HasMenuItems(Write("wide.rc", wide)));  // 16-bit text without a mark
}
