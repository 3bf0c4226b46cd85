// The layout of owner-drawn menu items: areas, frames and glyphs per style,
// the occupied image column, and the small cutting rules for strips and text.
#include "menulook/menu_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace menulook {
namespace {

// The item is 200 wide and 22 high. Its corner is away from 0,0, so a result that forgets to add
// the item's own position differs from the expected numbers.
constexpr Rect kItem{10, 40, 210, 62};

// Writes the operations in paint order as one line of text, so a single string comparison covers
// kind, rectangle, numbers and order together.
std::string Describe(const PaintOp* ops, int count) {
  // Indexed by the value of OpKind, so the names must stand in the order of the enumerators. A
  // kind beyond the fifth needs a name here, or the lookup reads past the array.
  static const char* kNames[] = {"Solid", "Area", "PatternN", "PatternS", "Frame"};
  std::string out;
  for (int i = 0; i < count; ++i) {
    const PaintOp& op = ops[i];
    if (!out.empty()) out += ' ';
    out += kNames[static_cast<int>(op.kind)];
    out += '(' + std::to_string(op.rect.left) + ',' + std::to_string(op.rect.top) + ',' +
           std::to_string(op.rect.right) + ',' + std::to_string(op.rect.bottom);
    // Solid and Frame carry one number and Area carries two. Pattern operations print their
    // rectangle alone, so these strings don't check what their number fields hold.
    if (op.kind == OpKind::Solid || op.kind == OpKind::Frame) out += ':' + std::to_string(op.first);
    if (op.kind == OpKind::Area) out += ':' + std::to_string(op.first) + '/' + std::to_string(op.second);
    out += ')';
  }
  return out;
}

// Builds the plain case: no fill type, not grayed, no radio mark, no pattern bitmaps. Tests change
// single fields afterwards. The 13 is the check mark's height, which is what centres it in the 22
// pixel item.
ItemInput Input(std::uint32_t style, bool selected, std::uint32_t images = 0, bool checked = false) {
  ItemInput in{};
  in.item = kItem;
  in.shapeSelection = style;
  in.fillType = kFillNone;
  in.images = images;
  in.selected = selected;
  in.checked = checked;
  in.cyMenuCheck = 13;
  return in;
}

TEST(MenuLayout, StyleOutsideOneToSixIsStyleOne) {
  for (std::uint32_t style : {0u, 7u, 51u, 0xFFFFFFFFu}) EXPECT_EQ(NormalizeStyle(style), 1) << style;
  for (std::uint32_t style = 1; style <= 6; ++style) EXPECT_EQ(NormalizeStyle(style), static_cast<int>(style));
  // And it really paints as style 1: selection without any frame.
  EXPECT_EQ(Describe(PlanMenuItem(Input(7, true)).ops, PlanMenuItem(Input(7, true)).opCount),
            Describe(PlanMenuItem(Input(1, true)).ops, PlanMenuItem(Input(1, true)).opCount));
}

// Without gradients the horizontal and pattern types both fall back to a solid fill. With them,
// the pattern type and unknown values such as 2 fill nothing at all.
TEST(MenuLayout, FillMethodFollowsFillTypeAndPlatform) {
  struct Case {
    std::uint32_t fillType;
    bool gradient;
    FillMethod expected;
  } cases[] = {
      {kFillNone, true, FillMethod::Solid},        {kFillHorizontal, true, FillMethod::Gradient},
      {kFillVertical, true, FillMethod::Gradient}, {kFillHorizontal, false, FillMethod::Solid},
      {kFillPattern, true, FillMethod::Nothing},   {kFillPattern, false, FillMethod::Solid},
      {2, true, FillMethod::Nothing},              {0x12345678, true, FillMethod::Nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseFill(c.fillType, c.gradient), c.expected) << c.fillType;
}

TEST(MenuLayout, ImagesPerState) {
  struct Case {
    // Four image numbers packed one to a byte, lowest first: unchecked, unchecked and selected,
    // checked, checked and selected. So 0x04030201 gives 1, 2, 3 and 4. In 0x00050000 the checked
    // and selected byte is 0, and the result stays 0 instead of borrowing the 5 beside it.
    std::uint32_t images;
    bool checked, selected;
    unsigned expected;
  } cases[] = {
      {0x04030201, false, false, 1}, {0x04030201, false, true, 2}, {0x04030201, true, false, 3},
      {0x04030201, true, true, 4},   {0x11110000, false, false, 0}, {0x11110000, false, true, 0},
      {0x11110000, true, false, 17}, {0x11110000, true, true, 17},  {0x00050000, true, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImageForState(c.images, c.checked, c.selected), c.expected)
        << std::hex << c.images << " checked " << c.checked << " selected " << c.selected;
  }
}

TEST(MenuLayout, FirstEntryForACommandWins) {
  // Command 7 is listed twice with different images, so the result shows which entry was taken.
  // The first of an entry's four images lands in the lowest byte: {2, 0, 0, 0} becomes 0x00000002.
  // An unknown command and an empty list both give 0.
  SchemeItem items[3] = {{7, {1, 1, 1, 1}}, {9, {2, 0, 0, 0}}, {7, {3, 3, 3, 3}}};
  EXPECT_EQ(FindItemImages(items, 3, 7), 0x01010101u);
  EXPECT_EQ(FindItemImages(items, 3, 9), 0x00000002u);
  EXPECT_EQ(FindItemImages(items, 3, 8), 0u);
  EXPECT_EQ(FindItemImages(nullptr, 0, 7), 0u);
}

// For an unchecked item the second byte decides, the image shown when selected: 0x00000500
// occupies the column and 0x00000005 does not. The checked cases keep the column even where the
// image for the selected state is 0.
TEST(MenuLayout, ImageColumnOccupiedForStylesThreeAndFour) {
  struct Case {
    std::uint32_t images;
    bool checked;
    bool expected;
  } cases[] = {
      {0, false, false},          // nothing to show
      {0, true, true},            // the platform's check mark goes there
      {0x00000500, false, true},  // a selected image
      {0x00000005, false, false}, // only an unselected image
      {0x00050000, true, true},   // (0, 0, 5, 0): checked, so the column is kept
      {0x00050000, false, false}, // unchecked half is empty
      {0x11110000, false, false},
      {0x11110000, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsColumnOccupied(c.images, c.checked), c.expected) << std::hex << c.images << " " << c.checked;
  }
}

// In the expected strings Area 1/5 is the normal background and 2/6 the selected one; 9/10 and
// 11/12 are the same pair for the image column. Frame 7 surrounds the selection and Frame 8 the
// column.
TEST(MenuLayout, BackgroundsAndFramesPerStyle) {
  // Item (10,40)-(210,62): image column 10..32, selection of 3 and 4 from 34.
  struct Case {
    // Styles 3 and 4 split a selected item when the column is occupied: the column ends at 10 + 22
    // = 32 and the selection starts 2 further on, at 34. With a free column the selection covers
    // the whole item. Style 3 frames the selection, and the column too when split; style 4 frames
    // the column alone.
    std::uint32_t style;
    bool selected;
    std::uint32_t images;
    bool checked;
    // Order matters as well as content. In style 6 the selected column (11/12) lies on top of the
    // full-width selection, so painting it earlier would hide it.
    const char* expected;
  } cases[] = {
      {1, false, 0, false, "Solid(10,40,210,62:1) Area(10,40,210,62:1/5)"},
      {1, true, 0x0101, false, "Solid(10,40,210,62:1) Area(10,40,210,62:2/6)"},
      {2, true, 0, false, "Solid(10,40,210,62:1) Area(10,40,210,62:2/6) Frame(10,40,210,62:7)"},
      {3, true, 0x0101, false,
       "Solid(10,40,210,62:1) Area(34,40,210,62:2/6) Area(10,40,32,62:11/12) Frame(34,40,210,62:7) "
       "Frame(10,40,32,62:8)"},
      {3, true, 0, false, "Solid(10,40,210,62:1) Area(10,40,210,62:2/6) Frame(10,40,210,62:7)"},
      {4, true, 0, true,
       "Solid(10,40,210,62:1) Area(34,40,210,62:2/6) Area(10,40,32,62:11/12) Frame(10,40,32,62:8)"},
      {4, true, 0, false, "Solid(10,40,210,62:1) Area(10,40,210,62:2/6)"},
      {5, false, 0, false, "Solid(10,40,210,62:1) Area(32,40,210,62:1/5) Area(10,40,32,62:9/10)"},
      {5, true, 0, false, "Solid(10,40,210,62:1) Area(10,40,210,62:2/6) Frame(10,40,210,62:7)"},
      {6, false, 0, false, "Solid(10,40,210,62:1) Area(32,40,210,62:1/5) Area(10,40,32,62:9/10)"},
      {6, true, 0, false,
       "Solid(10,40,210,62:1) Area(10,40,210,62:2/6) Area(10,40,32,62:11/12) Frame(10,40,210,62:7)"},
      {2, false, 0x0101, true, "Solid(10,40,210,62:1) Area(10,40,210,62:1/5)"},
  };
  for (const Case& c : cases) {
    ItemPlan plan = PlanMenuItem(Input(c.style, c.selected, c.images, c.checked));
    EXPECT_EQ(Describe(plan.ops, plan.opCount), c.expected)
        << "style " << c.style << " selected " << c.selected << " images " << std::hex << c.images;
  }
}

TEST(MenuLayout, PatternReplacesTheFillsButKeepsTheFrames) {
  // The pattern needs both the fill type and the bitmap flag of the item's state. One pattern
  // operation then replaces the two areas style 6 otherwise has, column included.
  ItemInput normal = Input(6, false);
  normal.fillType = kFillPattern;
  normal.patternNormal = normal.patternSelected = true;
  ItemPlan plan = PlanMenuItem(normal);
  EXPECT_EQ(Describe(plan.ops, plan.opCount), "Solid(10,40,210,62:1) PatternN(10,40,210,62)");

  // Checked without images still occupies the column, so the frames are split at 32 and 34 while
  // the pattern runs under both and through the gap.
  ItemInput selected = Input(3, true, 0, true);
  selected.fillType = kFillPattern;
  selected.patternNormal = selected.patternSelected = true;
  plan = PlanMenuItem(selected);
  EXPECT_EQ(Describe(plan.ops, plan.opCount),
            "Solid(10,40,210,62:1) PatternS(10,40,210,62) Frame(34,40,210,62:7) Frame(10,40,32,62:8)");

  // Without its bitmap a state falls back to the fill type's own rules.
  selected.patternSelected = false;
  // patternNormal is still set here, so this also shows that the normal bitmap does not stand in
  // for a missing selected one.
  plan = PlanMenuItem(selected);
  EXPECT_EQ(plan.ops[1].kind, OpKind::Area);

  // The pattern starts at the item's own corner, not at the corner of the menu.
  EXPECT_EQ(PatternOrigin(kItem).x, 10);
  EXPECT_EQ(PatternOrigin(kItem).y, 40);
}

TEST(MenuLayout, TextRectangleAndColour) {
  ItemInput in = Input(1, false);
  ItemPlan plan = PlanMenuItem(in);
  // The text begins 28 after the item's left edge (10 + 28) and ends 16 before its right edge (210
  // - 16). It takes the full height.
  EXPECT_EQ(plan.text.left, 38);
  EXPECT_EQ(plan.text.right, 194);
  EXPECT_EQ(plan.text.top, 40);
  EXPECT_EQ(plan.text.bottom, 62);
  EXPECT_EQ(plan.textColor, TextColor::Normal);
  in.selected = true;
  EXPECT_EQ(PlanMenuItem(in).textColor, TextColor::Selected);
  // The selected flag is still set from the step before, so this checks which of the two wins.
  in.grayed = true;  // gray even when selected
  EXPECT_EQ(PlanMenuItem(in).textColor, TextColor::Gray);
}

TEST(MenuLayout, ImageOrCheckMark) {
  // The lowest byte is the image for an unchecked, unselected item. A 16 pixel image in a 22 pixel
  // column leaves 3 on either side, hence 10 + 3 and 40 + 3.
  ItemPlan plan = PlanMenuItem(Input(1, false, 0x00000003));
  EXPECT_EQ(plan.glyph, Glyph::Image);
  EXPECT_EQ(plan.image, 3);
  EXPECT_EQ(plan.glyphAt.x, 13);
  EXPECT_EQ(plan.glyphAt.y, 43);

  // With no images for the item at all, the platform's mark is used. It keeps the image's left
  // inset but is centred vertically by its own height.
  plan = PlanMenuItem(Input(1, false, 0, true));
  EXPECT_EQ(plan.glyph, Glyph::Check);
  EXPECT_EQ(plan.glyphAt.x, 13);
  EXPECT_EQ(plan.glyphAt.y, 44);  // 40 + (22 - 13) / 2

  ItemInput radio = Input(1, true, 0, true);
  // The radio flag changes which mark is drawn for a checked item.
  radio.radioCheck = true;
  EXPECT_EQ(PlanMenuItem(radio).glyph, Glyph::Bullet);

  // An entry whose image for the state is 0 shows nothing, not even a check mark.
  EXPECT_EQ(PlanMenuItem(Input(1, true, 0x00050000, true)).glyph, Glyph::None);
  EXPECT_EQ(PlanMenuItem(Input(1, false, 0, false)).glyph, Glyph::None);
}

// The arrow sits in the margin the text leaves free, never over the text.
TEST(MenuLayout, SubmenuArrowInTheFreeMargin) {
  // The area is the text's right margin: 16 wide at 96 DPI, so it starts at 210 - 16 = 194, and 32
  // wide at 192 DPI, so at 178. A 13 pixel arrow is centred at 194 + (16 - 13) / 2 = 195 and 40 +
  // (22 - 13) / 2 = 44. In the last row the height difference is negative: 40 + (22 - 26) / 2 =
  // 38.
  struct Case {
    int dpi, cx, cy;
    Rect area;
    Point at;
  } cases[] = {
      {96, 13, 13, {194, 40, 210, 62}, {195, 44}},
      {96, 16, 16, {194, 40, 210, 62}, {194, 43}},
      {192, 26, 26, {178, 40, 210, 62}, {181, 38}},  // 22 pixels high: centred, above the top
  };
  for (const Case& c : cases) {
    const Rect area = SubmenuArrowArea(kItem, c.dpi);
    EXPECT_EQ(area.left, c.area.left) << c.dpi;
    EXPECT_EQ(area.right, c.area.right) << c.dpi;
    EXPECT_EQ(area.top, c.area.top) << c.dpi;
    EXPECT_EQ(area.bottom, c.area.bottom) << c.dpi;
    ItemInput in = Input(1, false);
    // The plan must use the same DPI as the arrow, or the two margins being compared would differ.
    in.dpi = c.dpi;
    EXPECT_GE(area.left, PlanMenuItem(in).text.right) << "clear of the text at " << c.dpi;
    const Point at = SubmenuArrowAt(kItem, c.cx, c.cy, c.dpi);
    EXPECT_EQ(at.x, c.at.x) << c.dpi;
    EXPECT_EQ(at.y, c.at.y) << c.dpi;
  }
}

TEST(MenuLayout, SeparatorLines) {
  // Unlike an item, a separator has no solid base under its area. The shadow line is 2 below the
  // top, at 42.
  SeparatorPlan plan = PlanSeparator(Rect{10, 40, 210, 45}, 2, kFillNone, false);
  EXPECT_EQ(Describe(plan.ops, plan.opCount), "Area(10,40,210,45:1/5)");
  EXPECT_EQ(plan.lineLeft, 10);
  EXPECT_EQ(plan.lineRight, 210);
  EXPECT_EQ(plan.shadowY, 42);

  // Style 5 keeps the image column apart, so the line starts where the column ends instead of
  // crossing it.
  plan = PlanSeparator(Rect{10, 40, 210, 45}, 5, kFillNone, false);
  EXPECT_EQ(Describe(plan.ops, plan.opCount), "Area(32,40,210,45:1/5) Area(10,40,32,45:9/10)");
  EXPECT_EQ(plan.lineLeft, 32);

  // One pattern covers column and rest alike, so the line runs from the left edge again.
  plan = PlanSeparator(Rect{10, 40, 210, 45}, 6, kFillPattern, true);
  EXPECT_EQ(Describe(plan.ops, plan.opCount), "PatternN(10,40,210,45)");
  EXPECT_EQ(plan.lineLeft, 10);
}

TEST(MenuLayout, ImageSourceStaysInsideTheStrip) {
  Rect r{};
  // Image numbers count from 1 and a side is 16 unless given: image n starts at (n - 1) * 16, so
  // image 6 is 80 to 96. Image 7 would start at 96, the strip's end, and is refused. Number 0
  // means no image and is refused too.
  ASSERT_TRUE(ImageSource(1, 96, 16, &r));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 16);
  ASSERT_TRUE(ImageSource(6, 96, 16, &r));
  EXPECT_EQ(r.left, 80);
  EXPECT_EQ(r.right, 96);
  EXPECT_FALSE(ImageSource(7, 96, 16, &r));  // past the end
  EXPECT_FALSE(ImageSource(255, 96, 16, &r));
  EXPECT_FALSE(ImageSource(0, 96, 16, &r));
  EXPECT_FALSE(ImageSource(1, 0, 0, &r));
  ASSERT_TRUE(ImageSource(2, 20, 10, &r));  // a strip cut short: only what it holds
  EXPECT_EQ(r.left, 16);
  EXPECT_EQ(r.right, 20);
  EXPECT_EQ(r.bottom, 10);
}

TEST(MenuLayout, CopyIsCutToTheBitmap) {
  // The check mark: 13 x 13 read from x = 3 of a 13 x 13 bitmap loses 3 columns.
  int xd = 100, yd = 50, cx = 13, cy = 13, xs = 3, ys = 0;
  // The first two arguments are the bitmap's size. The other six are read and rewritten in place,
  // which is why they are set afresh before each call. Here 3 + 13 passes the width of 13, so 10
  // columns remain.
  ASSERT_TRUE(ClipCopy(13, 13, &xd, &yd, &cx, &cy, &xs, &ys));
  EXPECT_EQ(xd, 100);
  EXPECT_EQ(cx, 10);
  EXPECT_EQ(cy, 13);
  // A negative source start moves the destination along.
  xd = 100, yd = 50, cx = 10, cy = 10, xs = -4, ys = -2;
  ASSERT_TRUE(ClipCopy(20, 20, &xd, &yd, &cx, &cy, &xs, &ys));
  // The 4 columns and 2 rows before the bitmap's start are dropped from the size and added to the
  // destination: 100 + 4 and 10 - 4, 50 + 2 and 10 - 2.
  EXPECT_EQ(xd, 104);
  EXPECT_EQ(yd, 52);
  EXPECT_EQ(cx, 6);
  EXPECT_EQ(cy, 8);
  EXPECT_EQ(xs, 0);
  // Reading would start at column 20 of a bitmap 20 wide, so nothing is left to copy and the call
  // says so.
  xd = 0, yd = 0, cx = 5, cy = 5, xs = 20, ys = 0;
  EXPECT_FALSE(ClipCopy(20, 20, &xd, &yd, &cx, &cy, &xs, &ys));
}

TEST(MenuLayout, TextSplitsAtTheFirstTab) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
    // An empty right part alone would not tell a text without a tab from one with nothing after
    // its tab.
    bool hasTab;
  } cases[] = {
      {"&Open Project\tCtrl+O", "&Open Project", "Ctrl+O", true},
      {"\tF1", "", "F1", true},
      {"a\tb\tc", "a", "b\tc", true},
      {"Plain", "Plain", "", false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    TextParts parts = SplitAtFirstTab(c.text);
    EXPECT_EQ(parts.left, c.left) << c.text;
    EXPECT_EQ(parts.right, c.right) << c.text;
    EXPECT_EQ(parts.hasTab, c.hasTab) << c.text;
  }
  // Texts read from the menu as UTF-16 split the same way.
  WideTextParts wide = SplitAtFirstTab(std::wstring_view(L"\u958b\u304f\tCtrl+O\tX"));
  // Compared inside EXPECT_TRUE, so a failure reports the condition and not the wide text.
  EXPECT_TRUE(wide.left == L"\u958b\u304f");
  EXPECT_TRUE(wide.right == L"Ctrl+O\tX");
  EXPECT_TRUE(wide.hasTab);
  EXPECT_FALSE(SplitAtFirstTab(std::wstring_view(L"Plain")).hasTab);
}

// At 96 DPI every size is the one the layout has always had; at 144 and 192
// each is scaled, lines by whole pixels.
TEST(MenuLayout, SizesScaleWithTheDpi) {
  // Sizes round to the nearest pixel with halves going up: at 120 DPI 22 becomes 27.5 and then 28,
  // and 5 becomes 6.25 and then 6. The line thickness rounds down instead, so 1.5 at 144 DPI stays
  // 1. A DPI of 0 gives the sizes of 96.
  struct Case {
    int dpi, item, separator, column, image, inset, textLeft, right, gap, lineTop, line;
  } cases[] = {
      {96, 22, 5, 22, 16, 3, 28, 16, 2, 2, 1},   {0, 22, 5, 22, 16, 3, 28, 16, 2, 2, 1},
      {120, 28, 6, 28, 20, 4, 35, 20, 3, 3, 1},  {144, 33, 8, 33, 24, 5, 42, 24, 3, 3, 1},
      {192, 44, 10, 44, 32, 6, 56, 32, 4, 4, 2}, {288, 66, 15, 66, 48, 9, 84, 48, 6, 6, 3},
  };
  for (const Case& c : cases) {
    const Metrics m = MetricsForDpi(c.dpi);
    EXPECT_EQ(m.itemHeight, c.item) << c.dpi;
    EXPECT_EQ(m.separatorHeight, c.separator) << c.dpi;
    EXPECT_EQ(m.columnWidth, c.column) << c.dpi;
    EXPECT_EQ(m.imageSize, c.image) << c.dpi;
    EXPECT_EQ(m.imageInset, c.inset) << c.dpi;
    EXPECT_EQ(m.textLeft, c.textLeft) << c.dpi;
    EXPECT_EQ(m.textRightMargin, c.right) << c.dpi;
    EXPECT_EQ(m.selectionGap, c.gap) << c.dpi;
    EXPECT_EQ(m.separatorLineTop, c.lineTop) << c.dpi;
    EXPECT_EQ(m.line, c.line) << c.dpi;
  }
  // The metrics report the DPI really used, so a replaced value can be seen in the result.
  EXPECT_EQ(MetricsForDpi(-5).dpi, 96);
  EXPECT_EQ(MetricsForDpi(1 << 30).itemHeight, 22) << "a bogus DPI draws as 96";
}

TEST(MenuLayout, PlanAtTwiceTheDpi) {
  ItemInput in = Input(3, true, 0x0201u);
  // Twice the usual 200 by 22 item. The column ends at 10 + 44 = 54 and the selection starts 4
  // later, at 58. The second image byte is 2, so style 3 splits the item.
  in.item = Rect{10, 40, 410, 84};
  in.dpi = 192;
  const ItemPlan plan = PlanMenuItem(in);
  EXPECT_EQ(Describe(plan.ops, plan.opCount),
            "Solid(10,40,410,84:1) Area(58,40,410,84:2/6) Area(10,40,54,84:11/12) Frame(58,40,410,84:7) "
            "Frame(10,40,54,84:8)");
  EXPECT_EQ(plan.line, 2);
  EXPECT_EQ(plan.glyph, Glyph::Image);
  EXPECT_EQ(plan.glyphAt.x, 16);
  EXPECT_EQ(plan.glyphAt.y, 46);
  EXPECT_EQ(plan.text.left, 66);
  EXPECT_EQ(plan.text.right, 378);

  // The DPI is the last argument and may be left out, as the earlier separator tests do. The
  // shadow line moves to 40 + 4 = 44 and is 2 thick.
  const SeparatorPlan separator = PlanSeparator(Rect{10, 40, 410, 50}, 5, kFillNone, false, 192);
  EXPECT_EQ(Describe(separator.ops, separator.opCount), "Area(54,40,410,50:1/5) Area(10,40,54,50:9/10)");
  EXPECT_EQ(separator.lineLeft, 54);
  EXPECT_EQ(separator.shadowY, 44);
  EXPECT_EQ(separator.line, 2);
}

TEST(MenuLayout, WidthRequestAt96AndElsewhere) {
  // 96 DPI: the whole extent (tab included) plus 24, whatever the parts measure.
  EXPECT_EQ(ItemWidth(MetricsForDpi(96), 82, 40, 30, true), 106);
  // A negative extent counts as 0; added as it stands it would give 23.
  EXPECT_EQ(ItemWidth(MetricsForDpi(96), -1, 0, 0, false), 24);
  // Elsewhere: text, gap, accelerator, and the text area's margins whole.
  EXPECT_EQ(ItemWidth(MetricsForDpi(144), 85, 60, 45, true), 60 + 18 + 45 + 42 + 24);
  // Without a tab neither the gap nor an accelerator is added. The whole extent of 85 plays no
  // part away from 96 DPI; the measured parts do.
  EXPECT_EQ(ItemWidth(MetricsForDpi(192), 85, 80, 0, false), 80 + 56 + 32);
}

TEST(MenuLayout, BestStripForAnImageSide) {
  // Deliberately unsorted: the result is an index into this array, not a side. An exact side wins,
  // then the smallest larger one (20 takes 24), then the largest there is (40 takes 32).
  const int sides[] = {16, 32, 24};
  struct Case {
    int side, expected;
  } cases[] = {{16, 0}, {24, 2}, {32, 1}, {20, 2}, {12, 0}, {40, 1}, {30, 1}};
  for (const Case& c : cases) EXPECT_EQ(ChooseStrip(sides, 3, c.side), c.expected) << c.side;
  const int one[] = {16};
  EXPECT_EQ(ChooseStrip(one, 1, 32), 0) << "enlarged when nothing larger is there";
  EXPECT_EQ(ChooseStrip(nullptr, 0, 16), -1);
  const int none[] = {0, -3};
  EXPECT_EQ(ChooseStrip(none, 2, 16), -1) << "empty strips serve nothing";
}

TEST(MenuLayout, ImagesOfAnySideAreCutFromTheStrip) {
  Rect source{};
  // The last argument is the side of one image, so image 2 starts at 32. Image 3 of an 80 wide
  // strip starts at 64 and keeps 16 columns. A side of 0 is refused.
  ASSERT_TRUE(ImageSource(2, 96, 32, &source, 32));
  EXPECT_EQ(source.left, 32);
  EXPECT_EQ(source.right, 64);
  EXPECT_EQ(source.bottom, 32);
  ASSERT_TRUE(ImageSource(3, 80, 32, &source, 32));
  EXPECT_EQ(source.right, 80) << "cut at the strip's end";
  EXPECT_FALSE(ImageSource(4, 96, 32, &source, 32));
  EXPECT_FALSE(ImageSource(1, 96, 32, &source, 0));
}

// Whatever a resource holds, every area painted stays inside the item.
TEST(MenuLayout, AnyResourceValuesPaintOnlyInsideTheItem) {
  // A fixed seed gives the same sequence in each run, so the case number printed with a failure
  // leads back to the same input.
  std::mt19937 random(20261218);
  const std::uint32_t styles[] = {0, 1, 2, 3, 4, 5, 6, 7, 0xFFFFFFFFu};
  const std::uint32_t fills[] = {kFillNone, kFillHorizontal, kFillVertical, 2, kFillPattern, 0x80000000u};
  // Edges may coincide, so an empty rectangle along the item's border counts as inside.
  auto inside = [](const Rect& r, const Rect& item) {
    return r.left >= item.left && r.top >= item.top && r.right <= item.right && r.bottom <= item.bottom;
  };
  for (int i = 0; i < 20000; ++i) {
    ItemInput in{};
    in.item = Rect{static_cast<int>(random() % 50), static_cast<int>(random() % 400), 0, 0};
    // At least 24 wide, the 22 of the column plus the gap of 2. The selection part of styles 3 and
    // 4 starts at left + 24, so at the narrowest it is empty and does not begin beyond the right
    // edge.
    in.item.right = in.item.left + 24 + static_cast<int>(random() % 300);
    in.item.bottom = in.item.top + kItemHeight;
    // The 9 here and the 6 below are the lengths of the two arrays and must change with them.
    in.shapeSelection = styles[random() % 9];
    in.fillType = fills[random() % 6];
    in.images = random();
    in.selected = random() & 1;
    in.grayed = random() & 1;
    in.checked = random() & 1;
    in.radioCheck = random() & 1;
    // The bitmap flags are drawn for the pattern type alone. Other types use up fewer random
    // numbers, so adding or moving a draw changes the cases that follow.
    in.patternNormal = in.fillType == kFillPattern && (random() & 1);
    in.patternSelected = in.fillType == kFillPattern && (random() & 1);
    in.cyMenuCheck = 13;
    ItemPlan plan = PlanMenuItem(in);
    // Fatal checks, so that a wrong count ends the test before the loop below indexes the
    // operations with it. The least is the base fill plus one area or pattern.
    ASSERT_LE(plan.opCount, 6);
    ASSERT_GE(plan.opCount, 2);
    EXPECT_EQ(plan.ops[0].kind, OpKind::Solid) << "the base fill comes first";
    for (int k = 0; k < plan.opCount; ++k) ASSERT_TRUE(inside(plan.ops[k].rect, in.item)) << i;
    if (plan.glyph == Glyph::Image) {
      // The number comes from one byte of the packed images, and 0 means that no image is shown.
      ASSERT_GE(plan.image, 1);
      ASSERT_LE(plan.image, 255);
    }
    // A separator has no selected state, so it is given the normal pattern's flag. It gets the
    // item's full rectangle here, higher than a real separator's 5 pixels.
    SeparatorPlan separator = PlanSeparator(in.item, in.shapeSelection, in.fillType, in.patternNormal);
    ASSERT_LE(separator.opCount, 3);
    for (int k = 0; k < separator.opCount; ++k) ASSERT_TRUE(inside(separator.ops[k].rect, in.item)) << i;
  }
}

}  // namespace
}  // namespace menulook
