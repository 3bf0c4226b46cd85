/*
 * Exercises the scheme record with no platform calls: resolving colour values, editing the item
 * table, setting defaults, and turning a scheme into bytes and back. The item edits share one
 * pattern: SetItemImage and RemoveItemImage change the Scheme and report the command's image word
 * through their last argument, and the tests then compare that word, header.itemCount and the
 * entries. The byte tests rest on one layout: 12 header bytes, 13 colours of 4 bytes, then 8 bytes
 * per item, so n items take 64 + 8n bytes. Size checks come before reads at fixed offsets, because
 * the reading helper does no bounds check.
 */
#include "scheme/scheme_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Passed to ResolveColor as the lookup, so the expected colours do not depend on the machine's
// settings. The 0 returned past the end is what turns an unknown index into black.
std::uint32_t FakeSysColor(std::uint32_t index) {
  // A platform with 31 system colours; index i resolves to 0x00100000 + i.
  return index < 31 ? 0x00100000u + index : 0;
}

// Puts the low byte first whatever the host's byte order. The top byte is widened before its shift
// because a promoted int could not hold a byte of 0x80 or more moved up 24 bits. The caller must
// make sure that at + 3 lies inside b.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Empty means no items, not all zero: the default colours, style and fill type are set.
Scheme EmptyScheme() {
  Scheme s;
  SetDefaultScheme(s);
  return s;
}

}  // namespace

// Values above 0x01000000 name system colour value - 0x01000001. So 0x01000005 gives index 4,
// which the fake lookup resolves to 0x00100004, while 0x01000000 itself still counts as plain.
TEST(ColorValue, ResolvesPlainAndSystemColours) {
  struct Case {
    ColorValue value;
    std::uint32_t resolved;
    std::uint32_t sysIndex;
  } cases[] = {
      {0x00000000, 0x00000000, kNoSystemIndex},
      {0x00123456, 0x00123456, kNoSystemIndex},
      {0x01000000, 0x01000000, kNoSystemIndex},  // the last plain value goes to painting unchanged
      {0x01000001, 0x00100000, 0},               // system colour 0
      {0x01000005, 0x00100004, 4},               // COLOR_MENU
      {0x0100001F, 0x0010001E, 30},
      {0x01000020, 0, 31},  // an index the platform lacks resolves to black
      {0x01900011, 0, 0x900010},  // Torvane's image frame colour
      {0xFFFFFFFF, 0, 0xFEFFFFFE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ResolveColor(c.value, FakeSysColor), c.resolved);
    EXPECT_EQ(GetColorSysIndex(c.value), c.sysIndex);
  }
}

// The flag picks which argument counts. With true, index 15 becomes 0x01000001 + 15 = 0x01000010
// and the colour is ignored; with false, the colour is returned and the index is ignored.
TEST(ColorValue, DialogChoiceBecomesValue) {
  EXPECT_EQ(ColorValueFromChoice(true, 15, 0x123456), 0x01000010u);
  EXPECT_EQ(ColorValueFromChoice(false, 0xFFFF, 0x123456), 0x123456u);
}

TEST(ItemTable, SetThenOverwriteAllStates) {
  Scheme s = EmptyScheme();
  // A junk start value shows that the call replaces the word instead of merging into it.
  std::uint32_t current = 0xDEAD;
  SetItemImage(s, 101, 5, 3, current);
  EXPECT_EQ(s.header.itemCount, 1u);
  EXPECT_EQ(current, 0x00050000u);
  EXPECT_EQ(FindItemImages(s, 101), 0x00050000u);

  // State 0 addresses all four states at once, so image 7 fills every byte and also replaces the 5
  // held by state 3.
  SetItemImage(s, 101, 7, 0, current);
  EXPECT_EQ(s.header.itemCount, 1u);
  EXPECT_EQ(current, 0x07070707u);
  EXPECT_EQ(FindItemImages(s, 101), 0x07070707u);
}

// State n lives in images[n - 1], which is byte n - 1 of the word counted from the low end.
TEST(ItemTable, EachStateIsItsOwnByte) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  SetItemImage(s, 9, 1, 1, current);
  SetItemImage(s, 9, 2, 2, current);
  SetItemImage(s, 9, 3, 3, current);
  SetItemImage(s, 9, 4, 4, current);
  EXPECT_EQ(current, 0x04030201u);
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_EQ(s.items[0].images[0], 1);
  EXPECT_EQ(s.items[0].images[3], 4);
  // Image numbers are one byte wide.
  SetItemImage(s, 9, 256 + 9, 2, current);
  // 265 is 0x109, so 0x09 is stored for state 2 and the excess bit does not spill into state 3,
  // which stays 3.
  EXPECT_EQ(current, 0x04030901u);
}

TEST(ItemTable, EntriesKeepTheOrderTheyGotImages) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  for (std::uint32_t id : {30u, 10u, 20u}) SetItemImage(s, id, id / 10, 0, current);
  // Command 10 already has an entry, so this edits it in place and must not move it to the end.
  SetItemImage(s, 10, 9, 1, current);
  ASSERT_EQ(s.header.itemCount, 3u);
  EXPECT_EQ(s.items[0].commandId, 30u);
  EXPECT_EQ(s.items[1].commandId, 10u);
  EXPECT_EQ(s.items[2].commandId, 20u);
}

TEST(ItemTable, RemovingOneStateKeepsAnEmptyEntry) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  SetItemImage(s, 101, 5, 3, current);
  RemoveItemImage(s, 101, 3, current);
  EXPECT_EQ(current, 0u);
  EXPECT_EQ(s.header.itemCount, 1u);  // still counted and written
  EXPECT_EQ(FindItemImages(s, 101), 0u);
  EXPECT_EQ(SerializeScheme(s).size(), 72u);
}

// Removal with state 0 takes the whole entry out, unlike removal of a single state, and later
// entries close the gap.
TEST(ItemTable, RemovingAllStatesDeletesAndMovesUp) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  SetItemImage(s, 1, 1, 0, current);
  SetItemImage(s, 2, 2, 0, current);
  SetItemImage(s, 3, 3, 0, current);
  RemoveItemImage(s, 2, 0, current);
  EXPECT_EQ(current, 0u);
  ASSERT_EQ(s.header.itemCount, 2u);
  EXPECT_EQ(s.items[1].commandId, 3u);
  EXPECT_EQ(FindItemImages(s, 3), 0x03030303u);

  RemoveItemImage(s, 1, 0, current);
  RemoveItemImage(s, 3, 0, current);
  EXPECT_EQ(s.header.itemCount, 0u);
  SetItemImage(s, 4, 4, 0, current);  // a new table starts
  EXPECT_EQ(s.header.itemCount, 1u);
  EXPECT_EQ(s.items[0].commandId, 4u);
}

TEST(ItemTable, RemovingAMissingCommandChangesNothing) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  SetItemImage(s, 1, 1, 0, current);
  // A value no earlier call could have produced tells "left alone" apart from "set to 0".
  current = 0x11223344;
  RemoveItemImage(s, 99, 0, current);
  RemoveItemImage(s, 99, 2, current);
  EXPECT_EQ(current, 0x11223344u);
  EXPECT_EQ(s.header.itemCount, 1u);
}

// Id 0 together with state 0 means the whole table, not a command numbered 0.
TEST(ItemTable, CommandZeroAllStatesEmptiesTheTable) {
  Scheme s = EmptyScheme();
  std::uint32_t current = 0;
  for (std::uint32_t id = 1; id <= 50; ++id) SetItemImage(s, id, 1, 0, current);
  RemoveItemImage(s, 0, 0, current);
  EXPECT_EQ(current, 0u);
  EXPECT_EQ(s.header.itemCount, 0u);
  EXPECT_TRUE(s.items.empty());
}

TEST(ItemTable, FirstOfTwoEntriesForOneIdDecides) {
  // A hand-written resource may repeat an id.
  std::vector<std::uint8_t> bytes = SerializeScheme(
      SchemeHeader{2, 1, kFillNone}, SchemeColors{}, {SchemeItem{7, {1, 1, 1, 1}}, SchemeItem{7, {2, 2, 2, 2}}});
  Scheme s;
  ASSERT_TRUE(ParseSchemeResource(bytes.data(), bytes.size(), s));
  EXPECT_EQ(FindItemImages(s, 7), 0x01010101u);
  std::uint32_t current = 0;
  // Lookup and edit must settle on the same entry: state 4 of the first one becomes 9, and the
  // second keeps its 2s.
  SetItemImage(s, 7, 9, 4, current);
  EXPECT_EQ(current, 0x09010101u);
  EXPECT_EQ(s.items[1].images[3], 2);
}

TEST(Defaults, DefaultSchemeAndColours) {
  Scheme s;
  std::uint32_t current = 0;
  s.header = SchemeHeader{0, 5, 51};
  SetItemImage(s, 3, 3, 0, current);
  s.patternPathN = "a.bmp";
  s.patternPathS = "b.bmp";
  // Each bitmap's deleter adds one here. The scheme holds the only references, so a count of 2
  // right after the reset proves that both were dropped.
  int released = 0;
  s.patternBitmapN = LoadedBitmap(&released, [](void* p) { ++*static_cast<int*>(p); });
  s.patternBitmapS = LoadedBitmap(&released, [](void* p) { ++*static_cast<int*>(p); });
  SetDefaultScheme(s);
  EXPECT_EQ(released, 2);
  EXPECT_FALSE(s.patternBitmapN);
  EXPECT_TRUE(s.patternPathN.empty());
  EXPECT_TRUE(s.patternPathS.empty());
  EXPECT_EQ(s.header.itemCount, 0u);
  EXPECT_TRUE(s.items.empty());
  EXPECT_EQ(s.header.shapeSelection, 1u);
  EXPECT_EQ(s.header.fillType, 0xFFFFFFu);

  const ColorValue expected[kColorCount] = {0x00FF00FF, 0x01000005, 0x0100000E, 0x01000008, 0x01000008,
                                            0x01000005, 0x0100000E, 0,          0,          0x01000005,
                                            0x01000005, 0x0100000E, 0x0100000E};
  for (int i = 0; i < kColorCount; ++i) EXPECT_EQ(ColorAt(s.colors, i), expected[i]) << "colour " << i;
}

TEST(Resource, LayoutIsLittleEndianAndPacked) {
  Scheme s = EmptyScheme();
  s.header.shapeSelection = 6;
  s.header.fillType = kFillVertical;
  std::uint32_t current = 0;
  SetItemImage(s, 0x01020304, 0xAB, 2, current);
  std::vector<std::uint8_t> b = SerializeScheme(s);
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ(ReadU32(b, 0), 1u);
  EXPECT_EQ(ReadU32(b, 4), 6u);
  EXPECT_EQ(ReadU32(b, 8), 1u);
  EXPECT_EQ(ReadU32(b, 12), 0x00FF00FFu);  // maskColor
  EXPECT_EQ(ReadU32(b, 16), 0x01000005u);  // menuColor
  // The last colour has index 12 and sits at 12 + 4 * 12 = 60, so the items begin at 64.
  EXPECT_EQ(ReadU32(b, 60), 0x0100000Eu);  // imgBackSel2Color
  // The command id comes first, low byte first, then one image byte per state; 0xAB for state 2
  // lands in the second of those.
  const std::uint8_t entry[8] = {0x04, 0x03, 0x02, 0x01, 0x00, 0xAB, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(&b[64], entry, 8), 0);

  EXPECT_EQ(SerializeScheme(EmptyScheme()).size(), 64u);
}

TEST(Resource, RoundTripsAndRefusesShortData) {
  const std::vector<std::uint8_t> b = SerializeScheme(TorvaneScheme());
  Scheme back;
  // The path is not part of the bytes, so parsing must leave whatever the target already had.
  back.bitmapPath = "kept.bmp";
  ASSERT_TRUE(ParseSchemeResource(b.data(), b.size(), back));
  EXPECT_EQ(SerializeScheme(back), b);
  EXPECT_EQ(back.bitmapPath, "kept.bmp");

  // The first 64 bytes are enough to read the item count, so from there on the verdict changes to
  // the items. With 21 announced, 232 bytes are needed and 231 are refused.
  struct Case {
    std::size_t size;
    ResourceCheck check;
  } cases[] = {
      {0, ResourceCheck::TooShortForHeader},
      {63, ResourceCheck::TooShortForHeader},
      {64, ResourceCheck::TooShortForItems},
      {b.size() - 1, ResourceCheck::TooShortForItems},
      {b.size(), ResourceCheck::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // A copy of exactly that length, so that a read past its end shows under the sanitizers.
    std::vector<std::uint8_t> cut(b.begin(), b.begin() + c.size);
    EXPECT_EQ(CheckSchemeResource(cut.data(), cut.size()), c.check);
    // A refused parse must leave its target as it was, which is checked by comparing serialized
    // forms.
    Scheme untouched = EmptyScheme();
    const bool ok = ParseSchemeResource(cut.data(), cut.size(), untouched);
    EXPECT_EQ(ok, c.check == ResourceCheck::Ok);
    if (!ok) {
      EXPECT_EQ(SerializeScheme(untouched), SerializeScheme(EmptyScheme()));
    }
  }
  EXPECT_EQ(CheckSchemeResource(nullptr, 100), ResourceCheck::TooShortForHeader);
}

TEST(Resource, HostileCountIsRefusedWithoutAllocating) {
  std::vector<std::uint8_t> b(64 + 8, 0);
  // The 72 bytes have room for one item. In 32-bit arithmetic 64 + 8 * 0x20000000 wraps to 64 and
  // 64 + 8 * 0xFFFFFFFF wraps to 56, so a size check done that way would accept both counts.
  for (std::uint32_t count : {2u, 0x20000000u, 0xFFFFFFFFu}) {
    std::memcpy(b.data(), &count, 4);
    Scheme s;
    EXPECT_EQ(CheckSchemeResource(b.data(), b.size()), ResourceCheck::TooShortForItems) << count;
    EXPECT_FALSE(ParseSchemeResource(b.data(), b.size(), s));
  }
}

TEST(Torvane, BuiltInSchemeBytes) {
  const std::vector<std::uint8_t>& b = TorvaneResourceBytes();
  ASSERT_EQ(b.size(), 232u);
  EXPECT_EQ(ReadU32(b, 0), 21u);
  EXPECT_EQ(ReadU32(b, 4), 1u);
  EXPECT_EQ(ReadU32(b, 8), 0u);
  const std::uint32_t colors[kColorCount] = {0x00FF00FF, 0x01000005, 0x01000003, 0x01000008, 0x0100000A,
                                             0x01000005, 0x0100001C, 0x0099A8AE, 0x01900011, 0x009B9B9B,
                                             0x009B9B9B, 0x00B9C0C6, 0x0100000E};
  for (int i = 0; i < kColorCount; ++i) EXPECT_EQ(ReadU32(b, 12 + 4 * i), colors[i]) << "colour " << i;

  // Row order is checked too, and it does not follow the ids: 10028 comes before 10018. A word
  // such as 0x11110000 gives images to states 3 and 4 and leaves states 1 and 2 at 0.
  struct Row {
    std::uint32_t id;
    std::uint32_t word;
  } rows[] = {
      {10003, 0x02020202}, {10004, 0x03030303}, {10007, 0x04040404}, {10008, 0x05050505},
      {10009, 0x06060606}, {10010, 0x07070707}, {10011, 0x08080808}, {10024, 0x09090909},
      {10025, 0x14141414}, {10026, 0x15151515}, {10028, 0x16161616}, {10018, 0x11110000},
      {10019, 0x11110000}, {10020, 0x11110000}, {10021, 0x11110000}, {10022, 0x11110000},
      {10023, 0x11110000}, {10013, 0x10101010}, {10014, 0x12121212}, {10002, 0x01010101},
      {10031, 0x17171717},
  };
  for (std::size_t k = 0; k < 21; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ReadU32(b, 64 + 8 * k), rows[k].id);
    EXPECT_EQ(ReadU32(b, 68 + 8 * k), rows[k].word);
  }
}
