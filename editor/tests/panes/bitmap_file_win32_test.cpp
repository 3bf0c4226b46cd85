// Bitmap files of either row order load with their pixels where the file has
// them: the strip's and the patterns' loader.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/tests/temp_folder.h"
#include "base/win32/gdi_handles.h"
#include "editor/panes/bitmap_file.h"
#include "editor/panes/pattern_bitmap.h"
#include "editor/tests/strip_bmp.h"

using testing_files::StripBmp;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// A picture whose every corner differs, so that a flip or a shift shows.
std::uint32_t Corners(int x, int y) {
  return 0x010000u * static_cast<std::uint32_t>(x * 20) + 0x000100u * static_cast<std::uint32_t>(y * 20) + 0x40;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  const gdi::WindowDC screen;
  const gdi::MemoryDC dc(screen.get());
  const gdi::SelectedObject selected(dc.get(), bitmap);
  return GetPixel(dc.get(), x, y);
}

COLORREF Ref(std::uint32_t rgb) { return RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

TEST(BitmapFile, EitherRowOrderGivesThePixelsWhereTheFileHasThem) {
  TempFolder dir;
  const std::string path = dir.File("picture.bmp");
  for (bool topDown : {false, true}) {
    for (int bits : {24, 32}) {
      WriteBytes(path, StripBmp(9, 7, Corners, bits, topDown));
      const gdi::Bitmap bitmap(LoadBitmapFile(path));
      ASSERT_TRUE(bitmap) << topDown << " " << bits;
      BITMAP info{};
      GetObjectA(bitmap.get(), sizeof info, &info);
      EXPECT_EQ(info.bmWidth, 9);
      EXPECT_EQ(info.bmHeight, 7);
      for (const POINT at : {POINT{0, 0}, POINT{8, 0}, POINT{0, 6}, POINT{8, 6}, POINT{4, 3}})
        EXPECT_EQ(PixelOf(bitmap.get(), at.x, at.y), Ref(Corners(at.x, at.y)))
            << (topDown ? "top-down " : "bottom-up ") << bits << " bits at " << at.x << "," << at.y;
    }
  }
  // A pattern is loaded by the same rule.
  WriteBytes(path, StripBmp(8, 8, Corners, 24, true));
  const LoadedBitmap pattern = LoadPatternBitmap(path);
  ASSERT_TRUE(pattern);
  EXPECT_EQ(PixelOf(static_cast<HBITMAP>(pattern.get()), 7, 0), Ref(Corners(7, 0)));
  EXPECT_EQ(PixelOf(static_cast<HBITMAP>(pattern.get()), 0, 7), Ref(Corners(0, 7)));
}

TEST(BitmapFile, DamagedTopDownFilesLoadWithoutHarm) {
  TempFolder dir;
  const std::string path = dir.File("cut.bmp");
  std::string cut = StripBmp(64, 16, Corners, 24, true);
  cut.resize(cut.size() / 2);
  WriteBytes(path, cut);
  const gdi::Bitmap bitmap(LoadBitmapFile(path));  // whatever the platform makes of it, no crash
  WriteBytes(path, "BM");
  EXPECT_FALSE(gdi::Bitmap(LoadBitmapFile(path)));
  EXPECT_FALSE(gdi::Bitmap(LoadBitmapFile(dir.File("missing.bmp"))));
}

}  // namespace
