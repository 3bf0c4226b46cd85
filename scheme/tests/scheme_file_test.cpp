/*
 * Exercises saving, loading and output generation for scheme files with real files in a temporary
 * folder. The write tests fill the current scheme, save it, then check the stored keys, the
 * project file's entry and the generated text. The read tests build scheme files by hand, some
 * damaged or incomplete, and check both the report and what the target scheme holds afterwards. A
 * scheme reaches the output text only if the project lists it, so tests that look at that text
 * after a save fill the list first.
 */
#include "scheme/scheme_file.h"

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "base/safe_write.h"
#include "base/tests/temp_folder.h"
#include "scheme/output_script.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::ReadOnlyFolder;
using testing_files::TempFolder;
using testing_files::TinyBmp;
using testing_files::WriteBytes;

namespace {

// Twelve bytes as hex, low byte first, then a checksum byte: count 0, shape 1, fill 0x00FFFFFF.
// The bytes add up to 1 + 3 x 255 = 766 = 0x2FE, whose low byte is the closing FE.
const char kDefaultHeaders[] = "0000000001000000FFFFFF00FE";
// Thirteen four-byte colours, then the checksum: 104 digits plus 2. The first, FF00FF00, is the
// mask colour 0x00FF00FF. The bytes add up to 612 = 0x264, hence the final 64.
const char kDefaultBrushes[] =
    "FF00FF00050000010E0000010800000108000001050000010E000001000000000000000005000001050000010E0000010E00000164";

// Gives each test its own folder, project and state. The folder is declared first and so destroyed
// last, after the state that refers to files in it.
struct Fixture {
  TempFolder dir;
  Project project;
  SchemeState state;
  std::string output;

  // The scheme list stays empty and no scheme is current, so a test calls UseCurrent before it
  // saves and fills project.schemes if it expects output.
  Fixture() {
    project.projectPath = dir.File("Demo.bvp");
    project.projectFolder = dir.Dir();
    // Pattern bitmaps are loaded through this function, here the portable BMP check, so the tests
    // need no platform picture.
    state.loadPattern = LoadBmpFile;
  }
  // Makes the current scheme the one stored as `stored`, number n.
  void UseCurrent(std::uint32_t n, const std::string& stored) {
    // Sets only which scheme the project regards as current. Nothing is loaded, and the contents
    // of state.current stay as they are.
    project.currentNumber = n;
    project.currentSchemePath = stored;
  }
  // The "<missing>" default tells a key that is absent from one that is present but empty, which
  // the deletion checks depend on.
  std::string Value(const std::string& file, const char* key) {
    return ini::ReadString(file, "Data", key, "<missing>", 100000);
  }
};

TEST(SchemeFileWrite, DefaultsGiveTheExactValues) {
  Fixture f;
  f.UseCurrent(1, "Demo.bvs");
  SetDefaultScheme(f.state.current);
  f.state.current.bitmapPath = "D:\\Art\\strip.bmp";
  const FileWriteResult r = WriteSchemeFile(f.project, f.state, f.output);
  ASSERT_TRUE(r.ok) << r.message << " " << r.reason;
  const std::string file = f.dir.File("Demo.bvs");
  EXPECT_EQ(f.Value(file, "Headers"), kDefaultHeaders);
  EXPECT_EQ(f.Value(file, "Brushes"), kDefaultBrushes);
  EXPECT_EQ(f.Value(file, "Bitmaps"), "D:\\Art\\strip.bmp");
  // A scheme without items and without pattern fill has nothing to store under these keys, so they
  // must be left out and not written empty.
  for (const char* absent : {"Items", "Pattern_n", "Pattern_s"}) EXPECT_EQ(f.Value(file, absent), "<missing>");
  // Saving also records the scheme in the project file, under its number and with the path as
  // stored, not the resolved one.
  EXPECT_EQ(ini::ReadString(f.project.projectPath, "Schemes", "1", ""), "Demo.bvs");
  EXPECT_TRUE(f.output.empty()) << "no scheme list yet, so no output";
}

TEST(SchemeFileWrite, ThreeItemsGiveFiftyDigitsAndReadBack) {
  Fixture f;
  f.UseCurrent(1, "Demo.bvs");
  // With the scheme listed, the save also rebuilds the output that is checked below.
  f.project.schemes = {{1, "Demo.bvs"}};
  SetDefaultScheme(f.state.current);
  std::uint32_t word = 0;
  // Image position 0 puts the image in all four bytes of the item's word, while 3 sets only the
  // third byte: image 5 there gives 5 x 65536 = 327680.
  SetItemImage(f.state.current, 10002, 1, 0, word);
  SetItemImage(f.state.current, 101, 200, 0, word);
  SetItemImage(f.state.current, 7, 5, 3, word);
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  const std::string items = f.Value(f.dir.File("Demo.bvs"), "Items");
  // Three items of 8 bytes make 48 hex digits, and the checksum adds 2.
  EXPECT_EQ(items.size(), 50u);
  // Command 10002 is 0x2712, stored low byte first as 12270000, followed by image 1 four times.
  EXPECT_EQ(items.substr(0, 16), "1227000001010101");

  // The output was rebuilt from the file just written.
  EXPECT_NE(f.output.find("3L, //count of menu items with bitmaps"), std::string::npos);
  // Image 200 in all four bytes is 0xC8C8C8C8, printed as a signed 32-bit number: -926365496. The
  // item added last ends the block, so its value has no comma.
  EXPECT_NE(f.output.find("101L,\r\n-926365496L,\r\n7L,\r\n327680L\r\n}"), std::string::npos);

  SchemeState fresh;
  const SchemeReadReport report = ReadSchemeFile(f.project, fresh, SchemeTarget::kCurrent, "Demo.bvs", nullptr);
  EXPECT_TRUE(report.ok());
  // Comparing the serialized bytes covers header, colours and items in one step.
  EXPECT_EQ(SerializeScheme(fresh.current), SerializeScheme(f.state.current));
}

TEST(SchemeFileWrite, LeavingPatternFillDeletesBothPatternKeys) {
  Fixture f;
  WriteBytes(f.dir.File("n.bmp"), TinyBmp());
  WriteBytes(f.dir.File("s.bmp"), TinyBmp());
  f.UseCurrent(1, "P.bvs");
  SetDefaultScheme(f.state.current);
  f.state.current.header.fillType = kFillPattern;
  f.state.current.patternPathN = f.dir.File("n.bmp");
  f.state.current.patternPathS = f.dir.File("s.bmp");
  // The paths alone are not enough: a pattern key is stored only while its bitmap is loaded, as
  // the next save shows.
  f.state.current.patternBitmapN = LoadBmpFile(f.state.current.patternPathN);
  f.state.current.patternBitmapS = LoadBmpFile(f.state.current.patternPathS);
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  EXPECT_EQ(f.Value(f.dir.File("P.bvs"), "Pattern_n"), f.dir.File("n.bmp"));
  EXPECT_EQ(f.Value(f.dir.File("P.bvs"), "Pattern_s"), f.dir.File("s.bmp"));

  f.state.current.patternBitmapS.reset();  // a selected pattern that could not be loaded
  // The fill is still a pattern and the path is still set, yet the key stored by the first save
  // must go.
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  EXPECT_EQ(f.Value(f.dir.File("P.bvs"), "Pattern_s"), "<missing>");

  // Paths and the first bitmap stay in memory, so it is the fill type alone that removes the
  // remaining key here.
  f.state.current.header.fillType = kFillNone;
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  EXPECT_EQ(f.Value(f.dir.File("P.bvs"), "Pattern_n"), "<missing>");
  EXPECT_EQ(f.Value(f.dir.File("P.bvs"), "Pattern_s"), "<missing>");
}

TEST(SchemeFileWrite, UnwritableFilesAreReportedAndKeepTheirContent) {
  Fixture f;
  f.UseCurrent(1, "Demo.bvs");
  SetDefaultScheme(f.state.current);
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  const std::string before = ReadBytes(f.dir.File("Demo.bvs"));
  std::uint32_t word = 0;
  // Changes the scheme so that a save that did get through would alter the file and fail the byte
  // comparison.
  SetItemImage(f.state.current, 5, 5, 0, word);

  {
    ReadOnlyFolder readOnly(f.dir.Path());
    // The checks are skipped where the folder could not be made read-only. The inner scope ends
    // the restriction before the next case.
    if (readOnly.Active()) {
      const FileWriteResult r = WriteSchemeFile(f.project, f.state, f.output);
      EXPECT_FALSE(r.ok);
      EXPECT_FALSE(r.reason.empty());
      EXPECT_EQ(ReadBytes(f.dir.File("Demo.bvs")), before);
    }
  }
  // A scheme file in a folder that does not exist.
  f.UseCurrent(1, f.dir.File("gone") + "/Demo.bvs");
  const FileWriteResult r = WriteSchemeFile(f.project, f.state, f.output);
  EXPECT_FALSE(r.ok);
  EXPECT_STREQ(r.message.c_str(), kSchemeWriteErrorText);
  // The failure names the scheme file that could not be written, so the path must come back
  // exactly as it was stored.
  EXPECT_EQ(r.path, f.dir.File("gone") + "/Demo.bvs");
}

TEST(SchemeFileWrite, AnInterruptedSaveLeavesTheSchemeFileWhole) {
  Fixture f;
  f.UseCurrent(1, "Demo.bvs");
  SetDefaultScheme(f.state.current);
  std::uint32_t word = 0;
  SetItemImage(f.state.current, 10002, 1, 0, word);
  ASSERT_TRUE(WriteSchemeFile(f.project, f.state, f.output).ok);
  const std::string before = ReadBytes(f.dir.File("Demo.bvs"));

  // Grows the table from 1 to 41 items, so a partly written file could not pass for the old one.
  for (int i = 0; i < 40; ++i) SetItemImage(f.state.current, 20000 + i, 3, 0, word);
  SetSafeWriteHookForTesting([](SafeWriteStage, const std::string&) { return false; });  // dies before the rename
  const FileWriteResult r = WriteSchemeFile(f.project, f.state, f.output);
  // The hook outlives this test's objects, so it is removed before any check, and later saves are
  // not stopped by it.
  SetSafeWriteHookForTesting(nullptr);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, kSchemeWriteErrorText);
  EXPECT_EQ(ReadBytes(f.dir.File("Demo.bvs")), before);
  SchemeState fresh;
  EXPECT_TRUE(ReadSchemeFile(f.project, fresh, SchemeTarget::kCurrent, "Demo.bvs", nullptr).ok());
  // One item, not 41: the file still holds the scheme from the first save.
  EXPECT_EQ(fresh.current.items.size(), 1u);
}

TEST(SchemeFileRead, StoredPathsResolve) {
  const struct {
    const char* folder;
    const char* stored;
    const char* resolved;
  } cases[] = {
      {"D:\\Proj\\", "Blue.bvs", "D:\\Proj\\Blue.bvs"},
      {"D:\\Proj\\", "E:\\Shared\\Blue.bvs", "E:\\Shared\\Blue.bvs"},
      {"D:\\Proj\\", "sub\\Blue.bvs", "sub\\Blue.bvs"},
      {"D:\\Proj\\", "/srv/Blue.bvs", "/srv/Blue.bvs"},
      {"/home/u/p/", "Blue.bvs", "/home/u/p/Blue.bvs"},
  };
  // Only a bare file name is joined to the project folder, which brings its own trailing
  // separator. Anything containing a separator is kept as it stands, even the relative
  // "sub\\Blue.bvs".
  for (const auto& c : cases) EXPECT_EQ(ResolveSchemePath(c.folder, c.stored), c.resolved) << c.stored;
}

// Writes a scheme file by hand, key by key.
void WriteScheme(const std::string& path, const std::string& headers, const std::string& items,
                 const std::string& extra = "") {
  // An empty headers or items argument leaves that key out altogether, which is how the tests get
  // missing keys. The extra text is appended unchanged, so it must consist of whole lines with
  // their own line ends.
  std::string text = "[Data]\r\n";
  if (!headers.empty()) text += "Headers=" + headers + "\r\n";
  text += std::string("Brushes=") + kDefaultBrushes + "\r\n";
  if (!items.empty()) text += "Items=" + items + "\r\n";
  text += "Bitmaps=D:\\Art\\strip.bmp\r\n" + extra;
  WriteBytes(path, text);
}

// Encodes a header with the given count, shape 1 and the given fill, low byte first. The count
// need not match any items, which lets a test announce more than the file holds. The fill keeps
// only its low three bytes, enough for kFillNone, 0x00FFFFFF.
std::string HeaderWithCount(std::uint32_t n, std::uint32_t fill = kFillNone) {
  const unsigned char b[12] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                               static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24),
                               1, 0, 0, 0,
                               static_cast<unsigned char>(fill), static_cast<unsigned char>(fill >> 8),
                               static_cast<unsigned char>(fill >> 16), 0};
  return EncodeProfileStruct(b, 12);
}

// Builds n entries of 8 bytes with commands 100, 101 and so on, each with images 1, 2, 3 and 4.
// Only the low 16 bits of a command are stored, so n must stay small.
std::string ItemsOf(std::uint32_t n) {
  std::vector<unsigned char> b;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t id = 100 + i;
    b.insert(b.end(), {static_cast<unsigned char>(id), static_cast<unsigned char>(id >> 8), 0, 0, 1, 2, 3, 4});
  }
  return EncodeProfileStruct(b.data(), b.size());
}

TEST(SchemeFileRead, ItemCountsAreBoundedByWhatTheFileHolds) {
  // A believable count wins over the stored items: 3 counted with 2 held gives 3 zero entries,
  // since the block has the wrong length. A count beyond kMaxSchemeItems is not used to size the
  // table; the file's own items decide, so 0xFFFFFFFF with 2 held gives 2, and damaged or absent
  // items give 0. Each mismatch is reported, except that a zero count simply ignores leftover
  // items.
  const struct {
    const char* name;
    std::string headers;
    std::string items;
    std::uint32_t expectedCount;
    std::uint32_t expectedFirstId;  // 0 when the entries are zero
    bool ok;
  } cases[] = {
      {"matching", HeaderWithCount(2), ItemsOf(2), 2, 100, true},
      {"three counted, two held: three zero entries", HeaderWithCount(3), ItemsOf(2), 3, 0, false},
      {"count without an Items key", HeaderWithCount(4), "", 4, 0, false},
      {"absurd count, two held", HeaderWithCount(0xFFFFFFFFu), ItemsOf(2), 2, 100, false},
      {"absurd count, damaged Items", HeaderWithCount(0x7FFFFFFFu), "0102", 0, 0, false},
      {"absurd count, no Items", HeaderWithCount(kMaxSchemeItems + 1), "", 0, 0, false},
      {"zero count ignores a stale Items", HeaderWithCount(0), ItemsOf(5), 0, 0, true},
  };
  for (const auto& c : cases) {
    Fixture f;
    WriteScheme(f.dir.File("S.bvs"), c.headers, c.items);
    SetDefaultScheme(f.state.current);
    std::uint32_t word = 0;
    SetItemImage(f.state.current, 1, 1, 0, word);  // a table that must be replaced
    const SchemeReadReport report =
        ReadSchemeFile(f.project, f.state, SchemeTarget::kCurrent, "S.bvs", &f.output);
    EXPECT_EQ(report.ok(), c.ok) << c.name;
    EXPECT_EQ(f.state.current.header.itemCount, c.expectedCount) << c.name;
    // Stops here on a wrong size, because the next check indexes the first entry.
    ASSERT_EQ(f.state.current.items.size(), c.expectedCount) << c.name;
    if (c.expectedCount > 0) {
      EXPECT_EQ(f.state.current.items[0].commandId, c.expectedFirstId) << c.name;
    }
    // The block always matches the table: 64 + 8 x count bytes once compiled.
    EXPECT_NE(f.output.find(std::to_string(c.expectedCount) + "L, //count"), std::string::npos) << c.name;
  }
}

TEST(SchemeFileRead, MissingKeysKeepTheTargetsValues) {
  Fixture f;
  // No file at all: the current scheme keeps what it held, the scratch stays zero.
  SetDefaultScheme(f.state.current);
  f.state.current.bitmapPath = "kept.bmp";
  const SchemeReadReport missing = ReadSchemeFile(f.project, f.state, SchemeTarget::kCurrent, "None.bvs", nullptr);
  EXPECT_FALSE(missing.ok());
  // The report carries the resolved path, not the bare name that was passed in.
  EXPECT_EQ(missing.path, f.dir.File("None.bvs"));
  EXPECT_EQ(f.state.current.header.fillType, kFillNone);
  EXPECT_EQ(f.state.current.colors.maskColor, 0x00FF00FFu);
  EXPECT_EQ(f.state.current.bitmapPath, "") << "Bitmaps reads as empty when missing";

  ReadSchemeFile(f.project, f.state, SchemeTarget::kScratch, "None.bvs", nullptr);
  // Twelve header bytes and 52 colour bytes with no items make the 64 zeros.
  EXPECT_EQ(SerializeScheme(f.state.scratch), std::vector<std::uint8_t>(64, 0));

  // A damaged Brushes value leaves the colours alone and is reported.
  WriteBytes(f.dir.File("Bad.bvs"), std::string("[Data]\r\nHeaders=") + kDefaultHeaders + "\r\nBrushes=FF00\r\n");
  // A value unlike the default, so that keeping the colour can be told from resetting it.
  f.state.current.colors.frameColor = 0x123456;
  const SchemeReadReport bad = ReadSchemeFile(f.project, f.state, SchemeTarget::kCurrent, "Bad.bvs", nullptr);
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(f.state.current.colors.frameColor, 0x123456u);
}

TEST(SchemeFileRead, PatternBitmapsLoadWhenTheirFilesAreReadable) {
  Fixture f;
  WriteBytes(f.dir.File("n.bmp"), TinyBmp());
  WriteBytes(f.dir.File("s.bmp"), TinyBmp(3, 1));
  // Starts with the BMP signature, so a check of the first two bytes alone would wrongly accept
  // it.
  WriteBytes(f.dir.File("fake.bmp"), "BM but not a bitmap at all");
  const struct {
    const char* selected;
    bool loadedS;
  } cases[] = {{"s.bmp", true}, {"missing.bmp", false}, {"fake.bmp", false}};
  for (const auto& c : cases) {
    WriteScheme(f.dir.File("P.bvs"), HeaderWithCount(0, kFillPattern), "",
                "Pattern_n=" + f.dir.File("n.bmp") + "\r\nPattern_s=" + f.dir.File(c.selected) + "\r\n");
    std::string out;
    // Empties the scratch for each row, so the bitmap loaded for "s.bmp" cannot be mistaken for a
    // result of the later rows.
    ClearScratchScheme(f.state);
    ReadSchemeFile(f.project, f.state, SchemeTarget::kScratch, "P.bvs", &out);
    EXPECT_TRUE(f.state.scratch.patternBitmapN) << c.selected;
    EXPECT_EQ(f.state.scratch.patternBitmapS != nullptr, c.loadedS) << c.selected;
    // Position 0 means the pattern lines come before the scheme's block.
    EXPECT_EQ(out.find("P_p_n BITMAP DISCARDABLE \"" + testing_files::InScript(f.dir.File("n.bmp")) + "\"\r\n"), 0u) << c.selected;
    // A pattern that fails to load must also be left out of the output, or the script would name
    // an unusable file.
    EXPECT_EQ(out.find("P_p_s BITMAP") != std::string::npos, c.loadedS) << c.selected;
  }
}

TEST(SchemeFileRead, BmpCheckAcceptsOnlyWholeBitmaps) {
  TempFolder dir;
  std::string truncated = TinyBmp(4, 4);
  // Just one byte short: 4 x 4 pixels take 48 bytes after the 54 bytes of headers, so 101 remain
  // of 102.
  truncated.resize(truncated.size() - 1);
  std::string zeroWidth = TinyBmp();
  // Offset 18 is the low byte of the width, which is 2 here, so clearing it makes the width 0.
  zeroWidth[18] = 0;
  const struct {
    const char* name;
    std::string bytes;
    bool ok;
  } cases[] = {{"good", TinyBmp(), true},        {"wide", TinyBmp(17, 3), true}, {"truncated", truncated, false},
               {"zero width", zeroWidth, false}, {"empty", "", false},          {"png", "\x89PNG\r\n", false}};
  for (const auto& c : cases) {
    WriteBytes(dir.File("x.bmp"), c.bytes);
    EXPECT_EQ(LoadBmpFile(dir.File("x.bmp")) != nullptr, c.ok) << c.name;
  }
}

TEST(RegenerateOutput, BlocksFollowTheListWhicheverSchemeIsCurrent) {
  Fixture f;
  WriteScheme(f.dir.File("A.bvs"), HeaderWithCount(0), "");
  WriteScheme(f.dir.File("B.bvs"), HeaderWithCount(1), ItemsOf(1));
  WriteScheme(f.dir.File("a.b.bvs"), HeaderWithCount(2), ItemsOf(2));
  // The list order differs from both the numbers and the names, and the current scheme is in the
  // middle, so neither sorting nor putting the current one first would pass.
  f.project.schemes = {{2, "B.bvs"}, {1, "A.bvs"}, {3, "a.b.bvs"}};
  f.UseCurrent(1, "A.bvs");
  const auto reports = RegenerateOutput(f.project, f.state, f.output);
  ASSERT_EQ(reports.size(), 3u);
  for (const auto& r : reports) EXPECT_TRUE(r.ok()) << r.path;
  const std::size_t b = f.output.find("B BVSCHEME {");
  const std::size_t a = f.output.find("A BVSCHEME {");
  // Only the last extension is dropped, so "a.b.bvs" gives the name "a.b". The search respects
  // case, so the search for "B" above cannot match this block.
  const std::size_t ab = f.output.find("a.b BVSCHEME {");
  EXPECT_EQ(b, 0u);
  EXPECT_LT(b, a);
  EXPECT_LT(a, ab);
  // The current scheme was reloaded from its file; the scratch is empty again.
  EXPECT_EQ(f.state.current.header.itemCount, 0u);
  EXPECT_EQ(f.state.current.bitmapPath, "D:\\Art\\strip.bmp");
  EXPECT_TRUE(f.state.scratch.items.empty());
  EXPECT_EQ(f.state.scratch.header.itemCount, 0u);

  // B's block first, exactly: one item, command 100 with the images 1, 2, 3
  // and 4 packed low byte first (0x04030201), the last value without a comma.
  const std::string expected =
      "B BVSCHEME {\r\n"
      "/*    Header section    */ \r\n"
      "1L, //count of menu items with bitmaps\r\n"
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
      "/*    Menu items section    */ \r\n"
      "100L,\r\n"
      "67305985L\r\n"
      "}\r\n"
      "A BVSCHEME {\r\n";
  // The expected text runs on into A's first line, which also proves that nothing stands between
  // the two blocks.
  EXPECT_EQ(f.output.substr(0, expected.size()), expected);
}

}  // namespace
