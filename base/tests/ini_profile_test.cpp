/*
 * Pins down how profile text is parsed and edited, first in memory and then on disk. The IniRead
 * and IniWrite tests build an IniDocument from a string and compare what its read methods return,
 * or its whole Text() after an edit, with literal results. The IniFile tests use the ini::
 * functions, which take a path on every call, so an edit has to be in the file when the call
 * returns. Those tests each work in a TempFolder of their own, and no state passes from one test
 * to the next.
 */
#include "base/ini_profile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/tests/temp_folder.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// A hand-edited file with everything the reader has to cope with.
const char kMessyFile[] =
    "; top comment\r\n"
    "[One]\r\n"
    "  key1  =  value one  \r\n"
    "key2=\r\n"
    ";comment=5\r\n"
    "noequals\r\n"
    "KEY1=second\r\n"
    "q=\"quoted\"\r\n"
    "q2='x'\r\n"
    "q3=\"half\r\n"
    "inline=1 ; not a comment\r\n"
    "\r\n"
    "[two]\n"
    "lf=yes\n"
    "[ONE]\n"
    "key3=in the second One\n"
    "key1=from the second One\n"
    "  [  spaced  ]  \r"
    "x=cr only\r"
    "[open\r\n"
    "after=open bracket\r\n";

// One lookup, made with "<def>" as the default. An expected "<def>" therefore means that no value
// was found, while "" means that the key is there with nothing after its "=".
struct StringCase {
  const char* section;
  const char* key;
  const char* expected;
};

TEST(IniRead, StringsFollowThePlatformRules) {
  const IniDocument doc(kMessyFile);
  const StringCase cases[] = {
      {"One", "key1", "value one"},       // trimmed, first key wins
      {"one", "KEY1", "value one"},       // names without regard to case
      {"One", "key2", ""},                // empty value is not the default
      {"One", "key3", "<def>"},           // only the first section of a name counts
      {"One", "noequals", "<def>"},       // a line without "=" has no value
      {"One", "q", "quoted"},             // surrounding quotes go
      {"One", "q2", "x"},
      {"One", "q3", "\"half"},            // an unmatched quote stays
      {"One", "inline", "1 ; not a comment"},
      {"two", "lf", "yes"},               // LF line ends
      {"spaced", "x", "cr only"},         // CR line ends, blanks around the name
      {"open", "after", "<def>"},         // "[open" is a key line, not a section
      {"One", "[open", "<def>"},
      {"Missing", "x", "<def>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doc.ReadString(c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;
  }
}

// The size includes room for a closing zero, as the platform's buffers do: a size of 5 leaves 4
// characters, and the default size leaves 259 of the 300.
TEST(IniRead, TextIsCutToTheBuffer) {
  const std::string longValue(300, 'a');
  const IniDocument doc("[A]\r\nk=" + longValue + "\r\n");
  EXPECT_EQ(doc.ReadString("A", "k", ""), std::string(259, 'a'));
  EXPECT_EQ(doc.ReadString("A", "k", "", 5), "aaaa");
  // The default passed by the caller is cut in the same way as a value from the file.
  EXPECT_EQ(doc.ReadString("A", "missing", longValue), std::string(259, 'a'));
}

TEST(IniRead, Integers) {
  // The result is a 32-bit value that wraps: 4294967297 is 2^32 + 1 and reads as 1, and -5 reads
  // as 0xFFFFFFFB. Reading stops at the first character that is no digit, so "12abc" gives 12 and
  // "abc" gives 0. The default of 77 is used only where the key is missing or its value is empty.
  const IniDocument doc(
      "[N]\r\nplain=16777219\r\nlead=12abc\r\nneg=-5\r\nplus=+7\r\nwrap=4294967297\r\n"
      "word=abc\r\nempty=\r\nquoted=\"42\"\r\nspaced=  8 \r\n");
  const struct {
    const char* key;
    std::uint32_t expected;
  } cases[] = {{"plain", 16777219u}, {"lead", 12u},    {"neg", 0xFFFFFFFBu}, {"plus", 7u},
               {"wrap", 1u},         {"word", 0u},     {"empty", 77u},       {"quoted", 42u},
               {"spaced", 8u},       {"missing", 77u}};
  for (const auto& c : cases) EXPECT_EQ(doc.ReadInt("N", c.key, 77), c.expected) << c.key;
}

TEST(IniRead, StructsAreAcceptedOnlyWhole) {
  // The last two hex digits are a check byte, the low byte of the sum of the data: 01 + 02 + FF is
  // 0x102, so "good" ends in 02. "short" has one byte less than asked for. "long" holds four data
  // bytes whose sum is 0x105, so its check byte 00 is wrong as well. Blanks around the value are
  // dropped, but quotes make it invalid.
  const IniDocument doc(
      "[S]\r\ngood=0102FF02\r\nlower=0102ff02\r\nbadsum=0102FF03\r\nshort=0102FF\r\nlong=0102FF0300\r\n"
      "nothex=01G2FF02\r\nquoted=\"0102FF02\"\r\nspaced=  0102FF02  \r\nempty=\r\n");
  const struct {
    const char* key;
    bool ok;
  } cases[] = {{"good", true},    {"lower", true},   {"badsum", false}, {"short", false},
               {"long", false},   {"nothex", false}, {"quoted", false}, {"spaced", true},
               {"empty", false},  {"missing", false}};
  for (const auto& c : cases) {
    // No stored struct contains a 9, so any byte that a refused read writes into the buffer shows
    // up in the comparison below.
    unsigned char dest[3] = {9, 9, 9};
    EXPECT_EQ(doc.ReadStruct("S", c.key, dest, 3), c.ok) << c.key;
    const unsigned char expected[3] = {static_cast<unsigned char>(c.ok ? 1 : 9), static_cast<unsigned char>(c.ok ? 2 : 9),
                                       static_cast<unsigned char>(c.ok ? 0xFF : 9)};
    EXPECT_EQ(std::memcmp(dest, expected, 3), 0) << c.key << ": a failed read must leave the buffer alone";
  }
  // The size counts data bytes only: eight hex digits are four bytes, and one of them is the check
  // byte.
  EXPECT_EQ(doc.StructSize("S", "good"), 3u);
  EXPECT_EQ(doc.StructSize("S", "long"), std::nullopt);  // its check byte is wrong
  EXPECT_EQ(doc.StructSize("S", "missing"), std::nullopt);
}

TEST(IniRead, StructEncodingMatchesThePlatformForm) {
  // The sum is 1 + 3 * 255 = 766, or 0x2FE, so the check byte is FE. For the item below it is 0x12
  // + 0x27 + 4 = 0x3D.
  const unsigned char header[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  EXPECT_EQ(EncodeProfileStruct(header, sizeof header), "0000000001000000FFFFFF00FE");
  const unsigned char item[8] = {0x12, 0x27, 0, 0, 1, 1, 1, 1};
  EXPECT_EQ(EncodeProfileStruct(item, sizeof item), "12270000010101013D");
  // A null pointer is allowed when the length is 0. What remains is the check byte of an empty
  // sum.
  EXPECT_EQ(EncodeProfileStruct(nullptr, 0), "00");

  IniDocument doc;
  unsigned char all[256];
  // Every byte value occurs once, in falling order, so the round trip covers all pairs of hex
  // digits and a sum far above one byte (32640, or 0x7F80, giving the check byte 80).
  for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(255 - i);
  doc.WriteStruct("S", "k", all, sizeof all);
  unsigned char back[256] = {};
  ASSERT_TRUE(doc.ReadStruct("S", "k", back, sizeof back));
  EXPECT_EQ(std::memcmp(all, back, sizeof all), 0);
}

TEST(IniRead, SectionsInFileOrder) {
  const IniDocument doc(kMessyFile);
  std::vector<std::string> lines;
  // Text() gives the line in tidy form: "  key1  =  value one  " comes back as "key1=value one".
  // Comment lines and blank lines are left out, while repeated keys, quotes and the line without
  // "=" stay. The second [ONE] section adds nothing, so key3 is not in the list.
  for (const auto& l : doc.ReadSection("ONE")) lines.push_back(l.Text());
  const std::vector<std::string> expected = {"key1=value one", "key2=",     "noequals",
                                             "KEY1=second",    "q=\"quoted\"", "q2='x'",
                                             "q3=\"half",      "inline=1 ; not a comment"};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(doc.ReadSection("Missing").empty());
  EXPECT_EQ(doc.ReadSection("").size(), 0u);  // the top comment belongs to no key
}

// One edit, with the whole text before and after it. The edit is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct EditCase {
  const char* name;
  const char* before;
  void (*edit)(IniDocument&);
  const char* after;
};

TEST(IniWrite, EditsInPlaceAndKeepsTheRest) {
  // Added lines take the line end that the text already uses, and CRLF when the text is empty. A
  // replaced line keeps the key as the file spells it but loses its blanks: "  Key = old " written
  // through "KEY" becomes "Key=new". Writing looks only at the first section of a name, whereas
  // deleting goes on to later sections with the same name.
  const EditCase cases[] = {
      {"new file", "", [](IniDocument& d) { d.WriteString("Data", "Key", "v1"); }, "[Data]\r\nKey=v1\r\n"},
      {"replace keeps spelling and neighbours", "; c\r\n[Data]\r\n  Key = old \r\nnext=1\r\n",
       [](IniDocument& d) { d.WriteString("data", "KEY", "new"); }, "; c\r\n[Data]\r\nKey=new\r\nnext=1\r\n"},
      {"new key after the last line, before blank lines", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
       [](IniDocument& d) { d.WriteString("A", "z", "3"); }, "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
      {"new section at the end of a file without a last line end", "[A]\nx=1",
       [](IniDocument& d) { d.WriteString("B", "y", "2"); }, "[A]\nx=1\n[B]\ny=2\n"},
      {"new key in the last section without a last line end", "[A]\r\nx=1",
       [](IniDocument& d) { d.WriteString("A", "y", "2"); }, "[A]\r\nx=1\r\ny=2\r\n"},
      {"only the first of two sections is written", "[A]\r\nx=1\r\n[B]\r\n[A]\r\nz=3\r\n",
       [](IniDocument& d) { d.WriteString("A", "z", "4"); }, "[A]\r\nx=1\r\nz=4\r\n[B]\r\n[A]\r\nz=3\r\n"},
      {"a key without a value gets one", "[A]\r\nbare\r\n", [](IniDocument& d) { d.WriteString("A", "bare", "1"); },
       "[A]\r\nbare=1\r\n"},
      {"empty value", "[A]\r\nk=1\r\n", [](IniDocument& d) { d.WriteString("A", "k", ""); }, "[A]\r\nk=\r\n"},
      {"delete", "[A]\r\nk=1\r\nm=2\r\n", [](IniDocument& d) { d.DeleteKey("a", "K"); }, "[A]\r\nm=2\r\n"},
      {"delete a missing key", "[A]\r\nk=1\r\n", [](IniDocument& d) { d.DeleteKey("A", "x"); }, "[A]\r\nk=1\r\n"},
      {"delete finds a key in a later section of the name", "[A]\r\nk1=a\r\n[A]\r\nk2=b\r\n",
       [](IniDocument& d) { d.DeleteKey("A", "k2"); }, "[A]\r\nk1=a\r\n[A]\r\n"},
      {"struct", "", [](IniDocument& d) {
         const unsigned char b[3] = {1, 2, 0xFF};
         d.WriteStruct("S", "k", b, 3);
       }, "[S]\r\nk=0102FF02\r\n"},
  };
  for (const auto& c : cases) {
    IniDocument doc(c.before);
    c.edit(doc);
    // The whole text is compared, not just the edited key, so a change to any neighbouring line,
    // blank line or line end fails the case.
    EXPECT_EQ(doc.Text(), c.after) << c.name;
  }
}

TEST(IniFile, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  TempFolder dir;
  const std::string path = dir.File("new.ini");
  EXPECT_EQ(ini::ReadString(path, "A", "k", "def"), "def");
  EXPECT_EQ(ini::ReadInt(path, "A", "k", 5), 5u);
  EXPECT_TRUE(ini::ReadSection(path, "A").empty());
  // The failed read below must leave these bytes alone, because they are written as a struct
  // further down: 7 + 7 is 14, which gives "07070E".
  unsigned char b[2] = {7, 7};
  EXPECT_FALSE(ini::ReadStruct(path, "A", "k", b, 2));

  std::string error;
  ASSERT_TRUE(ini::WriteString(path, "A", "k", "v", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=v\r\n");  // on disk at once
  ASSERT_TRUE(ini::WriteStruct(path, "A", "s", b, 2, &error)) << error;
  ASSERT_TRUE(ini::DeleteKey(path, "A", "k", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "[A]\r\ns=07070E\r\n");
  EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file may stay behind";
}

TEST(IniFile, FailedWritesAreReportedAndChangeNothing) {
  TempFolder dir;
  std::string error;
  // A write creates a missing file but not a missing folder.
  EXPECT_FALSE(ini::WriteString(dir.File("no such folder") + "/x.ini", "A", "k", "v", &error));
  EXPECT_FALSE(error.empty());

  // A file that exists but cannot be read must not be replaced by a file
  // that holds only the new key.
  std::filesystem::create_directory(dir.Path() / "folder.ini");
  // Emptied so that the check after the second write cannot pass on the message of the first.
  error.clear();
  EXPECT_FALSE(ini::WriteString(dir.File("folder.ini"), "A", "k", "v", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.ini"));
}
}  // namespace
