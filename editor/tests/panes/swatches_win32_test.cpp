// Swatch and fill image lists read back pixel by pixel.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/win32/gdi_handles.h"
#include "editor/panes/color_swatches.h"
#include "editor/panes/fill_images.h"
#include "editor/tests/drawn_image.h"

namespace {

using editor_test::Drawn;
using editor_test::kBackdrop;

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  gdi::Brush brush(CreateSolidBrush(color));
  RECT rc{left, top, right, bottom};
  FillRect(dc, &rc, brush.get());
}

template <typename Paint>
gdi::Bitmap MakeBitmap(int w, int h, Paint paint) {
  gdi::WindowDC screen;
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), w, h));
  gdi::MemoryDC dc(screen.get());
  gdi::SelectedObject select(dc.get(), bitmap.get());
  paint(dc.get());
  return bitmap;
}

// The thirteen colours, then the extra ones (check mark to popup border).
TEST(ColorSwatches, FramedSquaresOfTheResolvedColoursThenTheExtraOnes) {
  SchemeColors colors{};
  for (int i = 0; i < kColorCount; ++i) ColorAt(colors, i) = RGB(10 * i, 200 - 10 * i, 7 * i);
  ColorAt(colors, 4) = kSystemColorBase + COLOR_HIGHLIGHT;
  SchemeExtraColors extra = kDefaultSchemeExtras.colors;
  for (int i = 0; i < kExtraColorCount; ++i) ExtraColorAt(extra, i) = RGB(250 - 10 * i, 5 * i, 100);
  ExtraColorAt(extra, 2) = kSystemColorBase + COLOR_GRAYTEXT;
  HIMAGELIST list = MakeColorSwatches(colors, extra);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list), 20);
  for (int i = 0; i < kSwatchCount; ++i) {
    SCOPED_TRACE(i);
    Drawn swatch(list, i);
    EXPECT_EQ(swatch.w(), 24);
    const int k = i - kColorCount;
    const COLORREF inside = i == 4                ? GetSysColor(COLOR_HIGHLIGHT)
                            : i < kColorCount     ? RGB(10 * i, 200 - 10 * i, 7 * i)
                            : k == 2              ? GetSysColor(COLOR_GRAYTEXT)
                                                  : RGB(250 - 10 * k, 5 * k, 100);
    EXPECT_EQ(swatch.At(1, 1), inside);
    EXPECT_EQ(swatch.At(22, 22), inside);
    EXPECT_EQ(swatch.At(0, 0), kSwatchFrame);
    EXPECT_EQ(swatch.At(23, 12), kSwatchFrame);
    EXPECT_EQ(swatch.At(12, 23), kSwatchFrame);
  }
  ImageList_Destroy(list);
}

TEST(AreaSwatches, TwoPlainSquaresClientThenPreview) {
  HIMAGELIST list = MakeAreaSwatches(RGB(210, 210, 210), kSystemColorBase + COLOR_WINDOW);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  Drawn client(list, 0), preview(list, 1);
  EXPECT_EQ(client.At(0, 0), RGB(210, 210, 210));
  EXPECT_EQ(client.At(23, 23), RGB(210, 210, 210));
  EXPECT_EQ(preview.At(0, 0), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(preview.At(12, 12), GetSysColor(COLOR_WINDOW));
  ImageList_Destroy(list);
}

COLORREF PictureColor(int i) { return RGB(30 + 30 * i, 90, 200 - 30 * i); }

// Six 32 x 32 pictures, each with a magenta top-left quarter.
gdi::Bitmap MakePictures() {
  return MakeBitmap(192, 32, [](HDC dc) {
    for (int i = 0; i < 6; ++i) {
      Fill(dc, 32 * i, 0, 32 * i + 32, 32, PictureColor(i));
      Fill(dc, 32 * i, 0, 32 * i + 16, 16, RGB(255, 0, 255));
    }
  });
}

TEST(FillImages, PicturesMaskedAndPatternThumbnailsOpaque) {
  const COLORREF patternColor = RGB(255, 0, 255);  // even magenta stays: the thumbnails are opaque
  gdi::Bitmap pattern = MakeBitmap(8, 8, [&](HDC dc) {
    Fill(dc, 0, 0, 8, 8, RGB(20, 140, 60));
    Fill(dc, 0, 0, 4, 4, patternColor);
  });
  {
    gdi::Bitmap pictures = MakePictures();
    HIMAGELIST list = MakeFillImages(pictures.get(), nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list), 6);
    for (int i = 0; i < 6; ++i) {
      Drawn image(list, i);
      EXPECT_EQ(image.At(4, 4), kBackdrop) << i;
      EXPECT_EQ(image.At(24, 24), PictureColor(i)) << i;
    }
    ImageList_Destroy(list);
  }
  {
    gdi::Bitmap pictures = MakePictures();
    HIMAGELIST list = MakeFillImages(pictures.get(), nullptr, pattern.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list), 6);
    Drawn placeholder(list, kPatternNormalImage), thumbnail(list, kPatternSelectedImage);
    EXPECT_EQ(placeholder.At(24, 24), PictureColor(4));
    // The 8 x 8 pattern scaled by 4: its magenta quarter fills the thumbnail's top left.
    EXPECT_EQ(thumbnail.At(2, 2), patternColor);
    EXPECT_EQ(thumbnail.At(9, 9), patternColor);
    EXPECT_EQ(thumbnail.At(24, 24), RGB(20, 140, 60));
    ImageList_Destroy(list);
  }
}

}  // namespace
