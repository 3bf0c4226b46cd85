// The strip image list from real bitmap files: counts, the images' pixels
// with their transparent mask or blended by their alpha, and the strips that
// cannot be used.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/tests/temp_folder.h"
#include "base/win32/gdi_handles.h"
#include "editor/panes/strip_image_list.h"
#include "editor/tests/drawn_image.h"
#include "editor/tests/strip_bmp.h"

using editor_test::BlendedOver;
using testing_files::StripBmp;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr COLORREF kMaskRef = RGB(255, 0, 255);
constexpr COLORREF kBackground = RGB(1, 2, 3);

// Image i: its left column magenta (transparent), the rest a colour that
// tells the image apart, and a white top row so that upside-down shows.
std::uint32_t Picture(int x, int y) {
  if (x % 16 == 0) return kMagenta;
  if (y == 0) return 0xFFFFFF;
  return 0x100000u * static_cast<std::uint32_t>(x / 16 % 15 + 1) + 0x40;
}

// Draws image index of the list over kBackground and gives the colour at (x, y).
COLORREF DrawnPixel(HIMAGELIST list, int index, int x, int y) {
  const gdi::WindowDC screen;
  const gdi::MemoryDC dc(screen.get());
  const gdi::Bitmap target(CreateCompatibleBitmap(screen.get(), 16, 16));
  const gdi::SelectedObject sel(dc.get(), target.get());
  const gdi::Brush back(CreateSolidBrush(kBackground));
  const RECT all{0, 0, 16, 16};
  FillRect(dc.get(), &all, back.get());
  ImageList_Draw(list, index, dc.get(), 0, 0, ILD_TRANSPARENT);
  return GetPixel(dc.get(), x, y);
}

COLORREF Ref(std::uint32_t rgb) { return RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

TEST(StripImageList, ColumnsOfSixteenPixels) {
  TempFolder dir;
  struct Case {
    int width, height, images;
  } cases[] = {{368, 16, 23}, {40, 16, 2}, {10, 16, 0}, {368, 20, 23}};
  for (const Case& c : cases) {
    const std::string path = dir.File("strip.bmp");
    WriteBytes(path, StripBmp(c.width, c.height, Picture));
    const LoadedStrip strip = LoadStripImageList(path, kMaskRef);
    ASSERT_EQ(strip.error, StripError::kNone) << c.width;
    ASSERT_TRUE(strip.list) << c.width;
    EXPECT_EQ(strip.imageCount, c.images) << c.width;
    EXPECT_EQ(strip.stripImages, c.images) << c.width;
    EXPECT_EQ(ImageList_GetImageCount(strip.list.get()), c.images);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(strip.list.get(), &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    const std::vector<TBBUTTON> buttons = MakeStripButtons(strip.imageCount);
    ASSERT_EQ(buttons.size(), static_cast<std::size_t>(c.images));
    if (!buttons.empty()) {
      EXPECT_EQ(buttons.front().idCommand, 3001);
      EXPECT_EQ(buttons.back().idCommand, 3000 + c.images);
      EXPECT_EQ(buttons.back().iBitmap, MAKELONG(c.images - 1, 1));
      EXPECT_EQ(buttons.back().fsStyle, TBSTYLE_CHECKGROUP);
      EXPECT_EQ(buttons.back().fsState, TBSTATE_ENABLED);
    }
  }
}

TEST(StripImageList, ImagesKeepTheirPixelsAndTheMaskIsTransparent) {
  TempFolder dir;
  const std::string path = dir.File("strip.bmp");
  WriteBytes(path, StripBmp(368, 20, Picture));
  const LoadedStrip strip = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(strip.imageCount, 23);
  for (int image : {0, 1, 22}) {
    EXPECT_EQ(DrawnPixel(strip.list.get(), image, 0, 5), kBackground) << image;  // the magenta column
    EXPECT_EQ(DrawnPixel(strip.list.get(), image, 3, 0), RGB(255, 255, 255)) << image;  // the top row
    EXPECT_EQ(DrawnPixel(strip.list.get(), image, 7, 9), Ref(Picture(16 * image + 7, 9))) << image;
  }

  // Another mask colour (the white top row) makes other pixels transparent.
  const LoadedStrip white = LoadStripImageList(path, RGB(255, 255, 255));
  ASSERT_EQ(white.imageCount, 23);
  EXPECT_EQ(DrawnPixel(white.list.get(), 4, 3, 0), kBackground);
  EXPECT_EQ(DrawnPixel(white.list.get(), 4, 0, 5), RGB(255, 0, 255));
  EXPECT_EQ(DrawnPixel(white.list.get(), 4, 7, 9), Ref(Picture(16 * 4 + 7, 9)));
}

TEST(StripImageList, TopDownStripsShowTheirImagesTheRightWayUp) {
  TempFolder dir;
  const std::string path = dir.File("topdown.bmp");
  for (int bits : {24, 32}) {
    for (int height : {16, 20}) {
      WriteBytes(path, StripBmp(368, height, Picture, bits, true));
      const LoadedStrip strip = LoadStripImageList(path, kMaskRef);
      ASSERT_EQ(strip.error, StripError::kNone) << bits << " " << height;
      ASSERT_EQ(strip.imageCount, 23) << bits << " " << height;
      for (int image : {0, 7, 22}) {
        EXPECT_EQ(DrawnPixel(strip.list.get(), image, 0, 5), kBackground) << bits << " " << height << " " << image;
        EXPECT_EQ(DrawnPixel(strip.list.get(), image, 3, 0), RGB(255, 255, 255)) << bits << " " << height << " " << image;
        EXPECT_EQ(DrawnPixel(strip.list.get(), image, 7, 9), Ref(Picture(16 * image + 7, 9)))
            << bits << " " << height << " " << image;
      }
    }
  }
}

TEST(StripImageList, OddStripsLoadWithoutHarm) {
  TempFolder dir;
  const std::string path = dir.File("odd.bmp");

  // One pixel high: the rows below it are transparent.
  WriteBytes(path, StripBmp(48, 1, [](int, int) { return 0x00FF00u; }));
  LoadedStrip low = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(low.error, StripError::kNone);
  EXPECT_EQ(low.imageCount, 3);
  EXPECT_EQ(DrawnPixel(low.list.get(), 2, 5, 0), RGB(0, 255, 0));
  EXPECT_EQ(DrawnPixel(low.list.get(), 2, 5, 8), kBackground);

  // 32 bits, every alpha byte 0: a plain strip, the mask colour decides.
  WriteBytes(path, StripBmp(32, 16, Picture, 32));
  LoadedStrip plain = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(plain.error, StripError::kNone);
  EXPECT_EQ(plain.blend, StripBlend::kMask);
  EXPECT_EQ(plain.imageCount, 2);
  EXPECT_EQ(DrawnPixel(plain.list.get(), 1, 0, 4), kBackground);
  EXPECT_EQ(DrawnPixel(plain.list.get(), 1, 7, 9), Ref(Picture(16 + 7, 9)));

  // 4000 images: the first 255 are kept, each one in its place.
  WriteBytes(path, StripBmp(4000 * 16, 16, Picture));
  LoadedStrip wide = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(wide.error, StripError::kNone);
  EXPECT_EQ(wide.stripImages, 4000);
  EXPECT_EQ(wide.imageCount, 255);
  EXPECT_EQ(DrawnPixel(wide.list.get(), 254, 7, 9), Ref(Picture(16 * 254 + 7, 9)));
  EXPECT_EQ(MakeStripButtons(wide.stripImages).size(), 255u);
}

// A soft-edged image with alpha: column 0 fully transparent (and magenta, which
// must not show), column 1 red at half alpha, the rest opaque in a colour per
// image, with a white top row so that upside-down shows.
std::uint32_t SoftEdge(int x, int y) {
  if (x % 16 == 0) return 0x00FF00FFu;
  if (x % 16 == 1) return 0x80FF0000u;
  if (y == 0) return 0xFFFFFFFFu;
  return 0xFF000000u | (x / 16 ? 0x0000C0u : 0x00C000u);
}

TEST(StripImageList, StripsWithAlphaBlendByItAndIgnoreTheMaskColour) {
  TempFolder dir;
  const std::string path = dir.File("alpha.bmp");
  struct Case {
    const char* name;
    bool topDown, bitFields;
    int height;
  } cases[] = {{"BI_RGB bottom-up", false, false, 16}, {"BI_RGB top-down", true, false, 16},
               {"BI_BITFIELDS", false, true, 16},      {"BI_BITFIELDS top-down", true, true, 20},
               {"BI_RGB 20 rows", false, false, 20},   {"BI_RGB 9 rows", false, false, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, StripBmp(32, c.height, SoftEdge, 32, c.topDown, c.bitFields));
    // The mask colour is the second image's own colour: with alpha it counts for nothing.
    const LoadedStrip strip = LoadStripImageList(path, RGB(0, 0, 0xC0));
    ASSERT_EQ(strip.error, StripError::kNone);
    EXPECT_EQ(strip.blend, StripBlend::kAlpha);
    ASSERT_EQ(strip.imageCount, 2);
    EXPECT_EQ(MakeStripButtons(strip.imageCount).size(), 2u);
    for (int image : {0, 1}) {
      EXPECT_EQ(DrawnPixel(strip.list.get(), image, 0, 5), kBackground) << image;
      EXPECT_TRUE(BlendedOver(DrawnPixel(strip.list.get(), image, 1, 5), 0x80FF0000u, kBackground)) << image;
      EXPECT_EQ(DrawnPixel(strip.list.get(), image, 3, 0), RGB(255, 255, 255)) << image;
      EXPECT_EQ(DrawnPixel(strip.list.get(), image, 7, 5), Ref(SoftEdge(16 * image + 7, 5))) << image;
      // Rows past a short strip's own are transparent.
      EXPECT_EQ(DrawnPixel(strip.list.get(), image, 7, 12), c.height > 12 ? Ref(SoftEdge(16 * image + 7, 12)) : kBackground)
          << image;
    }
  }
}

TEST(StripImageList, FilesThatAreNoBitmapAreRefused) {
  TempFolder dir;
  WriteBytes(dir.File("text.bmp"), "this is not a bitmap\r\n");
  std::string cut = StripBmp(64, 16, Picture);
  cut.resize(cut.size() / 2);
  WriteBytes(dir.File("cut.bmp"), cut);
  WriteBytes(dir.File("empty.bmp"), "");
  for (const char* name : {"missing.bmp", "text.bmp", "empty.bmp", ""}) {
    const LoadedStrip strip = LoadStripImageList(*name ? dir.File(name) : std::string(), kMaskRef);
    EXPECT_EQ(strip.error, StripError::kLoad) << name;
    EXPECT_FALSE(strip.list) << name;
    EXPECT_EQ(strip.imageCount, 0) << name;
  }
  // A file cut short must not crash whatever the platform makes of it.
  const LoadedStrip shortFile = LoadStripImageList(dir.File("cut.bmp"), kMaskRef);
  EXPECT_LE(shortFile.imageCount, 4);
}

}  // namespace
