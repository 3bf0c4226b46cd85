/*
 * Checks the resource script text the generator produces, byte for byte, and how that text is
 * written to disk. Most tests build a block with AppendSchemeBlock from literal headers and
 * colours and compare it, or its start or end, with the expected lines. Smaller tables cover value
 * lines, scheme names and quoting. The last tests work in a temporary folder and check that a
 * failed write is reported and leaves the old script in place.
 */
#include "scheme/output_script.h"

#include <gtest/gtest.h>

#include "base/tests/temp_folder.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// The two frame colours are not named here: the empty braces set them to 0, and they appear as 0L
// in the expected lines.
SchemeColors DefaultColors() {
  SchemeColors c{};
  c.maskColor = 0x00FF00FF;
  c.menuColor = c.menu2Color = c.imgBackColor = c.imgBack2Color = 0x01000005;
  c.menuSelColor = c.menuSel2Color = c.imgBackSelColor = c.imgBackSel2Color = 0x0100000E;
  c.textColor = c.textSelColor = 0x01000008;
  return c;
}

// One heading and thirteen values in stored order. Even the last colour ends with a comma, whether
// the closing brace or the items section comes next. As an example, 0x01000005 is written as
// 16777221.
const char kDefaultColorLines[] =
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
    "16777230L, //second selected menu bitmap back color for gradient fill\r\n";

// The twenty lines are the name line, a heading with 3 header values, the 14 colour lines and the
// closing brace.
TEST(OutputScript, DefaultSchemeIsTwentyLinesExactly) {
  std::string out;
  AppendSchemeBlock(out, SchemeHeader{0, 1, kFillNone}, DefaultColors(), {}, PatternFiles{}, "D:\\Work\\Blue.bvs");
  const std::string expected = std::string("Blue BVSCHEME {\r\n"
                                           "/*    Header section    */ \r\n"
                                           "0L, //count of menu items with bitmaps\r\n"
                                           "1L, //shapes and selections\r\n"
                                           "16777215L, //gradient type\r\n") +
                               kDefaultColorLines + "}\r\n";
  EXPECT_EQ(out, expected);
  std::size_t lines = 0;
  // Each step moves past the two characters just found, or the same line end would be found again
  // for ever.
  for (std::size_t at = 0; (at = out.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 20u);
}

TEST(OutputScript, ItemsSectionEndsWithoutAComma) {
  std::string out;
  // Four image bytes make one number: 1, 1, 1, 1 is 0x01010101 = 16843009. Four times 0xC8 has the
  // top bit set and so comes out negative, as -926365496.
  const std::vector<SchemeItem> items = {{10002, {1, 1, 1, 1}}, {101, {0xC8, 0xC8, 0xC8, 0xC8}}};
  AppendSchemeBlock(out, SchemeHeader{2, 1, kFillNone}, DefaultColors(), items, PatternFiles{}, "Blue.bvs");
  const std::string tail = std::string(kDefaultColorLines) +
                           "/*    Menu items section    */ \r\n"
                           "10002L,\r\n16843009L,\r\n101L,\r\n-926365496L\r\n}\r\n";
  // Must stop the test here: with a shorter text the subtraction below would wrap, and substr
  // would throw.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_NE(out.find("2L, //count of menu items with bitmaps\r\n"), std::string::npos);
}

// Values from 0x80000000 up are written as the value minus 2^32, so 0xFFFFFFFF becomes -1. The
// last value drops its comma but keeps its comment.
TEST(OutputScript, ValuesAreSigned32BitDecimals) {
  const struct {
    std::uint32_t value;
    const char* comment;
    bool last;
    const char* line;
  } cases[] = {
      {0x00FF00FF, " //mask color", false, "16711935L, //mask color\r\n"},
      {0xC8C8C8C8, nullptr, true, "-926365496L\r\n"},
      {0x47474747, nullptr, false, "1195853639L,\r\n"},
      {0x01000005, nullptr, false, "16777221L,\r\n"},
      {0x80000000, nullptr, false, "-2147483648L,\r\n"},
      {0xFFFFFFFF, nullptr, true, "-1L\r\n"},
      {0, nullptr, false, "0L,\r\n"},
      {7, " //last", true, "7L //last\r\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendValueLine(out, c.value, c.comment, c.last);
    EXPECT_EQ(out, c.line);
  }
}

// Both kinds of slash end the folder part, only the last extension is cut off, and its case does
// not matter. A bare "abc" gives an empty name.
TEST(OutputScript, SchemeNames) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {{"D:\\Work\\Blue.bvs", "Blue"}, {"a.b.bvs", "a.b"},     {"/home/u/proj/Red.bvs", "Red"},
               {"C:\\x\\My Scheme.bvs", "My Scheme"}, {"abc", ""}, {"D:\\odd\\Name.BVS", "Name"}};
  for (const auto& c : cases) EXPECT_EQ(SchemeNameFromPath(c.path), c.name) << c.path;
}

// A bitmap line needs both the pattern fill and that bitmap's loaded flag; a path alone is not
// enough, as the second case shows. The N line comes before the S line, and backslashes are
// doubled inside the quotes.
TEST(OutputScript, PatternFillPullsInTheLoadedBitmaps) {
  const struct {
    bool loadedN, loadedS;
    std::uint32_t fill;
    const char* before;
  } cases[] = {
      {true, true, kFillPattern,
       "P_p_n BITMAP DISCARDABLE \"D:\\\\Art\\\\n.bmp\"\r\nP_p_s BITMAP DISCARDABLE \"D:\\\\Art\\\\s.bmp\"\r\n"},
      {true, false, kFillPattern, "P_p_n BITMAP DISCARDABLE \"D:\\\\Art\\\\n.bmp\"\r\n"},
      {false, false, kFillPattern, ""},
      {true, true, kFillHorizontal, ""},  // loaded but not used: no lines
  };
  for (const auto& c : cases) {
    std::string out;
    AppendSchemeBlock(out, SchemeHeader{0, 1, c.fill}, DefaultColors(), {},
                      PatternFiles{"D:\\Art\\n.bmp", c.loadedN, "D:\\Art\\s.bmp", c.loadedS}, "P.bvs");
    // Looks only at what stands before the block's name line, so the colours and header do not
    // matter here.
    EXPECT_EQ(out.substr(0, out.find("P BVSCHEME {")), c.before);
  }
}

// A plain name has letters, digits and underscores and does not start with a digit. Words of the
// script language such as "begin" and "Menu" are quoted in any case, and a quote inside a name is
// doubled.
TEST(OutputScript, NamesTheCompilerWouldMisreadAreQuoted) {
  const struct {
    const char* name;
    const char* written;
  } cases[] = {
      {"Blue", "Blue"},           {"Blue_2", "Blue_2"},         {"_x", "_x"},
      {"My Demo", "\"My Demo\""},  {"a.b", "\"a.b\""},          {"2nd", "\"2nd\""},  // a number would be an id
      {"begin", "\"begin\""},      {"Menu", "\"Menu\""},        {"Caf\xE9", "\"Caf\xE9\""},
      {"a\"b", "\"a\"\"b\""},      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceNameInScript(c.name), c.written) << c.name;

  // A quoted name right after a quoted file name would be joined to it:
  // a line directive with the next line's number stands between them.
  std::string out;
  AppendSchemeBlock(out, SchemeHeader{0, 1, kFillNone}, DefaultColors(), {}, PatternFiles{}, "A.bvs");
  AppendSchemeBlock(out, SchemeHeader{0, 2, kFillPattern}, DefaultColors(), {},
                    PatternFiles{"D:\\n.bmp", true, "D:\\s.bmp", true}, "D:\\My Demo.bvs");
  const std::string expected =
      "}\r\n\"My Demo_p_n\" BITMAP DISCARDABLE \"D:\\\\n.bmp\"\r\n#line 23\r\n"
      "\"My Demo_p_s\" BITMAP DISCARDABLE \"D:\\\\s.bmp\"\r\n#line 25\r\n\"My Demo\" BVSCHEME {\r\n";
  EXPECT_NE(out.find(expected), std::string::npos) << out;
  // The directive names the number of the line after it.
  std::size_t at = 0;
  for (int line = 1; line < 23; ++line) at = out.find('\n', at) + 1;
  EXPECT_EQ(out.compare(at, 13, "\"My Demo_p_s\""), 0) << out.substr(at, 20);
}

#ifndef _WIN32
TEST(OutputScript, TheCompiledFixtureIsTheGeneratorsText) {
  // scheme_win32_tests compiles tests/MyDemoBV.rc and finds "My Demo" in it:
  // the file must be exactly what the generator writes for that scheme.
  SchemeHeader header{1, 2, kFillPattern};
  SchemeItem item{};
  item.commandId = 40001;
  // The lowest byte is state 1, so this word gives the images 1, 1, 2, 2.
  SetImagesWord(item, 0x02020101u);
  std::string out;
  AppendSchemeBlock(out, header, DefaultColors(), {item}, PatternFiles{"quoted_n.bmp", true, "quoted_s.bmp", true},
                    "My Demo.bvs");
  // When the generator's output changes, the fixture file has to be changed with it, line ends
  // included.
  EXPECT_EQ(ReadBytes(BRISVEL_SCHEME_TESTS "/MyDemoBV.rc"), out);
}
#endif

TEST(OutputScript, BlocksFollowEachOtherWithoutEmptyLines) {
  std::string out;
  AppendSchemeBlock(out, SchemeHeader{0, 1, kFillNone}, DefaultColors(), {}, PatternFiles{}, "A.bvs");
  AppendSchemeBlock(out, SchemeHeader{0, 2, kFillPattern}, DefaultColors(), {},
                    PatternFiles{"n.bmp", true, "s.bmp", true}, "B.bvs");
  // The closing brace of one block is followed directly by the first bitmap line of the next.
  EXPECT_NE(out.find("}\r\nB_p_n BITMAP"), std::string::npos);
  EXPECT_EQ(out.find("\r\n\r\n"), std::string::npos);
}

TEST(OutputScript, WriteReplacesTheFileOrReportsAndKeepsIt) {
  TempFolder dir;
  const std::string path = dir.File("DemoBV.rc");
  WriteBytes(path, "old output");
  const FileWriteResult ok = WriteOutputScript(path, "new\r\n");
  ASSERT_TRUE(ok.ok) << ok.reason;
  EXPECT_EQ(ReadBytes(path), "new\r\n");

  // Three paths that cannot be written: a file in a missing folder, an empty path, and the folder
  // itself.
  for (const std::string& bad : {dir.File("gone") + "/DemoBV.rc", std::string(), dir.Path().string()}) {
    const FileWriteResult r = WriteOutputScript(bad, "x");
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(r.message, "Error updating output RC file!");
    // The path comes back as given, even when empty, so the message can name it.
    EXPECT_EQ(r.path, bad);
    EXPECT_FALSE(r.reason.empty());
  }
  EXPECT_EQ(ReadBytes(path), "new\r\n");
}

#ifndef _WIN32
// The file is created, then the disk "fills up": a file size limit makes the
// writes fail after a successful create, which must be reported like any
// other failure and must not touch the old script.
TEST(OutputScript, AWriteThatFailsAfterTheCreateIsReported) {
  TempFolder dir;
  const std::string path = dir.File("DemoBV.rc");
  WriteBytes(path, "old output");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error the writer can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // afterwards. 100000 bytes are far more than the 64 allowed.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileWriteResult r = WriteOutputScript(path, std::string(100000, 'x'));
  // Restored before the first expectation, so that neither a failed check nor a later test runs
  // under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Error updating output RC file!");
  EXPECT_NE(r.reason.find("writing failed"), std::string::npos) << r.reason;
  EXPECT_EQ(ReadBytes(path), "old output");
  EXPECT_EQ(dir.EntryCount(), 1u) << "the half-written temporary file is removed";
}
#endif

}  // namespace
