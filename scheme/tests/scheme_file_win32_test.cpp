// Scheme files against the platform: what our code writes, the platform's
// profile functions read as the same blocks, and a scheme file written by
// the platform's profile functions reads back whole; the portable BMP check
// agrees with LoadImageA on which pattern files can be loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "base/tests/temp_folder.h"
#include "scheme/scheme_file.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::TempFolder;
using testing_files::TinyBmp;
using testing_files::WriteBytes;

namespace {

// How the editor loads a pattern bitmap: the platform's picture, released
// with DeleteObject when the last reference goes.
LoadedBitmap PlatformLoad(const std::string& path) {
  HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
  if (!h) return nullptr;
  return LoadedBitmap(h, [](void* p) { DeleteObject(static_cast<HGDIOBJ>(p)); });
}

Scheme SampleScheme() {
  Scheme s;
  SetDefaultScheme(s);
  s.header.shapeSelection = 4;
  s.header.fillType = kFillVertical;
  s.colors.frameColor = 0x00123456;
  std::uint32_t word = 0;
  SetItemImage(s, 10002, 1, 0, word);
  SetItemImage(s, 40001, 200, 3, word);
  s.bitmapPath = "C:\\Art\\strip.bmp";
  return s;
}

TEST(SchemeFilePlatform, OurSchemeFilesReadThroughThePlatform) {
  TempFolder dir;
  Project project;
  project.projectPath = dir.File("P.bvp");
  project.projectFolder = dir.Dir();
  project.currentNumber = 1;
  project.currentSchemePath = "Blue.bvs";
  SchemeState state;
  state.current = SampleScheme();
  std::string output;
  ASSERT_TRUE(WriteSchemeFile(project, state, output).ok);

  const std::vector<std::uint8_t> bytes = SerializeScheme(state.current);
  const std::string path = dir.File("Blue.bvs");
  std::uint8_t header[12], colors[52], items[16];
  ASSERT_TRUE(GetPrivateProfileStructA("Data", "Headers", header, sizeof header, path.c_str()));
  ASSERT_TRUE(GetPrivateProfileStructA("Data", "Brushes", colors, sizeof colors, path.c_str()));
  ASSERT_TRUE(GetPrivateProfileStructA("Data", "Items", items, sizeof items, path.c_str()));
  EXPECT_EQ(std::memcmp(header, bytes.data(), 12), 0);
  EXPECT_EQ(std::memcmp(colors, bytes.data() + 12, 52), 0);
  EXPECT_EQ(std::memcmp(items, bytes.data() + 64, 16), 0);
  char text[MAX_PATH];
  GetPrivateProfileStringA("Data", "Bitmaps", "", text, sizeof text, path.c_str());
  EXPECT_STREQ(text, "C:\\Art\\strip.bmp");
  GetPrivateProfileStringA("Schemes", "1", "", text, sizeof text, project.projectPath.c_str());
  EXPECT_STREQ(text, "Blue.bvs");
}

TEST(SchemeFilePlatform, PlatformWrittenSchemeFilesReadWhole) {
  TempFolder dir;
  WriteBytes(dir.File("n.bmp"), TinyBmp(8, 8));
  WriteBytes(dir.File("s.bmp"), TinyBmp(4, 4));
  Scheme s = SampleScheme();
  s.header.fillType = kFillPattern;
  const std::vector<std::uint8_t> bytes = SerializeScheme(s);
  const std::string path = dir.File("Old.bvs");
  const char* p = path.c_str();
  auto* b = const_cast<std::uint8_t*>(bytes.data());
  ASSERT_TRUE(WritePrivateProfileStructA("Data", "Headers", b, 12, p));
  ASSERT_TRUE(WritePrivateProfileStructA("Data", "Brushes", b + 12, 52, p));
  ASSERT_TRUE(WritePrivateProfileStructA("Data", "Items", b + 64, 16, p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Bitmaps", "C:\\Art\\strip.bmp", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Pattern_n", dir.File("n.bmp").c_str(), p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Pattern_s", dir.File("s.bmp").c_str(), p));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, p);

  Project project;
  project.projectFolder = dir.Dir();
  SchemeState state;
  state.loadPattern = PlatformLoad;
  std::string output;
  const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, "Old.bvs", &output);
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(SerializeScheme(state.current), bytes);
  EXPECT_EQ(state.current.bitmapPath, "C:\\Art\\strip.bmp");
  EXPECT_TRUE(state.current.patternBitmapN);
  EXPECT_TRUE(state.current.patternBitmapS);
  EXPECT_EQ(output.find("Old_p_n BITMAP DISCARDABLE \"" + testing_files::InScript(dir.File("n.bmp")) + "\"\r\nOld_p_s BITMAP"), 0u);
}

// The check never accepts a file that the platform cannot load, so the
// output never names a bitmap the editor would not show. It is stricter on
// one point: a file shorter than the pixels it announces is refused (Wine's
// LoadImageA loads it, filling in what is missing).
TEST(SchemeFilePlatform, BmpCheckAcceptsOnlyWhatLoadImageLoads) {
  TempFolder dir;
  std::string truncated = TinyBmp(16, 16);
  truncated.resize(100);
  std::string noPlanes = TinyBmp();
  noPlanes[26] = 0;
  const struct {
    const char* name;
    std::string bytes;
    bool ours;
  } cases[] = {{"small", TinyBmp(), true},         {"odd width", TinyBmp(17, 5), true}, {"no planes", noPlanes, true},
               {"truncated", truncated, false},    {"text", "not a bitmap", false},     {"empty", "", false}};
  for (const auto& c : cases) {
    const std::string path = dir.File(std::string(c.name) + ".bmp");
    WriteBytes(path, c.bytes);
    EXPECT_EQ(LoadBmpFile(path) != nullptr, c.ours) << c.name;
    if (c.ours) {
      EXPECT_TRUE(PlatformLoad(path)) << c.name;
    }
  }
  WriteBytes(dir.File("text.bmp"), "not a bitmap");
  EXPECT_FALSE(PlatformLoad(dir.File("text.bmp")));
}

}  // namespace
