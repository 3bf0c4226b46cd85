// The scheme core against the real platform: system colours as GetSysColor
// gives them, and the BVSCHEME bytes as the resource compiler and
// FindResource/LoadResource give them back.
#include <windows.h>

#include <gtest/gtest.h>

#include "scheme/scheme_record.h"
#include "scheme/tests/gallery_fixture.h"

namespace {

std::uint32_t PlatformSysColor(std::uint32_t index) { return GetSysColor(static_cast<int>(index)); }

}  // namespace

TEST(PlatformColors, SystemColoursResolveThroughGetSysColor) {
  for (int index : {COLOR_MENU, COLOR_HIGHLIGHT, COLOR_MENUTEXT, COLOR_ACTIVECAPTION, COLOR_BTNFACE}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ResolveColor(kSystemColorBase + index, PlatformSysColor), GetSysColor(index));
  }
  EXPECT_EQ(ResolveColor(0x00336699, PlatformSysColor), 0x00336699u);
  EXPECT_EQ(ResolveColor(0x01000000, PlatformSysColor), 0x01000000u);
}

TEST(PlatformColors, TorvaneImageFrameColourIsBlack) {
  const Scheme torvane = TorvaneScheme();
  EXPECT_EQ(ResolveColor(torvane.colors.imgFrameColor, PlatformSysColor), 0u);
  // The selected gradient runs between two real caption colours.
  EXPECT_EQ(ResolveColor(torvane.colors.menuSel2Color, PlatformSysColor),
            GetSysColor(COLOR_GRADIENTACTIVECAPTION));
}

TEST(PlatformResource, CompiledTorvaneEqualsTheRecord) {
  // scheme_win32_tests.rc carries the Torvane bytes written by the resource compiler.
  HMODULE self = GetModuleHandleA(nullptr);
  HRSRC res = FindResourceA(self, "Torvane", "BVSCHEME");  // names compare without case
  ASSERT_NE(res, nullptr);
  const DWORD size = SizeofResource(self, res);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(self, res)));
  ASSERT_NE(data, nullptr);
  const std::vector<std::uint8_t>& expected = TorvaneResourceBytes();
  ASSERT_EQ(size, expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data));

  Scheme parsed;
  ASSERT_TRUE(ParseSchemeResource(data, size, parsed));
  EXPECT_EQ(parsed.header.itemCount, 21u);
  EXPECT_EQ(FindItemImages(parsed, 10018), 0x11110000u);
}

namespace {

// The scheme that MyDemoBV.rc carries: the defaults, style 2, pattern fill,
// one item.
Scheme MyDemoScheme() {
  Scheme s;
  SetDefaultScheme(s);
  s.header.shapeSelection = 2;
  s.header.fillType = kFillPattern;
  SchemeItem item{};
  item.commandId = 40001;
  SetImagesWord(item, 0x02020101u);
  s.items.push_back(item);
  s.header.itemCount = 1;
  return s;
}

}  // namespace

TEST(PlatformResource, AQuotedSchemeNameIsFoundByTheSameText) {
  // The output script writes "My Demo" quoted; the platform finds it by the
  // scheme's name as Bvrun is given it, in any case, and its pattern bitmaps too.
  HMODULE self = GetModuleHandleA(nullptr);
  for (const char* name : {"My Demo", "MY DEMO", "my demo"}) {
    HRSRC res = FindResourceA(self, name, "BVSCHEME");
    ASSERT_NE(res, nullptr) << name;
    const DWORD size = SizeofResource(self, res);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(self, res)));
    const std::vector<std::uint8_t> expected = SerializeScheme(MyDemoScheme());
    ASSERT_EQ(size, expected.size()) << name;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data)) << name;
  }
  for (const char* name : {"My Demo_p_n", "My Demo_p_s"}) {
    HBITMAP bitmap = LoadBitmapA(self, name);
    EXPECT_NE(bitmap, nullptr) << name;
    BITMAP info{};
    if (bitmap) {
      GetObjectA(bitmap, sizeof info, &info);
      DeleteObject(bitmap);
    }
    EXPECT_EQ(info.bmWidth, 8) << name;
  }
  EXPECT_EQ(FindResourceA(self, "My", "BVSCHEME"), nullptr);
}

TEST(PlatformResource, ExtensionBlocksComeBackWhole) {
  // The resource compiler and FindResource/SizeofResource keep the block
  // behind the item table; the fixed part's check (what Bvrun makes before
  // it copies the header, colours and items) accepts every one.
  HMODULE self = GetModuleHandleA(nullptr);
  const std::vector<Scheme> schemes = testing_files::GallerySchemes();
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const char* name = Looks()[i].name;
    HRSRC res = FindResourceA(self, name, "BVSCHEME");
    ASSERT_NE(res, nullptr) << name;
    const DWORD size = SizeofResource(self, res);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(self, res)));
    ASSERT_NE(data, nullptr) << name;
    const std::vector<std::uint8_t> expected = SerializeSchemeResource(schemes[i]);
    ASSERT_EQ(size, expected.size()) << name;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data)) << name;
    EXPECT_EQ(CheckSchemeResource(data, size), ResourceCheck::Ok) << name;
    SchemeExtras extras{};
    EXPECT_EQ(ReadSchemeExtension(data, size, extras),
              IsDefaultExtras(Looks()[i].extras) ? ExtensionRead::kAbsent : ExtensionRead::kOk)
        << name;
    EXPECT_EQ(extras, Looks()[i].extras) << name;
  }
}
