/*
 * Checks that WriteFileSafely replaces a file completely or not at all. The new content goes into
 * a temporary file in the target's folder, which is then renamed over the target, and a hook set
 * by SetSafeWriteHookForTesting is called before and after that rename. The tests use the hook to
 * end the process or to stop the write at a chosen stage, then look at the target and at what else
 * lies in the folder. A hook stays set until it is replaced, so a test that sets one in its own
 * process has to clear it.
 */
#include "base/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "base/tests/temp_folder.h"

using testing_files::ReadBytes;
using testing_files::ReadOnlyFolder;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

TEST(SafeWrite, ReplacesTheWholeContentByteForByte) {
  TempFolder dir;
  const std::string path = dir.File("out.rc");
  // The length is given because the text contains a zero, where a string built without it would
  // end after 10 characters.
  const std::string first("line\r\nwith\0nul\n", 15);
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, first, &error)) << error;
  EXPECT_EQ(ReadBytes(path), first);
  // Shorter than the content before it, so any bytes left over from the old file would show.
  ASSERT_TRUE(WriteFileSafely(path, "short", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "short");
  // Empty content is valid and leaves an empty file, not a missing one.
  ASSERT_TRUE(WriteFileSafely(path, "", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(SafeWrite, FailuresAreReportedAndKeepTheOldFile) {
  TempFolder dir;
  // This file and the folder below are the two entries counted at the end. Both also serve as
  // paths that cannot be written to.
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
  // Without a folder that really refuses new files the write would succeed, so there would be
  // nothing to check.
  if (!readOnly.Active()) GTEST_SKIP() << "this machine cannot make a folder unwritable";
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path, "new", &error));
  // The message ties the failure to the step that creates a file in the folder, before the old
  // file is touched.
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(path), "old");
}

// The process really dies between the complete temporary file and the rename,
// or just after the rename.
bool DieBeforeRename(SafeWriteStage stage, const std::string&) {
  // _Exit ends the process without running destructors or exit handlers, so nothing gets a chance
  // to tidy up, as in a real crash. The code 3 tells this end from any other.
  if (stage == SafeWriteStage::kBeforeRename) std::_Exit(3);
  return true;
}
bool DieAfterRename(SafeWriteStage stage, const std::string&) {
  // A code of its own, so the test can tell that the process got past the rename.
  if (stage == SafeWriteStage::kAfterRename) std::_Exit(4);
  return true;
}

// Where death tests start a new process that runs the test again from the
// top (Windows), the child must find the parent's folder: it is handed down
// in the environment, and only a death test's child takes it from there.
std::string SharedFolder(TempFolder& fresh) {
  const char* inherited = std::getenv("BRISVEL_CRASH_TEST_DIR");
  // The variable stays set in the parent after the first death test. Without the check of the
  // flag, which is non-empty only in a death test's child, the second test would take over the
  // first one's folder.
  if (inherited && !GTEST_FLAG_GET(internal_run_death_test).empty()) return inherited;
  const std::string dir = fresh.Dir();
#ifdef _WIN32
  _putenv(("BRISVEL_CRASH_TEST_DIR=" + dir).c_str());
#else
  setenv("BRISVEL_CRASH_TEST_DIR", dir.c_str(), 1);
#endif
  // Callers append a file name directly, so the path has to end with a separator.
  return dir;
}

TEST(SafeWriteDeathTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::string path = SharedFolder(dir) + "Demo.bvp";
  // A child that runs the test again from the top writes this old content once more, into the
  // parent's folder, before it reaches the write that dies.
  WriteBytes(path, "[Input]\r\nResource=old\r\n");
  // The block runs in the child process only, so the hook is never set in the parent and the later
  // write here goes through. The empty pattern accepts any error output.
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
    // The name of the temporary file is not assumed: whatever is not the target must be it.
    if (entry.path().string() != path) {
      EXPECT_EQ(ReadBytes(entry.path().string()), "[Input]\r\nResource=new and longer\r\n");
    }
  }
  // The leftover does not get in the way of the next write.
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, "again", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "again");
}

TEST(SafeWriteDeathTest, CrashAfterTheRenameLeavesTheNewFileWholeAndNothingElse) {
  TempFolder dir;
  const std::string path = SharedFolder(dir) + "DemoBV.rc";
  WriteBytes(path, "Demo BVSCHEME {\r\n  1L,\r\n}\r\n");
  const std::string next = "Demo BVSCHEME {\r\n  2L,\r\n  3L,\r\n}\r\n";
  EXPECT_EXIT(
      {
        SetSafeWriteHookForTesting(DieAfterRename);
        WriteFileSafely(path, next);
      },
      testing::ExitedWithCode(4), "");
  // Once the rename is done the new content counts, even though the process never returned from
  // the write.
  EXPECT_EQ(ReadBytes(path), next);
  EXPECT_EQ(dir.EntryCount(), 1u) << "the temporary file became the file";
}

TEST(SafeWrite, HookThatStopsTheWriteLeavesTheOldFile) {
  TempFolder dir;
  const std::string path = dir.File("a.ini");
  WriteBytes(path, "old");
  // A hook that returns false makes the write give up and report an error, without ending the
  // process.
  SetSafeWriteHookForTesting([](SafeWriteStage, const std::string&) { return false; });
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path, "new", &error));
  // Cleared straight after the write, before the remaining checks, because a hook left in place
  // would stop the writes of later tests too.
  SetSafeWriteHookForTesting(nullptr);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_FALSE(error.empty());
}

#ifndef _WIN32
// The mask keeps the permission bits together with the set-id and sticky bits and drops the file
// type. A file that cannot be examined gives 0, which equals none of the modes tested here.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(SafeWrite, ReplacedFileKeepsItsPermissions) {
  TempFolder dir;
  // 0444 shows that a read-only file can be replaced, since a rename needs write access to the
  // folder and not to the file. It comes last because a further round would have to write "old"
  // into that read-only file.
  for (const mode_t mode : {0600, 0640, 0755, 0444}) {
    const std::string path = dir.File("kept.bvs");
    WriteBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    std::string error;
    ASSERT_TRUE(WriteFileSafely(path, "new", &error)) << error;
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
  }
  // A new file gets what the process's umask allows, as any new file does.
  const mode_t mask = umask(022);
  // The mask can be read only by setting a new one, so the original goes back before the new file
  // is created.
  umask(mask);
  std::string error;
  ASSERT_TRUE(WriteFileSafely(dir.File("fresh.bvs"), "new", &error)) << error;
  // With a mask of 022, for example, the mode is 0644.
  EXPECT_EQ(ModeOf(dir.File("fresh.bvs")), 0666 & ~mask);
}

TEST(SafeWrite, SymbolicLinkStaysAndItsTargetIsReplaced) {
  TempFolder dir;
  std::filesystem::create_directory(dir.Path() / "real");
  const std::string target = dir.File("real/Demo.bvp");
  WriteBytes(target, "old");
  struct {
    const char* name;
    std::string link;
    // The text stored in the link. A relative one is resolved from the folder that holds the link,
    // not from the current directory. The third case leads through the link made by the first, so
    // the order of the cases matters.
    std::string pointsTo;
  } cases[] = {
      {"absolute link", dir.File("abs.bvp"), target},
      {"relative link", dir.File("rel.bvp"), "real/Demo.bvp"},
      {"link to a link", dir.File("twice.bvp"), dir.File("abs.bvp")},
  };
  int round = 0;
  for (const auto& c : cases) {
    ASSERT_EQ(symlink(c.pointsTo.c_str(), c.link.c_str()), 0) << c.name;
    // The content differs in each round, so a write that missed the target could not pass on what
    // the round before left there.
    const std::string content = "new " + std::to_string(++round);
    std::string error;
    ASSERT_TRUE(WriteFileSafely(c.link, content, &error)) << c.name << ": " << error;
    // A rename onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.name;
    EXPECT_EQ(ReadBytes(target), content) << c.name;
  }
  EXPECT_EQ(std::filesystem::directory_iterator(dir.Path() / "real")->path().filename(), "Demo.bvp");
  // Counts the entries by walking from the first one to the end. A leftover temporary file would
  // make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "real"),
                          std::filesystem::directory_iterator()), 1)
      << "the temporary file went where the target lives, and became it";

  // A link whose target does not exist yet: the write creates the target.
  const std::string dangling = dir.File("dangling.bvp");
  ASSERT_EQ(symlink("real/New.bvp", dangling.c_str()), 0);
  std::string error;
  ASSERT_TRUE(WriteFileSafely(dangling, "created", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(dir.File("real/New.bvp")), "created");

  // A loop of links is refused and changes nothing.
  ASSERT_EQ(symlink("loop2", dir.File("loop1").c_str()), 0);
  // Each link now points to the other, so following them never arrives at a file.
  ASSERT_EQ(symlink("loop1", dir.File("loop2").c_str()), 0);
  EXPECT_FALSE(WriteFileSafely(dir.File("loop1"), "x", &error));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop1")));
}
#endif
}  // namespace
