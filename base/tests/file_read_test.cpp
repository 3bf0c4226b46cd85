/*
 * Runs ReadWholeFile and MappedFile against real files in a temporary folder that each test gets
 * fresh. The earlier tests pin the status and bytes ReadWholeFile gives for each input. The
 * comparison test then takes those results as the reference for MappedFile, and the last test
 * follows a mapping through moves and reopening.
 */
#include "base/file_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/mapped_file.h"
#include "base/tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  // Returns the full path so that a call can sit inside the reader's arguments. A subfolder in the
  // name must exist already: the stream creates none, and its failure is not reported.
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_files::WriteBytes(folder_.File(name), bytes);
    return folder_.File(name);
  }
  testing_files::TempFolder folder_;
  // Refers into folder_, so it must stay declared after it; members are initialised in declaration
  // order.
  const fs::path& dir_ = folder_.Path();
};

}  // namespace

TEST_F(FileReadTest, ReadsEveryByte) {
  // The explicit length keeps the bytes after the NUL; without it the string would end at "a".
  std::string bytes("a\0b\r\nc\xff", 7);
  // Old content shows that the reader replaces the string rather than appending to it.
  std::string got = "left over";
  EXPECT_EQ(ReadWholeFile(Write("x.rc", bytes), 100, &got), FileReadStatus::kOk);
  EXPECT_EQ(got, bytes);
}

TEST_F(FileReadTest, EmptyFileIsReadAsEmpty) {
  std::string got = "left over";
  EXPECT_EQ(ReadWholeFile(Write("empty.rc", ""), 100, &got), FileReadStatus::kOk);
  EXPECT_TRUE(got.empty());
}

TEST_F(FileReadTest, RefusesAFileLargerThanTheLimit) {
  std::string path = Write("big.rc", std::string(101, 'x'));
  std::string got;
  EXPECT_EQ(ReadWholeFile(path, 100, &got), FileReadStatus::kTooLarge);
  EXPECT_TRUE(got.empty());
  // The limit is inclusive: 101 bytes fail against 100 and pass against 101.
  EXPECT_EQ(ReadWholeFile(path, 101, &got), FileReadStatus::kOk);
  EXPECT_EQ(got.size(), 101u);
}

TEST_F(FileReadTest, MissingFileAndFolder) {
  std::string got = "left over";
  EXPECT_EQ(ReadWholeFile((dir_ / "nope.rc").string(), 100, &got), FileReadStatus::kNotFound);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(ReadWholeFile("", 100, &got), FileReadStatus::kNotFound);
  FileReadStatus folder = ReadWholeFile(dir_.string(), 100, &got);
  // Either status will do, since platforms differ on whether opening a folder fails or only
  // reading it.
  EXPECT_TRUE(folder == FileReadStatus::kCannotOpen || folder == FileReadStatus::kReadError)
      << FileReadStatusText(folder);
  EXPECT_TRUE(got.empty());
}

TEST_F(FileReadTest, AcceptsEitherSlash) {
  fs::create_directories(dir_ / "res");
  Write("res/resource.h", "#define X 1\n");
  std::string base = dir_.string();
  std::string got;
  EXPECT_EQ(ReadWholeFile(base + "/res/resource.h", 100, &got), FileReadStatus::kOk);
  EXPECT_EQ(got, "#define X 1\n");
  // Outside Windows a backslash is an ordinary name character, so the reader has to translate it.
  EXPECT_EQ(ReadWholeFile(base + "\\res\\resource.h", 100, &got), FileReadStatus::kOk);
  EXPECT_EQ(got, "#define X 1\n");
}

// The mapped reader gives what ReadWholeFile gives, for every kind of input.
TEST_F(FileReadTest, MappedFileReadsWhatReadWholeFileReads) {
  // Must come before the table, whose initialisers write the files in order; the big.rc entry with
  // limit 101 reuses the file written just above it.
  fs::create_directories(dir_ / "res");
  const std::string base = dir_.string();
  const struct {
    std::string path;
    std::uint64_t limit;
  } cases[] = {
      {Write("x.rc", std::string("a\0b\r\nc\xff", 7)), 100},
      {Write("empty.rc", ""), 100},
      {Write("big.rc", std::string(101, 'x')), 100},
      {base + "/big.rc", 101},
      {Write("page.rc", std::string(4096 * 3 + 1, 'p')), 1 << 20},
      {Write("res/resource.h", "#define X 1\n"), 100},
      {base + "\\res\\resource.h", 100},
      {(dir_ / "nope.rc").string(), 100},
      {"", 100},
      {dir_.string(), 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string expected;
    const FileReadStatus status = ReadWholeFile(c.path, c.limit, &expected);
    MappedFile mapped;
    EXPECT_EQ(mapped.Open(c.path, c.limit), status);
    EXPECT_EQ(mapped.bytes(), expected);
    // An empty file has no bytes to map, so mapped() is left unchecked for it.
    if (status == FileReadStatus::kOk && !expected.empty()) {
      EXPECT_TRUE(mapped.mapped());
    }
  }
}

TEST_F(FileReadTest, MappedFileMovesAndCloses) {
  const std::string bytes(10000, 'm');
  MappedFile first;
  ASSERT_EQ(first.Open(Write("m.rc", bytes), 1 << 20), FileReadStatus::kOk);
  MappedFile second(std::move(first));
  EXPECT_TRUE(first.bytes().empty());
  EXPECT_EQ(second.bytes(), bytes);
  MappedFile third;
  ASSERT_EQ(third.Open(Write("n.rc", "other"), 100), FileReadStatus::kOk);
  // The target already holds "other", so the assignment has to replace a live mapping.
  third = std::move(second);
  EXPECT_EQ(third.bytes(), bytes);
  // Opening again drops the old mapping; a failed open leaves nothing.
  EXPECT_EQ(third.Open((dir_ / "nope.rc").string(), 100), FileReadStatus::kNotFound);
  EXPECT_TRUE(third.bytes().empty());
  EXPECT_FALSE(third.mapped());
}
