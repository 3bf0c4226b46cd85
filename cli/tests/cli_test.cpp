/*
 * Runs the command line program inside the test process, through RunCli with string streams, and
 * checks exit code, standard output and standard error apart from each other. The cases that need
 * files write them into a temporary folder owned by the fixture, then pass their paths as
 * arguments. One sample script with a MENU and a MENUEX feeds both the tab-separated and the tree
 * listing, so a change to it has to be carried into both expected texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "base/tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// The streams are created for each call, so no output carries over between two runs in one test.
CliRun Cli(const CommandArgs& args) {
  std::ostringstream out, err;
  int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
 protected:
  // WriteBytes gets names such as res/ids.h, so the subfolder is made before any test body runs.
  void SetUp() override { fs::create_directories(dir_ / "res"); }
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_files::WriteBytes(folder_.File(name), bytes);
    return folder_.File(name);
  }
  testing_files::TempFolder folder_;
  // Refers into folder_, which therefore must be declared, and so constructed, before it.
  const fs::path& dir_ = folder_.Path();
};

// Each entry tries one reading rule: an id from the included header, a hexadecimal id (0x66 is
// 102), a doubled ampersand that stands for one, a shortcut after \t that is cut off, a separator
// that yields no line, and popups with ids of their own.
const char kScript[] =
    "#include \"res/ids.h\"\r\n"
    "IDR_MAIN MENU\r\nBEGIN\r\n"
    "  POPUP \"&File\"\r\n  BEGIN\r\n"
    "    MENUITEM \"&Open\\tCtrl+O\", IDM_OPEN\r\n"
    "    MENUITEM SEPARATOR\r\n"
    "    MENUITEM \"Fish && Chips\", 0x66\r\n"
    "  END\r\n"
    "  MENUITEM \"&About\", 200\r\n"
    "END\r\n"
    "IDR_EX MENUEX\r\nBEGIN\r\n"
    "  POPUP \"&Tools\", 300\r\n  BEGIN\r\n"
    "    POPUP \"&Macros\", 310\r\n    BEGIN\r\n      MENUITEM \"&Record\", 311\r\n    END\r\n"
    "    MENUITEM \"O&pen again\", IDM_OPEN\r\n"
    "  END\r\n"
    "END\r\n";

}  // namespace

TEST_F(CliTest, MenusTsvOneLinePerEntry) {
  Write("res/ids.h", "#define IDM_OPEN 101\n");
  std::string path = Write("app.rc", kScript);
  CliRun r = Cli({"menus", "--tsv", path});
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  // The first column is the depth and the second the id; entries written without an id show
  // 16777215. The third is 1 for menus and popups, the fourth 1 for the entries the tree listing
  // marks with images.
  EXPECT_EQ(r.out,
            "0\t16777215\t1\t0\tIDR_MAIN\n"
            "1\t16777215\t1\t0\tFile\n"
            "2\t101\t0\t1\tOpen\n"
            "2\t102\t0\t1\tFish & Chips\n"
            "1\t200\t0\t0\tAbout\n"
            "0\t16777215\t1\t0\tIDR_EX\n"
            "1\t300\t1\t0\tTools\n"
            "2\t310\t1\t1\tMacros\n"
            "3\t311\t0\t1\tRecord\n"
            "2\t101\t0\t1\tOpen again\n");
  // Options and the script may come in either order.
  EXPECT_EQ(Cli({"menus", path, "--tsv"}).out, r.out);
}

// The longest indented text is Fish & Chips, 6 + 12 = 18 characters, so ids occupy the eight
// columns after column 20: 102 follows two blanks of padding and five of alignment.
TEST_F(CliTest, MenusTreeShowsIdsAndImages) {
  Write("res/ids.h", "#define IDM_OPEN 101\n");
  CliRun r = Cli({"menus", Write("app.rc", kScript)});
  EXPECT_EQ(r.code, kExitOk) << r.err;
  std::string nl = kTextNewline;
  // Texts padded to the longest indented text plus two, ids right-aligned in eight columns.
  std::string expected = std::string("Menu Items") + nl +
                         "  IDR_MAIN                    menu" + nl +
                         "    File                      popup" + nl +
                         "      Open               101  images" + nl +
                         "      Fish & Chips       102  images" + nl +
                         "    About                200" + nl +
                         "  IDR_EX                      menu" + nl +
                         "    Tools                300  popup" + nl +
                         "      Macros             310  popup, images" + nl +
                         "        Record           311  images" + nl +
                         "      Open again         101  images" + nl;
  EXPECT_EQ(r.out, expected);
}

TEST_F(CliTest, EitherSlashInPaths) {
  Write("res/ids.h", "#define IDM_OPEN 101\n");
  std::string forward = Write("app.rc", kScript);
  std::string backward = forward;
  for (char& c : backward) {
    if (c == '/') c = '\\';
  }
  CliRun a = Cli({"menus", "--tsv", forward});
  CliRun b = Cli({"menus", "--tsv", backward});
  EXPECT_EQ(a.code, kExitOk);
  EXPECT_EQ(b.code, kExitOk) << b.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("\t101\t"), std::string::npos);  // the include was found both ways
}

// Three ways to have no menus: an empty file, a script with only a string table, and a menu whose
// block is empty. All are readable, so the exit code differs from that of an unreadable script.
TEST_F(CliTest, ScriptWithoutMenusExitsOne) {
  for (const char* text : {"", "S STRINGTABLE BEGIN 1 \"x\" END", "A MENU PRELOAD BEGIN END"}) {
    CliRun r = Cli({"menus", "--tsv", Write("none.rc", text)});
    EXPECT_EQ(r.code, kExitNothingFound) << text;
    EXPECT_EQ(r.out, "") << text;
    EXPECT_NE(r.err.find("no menus"), std::string::npos) << r.err;
  }
}

TEST_F(CliTest, UnreadableScriptExitsTwoWithOneLine) {
  for (const std::string& path : {(dir_ / "missing.rc").string(), dir_.string()}) {
    CliRun r = Cli({"menus", path});
    EXPECT_EQ(r.code, kExitError);
    EXPECT_EQ(r.out, "");
    // Must stop the test here: on an empty string find gives npos, and size() - 1 wraps to the
    // same value, so the one-line check below would pass.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // exactly one line
    EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
  }
}

// Needs no files: the named scripts do not exist, and each case is settled from the arguments
// alone, as with x.rc followed by -h.
TEST(Cli, HelpVersionAndUsageErrors) {
  struct Case {
    CommandArgs args;
    int code;
    const char* inOut;  // expected in standard output, or nullptr when it stays empty
    const char* inErr;  // expected in standard error, or nullptr when it stays empty
  } cases[] = {
      {{"--help"}, kExitOk, "Usage: brisvel-cli COMMAND", nullptr},
      {{"-h"}, kExitOk, "menus [--tsv] SCRIPT.rc", nullptr},
      {{"help"}, kExitOk, "Commands:", nullptr},
      {{"--version"}, kExitOk, "brisvel-cli ", nullptr},
      {{"menus", "--help"}, kExitOk, "Usage: brisvel-cli menus [--tsv] SCRIPT.rc", nullptr},
      {{"menus", "x.rc", "-h"}, kExitOk, "--tsv", nullptr},
      {{}, kExitError, nullptr, "no command given"},
      {{"frobnicate"}, kExitError, nullptr, "unknown command 'frobnicate'"},
      {{"--frob"}, kExitError, nullptr, "unknown option '--frob'"},
      {{"menus"}, kExitError, nullptr, "no script given"},
      {{"menus", "--tsv"}, kExitError, nullptr, "no script given"},
      {{"menus", "a.rc", "b.rc"}, kExitError, nullptr, "one script only"},
      {{"menus", "--tvs", "a.rc"}, kExitError, nullptr, "unknown option '--tvs'"},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    std::string label = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(r.code, c.code) << label;
    if (c.inOut) {
      EXPECT_NE(r.out.find(c.inOut), std::string::npos) << label << ": " << r.out;
    } else {
      EXPECT_EQ(r.out, "") << label;
    }
    if (c.inErr) {
      EXPECT_NE(r.err.find(c.inErr), std::string::npos) << label << ": " << r.err;
    } else {
      EXPECT_EQ(r.err, "") << label;
    }
  }
}

// The name is passed relative to the current folder, because an absolute path would not begin with
// a dash and would prove nothing about the -- argument.
TEST_F(CliTest, DashDashEndsOptions) {
  std::string path = Write("-odd.rc", "M MENU BEGIN MENUITEM \"x\", 1 END");
  fs::current_path(dir_);
  CliRun r = Cli({"menus", "--tsv", "--", "-odd.rc"});
  // Leaves the temporary folder before the fixture goes away; Windows, for one, does not delete a
  // folder that is a process's current one.
  fs::current_path(fs::temp_directory_path());
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "0\t16777215\t1\t0\tM\n1\t1\t0\t0\tx\n");
}
