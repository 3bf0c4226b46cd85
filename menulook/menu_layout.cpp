/*
 * Turns an item's state and DPI into plain numbers: sizes, paint operations, text and glyph
 * positions. PlanMenuItem and PlanSeparator both get their sizes from MetricsForDpi and their
 * style from NormalizeStyle, then append operations from back to front, so a later one covers an
 * earlier one and their order matters. The functions share no state and can be called in any
 * order.
 */
#include "menulook/menu_layout.h"

#include <algorithm>

namespace menulook {

namespace {

// Appends straight into a plan's own array and count, without checking for room. PlanMenuItem's
// longest path adds five operations (base, two areas, two frames) to an array of six, so a new
// operation has to be counted against that size.
struct OpList {
  PaintOp* ops;
  int* count;
  void Add(OpKind kind, const Rect& rect, int first, int second = 0) {
    ops[(*count)++] = PaintOp{kind, rect, first, second};
  }
};

}  // namespace

// The product is taken in 64 bits so that it cannot overflow. 22 at 120 DPI is 27.5 and gives
// (2640 + 48) / 96 = 28; -22 gives -28, because the sign is set aside before rounding.
int ScaleToDpi(int value, int dpi) {
  if (dpi <= 0) dpi = kBaseDpi;
  const long long scaled = static_cast<long long>(value) * dpi;
  // Rounded half away from zero, as the platform's MulDiv rounds.
  return static_cast<int>(scaled >= 0 ? (scaled + kBaseDpi / 2) / kBaseDpi : -((-scaled + kBaseDpi / 2) / kBaseDpi));
}

Metrics MetricsForDpi(int dpi) {
  if (dpi <= 0 || dpi > 4800) dpi = kBaseDpi;  // no screen has more; a bogus value draws as 96
  Metrics m{};
  m.dpi = dpi;
  m.itemHeight = ScaleToDpi(kItemHeight, dpi);
  m.separatorHeight = ScaleToDpi(kSeparatorHeight, dpi);
  m.columnWidth = ScaleToDpi(kImageColumnWidth, dpi);
  m.imageSize = ScaleToDpi(kImageSize, dpi);
  m.imageInset = ScaleToDpi(kImageInset, dpi);
  m.textLeft = ScaleToDpi(kTextLeft, dpi);
  m.textRightMargin = ScaleToDpi(kTextRightMargin, dpi);
  m.selectionGap = ScaleToDpi(kSelectionGap, dpi);
  m.separatorLineTop = ScaleToDpi(kSeparatorLineTop, dpi);
  // Whole division keeps the width in whole pixels. Below 96 DPI it gives 0, which would make the
  // lines vanish, so 1 is the least.
  m.line = dpi / kBaseDpi > 1 ? dpi / kBaseDpi : 1;
  return m;
}

int ItemWidth(const Metrics& m, int wholeExtent, int leftExtent, int rightExtent, bool hasTab) {
  if (m.dpi == kBaseDpi) return (wholeExtent > 0 ? wholeExtent : 0) + kMeasureExtra;
  int width = leftExtent > 0 ? leftExtent : 0;
  // At 144 DPI, extents of 60 and 40 with a tab give 60 + 18 + 40, plus margins of 42 and 24: 184.
  if (hasTab) width += ScaleToDpi(kAccelGap, m.dpi) + (rightExtent > 0 ? rightExtent : 0);
  return width + m.textLeft + m.textRightMargin;
}

// One pass tracks all three candidates. For sides 16, 24 and 32, asking for 20 gives index 1 and
// asking for 40 gives index 2. Sides of 0 or less are skipped, and the first of equal sides wins.
int ChooseStrip(const int* sides, int count, int side) {
  int exact = -1, larger = -1, largest = -1;
  for (int i = 0; i < count; ++i) {
    const int s = sides[i];
    if (s <= 0) continue;
    if (s == side && exact < 0) exact = i;
    if (s > side && (larger < 0 || s < sides[larger])) larger = i;
    if (largest < 0 || s > sides[largest]) largest = i;
  }
  return exact >= 0 ? exact : larger >= 0 ? larger : largest;
}

int NormalizeStyle(std::uint32_t shapeSelection) {
  // The range is tested while the value is unsigned, so a huge one cannot turn negative in the
  // cast.
  return shapeSelection >= 1 && shapeSelection <= 6 ? static_cast<int>(shapeSelection) : 1;
}

bool HasOwnImageColumn(int style) { return style == 5 || style == 6; }
bool FramesSelection(int style) { return style == 2 || style == 3 || style == 5 || style == 6; }
bool SplitsSelection(int style) { return style == 3 || style == 4; }

FillMethod ChooseFill(std::uint32_t fillType, bool gradient) {
  // Without gradient support every fill type comes out Solid, including those that would otherwise
  // paint nothing.
  if (fillType == kFillNone || !gradient) return FillMethod::Solid;
  if (fillType == kFillHorizontal || fillType == kFillVertical) return FillMethod::Gradient;
  return FillMethod::Nothing;
}

bool IsColumnOccupied(std::uint32_t images, bool checked) {
  if (images == 0) return checked;  // a check mark will be drawn there
  std::uint32_t half = checked ? images >> 16 : images & 0xFFFFu;
  // Unchecked, only a selected image counts: the word 0x0005 holds just a normal image, so the
  // column is not occupied.
  return half != 0 && ((half >> 8) != 0 || checked);
}

unsigned ImageForState(std::uint32_t images, bool checked, bool selected) {
  // For the word 0x04030201 the numbers are 1 unchecked, 2 unchecked and selected, 3 checked, 4
  // checked and selected. 0 means no image for that state.
  std::uint32_t half = checked ? images >> 16 : images & 0xFFFFu;
  return selected ? (half >> 8) & 0xFFu : half & 0xFFu;
}

std::uint32_t FindItemImages(const SchemeItem* items, std::size_t count, std::uint32_t commandId) {
  for (std::size_t i = 0; i < count; ++i) {
    // The first match wins over later duplicates. An entry whose word is 0 looks the same to the
    // caller as no entry.
    if (items[i].commandId == commandId) return ImagesWord(items[i]);
  }
  return 0;
}

ItemPlan PlanMenuItem(const ItemInput& in) {
  ItemPlan plan{};
  OpList list{plan.ops, &plan.opCount};
  const Metrics m = MetricsForDpi(in.dpi);
  plan.line = m.line;
  const int style = NormalizeStyle(in.shapeSelection);
  const Rect& item = in.item;
  const Rect column{item.left, item.top, item.left + m.columnWidth, item.bottom};
  Rect area = item;

  // This base shows through in the gap that a split selection leaves, and wherever an area's fill
  // paints nothing.
  list.Add(OpKind::Solid, item, kMenuColor);
  if (!in.selected) {
    if (in.patternNormal) {
      // A pattern covers the whole item; there is no separate image column.
      list.Add(OpKind::PatternN, item, 0);
    } else {
      if (HasOwnImageColumn(style)) area.left = column.right;
      list.Add(OpKind::Area, area, kMenuColor, kMenu2Color);
      if (HasOwnImageColumn(style)) list.Add(OpKind::Area, column, kImgBackColor, kImgBack2Color);
    }
  } else {
    bool occupied = false;
    if (SplitsSelection(style)) {
      occupied = IsColumnOccupied(in.images, in.checked);
      // With the item's left at 0 and 96 DPI, the column spans 0 to 22 and the selection starts at
      // 24.
      if (occupied) area.left = column.right + m.selectionGap;
    } else if (style == 6) {
      // Style 6 leaves the area at full width: its column fill goes over the selection's left end,
      // with no gap.
      occupied = true;
    }
    if (in.patternSelected) {
      list.Add(OpKind::PatternS, item, 0);
    } else {
      list.Add(OpKind::Area, area, kMenuSelColor, kMenuSel2Color);
      if (occupied) list.Add(OpKind::Area, column, kImgBackSelColor, kImgBackSel2Color);
    }
    // Frames come after both fills; for style 6 the column fill would otherwise cover the frame's
    // left side.
    if (FramesSelection(style)) list.Add(OpKind::Frame, area, kFrameColor);
    if (SplitsSelection(style) && occupied) list.Add(OpKind::Frame, column, kImgFrameColor);
  }

  plan.textColor = in.grayed ? TextColor::Gray : in.selected ? TextColor::Selected : TextColor::Normal;
  plan.text = Rect{item.left + m.textLeft, item.top, item.right - m.textRightMargin, item.bottom};

  // A nonzero images word rules out the check mark, even when the number for this state is 0; the
  // glyph then stays None.
  if (in.images != 0) {
    unsigned n = ImageForState(in.images, in.checked, in.selected);
    if (n != 0) {
      plan.glyph = Glyph::Image;
      plan.image = static_cast<int>(n);
      plan.glyphAt = Point{item.left + m.imageInset, item.top + m.imageInset};
    }
  } else if (in.checked) {
    plan.glyph = in.radioCheck ? Glyph::Bullet : Glyph::Check;
    // The mark is centred by its height: 15 in a 22 pixel item starts (22 - 15) / 2 = 3 down.
    // Images use the fixed inset instead.
    plan.glyphAt = Point{item.left + m.imageInset, item.top + (item.bottom - item.top - in.cyMenuCheck) / 2};
  }
  return plan;
}

SeparatorPlan PlanSeparator(const Rect& item, std::uint32_t shapeSelection, std::uint32_t fillType,
                            bool patternNormal, int dpi) {
  SeparatorPlan plan{};
  OpList list{plan.ops, &plan.opCount};
  const Metrics m = MetricsForDpi(dpi);
  const int style = NormalizeStyle(shapeSelection);
  const Rect column{item.left, item.top, item.left + m.columnWidth, item.bottom};
  Rect area = item;
  // The fill type is tested here because patternNormal alone does not settle it, unlike the flag
  // of that name in ItemInput.
  if (fillType == kFillPattern && patternNormal) {
    list.Add(OpKind::PatternN, item, 0);
  } else {
    if (HasOwnImageColumn(style)) area.left = column.right;
    list.Add(OpKind::Area, area, kMenuColor, kMenu2Color);
    if (HasOwnImageColumn(style)) list.Add(OpKind::Area, column, kImgBackColor, kImgBack2Color);
  }
  // The lines start where the area does: right of the column for styles 5 and 6, but at the item's
  // left edge when a pattern is tiled.
  plan.lineLeft = area.left;
  plan.lineRight = item.right;
  plan.shadowY = item.top + m.separatorLineTop;
  plan.line = m.line;
  return plan;
}

Rect SubmenuArrowArea(const Rect& item, int dpi) {
  const Metrics m = MetricsForDpi(dpi);
  return Rect{item.right - m.textRightMargin, item.top, item.right, item.bottom};
}

Point SubmenuArrowAt(const Rect& item, int cx, int cy, int dpi) {
  const Rect area = SubmenuArrowArea(item, dpi);
  // In a 16 x 22 area, a 7 x 9 glyph is placed 4 right and 6 down.
  return Point{area.left + (area.right - area.left - cx) / 2, area.top + (area.bottom - area.top - cy) / 2};
}

bool ImageSource(unsigned n, int stripWidth, int stripHeight, Rect* source, int side) {
  if (n == 0 || stripWidth <= 0 || stripHeight <= 0 || side <= 0) return false;
  // Image numbers start at 1. With side 16 and a strip 40 wide, image 3 starts at 32 and is cut to
  // 8 pixels. The 64-bit product keeps a large number from wrapping back into the strip.
  long long x = static_cast<long long>(n - 1) * side;
  if (x >= stripWidth) return false;
  int left = static_cast<int>(x);
  *source = Rect{left, 0, static_cast<int>(std::min<long long>(static_cast<long long>(left) + side, stripWidth)),
                 std::min(side, stripHeight)};
  return true;
}

bool ClipCopy(int bitmapWidth, int bitmapHeight, int* xDest, int* yDest, int* cx, int* cy, int* xSrc,
              int* ySrc) {
  // Each axis is cut alone. A source of -3 with extent 16 and destination 10 becomes source 0,
  // extent 13, destination 13. The values are changed in place, so after a false result they may
  // be half adjusted and are not to be used.
  auto clip = [](int size, int* dest, int* extent, int* src) {
    if (*src < 0) {
      *dest -= *src;
      *extent += *src;
      *src = 0;
    }
    if (*src >= size) return false;
    *extent = std::min(*extent, size - *src);
    return *extent > 0;
  };
  return clip(bitmapWidth, xDest, cx, xSrc) && clip(bitmapHeight, yDest, cy, ySrc);
}

namespace {

// Both parts are views into the caller's text, which has to outlive them. A text ending in its
// only tab has an empty right part but hasTab set, which tells it from a text without a tab.
template <typename Char>
BasicTextParts<Char> SplitText(std::basic_string_view<Char> text) {
  using View = std::basic_string_view<Char>;
  const std::size_t tab = text.find(Char('\t'));
  if (tab == View::npos) return BasicTextParts<Char>{text, {}, false};
  // Built from the pointer rather than with substr, which may throw: the
  // library that draws menus carries no exception machinery.
  return BasicTextParts<Char>{View(text.data(), tab), View(text.data() + tab + 1, text.size() - tab - 1), true};
}

}  // namespace

TextParts SplitAtFirstTab(std::string_view text) { return SplitText(text); }
WideTextParts SplitAtFirstTab(std::wstring_view text) { return SplitText(text); }

Point PatternOrigin(const Rect& item) { return Point{item.left, item.top}; }

}  // namespace menulook
