// brisvel-cli new, build and show on real files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"
#include "cli/commands.h"
#include "scheme/output_script.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::ReadOnlyFolder;
using testing_files::TempFolder;
using testing_files::TinyBmp;
using testing_files::WriteBytes;

namespace {

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

CliResult Cli(const CommandArgs& args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

const std::string kScript = std::string(BRISVEL_EXAMPLES) + "/app/app.rc";

bool OneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

struct NewProject {
  TempFolder dir;
  std::string bvp, bvs, rc;
  CliResult created;
  NewProject() {
    WriteBytes(dir.File("strip.bmp"), TinyBmp(32, 16));
    created = Cli({"new", "Demo", "--folder", dir.Path().string(), "--script", kScript, "--strip",
                   dir.File("strip.bmp")});
    bvp = dir.File("Demo.bvp");
    bvs = dir.File("Demo.bvs");
    rc = dir.File("DemoBV.rc");
  }
};

TEST(CliNew, CreatesTheProjectItsSchemeAndItsOutput) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk) << p.created.err;
  EXPECT_EQ(p.created.err, "");
  EXPECT_EQ(ini::ReadString(p.bvp, "Output", "Resource", ""), "DemoBV.rc");
  EXPECT_EQ(ini::ReadString(p.bvp, "Schemes", "1", ""), "Demo.bvs");
  EXPECT_NE(ini::ReadString(p.bvp, "Input", "Resource", ""), "");
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Headers", ""), "0000000001000000FFFFFF00FE");
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Bitmaps", ""), p.dir.File("strip.bmp"));

  // The output script is exactly the default scheme's block, named Demo: no
  // items, style 1, no fill, the default colours (system colours as 0x01000001
  // + index), and the last colour line keeps its comma.
  const std::string expected =
      "Demo BVSCHEME {\r\n"
      "/*    Header section    */ \r\n"
      "0L, //count of menu items with bitmaps\r\n"
      "1L, //shapes and selections\r\n"
      "16777215L, //gradient type\r\n"
      "/*    Colors section    */ \r\n"
      "16711935L, //mask color\r\n"
      "16777221L, //menu back color\r\n"
      "16777230L, //selected menu back color\r\n"
      "16777224L, //menu text color\r\n"
      "16777224L, //selected menu text color\r\n"
      "16777221L, //second menu back color for gradient fill\r\n"
      "16777230L, //second selected menu back color for gradient fill\r\n"
      "0L, //selected menu frame color\r\n"
      "0L, //selected menu bitmap frame color\r\n"
      "16777221L, //menu bitmap back color\r\n"
      "16777221L, //second menu bitmap back color for gradient fill\r\n"
      "16777230L, //selected menu bitmap back color\r\n"
      "16777230L, //second selected menu bitmap back color for gradient fill\r\n"
      "}\r\n";
  EXPECT_EQ(ReadBytes(p.rc), expected);
}

TEST(CliNew, RefusesScriptsWithoutMenusAndExistingProjects) {
  TempFolder dir;
  WriteBytes(dir.File("none.rc"), "IDR_X MENU BEGIN END\r\n");
  const CliResult noMenus = Cli({"new", "X", "--folder", dir.Path().string(), "--script", dir.File("none.rc"), "--strip",
                           "strip.bmp"});
  EXPECT_EQ(noMenus.code, kExitError);
  EXPECT_TRUE(OneLine(noMenus.err)) << noMenus.err;
  EXPECT_NE(noMenus.err.find("There are no menu definitions in resource file. Please, choose another file."),
            std::string::npos);
  EXPECT_EQ(dir.EntryCount(), 1u) << "nothing created";

  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  WriteBytes(p.bvs, "[Data]\r\nBitmaps=keep me\r\n");
  const CommandArgs again = {"new", "Demo", "--folder", p.dir.Path().string(), "--script", kScript, "--strip", "s.bmp"};
  const CliResult refused = Cli(again);
  EXPECT_EQ(refused.code, kExitError);
  EXPECT_NE(refused.err.find("exists already"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadBytes(p.bvs), "[Data]\r\nBitmaps=keep me\r\n");

  CommandArgs forced = again;
  forced.push_back("--force");
  EXPECT_EQ(Cli(forced).code, kExitOk);
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Headers", ""), "0000000001000000FFFFFF00FE");

  const struct {
    CommandArgs args;
    const char* says;
  } bad[] = {
      {{"new", "Demo", "--folder", dir.Path().string()}, "--folder, --script and --strip are needed"},
      {{"new", "--folder", dir.Path().string(), "--script", kScript, "--strip", "s.bmp"}, "give one project NAME"},
      {{"new", "..\\Evil", "--folder", dir.Path().string(), "--script", kScript, "--strip", "s.bmp"}, "is a file name"},
      {{"new", "D", "--folder", dir.File("nowhere"), "--script", kScript, "--strip", "s.bmp"}, "no such folder"},
      {{"new", "D", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const auto& b : bad) {
    const CliResult r = Cli(b.args);
    EXPECT_EQ(r.code, kExitError) << b.says;
    EXPECT_TRUE(OneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
  }
}

TEST(CliBuild, RegeneratesFromTheSchemeFiles) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  // Edited through its files: a second scheme and an item in the first.
  const unsigned char item[8] = {0x41, 0x9C, 0, 0, 1, 2, 3, 4};  // 40001
  const unsigned char header[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Items", item, 8));
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Headers", header, 12));
  WriteBytes(p.dir.File("Blue.bvs"), ReadBytes(p.bvs));
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Blue.bvs"));

  const CliResult built = Cli({"build", p.bvp});
  ASSERT_EQ(built.code, kExitOk) << built.err;
  EXPECT_EQ(built.out, "Wrote " + p.rc + " (2 schemes)" + kTextNewline);
  const std::string text = ReadBytes(p.rc);
  EXPECT_EQ(text.find("Demo BVSCHEME {"), 0u);
  EXPECT_NE(text.find("}\r\nBlue BVSCHEME {"), std::string::npos);
  EXPECT_NE(text.find("40001L,\r\n67305985L\r\n}"), std::string::npos);

  const CliResult again = Cli({"build", "--quiet", p.bvp});
  EXPECT_EQ(again.code, kExitOk);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(ReadBytes(p.rc), text);
}

TEST(CliBuild, FailuresKeepTheOldOutputWhole) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const std::string before = ReadBytes(p.rc);

  // A scheme file that is missing, one whose header is damaged, a pattern
  // scheme without its bitmaps: each is named, nothing is written.
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Missing.bvs"));
  WriteBytes(p.dir.File("Damaged.bvs"), "[Data]\r\nHeaders=00000000010000003300000035\r\n");
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "3", "Damaged.bvs"));
  WriteBytes(p.dir.File("Pattern.bvs"), ReadBytes(p.bvs));
  ASSERT_TRUE(ini::WriteString(p.dir.File("Pattern.bvs"), "Data", "Headers", "00000000010000003300000034"));
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "4", "Pattern.bvs"));
  const CliResult r = Cli({"build", p.bvp});
  EXPECT_EQ(r.code, kExitError);
  EXPECT_EQ(r.out, "");
  for (const char* named : {"Missing.bvs: no such scheme file", "Damaged.bvs: \"Headers\" is missing or damaged",
                            "Pattern.bvs: the normal pattern bitmap cannot be loaded", "not written"}) {
    EXPECT_NE(r.err.find(named), std::string::npos) << named << "\n" << r.err;
  }
  EXPECT_EQ(ReadBytes(p.rc), before);

  // A project file without schemes, or none at all.
  WriteBytes(p.dir.File("Empty.bvp"), "[Output]\r\nResource=EmptyBV.rc\r\n");
  for (const std::string& project : {p.dir.File("Empty.bvp"), p.dir.File("None.bvp")}) {
    const CliResult bad = Cli({"build", project});
    EXPECT_EQ(bad.code, kExitError);
    EXPECT_TRUE(OneLine(bad.err)) << bad.err;
    EXPECT_NE(bad.err.find(project), std::string::npos) << bad.err;
  }
}

TEST(CliBuild, AnUnwritableOutputIsReported) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const unsigned char black[52] = {};  // a change, so that the output must be written
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Brushes", black, sizeof black));
  const std::string before = ReadBytes(p.rc);
  ReadOnlyFolder readOnly(p.dir.Path());
  if (!readOnly.Active()) GTEST_SKIP() << "this machine cannot make a folder unwritable";
  const CliResult r = Cli({"build", p.bvp});
  EXPECT_EQ(r.code, kExitError);
  EXPECT_TRUE(OneLine(r.err)) << r.err;
  EXPECT_NE(r.err.find(p.rc + ": Error updating output RC file!"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(p.rc), before);
}

TEST(CliShow, PrintsStylesColoursAndItemsWithTheirMenuTexts) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const unsigned char items[16] = {0x41, 0x9C, 0, 0, 1, 1, 1, 1, 0x39, 0x30, 0, 0, 0, 0, 200, 200};  // 40001, 12345
  const unsigned char header[12] = {2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Items", items, 16));
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Headers", header, 12));

  const CliResult r = Cli({"show", p.bvp});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const std::string nl = kTextNewline;
  for (const std::string& expected : {
           "Scheme 1: Demo  (" + p.bvs + ")" + nl,
           std::string("  Style:  3 ("),
           "  Fill:   Horizontal gradient" + nl,
           "    Mask Color                                      0x00FF00FF  RGB(255, 0, 255)" + nl,
           "    Menu Color                                      0x01000005  COLOR_MENU (system colour 4)" + nl,
           "  Items: 2" + nl,
           "       40001  New                             images 1, 1, 1, 1" + nl,
           "       12345  (not in the script)             images 0, 0, 200, 200" + nl,
       }) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
  // A scheme file on its own, without menu texts.
  const CliResult one = Cli({"show", p.bvs});
  EXPECT_EQ(one.code, kExitOk) << one.err;
  EXPECT_NE(one.out.find("       40001  images 1, 1, 1, 1"), std::string::npos) << one.out;

  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Gone.bvs"));
  const CliResult missing = Cli({"show", p.bvp});
  EXPECT_EQ(missing.code, kExitError);
  EXPECT_NE(missing.err.find("Gone.bvs: no such scheme file"), std::string::npos) << missing.err;
  EXPECT_NE(missing.out.find("Scheme 2: Gone"), std::string::npos);
}

TEST(CliHelp, EveryProjectCommandHasHelpWithAnExample) {
  for (const char* command : {"new", "build", "show"}) {
    const CliResult r = Cli({command, "--help"});
    EXPECT_EQ(r.code, kExitOk) << command;
    EXPECT_EQ(r.out.find(std::string("Usage: brisvel-cli ") + command), 0u) << r.out;
    EXPECT_NE(r.out.find(std::string("Example:") + kTextNewline + "  brisvel-cli " + command), std::string::npos)
        << r.out;
  }
  const CliResult overview = Cli({"--help"});
  for (const char* command : {"  new ", "  build ", "  show "}) EXPECT_NE(overview.out.find(command), std::string::npos);
}

}  // namespace
