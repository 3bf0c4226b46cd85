// What an owner-drawn menu item looks like, worked out without touching the
// platform: the rectangles of the image column, the text and the frames for
// each style, which strip image or check mark goes where, and in which order
// the areas are painted. The Windows side only carries out the plan, so every
// decision here is tested natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "scheme/scheme_record.h"

namespace menulook {

using geometry::Point;
using geometry::Rect;

constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 5;
constexpr int kImageColumnWidth = 22;
constexpr int kImageSize = 16;
constexpr int kImageInset = 3;          // image and check mark sit 3 pixels into the column
constexpr int kMeasureExtra = 24;       // added to the measured text width
constexpr int kTextLeft = 28;           // text starts this far right of the item's left edge
constexpr int kTextRightMargin = 16;    // the platform's submenu arrow goes here
constexpr int kSelectionGap = 2;        // base colour between a framed column and the selection
constexpr int kSeparatorLineTop = 2;    // the shadow line's row in a separator
constexpr int kAccelGap = 12;           // room between a text and its accelerator, away from 96 DPI

// The sizes above are those of 96 DPI. At another DPI every one is scaled by
// dpi / 96, rounded to the nearest pixel, so 96 DPI keeps exactly these
// pixels. Lines (frames, the separator's two lines) grow by whole pixels only:
// one pixel up to 191 DPI, two from 192, so they stay crisp.
constexpr int kBaseDpi = 96;
int ScaleToDpi(int value, int dpi);

struct Metrics {
  int dpi;
  int itemHeight;
  int separatorHeight;
  int columnWidth;
  int imageSize;  // the images' side; the strip whose images are nearest is scaled to it
  int imageInset;
  int textLeft;
  int textRightMargin;
  int selectionGap;
  int separatorLineTop;
  int line;       // width of a frame or separator line
};
// A DPI of 0 or less (not known) is taken as 96.
Metrics MetricsForDpi(int dpi);

// The width an item asks for. At 96 DPI the whole text's extent in the
// measuring DC's default font, tab included, plus kMeasureExtra, as it always
// was (the platform adds margins of its own). Elsewhere the text and the
// accelerator are measured apart in the font they are drawn with, kept
// kAccelGap apart, and the text area's margins are added whole, so that
// neither the text nor the accelerator depends on the platform's margins.
int ItemWidth(const Metrics& m, int wholeExtent, int leftExtent, int rightExtent, bool hasTab);

// Which of several strips (given by the side of their images) serves images
// of `side` pixels: the one of exactly that side, else the smallest larger one
// (shrunk), else the largest (enlarged). -1 when there is none.
int ChooseStrip(const int* sides, int count, int side);

// Indexes into SchemeColors, in stored order.
enum ColorIndex : int {
  kMaskColor = 0,
  kMenuColor,
  kMenuSelColor,
  kTextColor,
  kTextSelColor,
  kMenu2Color,
  kMenuSel2Color,
  kFrameColor,
  kImgFrameColor,
  kImgBackColor,
  kImgBack2Color,
  kImgBackSelColor,
  kImgBackSel2Color,
};

// A style outside 1 to 6 draws as style 1.
int NormalizeStyle(std::uint32_t shapeSelection);

// What each style does, for a style NormalizeStyle gave. The editor's preview
// follows the same rules, so they are named here once.
// Styles 5 and 6 paint the unselected image column in colours of its own.
bool HasOwnImageColumn(int style);
// Styles 2, 3, 5 and 6 frame the selection in the frame colour.
bool FramesSelection(int style);
// Styles 3 and 4 give an occupied image column a framed fill of its own,
// kSelectionGap pixels left of the selection.
bool SplitsSelection(int style);

enum class FillMethod { Solid, Gradient, Nothing };
// How an area with a colour pair is filled. A fill type that is no gradient
// mode the platform knows paints nothing, as the platform would refuse it;
// only 0 and 1 are ever handed on as modes (mode 2 expects a triangle mesh).
FillMethod ChooseFill(std::uint32_t fillType, bool gradient);

enum class OpKind {
  Solid,     // first colour, always solid (the base fill)
  Area,      // FillArea with a colour pair
  PatternN,  // tiled with the normal pattern bitmap, origin at the item's top left
  PatternS,  // tiled with the selected pattern bitmap
  Frame,     // one-pixel frame in the first colour
};

struct PaintOp {
  OpKind kind;
  Rect rect;
  int first;   // ColorIndex
  int second;  // ColorIndex, Area only
};

enum class TextColor { Normal, Selected, Gray };
enum class Glyph { None, Image, Check, Bullet };

struct ItemInput {
  Rect item;
  std::uint32_t shapeSelection;
  std::uint32_t fillType;
  std::uint32_t images;  // the item's images word, 0 when it has no entry
  bool selected;
  bool grayed;
  bool checked;
  bool radioCheck;        // only looked at for a check mark
  bool patternNormal;     // fill type 51 and the normal pattern bitmap is loaded
  bool patternSelected;   // fill type 51 and the selected pattern bitmap is loaded
  int cyMenuCheck;
  int dpi;                // 0 or 96: the sizes of 96 DPI
};

struct ItemPlan {
  PaintOp ops[6];
  int opCount;
  Rect text;
  TextColor textColor;
  Glyph glyph;
  int image;  // image number for Glyph::Image
  Point glyphAt;
  int line;   // frame width
};

ItemPlan PlanMenuItem(const ItemInput& in);

struct SeparatorPlan {
  PaintOp ops[3];
  int opCount;
  int lineLeft, lineRight;  // end point excluded
  int shadowY;              // the highlight line starts right below the shadow line
  int line;                 // each line's width
};

SeparatorPlan PlanSeparator(const Rect& item, std::uint32_t shapeSelection, std::uint32_t fillType,
                            bool patternNormal, int dpi = kBaseDpi);

// The submenu arrow's place: the last textRightMargin pixels of the item,
// which the text leaves free, and in it a cx x cy glyph, centred.
Rect SubmenuArrowArea(const Rect& item, int dpi = kBaseDpi);
Point SubmenuArrowAt(const Rect& item, int cx, int cy, int dpi = kBaseDpi);

// Styles 3 and 4: whether the selected item's image column shows something
// (an image or a check mark) and so gets its own framed fill.
bool IsColumnOccupied(std::uint32_t images, bool checked);

// The image number for a state: the checked half-word when checked, then its
// selected byte when selected.
unsigned ImageForState(std::uint32_t images, bool checked, bool selected);

// The images word of the first entry with the command, 0 when there is none.
std::uint32_t FindItemImages(const SchemeItem* items, std::size_t count, std::uint32_t commandId);

// The part of a strip that image n occupies, cut to the strip; false when the
// image lies past its end (or n is 0, or the strip is empty). Images are
// `side` pixels square, side by side.
bool ImageSource(unsigned n, int stripWidth, int stripHeight, Rect* source, int side = kImageSize);

// Cuts a copy of cx x cy pixels from (xSrc, ySrc) to what the bitmap really
// holds, moving the destination along; false when nothing is left.
bool ClipCopy(int bitmapWidth, int bitmapHeight, int* xDest, int* yDest, int* cx, int* cy, int* xSrc,
              int* ySrc);

template <typename Char>
struct BasicTextParts {
  std::basic_string_view<Char> left;
  std::basic_string_view<Char> right;  // after the first tab; further tabs stay in it
  bool hasTab;
};
using TextParts = BasicTextParts<char>;
using WideTextParts = BasicTextParts<wchar_t>;
TextParts SplitAtFirstTab(std::string_view text);
WideTextParts SplitAtFirstTab(std::wstring_view text);

// Pattern pixel (0, 0) lands on the item's top left corner, so every item
// shows the same tiling however the platform places it in the menu window.
Point PatternOrigin(const Rect& item);

}  // namespace menulook
