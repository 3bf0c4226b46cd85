#include "base/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/tests/temp_folder.h"

using testing_files::ReadBytes;
using testing_files::ReadOnlyFolder;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

TEST(SafeWrite, ReplacesTheWholeContentByteForByte) {
  TempFolder dir;
  const std::string path = dir.File("out.rc");
  const std::string first("line\r\nwith\0nul\n", 15);
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, first, &error)) << error;
  EXPECT_EQ(ReadBytes(path), first);
  ASSERT_TRUE(WriteFileSafely(path, "short", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "short");
  ASSERT_TRUE(WriteFileSafely(path, "", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(SafeWrite, FailuresAreReportedAndKeepTheOldFile) {
  TempFolder dir;
  WriteBytes(dir.File("plain"), "i am a file");
  std::filesystem::create_directory(dir.Path() / "folder");
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing folder", dir.File("missing") + "/out.rc"},
      {"folder part is a file", dir.File("plain") + "/out.rc"},
      {"target is a folder", dir.File("folder")},
      {"no name", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileSafely(c.path, "new", &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  EXPECT_EQ(ReadBytes(dir.File("plain")), "i am a file");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder"));
  EXPECT_EQ(dir.EntryCount(), 2u) << "no temporary file may stay behind";
}

TEST(SafeWrite, ReadOnlyFolderIsReportedAndKeepsTheOldFile) {
  TempFolder dir;
  const std::string path = dir.File("Demo.bvs");
  WriteBytes(path, "old");
  ReadOnlyFolder readOnly(dir.Path());
  if (!readOnly.Active()) GTEST_SKIP() << "this machine cannot make a folder unwritable";
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path, "new", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(path), "old");
}

// The process really dies between the complete temporary file and the rename.
bool DieBeforeRename(const std::string&) { std::_Exit(3); }

// Where death tests start a new process that runs the test again from the
// top (Windows), the child must find the parent's folder: it is handed down
// in the environment.
std::string SharedFolder(TempFolder& fresh) {
  if (const char* inherited = std::getenv("BRISVEL_CRASH_TEST_DIR")) return inherited;
  const std::string dir = fresh.Dir();
#ifdef _WIN32
  _putenv(("BRISVEL_CRASH_TEST_DIR=" + dir).c_str());
#else
  setenv("BRISVEL_CRASH_TEST_DIR", dir.c_str(), 1);
#endif
  return dir;
}

TEST(SafeWriteDeathTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::string path = SharedFolder(dir) + "Demo.bvp";
  WriteBytes(path, "[Input]\r\nResource=old\r\n");
  EXPECT_EXIT(
      {
        SetSafeWriteHookForTesting(DieBeforeRename);
        WriteFileSafely(path, "[Input]\r\nResource=new and longer\r\n");
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EQ(ReadBytes(path), "[Input]\r\nResource=old\r\n");
  // The interrupted write left its complete temporary file, and nothing else.
  ASSERT_EQ(dir.EntryCount(), 2u);
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    if (entry.path().string() != path) {
      EXPECT_EQ(ReadBytes(entry.path().string()), "[Input]\r\nResource=new and longer\r\n");
    }
  }
  // The leftover does not get in the way of the next write.
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, "again", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "again");
}

TEST(SafeWrite, HookThatStopsTheWriteLeavesTheOldFile) {
  TempFolder dir;
  const std::string path = dir.File("a.ini");
  WriteBytes(path, "old");
  SetSafeWriteHookForTesting([](const std::string&) { return false; });
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path, "new", &error));
  SetSafeWriteHookForTesting(nullptr);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_FALSE(error.empty());
}
}  // namespace
