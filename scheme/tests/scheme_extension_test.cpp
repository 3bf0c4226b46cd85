// The extra values of a scheme: the extension block of the BVSCHEME resource,
// the scheme-file keys, the output lines, the gallery of looks.
#include "scheme/scheme_extension.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/little_endian.h"
#include "base/tests/temp_folder.h"
#include "scheme/looks.h"
#include "scheme/output_script.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_record.h"
#include "scheme/tests/gallery_fixture.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// Six of the seven colours and the flags differ from the defaults; the last colour, 0x01000011,
// equals its default and must still be written with the others. Many tests put these values into a
// target before a read, so that a read which should give the defaults has something to overwrite.
SchemeExtras SomeExtras() {
  return SchemeExtras{{0x00F2F2F2, 0x00FFFFFF, 0x007A7A7A, 0x00505050, 0x002B2B2B, 0x002B2B2B, 0x01000011},
                      kPopupRoundCorners | kPopupBorderColor};
}

// Two commands make an item table of 2 * 8 = 16 bytes, so the fixed part is 64 + 16 = 80 bytes
// long. The offsets checked in the layout test rest on this count.
Scheme SchemeWithItems() {
  Scheme s;
  SetDefaultScheme(s);
  std::uint32_t unused = 0;
  SetItemImage(s, 40001, 3, kAllStates, unused);
  SetItemImage(s, 40002, 7, 3, unused);
  return s;
}

void AppendLe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  // The old size is kept as an index because resize may move the storage; the address is taken
  // only afterwards.
  const std::size_t at = b.size();
  b.resize(at + 4);
  WriteLe32(&b[at], v);
}

// A record as the block holds it: tag, length in bytes, the values.
std::vector<std::uint8_t> Record(std::uint32_t tag, std::vector<std::uint32_t> values, std::uint32_t length) {
  // The length is written as given and not checked against the values, which lets a test build a
  // record that lies: values {1, 2} with length 12 claim 12 bytes where 8 follow.
  std::vector<std::uint8_t> b;
  AppendLe32(b, tag);
  AppendLe32(b, length);
  for (std::uint32_t v : values) AppendLe32(b, v);
  return b;
}
std::vector<std::uint8_t> Record(std::uint32_t tag, std::vector<std::uint32_t> values) {
  // The length is taken before the call because the order in which arguments are evaluated is not
  // fixed: computed beside std::move(values), it could be read from a vector already emptied.
  // Seven colours give 28.
  const auto length = static_cast<std::uint32_t>(4 * values.size());
  return Record(tag, std::move(values), length);
}

// The first block is taken by value, so a caller's vector, such as the fixed part shared by all
// the damage cases, is not changed.
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// The low byte is the Win32 colour index plus one: COLOR_MENUTEXT is 7 and is held as 0x01000008,
// COLOR_GRAYTEXT is 17 and is held as 0x01000012. The 01 in the top byte sets these apart from
// plain colours such as 0x00F2F2F2.
TEST(SchemeExtension, DefaultsAreTheSystemColoursUsedSoFar) {
  const SchemeExtraColors& c = kDefaultSchemeExtras.colors;
  EXPECT_EQ(c.checkColor, 0x01000008u);        // COLOR_MENUTEXT
  EXPECT_EQ(c.checkSelColor, 0x0100000Fu);     // COLOR_HIGHLIGHTTEXT
  EXPECT_EQ(c.grayTextColor, 0x01000012u);     // COLOR_GRAYTEXT
  EXPECT_EQ(c.separatorColor, 0x01000011u);    // COLOR_BTNSHADOW
  EXPECT_EQ(c.separator2Color, 0x01000015u);   // COLOR_BTNHIGHLIGHT
  EXPECT_EQ(c.popupBackColor, 0x01000005u);    // COLOR_MENU
  EXPECT_EQ(c.popupBorderColor, 0x01000011u);  // COLOR_BTNSHADOW
  EXPECT_EQ(kDefaultSchemeExtras.popupFlags, 0u);
  Scheme s;
  // Set first, so that the checks below show SetDefaultScheme resetting the extras and not merely
  // leaving them alone.
  s.extras = SomeExtras();
  SetDefaultScheme(s);
  EXPECT_TRUE(IsDefaultExtras(s.extras));
  EXPECT_TRUE(SerializeSchemeExtension(s.extras).empty());
}

// Each record is an 8-byte head, tag and length, followed by its values. With two items the
// colours record starts at 80 and takes 8 + 28 = 36 bytes, the flags record starts at 116 and
// takes 8 + 4 = 12, and the resource ends at 128.
TEST(SchemeExtension, BlockLayoutBehindTheItemTable) {
  Scheme s = SchemeWithItems();
  s.extras = SomeExtras();
  const std::vector<std::uint8_t> bytes = SerializeSchemeResource(s);
  const std::size_t fixed = 64 + 8 * 2;
  ASSERT_EQ(bytes.size(), fixed + 8 + 28 + 8 + 4);
  // The fixed part is exactly what it always was.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + fixed), SerializeScheme(s));
  EXPECT_EQ(std::memcmp(&bytes[fixed], "BVXC", 4), 0);
  EXPECT_EQ(ReadLe32(&bytes[fixed + 4]), 28u);
  EXPECT_EQ(ReadLe32(&bytes[fixed + 8]), 0x00F2F2F2u);
  // The seventh colour lies 6 * 4 = 24 bytes into the payload.
  EXPECT_EQ(ReadLe32(&bytes[fixed + 8 + 24]), 0x01000011u);
  EXPECT_EQ(std::memcmp(&bytes[fixed + 36], "BVXF", 4), 0);
  EXPECT_EQ(ReadLe32(&bytes[fixed + 40]), 4u);
  EXPECT_EQ(ReadLe32(&bytes[fixed + 44]), kPopupRoundCorners | kPopupBorderColor);

  // Only what differs from the defaults is written.
  Scheme flagsOnly = SchemeWithItems();
  flagsOnly.extras.popupFlags = kPopupRoundCorners;
  EXPECT_EQ(SerializeSchemeResource(flagsOnly).size(), fixed + 12);
  Scheme colorsOnly = SchemeWithItems();
  // One changed colour brings the whole record of seven, 36 bytes; the flags are still 0 and add
  // none.
  colorsOnly.extras.colors.grayTextColor = 0x00808080;
  EXPECT_EQ(SerializeSchemeResource(colorsOnly).size(), fixed + 36);
}

TEST(SchemeExtension, OldResourceReadsTheDefaults) {
  for (const std::vector<std::uint8_t>& old : {TorvaneResourceBytes(), SerializeScheme(SchemeWithItems())}) {
    // A resource without a block still has to write the target: kAbsent comes with the defaults,
    // not with whatever the caller had there.
    SchemeExtras extras = SomeExtras();
    EXPECT_EQ(ReadSchemeExtension(old.data(), old.size(), extras), ExtensionRead::kAbsent);
    EXPECT_TRUE(IsDefaultExtras(extras));
    Scheme parsed;
    parsed.extras = SomeExtras();
    ASSERT_TRUE(ParseSchemeResource(old.data(), old.size(), parsed));
    EXPECT_TRUE(IsDefaultExtras(parsed.extras));
  }
}

TEST(SchemeExtension, NewResourceReadsItsValuesAndTheFixedPartIsUnchanged) {
  Scheme s = SchemeWithItems();
  s.header.shapeSelection = 3;
  s.extras = SomeExtras();
  const std::vector<std::uint8_t> bytes = SerializeSchemeResource(s);
  SchemeExtras extras{};
  EXPECT_EQ(ReadSchemeExtension(bytes.data(), bytes.size(), extras), ExtensionRead::kOk);
  EXPECT_EQ(extras, SomeExtras());

  // What a reader of the fixed part alone does (Bvrun's check and copy):
  // the block behind the items changes nothing of it.
  EXPECT_EQ(CheckSchemeResource(bytes.data(), bytes.size()), ResourceCheck::Ok);
  Scheme fixedOnly;
  const std::vector<std::uint8_t> old = SerializeScheme(s);
  ASSERT_TRUE(ParseSchemeResource(old.data(), old.size(), fixedOnly));
  Scheme withBlock;
  ASSERT_TRUE(ParseSchemeResource(bytes.data(), bytes.size(), withBlock));
  // SerializeScheme writes the fixed part alone, so equal bytes show that header, colours and
  // items were parsed the same with and without the block.
  EXPECT_EQ(SerializeScheme(withBlock), SerializeScheme(fixedOnly));
  EXPECT_EQ(withBlock.extras, SomeExtras());
  EXPECT_EQ(SerializeSchemeResource(withBlock), bytes);
}

// A block is taken whole or not at all: any damaged record puts every extra value back to its
// default, even if a good record came before it. Unknown tags are stepped over by their length.
// The length 0xFFFFFFF8 matters because adding the 8-byte head to it in 32 bits wraps to 0, so a
// bounds check on that sum would pass.
TEST(SchemeExtension, DamagedOrForeignBlocksAreRefusedOrSkipped) {
  const std::vector<std::uint8_t> fixed = SerializeScheme(SchemeWithItems());
  // The values count up from 1, so a colour read back tells which position it came from.
  const std::vector<std::uint8_t> colors = Record(kExtensionColorsTag, {1, 2, 3, 4, 5, 6, 7});
  const std::uint32_t unknown = FourCC('Z', 'Z', 'Z', '1');
  struct Case {
    const char* what;
    std::vector<std::uint8_t> block;
    ExtensionRead expected;
    ColorValue checkColor;  // what the first extra colour reads as
  } cases[] = {
      {"a whole colours record", colors, ExtensionRead::kOk, 1},
      {"fewer than eight bytes left", {0x42, 0x56, 0x58}, ExtensionRead::kDamaged, kDefaultCheckColor},
      {"a record head without its payload", Record(kExtensionColorsTag, {}, 28), ExtensionRead::kDamaged,
       kDefaultCheckColor},
      {"a huge length", Record(kExtensionColorsTag, {1, 2}, 0xFFFFFFF8u), ExtensionRead::kDamaged, kDefaultCheckColor},
      {"a length past the end by 4", Record(kExtensionColorsTag, {1, 2}, 12), ExtensionRead::kDamaged,
       kDefaultCheckColor},
      {"a length that is no multiple of 4", Record(kExtensionColorsTag, {1, 2}, 7), ExtensionRead::kDamaged,
       kDefaultCheckColor},
      {"a good record, then damage: nothing of the block is used",
       Join(colors, Record(kExtensionFlagsTag, {1}, 0x100)), ExtensionRead::kDamaged, kDefaultCheckColor},
      {"an unknown tag before a known one is skipped", Join(Record(unknown, {9, 9, 9}), colors), ExtensionRead::kOk,
       1},
      {"an unknown tag of length 0", Join(Record(unknown, {}), colors), ExtensionRead::kOk, 1},
      {"the first of two colours records decides",
       Join(colors, Record(kExtensionColorsTag, {8, 8, 8, 8, 8, 8, 8})), ExtensionRead::kOk, 1},
      {"a short colours record leaves the rest at the defaults", Record(kExtensionColorsTag, {5}), ExtensionRead::kOk,
       5},
      {"a longer one's further colours are skipped", Record(kExtensionColorsTag, {6, 2, 3, 4, 5, 6, 7, 8, 9}),
       ExtensionRead::kOk, 6},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = Join(fixed, c.block);
    // Damage in the block does not cost the scheme: the check of the resource still passes, and
    // only the extras are lost.
    ASSERT_EQ(CheckSchemeResource(bytes.data(), bytes.size()), ResourceCheck::Ok) << c.what;
    SchemeExtras extras = SomeExtras();
    EXPECT_EQ(ReadSchemeExtension(bytes.data(), bytes.size(), extras), c.expected) << c.what;
    EXPECT_EQ(extras.colors.checkColor, c.checkColor) << c.what;
    if (c.expected == ExtensionRead::kDamaged) {
      EXPECT_TRUE(IsDefaultExtras(extras)) << c.what;
    }
  }
  // The short record and the long one: the colours they reach, and no more.
  const std::vector<std::uint8_t> shortBlock = Join(fixed, Record(kExtensionColorsTag, {5}));
  SchemeExtras extras{};
  ReadSchemeExtension(shortBlock.data(), shortBlock.size(), extras);
  EXPECT_EQ(extras.colors.checkSelColor, kDefaultCheckSelColor);
  const std::vector<std::uint8_t> longBlock = Join(fixed, Record(kExtensionColorsTag, {6, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The target still holds the result of the short record, which this read replaces. The seventh
  // value lands in the last colour, while 8 and 9 are dropped and do not run on into the flags.
  ReadSchemeExtension(longBlock.data(), longBlock.size(), extras);
  EXPECT_EQ(extras.colors.popupBorderColor, 7u);
  EXPECT_EQ(extras.popupFlags, 0u);
}

TEST(SchemeExtension, OutputLinesCompileToTheBlock) {
  // The text's numbers, read in order, are the resource's values.
  for (const bool withItems : {false, true}) {
    Scheme s = withItems ? SchemeWithItems() : Scheme{};
    if (!withItems) SetDefaultScheme(s);
    s.extras = SomeExtras();
    std::string out;
    AppendSchemeBlock(out, s.header, s.colors, s.items, PatternFiles{}, "Dark.bvs", s.extras);
    std::vector<std::uint8_t> values;
    std::size_t at = 0;
    int last = 0;
    // This stands in for the resource compiler: every "L" with a number directly before it counts
    // as a value, and an "L" inside a word or a comment is passed over. Both branches step past
    // the "L", or find would return the same one for ever.
    while ((at = out.find("L", at)) != std::string::npos) {
      std::size_t start = at;
      while (start > 0 && (std::isdigit(static_cast<unsigned char>(out[start - 1])) || out[start - 1] == '-')) --start;
      if (start == at) {
        ++at;
        continue;
      }
      // The number is read as 64 bits and then cut to 32, so a value written as -1 and one written
      // as 4294967295 give the same bytes, also where long has only 32 bits.
      AppendLe32(values, static_cast<std::uint32_t>(std::stoll(out.substr(start, at - start))));
      // Overwritten for each value, so after the loop it tells only whether the final one was
      // followed by a comma.
      last = out[at + 1] == ',' ? 0 : 1;
      ++at;
    }
    EXPECT_EQ(values, SerializeSchemeResource(s)) << withItems;
    EXPECT_EQ(last, 1) << "the very last value has no comma";
    // 1129862722 is 0x43585642, whose bytes from the lowest up are 42 56 58 43, the letters BVXC.
    // This is the same tag the layout test finds in memory.
    EXPECT_NE(out.find("/*    Extension section    */ \r\n1129862722L, //tag BVXC: more colors\r\n28L, "),
              std::string::npos);
    EXPECT_NE(out.find("\r\n3L //popup options\r\n}\r\n"), std::string::npos) << out;
  }
  // Without extras the block is the one it always was.
  Scheme plain = SchemeWithItems();
  std::string a, b;
  // Leaving out the last argument must mean the default extras, so callers that know nothing of
  // them get the same text.
  AppendSchemeBlock(a, plain.header, plain.colors, plain.items, PatternFiles{}, "Blue.bvs");
  AppendSchemeBlock(b, plain.header, plain.colors, plain.items, PatternFiles{}, "Blue.bvs", kDefaultSchemeExtras);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.find("Extension"), std::string::npos);
  EXPECT_NE(a.find("L\r\n}\r\n"), std::string::npos);
}

namespace {

// A project in memory with one scheme, whose file each test writes itself. The constructor writes
// neither that file nor Demo.bvp.
struct SchemeFileFixture {
  TempFolder dir;
  Project project;
  SchemeState state;
  SchemeFileFixture() {
    project.projectPath = dir.File("Demo.bvp");
    project.projectFolder = dir.Dir();
    project.currentNumber = 1;
    project.currentSchemePath = "Demo.bvs";
    project.schemes = {{1, "Demo.bvs"}};
    state.loadPattern = LoadBmpFile;
  }
  std::string File() const { return dir.File("Demo.bvs"); }
  // Reads into a state of its own, so the fixture's state is not changed. The result is copied out
  // even when the report lists problems, because the tests also check which values a damaged file
  // leaves behind.
  SchemeReadReport Read(Scheme& into) {
    SchemeState s;
    s.loadPattern = LoadBmpFile;
    SchemeReadReport r = ReadSchemeFile(project, s, SchemeTarget::kCurrent, "Demo.bvs", nullptr);
    into = s.current;
    return r;
  }
};

}  // namespace

TEST(SchemeExtensionFile, OldFileStaysByteForByteAndReadsTheDefaults) {
  SchemeFileFixture f;
  // A scheme file as every earlier version wrote it, with a line of its own
  // and LF line ends.
  const std::string old =
      "[Data]\n"
      "Headers=01000000030000000000000004\n"
      "Brushes=FF00FF00050000010E0000010800000108000001050000010E000001000000000000000005000001050000010E0000010E00000164\n"
      "Items=419C000003030303E9\n"
      "Bitmaps=D:\\Art\\strip.bmp\n"
      "Note=kept\n";
  WriteBytes(f.File(), old);
  Scheme s;
  s.extras = SomeExtras();
  const SchemeReadReport r = f.Read(s);
  EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems[0]);
  EXPECT_TRUE(IsDefaultExtras(s.extras));
  ASSERT_TRUE(WriteSchemeData(f.File(), s).ok);
  // Writing back unchanged values must leave the text alone, including the LF line ends and the
  // Note line, which is no scheme value.
  EXPECT_EQ(ReadBytes(f.File()), old);

  // Its output block is the old one, so the compiled resource is too.
  std::string output;
  RegenerateOutput(f.project, f.state, output);
  EXPECT_EQ(output.find("Extension"), std::string::npos);
}

TEST(SchemeExtensionFile, NewKeysWrittenOnlyWhenSetAndRemovedWhenBackToDefaults) {
  SchemeFileFixture f;
  Scheme s = SchemeWithItems();
  s.extras = SomeExtras();
  ASSERT_TRUE(WriteSchemeData(f.File(), s).ok);
  const std::string text = ReadBytes(f.File());
  // Each colour is stored as four bytes, lowest first, so 0x00F2F2F2 becomes F2F2F200 and
  // 0x01000011 becomes 11000001.
  EXPECT_NE(text.find("Brushes2=F2F2F200FFFFFF007A7A7A00505050002B2B2B002B2B2B0011000001"), std::string::npos) << text;
  EXPECT_NE(text.find("Options=0300000003"), std::string::npos) << text;
  Scheme back;
  ASSERT_TRUE(f.Read(back).ok());
  EXPECT_EQ(back.extras, SomeExtras());

  // Going back to the defaults has to remove the keys written above; left in place, they would
  // bring the old values back at the next read.
  s.extras = kDefaultSchemeExtras;
  ASSERT_TRUE(WriteSchemeData(f.File(), s).ok);
  const std::string plain = ReadBytes(f.File());
  EXPECT_EQ(plain.find("Brushes2"), std::string::npos);
  EXPECT_EQ(plain.find("Options"), std::string::npos);
}

// The last byte of a value is the sum of the bytes before it, cut to 8 bits: the colours 1 to 8
// add up to 36, written as 24. The value 01000000FF fails on that sum. In 010203 the sum is right,
// but two bytes are no whole colour, and the long Options line also has a right sum and is refused
// for its nine bytes.
TEST(SchemeExtensionFile, ShortLongAndDamagedValues) {
  SchemeFileFixture f;
  const std::string head =
      "[Data]\r\nHeaders=0000000001000000FFFFFF00FE\r\n"
      "Brushes=FF00FF00050000010E0000010800000108000001050000010E000001000000000000000005000001050000010E0000010E00000164\r\n";
  struct Case {
    const char* lines;
    bool ok;
    ColorValue checkColor, grayTextColor;
    std::uint32_t flags;
  } cases[] = {
      {"Brushes2=0500000005\r\n", true, 5, kDefaultGrayTextColor, 0},                // one colour: the rest default
      {"Brushes2=010000000200000003000000040000000500000006000000070000000800000024\r\n", true, 1, 3, 0},  // eight
      {"Brushes2=01000000FF\r\n", false, kDefaultCheckColor, kDefaultGrayTextColor, 0},  // bad check byte
      {"Brushes2=010203\r\n", false, kDefaultCheckColor, kDefaultGrayTextColor, 0},      // not whole colours
      {"Options=0100000001\r\n", true, kDefaultCheckColor, kDefaultGrayTextColor, 1},
      {"Options=01000000000000000001\r\n", false, kDefaultCheckColor, kDefaultGrayTextColor, 0},
  };
  for (const Case& c : cases) {
    WriteBytes(f.File(), head + c.lines);
    Scheme s;
    s.extras = SomeExtras();
    const SchemeReadReport r = f.Read(s);
    EXPECT_EQ(r.ok(), c.ok) << c.lines;
    EXPECT_EQ(s.extras.colors.checkColor, c.checkColor) << c.lines;
    EXPECT_EQ(s.extras.colors.grayTextColor, c.grayTextColor) << c.lines;
    EXPECT_EQ(s.extras.popupFlags, c.flags) << c.lines;
  }
}

TEST(Looks, GalleryHoldsTheNamedLooks) {
  for (const char* name : {"Classic", "Light", "Dark", "HighContrast", "Windows11"})
    EXPECT_NE(FindLook(name), nullptr) << name;
  // Comparing pointers shows that both spellings reach the same gallery entry: letter case and the
  // hyphen do not count in a look's name.
  EXPECT_EQ(FindLook("high-contrast"), FindLook("HighContrast"));
  EXPECT_EQ(FindLook("dark"), FindLook("Dark"));
  EXPECT_EQ(FindLook("Sepia"), nullptr);

  // Classic is the default scheme, so a new scheme of that look is today's.
  Scheme fresh, classic;
  SetDefaultScheme(fresh);
  SetDefaultScheme(classic);
  // Extras from an earlier look must not survive, so ApplyLook has to set them even when the new
  // look has only defaults.
  classic.extras = SomeExtras();
  ApplyLook(classic, *FindLook("Classic"));
  EXPECT_EQ(SerializeSchemeResource(classic), SerializeSchemeResource(fresh));

  // High contrast paints with system colours only (the mask is never painted).
  const Look& hc = *FindLook("HighContrast");
  for (int i = 1; i < kColorCount; ++i) EXPECT_TRUE(IsSystemColor(ColorAt(hc.colors, i))) << i;
  // This loop starts at 0, unlike the one above, because none of the extra colours is a mask.
  for (int i = 0; i < kExtraColorCount; ++i) EXPECT_TRUE(IsSystemColor(ExtraColorAt(hc.extras.colors, i))) << i;

  const Look& w11 = *FindLook("Windows11");
  EXPECT_EQ(w11.header.shapeSelection, kStyleInset);
  EXPECT_NE(w11.extras.popupFlags & kPopupRoundCorners, 0u);
  // The dark looks leave nothing of the platform's light colours.
  for (const Scheme& dark : {TorvaneDarkScheme()}) {
    for (int i = 0; i < kExtraColorCount; ++i) EXPECT_FALSE(IsSystemColor(ExtraColorAt(dark.extras.colors, i))) << i;
  }
  EXPECT_EQ(DarkPartnerName("Blue"), "BlueDark");
}

TEST(Looks, EachRoundTripsThroughSchemeFileAndResource) {
  for (const Look& look : Looks()) {
    // A new folder for each look, so keys written for one cannot be read back as part of the next.
    SchemeFileFixture f;
    Scheme s = SchemeWithItems();
    s.bitmapPath = "strip.bmp";
    ApplyLook(s, look);
    ASSERT_TRUE(WriteSchemeData(f.File(), s).ok) << look.name;
    Scheme fromFile;
    ASSERT_TRUE(f.Read(fromFile).ok()) << look.name;
    // The serialized bytes cover header, colours, items and extras in one comparison, but not the
    // bitmap path.
    EXPECT_EQ(SerializeSchemeResource(fromFile), SerializeSchemeResource(s)) << look.name;
    EXPECT_EQ(fromFile.extras, look.extras) << look.name;
    EXPECT_EQ(fromFile.items.size(), 2u) << look.name;

    const std::vector<std::uint8_t> bytes = SerializeSchemeResource(s);
    Scheme fromResource;
    ASSERT_TRUE(ParseSchemeResource(bytes.data(), bytes.size(), fromResource)) << look.name;
    EXPECT_EQ(fromResource.extras, look.extras) << look.name;
    EXPECT_EQ(SerializeScheme(fromResource), SerializeScheme(s)) << look.name;
  }
}

TEST(Torvane, DarkPartnerKeepsTheItemsAndCarriesItsBlock) {
  const Scheme dark = TorvaneDarkScheme();
  const Scheme light = TorvaneScheme();
  // The loop indexes both tables by the dark one's size, so unequal sizes must end the test first.
  ASSERT_EQ(dark.items.size(), light.items.size());
  for (std::size_t i = 0; i < dark.items.size(); ++i) {
    EXPECT_EQ(dark.items[i].commandId, light.items[i].commandId);
    EXPECT_EQ(ImagesWord(dark.items[i]), ImagesWord(light.items[i]));
  }
  const std::vector<std::uint8_t>& bytes = TorvaneDarkResourceBytes();
  // The fixed part of 232 bytes is 64 + 21 * 8, for 21 items; the full colours record adds 36 and
  // the flags record 12, 280 in all.
  EXPECT_EQ(bytes.size(), 232u + 36 + 12);
  Scheme back;
  ASSERT_TRUE(ParseSchemeResource(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.extras, dark.extras);
  EXPECT_EQ(TorvaneResourceBytes().size(), 232u) << "the light one is as it was";
}

#ifndef _WIN32
// The comparison is byte for byte, line ends included. A change to a look or to the generator
// therefore needs GalleryBV.rc written anew from GalleryText.
TEST(SchemeExtension, TheCompiledGalleryIsTheGeneratorsText) {
  // scheme_win32_tests compiles tests/GalleryBV.rc and reads every look back
  // through FindResourceA: the file must be exactly the generator's text.
  EXPECT_EQ(ReadBytes(BRISVEL_SCHEME_TESTS "/GalleryBV.rc"), testing_files::GalleryText());
}
#endif
