/*
 * Checks ReadWholeFile against real files in a temporary folder: the status it returns and what it
 * leaves in the output string. The fixture's helper writes a file and hands back its path, which
 * usually goes straight into the call under test. Some tests preload the output with "left over",
 * so content that the call failed to clear or replace would show.
 */
#include "base/file_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_files::WriteBytes(folder_.File(name), bytes);
    return folder_.File(name);
  }
  testing_files::TempFolder folder_;
  // Refers into folder_, so it must stay declared after it: members are initialised in declaration
  // order.
  const fs::path& dir_ = folder_.Path();
};

}  // namespace

TEST_F(FileReadTest, ReadsEveryByte) {
  // The explicit length keeps the bytes after the embedded zero; without it the string would end
  // at "a".
  std::string bytes("a\0b\r\nc\xff", 7);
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
  // The limit is inclusive: 101 bytes fail against 100 but pass against 101.
  EXPECT_EQ(ReadWholeFile(path, 101, &got), FileReadStatus::kOk);
  EXPECT_EQ(got.size(), 101u);
}

TEST_F(FileReadTest, MissingFileAndFolder) {
  std::string got = "left over";
  EXPECT_EQ(ReadWholeFile((dir_ / "nope.rc").string(), 100, &got), FileReadStatus::kNotFound);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(ReadWholeFile("", 100, &got), FileReadStatus::kNotFound);
  // A folder may fail on opening or only on reading, so either status passes.
  FileReadStatus folder = ReadWholeFile(dir_.string(), 100, &got);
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
  EXPECT_EQ(ReadWholeFile(base + "\\res\\resource.h", 100, &got), FileReadStatus::kOk);
  EXPECT_EQ(got, "#define X 1\n");
}
