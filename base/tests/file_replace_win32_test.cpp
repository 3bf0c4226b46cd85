// The Windows side of the crash-safe writer: attributes survive a replace, and
// a file that another program holds open for a moment is replaced once it lets go.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/safe_write.h"
#include "base/tests/temp_folder.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

TEST(FileReplace, ReplacedFileKeepsItsAttributes) {
  TempFolder dir;
  const std::string path = dir.File("Demo.bvp");
  WriteBytes(path, "old");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  ASSERT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
      << "this file system keeps no attributes";
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, "new", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_EQ(dir.EntryCount(), 1u);
}

// A path as a user types it on the command line: relative, with forward
// slashes. The platform's replace call refuses that form (Wine answers
// "Directory name invalid"), so the writer must hand it a full path.
TEST(FileReplace, RelativePathWithForwardSlashesIsReplaced) {
  TempFolder dir;
  ASSERT_TRUE(CreateDirectoryA(dir.File("project").c_str(), nullptr));
  WriteBytes(dir.File("project\\Blue.bvs"), "old");
  char previous[MAX_PATH] = "";
  ASSERT_NE(GetCurrentDirectoryA(sizeof previous, previous), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(dir.Dir().c_str()));
  std::string error;
  const bool written = WriteFileSafely("project/Blue.bvs", "new", &error);
  SetCurrentDirectoryA(previous);
  EXPECT_TRUE(written) << error;
  EXPECT_EQ(ReadBytes(dir.File("project\\Blue.bvs")), "new");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

// Another program (a virus scanner, a backup) opens the file without sharing.
HANDLE HoldWithoutSharing(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(FileReplace, FileHeldOpenForAMomentIsReplacedOnceItIsFree) {
  TempFolder dir;
  const std::string path = dir.File("DemoBV.rc");
  WriteBytes(path, "old");
  HANDLE held = HoldWithoutSharing(path);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread scanner([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    CloseHandle(held);
  });
  std::string error;
  const bool ok = WriteFileSafely(path, "new", &error);
  scanner.join();
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(FileReplace, FileHeldOpenAllTheTimeIsReportedAndKept) {
  TempFolder dir;
  const std::string path = dir.File("DemoBV.rc");
  WriteBytes(path, "old");
  HANDLE held = HoldWithoutSharing(path);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path, "new", &error));
  CloseHandle(held);
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file may stay behind";
}

}  // namespace
