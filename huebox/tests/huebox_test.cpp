// The colour dialog's arithmetic: the hex text, which colours are offered and where they go.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "huebox/hex_value.h"
#include "huebox/swatch_layout.h"

namespace huebox {
namespace {

TEST(HexValue, DigitsUpperCaseWithoutLeadingZeros) {
  struct Case {
    unsigned r, g, b;
    const char* text;
  };
  // Blue supplies the leading digits: {255, 128, 0} composes to 0x0080FF and prints "80FF". {0,
  // 0x10, 0} gives "1000", because only zeros before the first nonzero digit are dropped.
  const Case cases[] = {
      {0, 0, 0, "0"},           {0, 0, 255, "FF0000"},      {255, 128, 0, "80FF"},
      {1, 2, 3, "30201"},       {255, 255, 255, "FFFFFF"},  {0x0A, 0, 0, "A"},
      {0, 0x10, 0, "1000"},     {0xAB, 0xCD, 0xEF, "EFCDAB"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(FormatHexValue(ComposeColor(c.r, c.g, c.b)).text, c.text)
        << c.r << "," << c.g << "," << c.b;
  }
}

// The formatter does not cut its input to 24 bits. These values fill the buffer completely, eight
// digits plus the terminator, and the second shows that zeros between significant digits stay.
TEST(HexValue, AllEightDigitsWhenTheTopOneIsSet) {
  EXPECT_STREQ(FormatHexValue(0xF0000000u).text, "F0000000");
  EXPECT_STREQ(FormatHexValue(0x10000001u).text, "10000001");
}

TEST(HexValue, OnlyTheLowEightBitsOfEachFieldCount) {
  // A field can hold three digits; 256 and 511 must not spill into the next component.
  EXPECT_EQ(ComposeColor(256, 0, 0), 0u);
  // Masking with 0xFF leaves 511 as 255, 257 as 1 and 300 as 44.
  EXPECT_EQ(ComposeColor(511, 257, 300), ComposeColor(255, 1, 44));
  EXPECT_STREQ(FormatHexValue(ComposeColor(0, 0, 0x1FF)).text, "FF0000");
}

TEST(HexValue, TypedTextInTheFieldsOwnForm) {
  struct Case {
    const char* text;
    bool valid;
    uint32_t color;
  };
  // The refusals stop at different checks. "000000FF8" has nine digits and fails on length
  // although its value is small; "1000000" and "F0000000" pass the length check but exceed
  // 0xFFFFFF; "0x0xFF" loses one prefix and then fails on 'x'. Blanks are trimmed at the ends
  // only, so "FF80 00" fails at the inner space.
  const Case cases[] = {
      {"FF8000", true, 0xFF8000},   {"80FF", true, 0x0080FF},     {"0", true, 0},
      {"ff8000", true, 0xFF8000},   {"eFcDaB", true, 0xEFCDAB},   {"00FF8000", true, 0xFF8000},
      {"0xFF8000", true, 0xFF8000}, {"0X80ff", true, 0x0080FF},   {"  FF8000\r\n", true, 0xFF8000},
      {"FFFFFF", true, 0xFFFFFF},   {"", false, 0},               {"  ", false, 0},
      {"0x", false, 0},             {"#FF8000", false, 0},        {"FF80 00", false, 0},
      {"FF800G", false, 0},         {"-1", false, 0},             {"1000000", false, 0},
      {"F0000000", false, 0},       {"000000FF8", false, 0},      {"0x0xFF", false, 0},
      {"red", false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<uint32_t> got = ParseHexValue(c.text);
    // ASSERT rather than EXPECT: a mismatch leaves the test here, so the dereference below never
    // touches an empty optional.
    ASSERT_EQ(got.has_value(), c.valid) << '"' << c.text << '"';
    if (c.valid) {
      EXPECT_EQ(*got, c.color) << '"' << c.text << '"';
    }
  }
}

// The samples cover the lone "0" of black, a single digit, an odd number of digits with inner
// zeros, and the largest colour. Anything above 0xFFFFFF would format but not parse.
TEST(HexValue, WhatTheFieldShowsReadsBackAsTheSameColour) {
  for (uint32_t color : {0u, 0xFu, 0x80FFu, 0x10000u, 0xABCDEFu, 0xFFFFFFu}) {
    EXPECT_EQ(ParseHexValue(FormatHexValue(color).text), std::optional<uint32_t>(color)) << color;
  }
}

// Both numbers must match: 4.10 and 4.90 share the major version and 3.0 the minor, yet none of
// them counts as 4.0. The smaller count is 28 - 3.
TEST(SystemColors, TwentyEightOrTwentyFiveOnVersion40) {
  EXPECT_TRUE(IsVersion40(4, 0));
  for (auto [major, minor] : {std::pair{4u, 10u}, {4u, 90u}, {5u, 0u}, {6u, 1u}, {10u, 0u}, {3u, 0u}}) {
    EXPECT_FALSE(IsVersion40(major, minor)) << major << "." << minor;
  }
  EXPECT_EQ(OfferedColorCount(false), 28);
  EXPECT_EQ(OfferedColorCount(true), 25);
}

// Rows are created in table order, so positions matter as well as contents. With the three newer
// colours in the last three places, the first 25 entries are exactly those offered on version 4.0.
TEST(SystemColors, TableOrderAndIndices) {
  std::set<int> indices;
  for (const SystemColorEntry& e : kSystemColors) {
    EXPECT_TRUE(indices.insert(e.index).second) << "index offered twice: " << e.index;
    // Only the three colours version 4.0 lacks are marked; 25 is never offered.
    EXPECT_EQ(e.newerOnly, e.index >= 26) << e.index;
  }
  EXPECT_EQ(indices.count(25), 0u);
  // A std::set is sorted, so its last element is the highest index.
  EXPECT_EQ(*indices.rbegin(), 28);
  EXPECT_STREQ(kSystemColors[15].label, "Button face");
  EXPECT_EQ(kSystemColors[15].index, 15);
  // The last three come in this order: 27, 28, 26.
  EXPECT_EQ(kSystemColors[25].index, 27);
  EXPECT_EQ(kSystemColors[26].index, 28);
  EXPECT_EQ(kSystemColors[27].index, 26);
  EXPECT_STREQ(kSystemColors[27].label, "Hotlight");
}

// In field order: hex label width 61, swatch 23 by 18, label 112 by 13. The expected numbers below
// are worked out from these, so changing one means recalculating them.
const Measures kMeasures{61, 23, 18, 112, 13};

// The bottom grows by the larger of the swatch height and columnsBottom + 3 - clientBottom. 293 +
// 3 - 278 = 18 is the tie with the swatch height; 298 + 3 - 278 = 23 exceeds it.
TEST(SwatchLayout, EnlargedRectangle) {
  // Columns that end well inside: one swatch height more at the bottom.
  const Rect r = EnlargeDialogRect(Rect{100, 50, 500, 400}, kMeasures, 320, 250);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  // Two columns of 145 pixels and 8 more add 298, so the right edge lands at 798.
  EXPECT_EQ(r.right, 500 + 2 * (112 + 23 + 10) + 8);
  EXPECT_EQ(r.bottom, 400 + 18);
  // Exactly one swatch height is needed.
  EXPECT_EQ(EnlargeDialogRect(Rect{0, 0, 10, 300}, kMeasures, 278, 293).bottom, 318);
  // Columns that would end below the grown client area get the room they need, and a margin.
  EXPECT_EQ(EnlargeDialogRect(Rect{0, 0, 10, 300}, kMeasures, 278, 298).bottom, 300 + 23);
}

TEST(SwatchLayout, EnlargedDialogFitsInsideTheWorkArea) {
  struct Case {
    Rect window, fitted;
  };
  const Rect work{0, 0, 1024, 738};
  // Moving keeps the size. The second window ends at 788, 50 below the area, so its top goes from
  // 462 to 412; the third ends 289 too far right, so its left goes from 565 to 276.
  const Case cases[] = {
      {{100, 100, 848, 426}, {100, 100, 848, 426}},    // inside: unchanged
      {{155, 462, 903, 788}, {155, 412, 903, 738}},    // past the bottom: up
      {{565, 137, 1313, 463}, {276, 137, 1024, 463}},  // past the right: left
      {{565, 462, 1313, 788}, {276, 412, 1024, 738}},  // both
      {{-40, -10, 708, 316}, {0, 0, 748, 326}},        // above and left of it
      {{300, 200, 1400, 1000}, {0, 0, 1100, 800}},     // larger than the area: its corner
  };
  for (const Case& c : cases) {
    const Rect r = FitInside(c.window, work);
    EXPECT_EQ(r.left, c.fitted.left) << c.window.left << "," << c.window.top;
    EXPECT_EQ(r.top, c.fitted.top) << c.window.left << "," << c.window.top;
    EXPECT_EQ(r.right, c.fitted.right) << c.window.left << "," << c.window.top;
    EXPECT_EQ(r.bottom, c.fitted.bottom) << c.window.left << "," << c.window.top;
  }
  // A work area of a monitor left of the primary one.
  const Rect r = FitInside(Rect{-300, 50, 448, 376}, Rect{-1280, 0, 0, 1024});
  // This area ends at x = 0, so the 748-pixel-wide window must start at -748; negative coordinates
  // are valid and must not be clamped to zero.
  EXPECT_EQ(r.left, -748);
  EXPECT_EQ(r.top, 50);
}

TEST(SwatchLayout, ColumnsAndRows) {
  const int x0 = 300, top = 20;
  const SwatchRow first = LayoutSwatchRow(0, x0, top, kMeasures);
  EXPECT_EQ(first.swatch.left, 300);
  EXPECT_EQ(first.swatch.top, 20);
  EXPECT_EQ(first.swatch.right - first.swatch.left, 23);
  EXPECT_EQ(first.swatch.bottom - first.swatch.top, 18);
  EXPECT_EQ(first.label.left, 300 + 3 + 23);
  EXPECT_EQ(first.label.right - first.label.left, 112);
  EXPECT_EQ(first.label.bottom - first.label.top, 13);

  const SwatchRow third = LayoutSwatchRow(2, x0, top, kMeasures);
  // The row pitch is the swatch height plus a gap of 3, here 21 pixels.
  EXPECT_EQ(third.swatch.top, 20 + 2 * (18 + 3));
  EXPECT_EQ(third.swatch.left, 300);

  // Row 13 is the last of the 14 in column 1; order 14 starts again at the top in column 2.
  const SwatchRow lastOfOne = LayoutSwatchRow(13, x0, top, kMeasures);
  EXPECT_EQ(lastOfOne.swatch.left, 300);
  EXPECT_EQ(lastOfOne.swatch.top, 20 + 13 * 21);

  const SwatchRow secondColumn = LayoutSwatchRow(14, x0, top, kMeasures);
  // Column 1's labels start at 326 and end at 438. The second label column starts at 469 and its
  // swatches at 444, which leaves 6 pixels after the first column's labels.
  const int labelLeft2 = 326 + 112 + 23 + 8;
  EXPECT_EQ(secondColumn.label.left, labelLeft2);
  EXPECT_EQ(secondColumn.swatch.left, labelLeft2 - 2 - 23);
  EXPECT_EQ(secondColumn.swatch.top, 20);
  EXPECT_EQ(LayoutSwatchRow(27, x0, top, kMeasures).swatch.top, 20 + 13 * 21);
}

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(SwatchLayout, NothingOverlapsAndAllFitsTheEnlargement) {
  // Measures as on a 96 dpi and a 120 dpi display.
  for (const Measures& m : {kMeasures, Measures{76, 29, 22, 140, 16}}) {
    const int x0 = 250, top = 10;
    // Each row contributes a swatch and a label, 56 rectangles in all.
    Rect all[2 * kSystemColorTotal];
    int n = 0;
    for (int i = 0; i < kSystemColorTotal; ++i) {
      const SwatchRow row = LayoutSwatchRow(i, x0, top, m);
      all[n++] = row.swatch;
      all[n++] = row.label;
    }
    for (int i = 0; i < n; ++i) {
      // Starting at i + 1 compares each pair once and never a rectangle with itself.
      for (int j = i + 1; j < n; ++j) {
        EXPECT_FALSE(Overlap(all[i], all[j])) << i << " and " << j;
      }
      EXPECT_GE(all[i].left, x0);
      // Enlarging an all-zero rectangle makes its right edge equal to the added width, 298 for
      // kMeasures, so nothing may pass 250 + 298 = 548.
      EXPECT_LE(all[i].right, x0 + EnlargeDialogRect(Rect{0, 0, 0, 0}, m, 0, 0).right);
    }
  }
}

TEST(SwatchLayout, HexControlsTakeTheAddButtonsPlace) {
  const HexControls c = LayoutHexControls(Rect{200, 300, 350, 323}, 70, kMeasures);
  EXPECT_EQ(c.label.left, 200);
  EXPECT_EQ(c.label.top, 300);
  EXPECT_EQ(c.label.right, 270);
  EXPECT_EQ(c.label.bottom, 323);
  // The field's offset comes from hexLabelWidth, not from the text width of 70 passed in, and its
  // width is that of a swatch label: 261 to 373. Top and bottom are the button's own.
  EXPECT_EQ(c.field.left, 200 + 61);
  EXPECT_EQ(c.field.top, 300);
  EXPECT_EQ(c.field.right, 261 + 112);
  EXPECT_EQ(c.field.bottom, 323);
}

}  // namespace
}  // namespace huebox
