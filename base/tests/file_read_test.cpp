#include "base/file_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("brisvel_file_read_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir_;
};

}  // namespace

TEST_F(FileReadTest, ReadsEveryByte) {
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
  EXPECT_EQ(ReadWholeFile(path, 101, &got), FileReadStatus::kOk);
  EXPECT_EQ(got.size(), 101u);
}

TEST_F(FileReadTest, MissingFileAndFolder) {
  std::string got = "left over";
  EXPECT_EQ(ReadWholeFile((dir_ / "nope.rc").string(), 100, &got), FileReadStatus::kNotFound);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(ReadWholeFile("", 100, &got), FileReadStatus::kNotFound);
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
