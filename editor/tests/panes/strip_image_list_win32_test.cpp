// The strip image list from real bitmap files: counts, the images' pixels
// with their transparent mask, and the strips that cannot be used.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/tests/temp_folder.h"
#include "base/win32/gdi_handles.h"
#include "editor/panes/strip_image_list.h"
#include "editor/tests/strip_bmp.h"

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

  // 32 bits with alpha: the colours count, the alpha does not.
  WriteBytes(path, StripBmp(32, 16, Picture, 32));
  LoadedStrip alpha = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(alpha.error, StripError::kNone);
  EXPECT_EQ(alpha.imageCount, 2);
  EXPECT_EQ(DrawnPixel(alpha.list.get(), 1, 0, 4), kBackground);
  EXPECT_EQ(DrawnPixel(alpha.list.get(), 1, 7, 9), Ref(Picture(16 + 7, 9)));

  // 4000 images: the first 255 are kept, each one in its place.
  WriteBytes(path, StripBmp(4000 * 16, 16, Picture));
  LoadedStrip wide = LoadStripImageList(path, kMaskRef);
  ASSERT_EQ(wide.error, StripError::kNone);
  EXPECT_EQ(wide.stripImages, 4000);
  EXPECT_EQ(wide.imageCount, 255);
  EXPECT_EQ(DrawnPixel(wide.list.get(), 254, 7, 9), Ref(Picture(16 * 254 + 7, 9)));
  EXPECT_EQ(MakeStripButtons(wide.stripImages).size(), 255u);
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
