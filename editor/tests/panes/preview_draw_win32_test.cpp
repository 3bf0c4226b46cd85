// The preview's samples painted into memory bitmaps and read back pixel by
// pixel: every style with images in chosen states, solid, both gradients and
// pattern fill, an empty text, a text in a chosen font.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/win32/gdi_handles.h"
#include "editor/panes/preview_draw.h"
#include "editor/tests/drawn_image.h"

using editor_test::BlendedOver;

namespace {

constexpr COLORREF kMask = RGB(255, 0, 255);
constexpr COLORREF kMenu = RGB(224, 208, 192);
constexpr COLORREF kMenuSel = RGB(16, 32, 64);
constexpr COLORREF kText = RGB(128, 0, 0);
constexpr COLORREF kTextSel = RGB(0, 255, 0);
constexpr COLORREF kMenu2 = RGB(192, 176, 160);
constexpr COLORREF kMenuSel2 = RGB(32, 64, 128);
constexpr COLORREF kFrame = RGB(255, 0, 0);
constexpr COLORREF kImgFrame = RGB(0, 0, 255);
constexpr COLORREF kImgBack = RGB(192, 192, 0);
constexpr COLORREF kImgBack2 = RGB(128, 128, 0);
constexpr COLORREF kImgBackSel = RGB(48, 96, 144);
constexpr COLORREF kImgBackSel2 = RGB(16, 48, 80);
constexpr COLORREF kPatternCorner = RGB(17, 136, 34);
constexpr COLORREF kPatternGround = RGB(34, 68, 102);
constexpr COLORREF kPatternSelCorner = RGB(153, 17, 119);
constexpr COLORREF kPatternSelGround = RGB(85, 51, 17);
constexpr COLORREF kUntouched = RGB(1, 2, 3);

constexpr int kWidth = 100;  // one sample, wide enough for every area

COLORREF StripColor(int n) { return RGB(40 * n, 200 - 40 * n, 90 + 20 * n); }

SchemeColors TestColors() {
  SchemeColors c{};
  c.maskColor = kMask;
  c.menuColor = kMenu;
  c.menuSelColor = kMenuSel;
  c.textColor = kText;
  c.textSelColor = kTextSel;
  c.menu2Color = kMenu2;
  c.menuSel2Color = kMenuSel2;
  c.frameColor = kFrame;
  c.imgFrameColor = kImgFrame;
  c.imgBackColor = kImgBack;
  c.imgBack2Color = kImgBack2;
  c.imgBackSelColor = kImgBackSel;
  c.imgBackSel2Color = kImgBackSel2;
  return c;
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  gdi::Brush brush(CreateSolidBrush(color));
  RECT rc{left, top, right, bottom};
  FillRect(dc, &rc, brush.get());
}

// A pattern of 8 x 8 pixels: a 2 x 2 corner on a ground colour.
gdi::Bitmap MakePattern(COLORREF corner, COLORREF ground) {
  gdi::WindowDC screen;
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 8, 8));
  gdi::MemoryDC dc(screen.get());
  gdi::SelectedObject select(dc.get(), bitmap.get());
  Fill(dc.get(), 0, 0, 8, 8, ground);
  Fill(dc.get(), 0, 0, 2, 2, corner);
  return bitmap;
}

// Three strip images, image n solid in StripColor(n) with its top left 4 x 4
// pixels in the mask colour.
HIMAGELIST MakeStrip() {
  gdi::WindowDC screen;
  gdi::Bitmap strip(CreateCompatibleBitmap(screen.get(), 48, 16));
  {
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject select(dc.get(), strip.get());
    for (int n = 1; n <= 3; ++n) {
      Fill(dc.get(), 16 * (n - 1), 0, 16 * n, 16, StripColor(n));
      Fill(dc.get(), 16 * (n - 1), 0, 16 * (n - 1) + 4, 4, kMask);
    }
  }
  HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR24, 0, 3);
  ImageList_AddMasked(list, strip.get(), kMask);
  return list;
}

// A memory bitmap that a test paints samples into and reads back.
class Canvas {
 public:
  explicit Canvas(int width) : width_(width), screen_(), dc_(screen_.get()) {
    bitmap_.Reset(CreateCompatibleBitmap(screen_.get(), width, 22));
    select_ = SelectObject(dc_.get(), bitmap_.get());
    Fill(dc_.get(), 0, 0, width, 22, kUntouched);
  }
  ~Canvas() { SelectObject(dc_.get(), select_); }
  HDC dc() const { return dc_.get(); }
  COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  int width() const { return width_; }
  // Pixels of `color` inside columns [left, right).
  int Count(COLORREF color, int left, int right) const {
    int n = 0;
    for (int y = 0; y < 22; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) == color;
    return n;
  }

 private:
  int width_;
  gdi::WindowDC screen_;
  gdi::MemoryDC dc_;
  gdi::Bitmap bitmap_;
  HGDIOBJ select_ = nullptr;
};

class PreviewDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    colors_ = TestColors();
    header_ = SchemeHeader{0, 1, kFillNone};
    strip_ = MakeStrip();
    source_.header = &header_;
    source_.colors = &colors_;
    source_.strip = strip_;
    source_.text = "";
  }
  void TearDown() override { ImageList_Destroy(strip_); }

  // Paints the given state at x = 10 of a fresh canvas (x 0 to 10 stays untouched).
  void Draw(Canvas& canvas, int state, int x = 10, int w = kWidth) {
    DrawPreviewSample(canvas.dc(), x, w, state, source_);
  }

  SchemeColors colors_;
  SchemeHeader header_;
  HIMAGELIST strip_ = nullptr;
  PreviewSource source_;
};

constexpr int X = 10;  // the sample's left edge in these tests

TEST_F(PreviewDraw, StyleOneSolidShowsMenuAndSelectionColoursAndTheStatesImages) {
  source_.images = 0x00000201u;  // (1, 2, 0, 0)
  const COLORREF back[4] = {kMenu, kMenuSel, kMenu, kMenuSel};
  for (int state = 1; state <= 4; ++state) {
    SCOPED_TRACE(state);
    Canvas canvas(X + kWidth + 10);
    Draw(canvas, state);
    EXPECT_EQ(canvas.At(X - 1, 10), kUntouched);
    EXPECT_EQ(canvas.At(X + kWidth, 10), kUntouched);
    EXPECT_EQ(canvas.At(X, 0), back[state - 1]);
    EXPECT_EQ(canvas.At(X + 4, 1), back[state - 1]);  // the column is not set apart in style 1
    EXPECT_EQ(canvas.At(X + kWidth - 1, 21), back[state - 1]);
    // The image, 16 x 16 at (x + 6, 3), its mask-coloured corner transparent.
    if (state <= 2) {
      EXPECT_EQ(canvas.At(X + 6 + 8, 3 + 8), StripColor(state));
      EXPECT_EQ(canvas.At(X + 6 + 15, 3 + 15), StripColor(state));
      EXPECT_EQ(canvas.At(X + 6, 3), back[state - 1]);
      EXPECT_EQ(canvas.At(X + 5, 10), back[state - 1]);
      EXPECT_EQ(canvas.At(X + 22, 10), back[state - 1]);
    } else {
      // No image of its own: the check mark, in the platform's colours for a
      // scheme without check mark colours, and nothing else on the fill.
      const COLORREF mark = GetSysColor(state == 3 ? COLOR_MENUTEXT : COLOR_HIGHLIGHTTEXT);
      const int markPixels = canvas.Count(mark, X + 6, X + 22);
      EXPECT_GT(markPixels, 6);
      EXPECT_EQ(canvas.Count(back[state - 1], X, X + kWidth) + markPixels, kWidth * 22);
    }
  }
}

// The check mark of a checked state without an image takes the scheme's check
// mark colours, the selected one in the selected state; an image of the
// state's own takes its place.
TEST_F(PreviewDraw, CheckedStatesWithoutAnImageShowTheCheckMarkInTheSchemesColours) {
  SchemeExtraColors extra = kDefaultSchemeExtras.colors;
  extra.checkColor = RGB(1, 200, 3);
  extra.checkSelColor = RGB(240, 7, 9);
  source_.extra = &extra;
  struct Case {
    std::uint32_t images;
    int state;
    COLORREF mark;
    bool shows;
  };
  const Case cases[] = {
      {0x00000201u, 3, extra.checkColor, true},
      {0x00000201u, 4, extra.checkSelColor, true},
      {0x00000201u, 1, extra.checkColor, false},  // unchecked: no mark
      {0x03030000u, 3, extra.checkColor, false},  // the checked image instead
      {0x03030000u, 4, extra.checkSelColor, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " images " << std::hex << c.images);
    source_.images = c.images;
    Canvas canvas(X + kWidth + 10);
    Draw(canvas, c.state);
    const int markPixels = canvas.Count(c.mark, X + 3, X + 25);
    if (c.shows) {
      EXPECT_GT(markPixels, 6);
      EXPECT_EQ(canvas.Count(c.mark, X + 25, X + kWidth), 0) << "the mark stays in the image column";
    } else {
      EXPECT_EQ(markPixels, 0);
    }
  }
}

TEST_F(PreviewDraw, DefaultColoursAreTheSystemMenuAndHighlightColours) {
  Scheme scheme;
  SetDefaultScheme(scheme);
  source_.header = &scheme.header;
  source_.colors = &scheme.colors;
  for (int state = 1; state <= 4; ++state) {
    Canvas canvas(X + kWidth);
    Draw(canvas, state);
    EXPECT_EQ(canvas.At(X + 50, 1), GetSysColor(state % 2 ? COLOR_MENU : COLOR_HIGHLIGHT)) << state;
  }
}

TEST_F(PreviewDraw, StyleThreeFramesTheOccupiedColumnApartFromTheSelection) {
  header_.shapeSelection = 3;
  source_.images = 0x00000201u;
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 2);
    // Column (x + 3, x + 25) framed in the image frame colour over its own fill.
    EXPECT_EQ(canvas.At(X + 2, 10), kMenu);
    EXPECT_EQ(canvas.At(X + 3, 10), kImgFrame);
    EXPECT_EQ(canvas.At(X + 24, 10), kImgFrame);
    EXPECT_EQ(canvas.At(X + 10, 0), kImgFrame);
    EXPECT_EQ(canvas.At(X + 4, 1), kImgBackSel);
    EXPECT_EQ(canvas.At(X + 6, 3), kImgBackSel);  // transparent image corner
    EXPECT_EQ(canvas.At(X + 14, 11), StripColor(2));
    // Two pixels of the base colour, then the framed selection from x + 27.
    EXPECT_EQ(canvas.At(X + 25, 10), kMenu);
    EXPECT_EQ(canvas.At(X + 26, 10), kMenu);
    EXPECT_EQ(canvas.At(X + 27, 10), kFrame);
    EXPECT_EQ(canvas.At(X + 50, 0), kFrame);
    EXPECT_EQ(canvas.At(X + 50, 21), kFrame);
    EXPECT_EQ(canvas.At(X + kWidth - 1, 10), kFrame);
    EXPECT_EQ(canvas.At(X + 28, 1), kMenuSel);
  }
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 4);  // no image in state 4: framed whole, no column
    EXPECT_EQ(canvas.At(X, 10), kFrame);
    EXPECT_EQ(canvas.At(X + 3, 10), kMenuSel);
    EXPECT_EQ(canvas.Count(kImgFrame, X, X + kWidth), 0);
  }
}

// Style 7: a rounded selection 4 pixels in from the sample's left and right
// edges and 1 from its top and bottom, framed, on the menu colour; the DC's
// clip comes back whole.
TEST_F(PreviewDraw, InsetStyleRoundsTheSelectionInsideTheSample) {
  header_.shapeSelection = 7;
  source_.images = 0x00000201u;
  Canvas canvas(X + kWidth);
  Draw(canvas, 2);
  const int right = X + kWidth;
  struct Probe {
    int x, y;
    COLORREF expected;
  } probes[] = {
      {X, 10, kMenu},          {X + 3, 10, kMenu},         {X + 4, 10, kFrame},     {X + 5, 10, kMenuSel},
      {right - 1, 10, kMenu},  {right - 4, 10, kMenu},     {right - 5, 10, kFrame}, {right - 6, 10, kMenuSel},
      {X + 50, 0, kMenu},      {X + 50, 1, kFrame},        {X + 50, 2, kMenuSel},   {X + 50, 20, kFrame},
      {X + 50, 21, kMenu},     {X + 4, 1, kMenu},          {right - 5, 1, kMenu},   {X + 4, 20, kMenu},
      {right - 5, 20, kMenu},  {X + 14, 11, StripColor(2)},
  };
  for (const Probe& p : probes) EXPECT_EQ(canvas.At(p.x, p.y), p.expected) << p.x - X << "," << p.y;
  EXPECT_EQ(canvas.Count(kMenuSel, X, X + 4), 0);
  RECT clip{};
  GetClipBox(canvas.dc(), &clip);
  EXPECT_EQ(clip.right - clip.left, X + kWidth) << "the clip narrowed for the rounded fill is put back";
  EXPECT_EQ(clip.bottom - clip.top, 22);

  Canvas normal(X + kWidth);
  Draw(normal, 1);
  EXPECT_EQ(normal.Count(kMenu, X, X + 4), 4 * 22);
  EXPECT_EQ(normal.Count(kFrame, X, X + kWidth), 0);
}

TEST_F(PreviewDraw, StyleFourFramesOnlyTheColumn) {
  header_.shapeSelection = 4;
  source_.images = 0x03000000u;  // an image in state 4 only
  Canvas canvas(X + kWidth);
  Draw(canvas, 4);
  EXPECT_EQ(canvas.At(X + 3, 10), kImgFrame);
  EXPECT_EQ(canvas.At(X + 25, 10), kMenu);
  EXPECT_EQ(canvas.At(X + 27, 0), kMenuSel);
  EXPECT_EQ(canvas.Count(kFrame, X, X + kWidth), 0);
  EXPECT_EQ(canvas.At(X + 14, 11), StripColor(3));
}

TEST_F(PreviewDraw, StyleFiveGivesTheColumnItsOwnColourUnselected) {
  header_.shapeSelection = 5;
  for (int state : {1, 3}) {
    Canvas canvas(X + kWidth);
    Draw(canvas, state);
    EXPECT_EQ(canvas.At(X + 2, 10), kMenu);
    EXPECT_EQ(canvas.At(X + 3, 10), kImgBack);
    EXPECT_EQ(canvas.At(X + 24, 10), kImgBack);
    EXPECT_EQ(canvas.At(X + 25, 10), kMenu);
  }
  for (int state : {2, 4}) {
    Canvas canvas(X + kWidth);
    Draw(canvas, state);
    EXPECT_EQ(canvas.At(X, 10), kFrame);
    EXPECT_EQ(canvas.At(X + kWidth - 1, 10), kFrame);
    EXPECT_EQ(canvas.At(X + 4, 10), kMenuSel);
    EXPECT_EQ(canvas.Count(kImgBack, X, X + kWidth), 0);
  }
}

TEST_F(PreviewDraw, StyleSixNarrowsTheSelectionAndFramesColumnAndTextTogether) {
  header_.shapeSelection = 6;
  Canvas canvas(X + kWidth);
  Draw(canvas, 2);
  EXPECT_EQ(canvas.At(X + 1, 10), kMenu);
  EXPECT_EQ(canvas.At(X + 2, 10), kMenu);
  EXPECT_EQ(canvas.At(X + 3, 10), kFrame);
  EXPECT_EQ(canvas.At(X + 4, 10), kImgBackSel);
  EXPECT_EQ(canvas.At(X + 24, 10), kImgBackSel);
  EXPECT_EQ(canvas.At(X + 25, 10), kMenuSel);
  EXPECT_EQ(canvas.At(X + 25, 0), kFrame);
  EXPECT_EQ(canvas.At(X + kWidth - 1, 10), kFrame);
  // One frame only: nothing framed at the column's right edge.
  EXPECT_EQ(canvas.At(X + 24, 1), kImgBackSel);
}

TEST_F(PreviewDraw, GradientsRunFromTheFirstToTheSecondColour) {
  header_.shapeSelection = 5;
  header_.fillType = kFillHorizontal;
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 1);
    EXPECT_EQ(canvas.At(X + 25, 10), kMenu);  // the area starts at the column's edge
    COLORREF right = canvas.At(X + kWidth - 1, 10);
    EXPECT_NEAR(GetRValue(right), GetRValue(kMenu2), 2);
    EXPECT_NEAR(GetBValue(right), GetBValue(kMenu2), 2);
    EXPECT_EQ(canvas.At(X + 60, 0), canvas.At(X + 60, 21));  // horizontal: same colour down a column
    EXPECT_EQ(canvas.At(X + 3, 10), kImgBack);
    EXPECT_NEAR(GetRValue(canvas.At(X + 24, 10)), GetRValue(kImgBack2), 4);
  }
  header_.fillType = kFillVertical;
  header_.shapeSelection = 1;
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 2);
    EXPECT_EQ(canvas.At(X + 50, 1), canvas.At(X + 80, 1));  // vertical: same colour along a row
    EXPECT_EQ(canvas.At(X + 50, 0), kMenuSel);
    COLORREF bottom = canvas.At(X + 50, 20);
    EXPECT_NEAR(GetBValue(bottom), GetBValue(kMenuSel2), 8);
    EXPECT_GT(GetBValue(bottom), GetBValue(kMenuSel) + 40);
  }
}

TEST_F(PreviewDraw, PatternFillTilesEachSampleFromTheImageColumnCorner) {
  gdi::Bitmap normal = MakePattern(kPatternCorner, kPatternGround);
  gdi::Bitmap selected = MakePattern(kPatternSelCorner, kPatternSelGround);
  header_.fillType = kFillPattern;
  header_.shapeSelection = 2;
  source_.patternN = normal.get();
  source_.patternS = selected.get();
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 1);
    EXPECT_EQ(canvas.At(X + 3, 0), kPatternCorner);
    EXPECT_EQ(canvas.At(X + 4, 1), kPatternCorner);
    EXPECT_EQ(canvas.At(X + 5, 1), kPatternGround);
    EXPECT_EQ(canvas.At(X + 11, 8), kPatternCorner);
    EXPECT_EQ(canvas.At(X + 3 + 8 * 11, 16), kPatternCorner);  // over the whole width
    EXPECT_EQ(canvas.At(X, 0), kPatternGround);
    EXPECT_EQ(canvas.Count(kMenu, X, X + kWidth), 0);
  }
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 2);
    EXPECT_EQ(canvas.At(X + 3, 8), kPatternSelCorner);
    EXPECT_EQ(canvas.At(X + 5, 9), kPatternSelGround);
    EXPECT_EQ(canvas.At(X, 10), kFrame);  // style 2's frame on top
    EXPECT_EQ(canvas.At(X + 50, 0), kFrame);
  }
  // A sample further right is tiled from its own corner.
  {
    Canvas canvas(X + 3 * kWidth);
    Draw(canvas, 3, X + 2 * kWidth - 5);
    EXPECT_EQ(canvas.At(X + 2 * kWidth - 2, 0), kPatternCorner);
  }
  // Without the selected bitmap the base fill shows in the selected states.
  source_.patternS = nullptr;
  {
    Canvas canvas(X + kWidth);
    Draw(canvas, 4);
    EXPECT_EQ(canvas.At(X + 50, 10), kMenu);
    EXPECT_EQ(canvas.At(X, 10), kFrame);
  }
}

TEST_F(PreviewDraw, TextStartsAtThirtyThreeInTheStatesTextColour) {
  source_.text = "WWWW";
  for (int state : {1, 2}) {
    Canvas canvas(X + kWidth);
    Draw(canvas, state);
    COLORREF ink = state == 1 ? kText : kTextSel;
    EXPECT_EQ(canvas.Count(ink, X, X + 33), 0) << state;
    EXPECT_GT(canvas.Count(ink, X + 33, X + kWidth), 10) << state;
  }
}

TEST_F(PreviewDraw, ImagesPastTheStripOrMissingDrawNothing) {
  source_.images = 0x00000009u;  // image 9 of a 3-image strip
  Canvas canvas(X + kWidth);
  Draw(canvas, 1);
  EXPECT_EQ(canvas.Count(kMenu, X, X + kWidth), kWidth * 22);
  source_.images = 0x00000001u;
  source_.strip = nullptr;
  Draw(canvas, 1);
  EXPECT_EQ(canvas.Count(kMenu, X, X + kWidth), kWidth * 22);
}

// Two images with alpha, as a strip with alpha is loaded: column 0 fully
// transparent (magenta underneath), column 1 red at half alpha, the rest
// opaque in the image's own colour.
constexpr std::uint32_t kSoftRed = 0x80FF0000u;
std::uint32_t SoftEdge(int x) {
  if (x % 16 == 0) return 0x00FF00FFu;
  if (x % 16 == 1) return kSoftRed;
  return 0xFF000000u | (x / 16 ? 0x0000C0u : 0x00C000u);
}
HIMAGELIST MakeAlphaStrip() {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = 32;
  format.bmiHeader.biHeight = -16;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::WindowDC screen;
  gdi::Bitmap strip(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  for (int i = 0; i < 32 * 16; ++i) static_cast<std::uint32_t*>(bits)[i] = SoftEdge(i % 32);
  HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, 0, 2);
  ImageList_Add(list, strip.get(), nullptr);
  return list;
}

TEST_F(PreviewDraw, ImagesWithAlphaAreBlendedOverTheSampleBackground) {
  HIMAGELIST alpha = MakeAlphaStrip();
  ASSERT_EQ(ImageList_GetImageCount(alpha), 2);
  source_.strip = alpha;
  source_.images = 0x00000201u;  // (1, 2, 0, 0)
  const COLORREF back[2] = {kMenu, kMenuSel};
  const COLORREF opaque[2] = {RGB(0, 0xC0, 0), RGB(0, 0, 0xC0)};
  // The rebuild's way (the images read out of the list once) and the list's own drawing.
  int w = 0;
  HIMAGELIST samples = MakePreviewImages(source_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &w);
  ASSERT_NE(samples, nullptr);
  for (int state = 1; state <= 2; ++state) {
    SCOPED_TRACE(state);
    Canvas canvas(X + kWidth);
    Draw(canvas, state);
    Canvas rebuilt(w);
    ImageList_Draw(samples, state - 1, rebuilt.dc(), 0, 0, ILD_NORMAL);
    for (const int left : {X + 6, 6}) {
      const Canvas& c = left == 6 ? rebuilt : canvas;
      EXPECT_EQ(c.At(left, 3 + 8), back[state - 1]) << left;
      EXPECT_TRUE(BlendedOver(c.At(left + 1, 3 + 8), kSoftRed, back[state - 1])) << left;
      EXPECT_EQ(c.At(left + 8, 3 + 8), opaque[state - 1]) << left;
    }
  }
  ImageList_Destroy(samples);
  source_.strip = strip_;
  ImageList_Destroy(alpha);
}

TEST_F(PreviewDraw, DrawingGivesTheDcItsStateBack) {
  Canvas canvas(X + kWidth);
  SetTextColor(canvas.dc(), RGB(9, 8, 7));
  SetBkMode(canvas.dc(), OPAQUE);
  SetDCBrushColor(canvas.dc(), RGB(6, 5, 4));
  header_.shapeSelection = 3;
  source_.text = "Text";
  source_.images = 0x00000200u;
  Draw(canvas, 2);
  EXPECT_EQ(GetTextColor(canvas.dc()), RGB(9, 8, 7));
  EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
  EXPECT_EQ(GetDCBrushColor(canvas.dc()), RGB(6, 5, 4));
}

// The four samples as one image list: w = text width in the font + 56.
class PreviewImages : public PreviewDraw {
 protected:
  // Image `index` of the list drawn into a canvas of its own.
  COLORREF PixelOf(HIMAGELIST list, int index, int x, int y) {
    int w = 0, h = 0;
    ImageList_GetIconSize(list, &w, &h);
    Canvas canvas(w);
    ImageList_Draw(list, index, canvas.dc(), 0, 0, ILD_NORMAL);
    return canvas.At(x, y);
  }
};

TEST_F(PreviewImages, AnEmptyTextGivesSamplesFiftySixPixelsWide) {
  int w = 0;
  HIMAGELIST list = MakePreviewImages(source_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &w);
  ASSERT_NE(list, nullptr);
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  EXPECT_EQ(w, 56);
  EXPECT_EQ(cx, 56);
  EXPECT_EQ(cy, 22);
  EXPECT_EQ(ImageList_GetImageCount(list), 4);
  ImageList_Destroy(list);
}

TEST_F(PreviewImages, FourStatesInOrderMeasuredInTheGivenFont) {
  LOGFONTA lf{};
  lf.lfHeight = -20;
  lf.lfWeight = FW_BOLD;
  lstrcpyA(lf.lfFaceName, "Tahoma");
  gdi::Font big(CreateFontIndirectA(&lf));
  const char* text = "Open Project";
  int expected = 0;
  {
    gdi::WindowDC screen;
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject select(dc.get(), big.get());
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text, lstrlenA(text), &size);
    expected = size.cx + 56;
    SIZE plain{};
    SelectObject(dc.get(), GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32A(dc.get(), text, lstrlenA(text), &plain);
    ASSERT_NE(plain.cx, size.cx) << "the test font must differ from the default";
  }
  source_.text = text;
  source_.images = 0x03000201u;  // (1, 2, 0, 3)
  int w = 0;
  HIMAGELIST list = MakePreviewImages(source_, big.get(), &w);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(w, expected);
  const COLORREF back[4] = {kMenu, kMenuSel, kMenu, kMenuSel};
  const COLORREF image[4] = {StripColor(1), StripColor(2), kMenu, StripColor(3)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PixelOf(list, i, 1, 1), back[i]) << i;
    EXPECT_EQ(PixelOf(list, i, 14, 11), image[i]) << i;
  }
  // The text is drawn in the font: its ink reaches past where the default font's would end.
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  Canvas canvas(cx);
  ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL);
  EXPECT_GT(canvas.Count(kText, cx - 30, cx), 0);
  EXPECT_EQ(canvas.Count(kText, 0, 33), 0);
  ImageList_Destroy(list);
}

}  // namespace
