// Files written by our profile code read back through the platform's own
// profile functions with the same results, and the other way round.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"

using testing_files::TempFolder;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

namespace {

// Everything the platform and we read from one file, key by key.
struct Reads {
  // The value as text, or "<def>" where there is none.
  std::string text;
  // The value as a number, or 77 where the reader falls back on its default.
  UINT number;
  bool structOk;
  // The struct as hex digits, empty when the read was refused, so that what a failed call leaves
  // in its buffer is not compared.
  std::string structBytes;
  bool operator==(const Reads& o) const {
    return text == o.text && number == o.number && structOk == o.structOk && structBytes == o.structBytes;
  }
};

// Two upper-case digits for each byte in memory order, so 0x12 0x27 becomes "1227". The third
// character of the small buffer is for the closing zero that snprintf writes.
std::string Hex(const unsigned char* b, size_t n) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02X", b[i]);
    out += two;
  }
  return out;
}

// Asks the 8-bit platform functions for one key in three ways: as text, as a number and as a
// struct. The path has to be a full one, because the platform looks for a bare file name in the
// Windows directory.
Reads PlatformReads(const std::string& path, const char* section, const char* key, size_t structSize) {
  Reads r;
  char buffer[kProfileBufferSize];
  GetPrivateProfileStringA(section, key, "<def>", buffer, sizeof buffer, path.c_str());
  r.text = buffer;
  r.number = GetPrivateProfileIntA(section, key, 77, path.c_str());
  // Filled with 0xEE so that a call which reports success without filling the buffer gives visibly
  // odd hex digits.
  std::vector<unsigned char> bytes(structSize, 0xEE);
  // The platform accepts a struct only when its stored size is the size asked for, which is why
  // each probe carries one.
  r.structOk = GetPrivateProfileStructA(section, key, bytes.data(), static_cast<UINT>(structSize), path.c_str()) != 0;
  r.structBytes = r.structOk ? Hex(bytes.data(), structSize) : "";
  return r;
}

// The counterpart of PlatformReads. The defaults "<def>" and 77 and the 0xEE fill have to be the
// same in both, or the comparison would report differences that come from these helpers.
Reads OurReads(const std::string& path, const char* section, const char* key, size_t structSize) {
  Reads r;
  r.text = ini::ReadString(path, section, key, "<def>");
  r.number = ini::ReadInt(path, section, key, 77);
  std::vector<unsigned char> bytes(structSize, 0xEE);
  r.structOk = ini::ReadStruct(path, section, key, bytes.data(), structSize);
  r.structBytes = r.structOk ? Hex(bytes.data(), structSize) : "";
  return r;
}

// Splits the platform's section listing into its "key=value" lines, in the order in which they are
// returned. A section that does not exist gives a length of 0 and so an empty list.
std::vector<std::string> PlatformSection(const std::string& path, const char* section) {
  std::vector<char> buffer(65536);
  const DWORD n = GetPrivateProfileSectionA(section, buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
  std::vector<std::string> lines;
  // The lines lie one after another, each closed by a zero, and n does not count the extra zero at
  // the very end. With "2=B.bvs" and "1=A.bvs", n is 16 and i goes 0, 8, 16.
  for (DWORD i = 0; i < n;) {
    // The string ends at the first zero, so this takes exactly one line from the block.
    const std::string line(buffer.data() + i);
    lines.push_back(line);
    i += static_cast<DWORD>(line.size()) + 1;
  }
  return lines;
}

std::vector<std::string> OurSection(const std::string& path, const char* section) {
  std::vector<std::string> lines;
  // Text() puts a line into the form the platform returns, without blanks around the key or the
  // value, so the two lists can be compared directly.
  for (const auto& l : ini::ReadSection(path, section)) lines.push_back(l.Text());
  return lines;
}

// One key to look up through both sides. It carries no expected value, because the platform's
// answer is the expected value.
struct Probe {
  const char* section;
  const char* key;
  // Used for the struct read, which is tried on every key. For keys that hold plain text it checks
  // that both sides give the same answer to a struct read there too.
  size_t structSize;
};

// Reads each probe through both sides, then lists each section that the probes name. The checks do
// not stop at the first difference, and each field is compared on its own, so a failure shows
// which kind of read differs.
void ExpectSameReads(const std::string& path, const std::vector<Probe>& probes) {
  // The set tells upper and lower case apart, so "Data" and "DATA" are both listed, which checks
  // the section lookup under each spelling.
  std::set<std::string> sections;
  for (const Probe& p : probes) {
    const Reads platform = PlatformReads(path, p.section, p.key, p.structSize);
    const Reads ours = OurReads(path, p.section, p.key, p.structSize);
    EXPECT_EQ(ours.text, platform.text) << path << " [" << p.section << "] " << p.key;
    EXPECT_EQ(ours.number, platform.number) << path << " [" << p.section << "] " << p.key;
    EXPECT_EQ(ours.structOk, platform.structOk) << path << " [" << p.section << "] " << p.key;
    EXPECT_EQ(ours.structBytes, platform.structBytes) << path << " [" << p.section << "] " << p.key;
    sections.insert(p.section);
  }
  for (const std::string& s : sections) {
    EXPECT_EQ(OurSection(path, s.c_str()), PlatformSection(path, s.c_str())) << path << " section " << s;
  }
}

// Replaces each "\n" by the given line end: "a\nb" with "\r\n" becomes "a\r\nb". The text must not
// contain "\r\n" already, or the result would have "\r\r\n".
std::string WithLineEnds(std::string text, const char* end) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += end; else out += c;
  }
  return out;
}

// Written by hand, the way people edit such files.
const char kHandWritten[] =
    "; written by hand\n"
    "[Data]\n"
    "  Headers  =  0000000001000000FFFFFF00FE  \n"
    "Bitmaps = D:\\Art\\strip one.bmp\n"
    "empty=\n"
    ";Pattern_n=commented out\n"
    "bare line\n"
    "quoted=\"D:\\with quotes.bmp\"\n"
    "single='x'\n"
    "count=12abc\n"
    "neg=-5\n"
    "big=4294967297\n"
    "Struct3=0102ff02\n"
    "BadSum=0102FF03\n"
    "\n"
    "[Schemes]\n"
    "2 = B.bvs\n"
    "1=A.bvs\n"
    "[data]\n"
    "Items=12270000010101013D\n"
    "Headers=0000000001000000FFFFFF00FE\n"
    "[Other]\n"
    "x = 1\n";

// Besides plain hits, the list asks for keys that should miss: Items stands only in the second
// [data] section, Pattern_n only in a comment, and "missing" and "Nowhere" not at all. "DATA" and
// "headers" repeat a lookup in other letter case.
const std::vector<Probe> kHandWrittenProbes = {
    {"Data", "Headers", 12},  {"DATA", "headers", 12}, {"Data", "Bitmaps", 3},  {"Data", "empty", 3},
    {"Data", "Pattern_n", 3}, {"Data", "bare line", 3}, {"Data", "quoted", 3},  {"Data", "single", 3},
    {"Data", "count", 3},     {"Data", "neg", 3},       {"Data", "big", 3},     {"Data", "Struct3", 3},
    {"Data", "BadSum", 3},    {"Data", "Items", 8},     {"Data", "missing", 3}, {"Schemes", "1", 3},
    {"Schemes", "2", 3},      {"Other", "x", 3},        {"Nowhere", "x", 3},
};

TEST(IniCompat, HandWrittenFilesReadTheSameWithEveryLineEnd) {
  TempFolder dir;
  const struct {
    const char* name;
    const char* end;
  } ends[] = {{"crlf.ini", "\r\n"}, {"lf.ini", "\n"}};
  for (const auto& e : ends) {
    const std::string path = dir.File(e.name);
    // Both files hold the same lines, so the same probes serve for both and only the line ends
    // differ.
    WriteBytes(path, WithLineEnds(kHandWritten, e.end));
    ExpectSameReads(path, kHandWrittenProbes);
  }
}

TEST(IniCompat, OurEditsOfAHandWrittenFileReadTheSame) {
  TempFolder dir;
  const std::string path = dir.File("edited.ini");
  WriteBytes(path, WithLineEnds(kHandWritten, "\n"));
  std::string error;
  // Into the first of two "Data" sections, a key only the second one has,
  // a key that the first one has, a key moved out of a comment, and deletions.
  ASSERT_TRUE(ini::WriteString(path, "data", "Items", "0102FF02", &error)) << error;
  // The blanks around the value are there on purpose: both sides have to agree on what is left of
  // them when it is read back.
  ASSERT_TRUE(ini::WriteString(path, "Data", "Bitmaps", "  E:\\other.bmp ", &error)) << error;
  // The line ";Pattern_n=commented out" is no key, so this adds a new one instead of changing the
  // comment.
  ASSERT_TRUE(ini::WriteString(path, "Data", "Pattern_n", "n.bmp", &error)) << error;
  ASSERT_TRUE(ini::DeleteKey(path, "Data", "count", &error)) << error;
  // Takes away only the Headers line in the first [Data] section. The one in the later [data]
  // section stays in the file.
  ASSERT_TRUE(ini::DeleteKey(path, "Data", "Headers", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Other", "x", "", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "New", "k", "v", &error)) << error;
  // A copy, because the probe for the new section must not reach the other tests that use the
  // shared list.
  std::vector<Probe> probes = kHandWrittenProbes;
  probes.push_back({"New", "k", 3});
  ExpectSameReads(path, probes);
  // The later [data] section still has a Headers line, but reading looks only at the first section
  // of the name, so the default comes back.
  EXPECT_EQ(ini::ReadString(path, "Data", "Headers", "<none>"), "<none>");
  EXPECT_EQ(ini::ReadString(path, "Data", "Pattern_n", ""), "n.bmp");
}

TEST(IniCompat, MissingFileReadsTheSame) {
  TempFolder dir;
  ExpectSameReads(dir.File("none.ini"), {{"Data", "Headers", 12}, {"Data", "Bitmaps", 3}});
  // Checked after both sides have read, so it covers the platform's calls as well as ours.
  EXPECT_EQ(GetFileAttributesA(dir.File("none.ini").c_str()), INVALID_FILE_ATTRIBUTES) << "reads never create";
}

// The same bytes as the Headers value in kHandWritten. They add up to 0x2FE, so the stored form
// ends in FE.
const unsigned char kHeader[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
// The same bytes as the Items value in kHandWritten, with the check byte 3D.
const unsigned char kItem[8] = {0x12, 0x27, 0, 0, 1, 1, 1, 1};

// Shared by the two tests that write these keys, once through our functions and once through the
// platform's. Pattern_s is written and then deleted in both, so its probe must miss on both sides.
const std::vector<Probe> kWrittenProbes = {
    {"Data", "Headers", 12}, {"Data", "Items", 8},     {"Data", "Bitmaps", 3}, {"Data", "Pattern_n", 3},
    {"Data", "Pattern_s", 3}, {"Data", "Spaced", 3},   {"Data", "Empty", 3},   {"Data", "Number", 3},
    {"Schemes", "1", 3},     {"Schemes", "2", 3},      {"Schemes", "3", 3},
};

TEST(IniCompat, OurWritesReadBackThroughThePlatform) {
  TempFolder dir;
  const std::string path = dir.File("ours.bvs");
  std::string error;
  ASSERT_TRUE(ini::WriteStruct(path, "Data", "Headers", kHeader, sizeof kHeader, &error)) << error;
  ASSERT_TRUE(ini::WriteStruct(path, "Data", "Items", kItem, sizeof kItem, &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Data", "Bitmaps", "D:\\Art\\strip.bmp", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Data", "Pattern_n", "n.bmp", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Data", "Pattern_s", "s.bmp", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Data", "Spaced", "  lead and trail  ", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Data", "Empty", "", &error)) << error;
  // A negative number comes back as its 32-bit pattern: -926365496 reads as 3368601800, or
  // 0xC8C8C8C8.
  ASSERT_TRUE(ini::WriteString(path, "Data", "Number", "-926365496", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Schemes", "2", "B.bvs", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Schemes", "1", "A.bvs", &error)) << error;
  // The section name differs only in case from the one above, so the key has to join that section
  // and not start a second one.
  ASSERT_TRUE(ini::WriteString(path, "schemes", "3", "C.bvs", &error)) << error;
  ASSERT_TRUE(ini::DeleteKey(path, "Data", "Pattern_s", &error)) << error;
  // Section and key are both spelled in another case, and the line written before must be
  // replaced, not followed by a second one.
  ASSERT_TRUE(ini::WriteString(path, "DATA", "pattern_n", "again.bmp", &error)) << error;
  ExpectSameReads(path, kWrittenProbes);

  // The platform sees exactly the values written.
  unsigned char header[12] = {};
  // Agreement in ExpectSameReads alone would not prove that the values are right, as both sides
  // could miss a key alike. These checks compare with the bytes and text that were written.
  ASSERT_TRUE(GetPrivateProfileStructA("Data", "Headers", header, sizeof header, path.c_str()));
  EXPECT_EQ(std::memcmp(header, kHeader, sizeof header), 0);
  char buffer[kProfileBufferSize];
  GetPrivateProfileStringA("Data", "Pattern_n", "", buffer, sizeof buffer, path.c_str());
  EXPECT_STREQ(buffer, "again.bmp");
  // The keys stay in the order in which they were written and are not sorted by name.
  EXPECT_EQ(PlatformSection(path, "Schemes"), (std::vector<std::string>{"2=B.bvs", "1=A.bvs", "3=C.bvs"}));
}

TEST(IniCompat, PlatformWritesReadBackThroughOurs) {
  TempFolder dir;
  const std::string path = dir.File("platform.bvs");
  const char* p = path.c_str();
  // The platform function takes a pointer to non-const data although it only reads it, hence the
  // cast.
  ASSERT_TRUE(WritePrivateProfileStructA("Data", "Headers", const_cast<unsigned char*>(kHeader), sizeof kHeader, p));
  ASSERT_TRUE(WritePrivateProfileStructA("Data", "Items", const_cast<unsigned char*>(kItem), sizeof kItem, p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Bitmaps", "D:\\Art\\strip.bmp", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Pattern_n", "n.bmp", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Pattern_s", "s.bmp", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Spaced", "  lead and trail  ", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Empty", "", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Number", "-926365496", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Schemes", "2", "B.bvs", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Schemes", "1", "A.bvs", p));
  ASSERT_TRUE(WritePrivateProfileStringA("schemes", "3", "C.bvs", p));
  // A null value deletes the key, whereas the "" written to Empty above keeps the key with an
  // empty value.
  ASSERT_TRUE(WritePrivateProfileStringA("Data", "Pattern_s", nullptr, p));
  ASSERT_TRUE(WritePrivateProfileStringA("DATA", "pattern_n", "again.bmp", p));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, p);  // flush the platform's cache to the file
  ExpectSameReads(path, kWrittenProbes);

  unsigned char header[12] = {};
  ASSERT_TRUE(ini::ReadStruct(path, "Data", "Headers", header, sizeof header));
  EXPECT_EQ(std::memcmp(header, kHeader, sizeof header), 0);
  EXPECT_EQ(ini::ReadString(path, "Data", "Pattern_n", ""), "again.bmp");
  EXPECT_EQ(ini::ReadString(path, "Data", "Pattern_s", "<none>"), "<none>");
  // The same list as in the test above: keys added by the platform also stand in the order of
  // writing.
  EXPECT_EQ(OurSection(path, "Schemes"), (std::vector<std::string>{"2=B.bvs", "1=A.bvs", "3=C.bvs"}));
}

TEST(IniCompat, OurEditsOfAPlatformFileKeepWhatThePlatformWrote) {
  TempFolder dir;
  const std::string path = dir.File("mixed.bvp");
  const char* p = path.c_str();
  ASSERT_TRUE(WritePrivateProfileStringA("Input", "Resource", "D:\\Src\\app.rc", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Output", "Resource", "DemoBV.rc", p));
  ASSERT_TRUE(WritePrivateProfileStringA("Schemes", "1", "Demo.bvs", p));
  // Our functions edit the file itself, so the platform's pending values have to be in it before
  // the first edit below.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, p);
  std::string error;
  ASSERT_TRUE(ini::WriteString(path, "Schemes", "2", "Blue.bvs", &error)) << error;
  ASSERT_TRUE(ini::WriteString(path, "Output", "Resource", "OtherBV.rc", &error)) << error;
  // Then the platform edits our file once more.
  ASSERT_TRUE(WritePrivateProfileStringA("Schemes", "1", nullptr, p));
  // Flushed again, so that our reads below see the deletion in the file.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, p);
  ExpectSameReads(path, {{"Input", "Resource", 3}, {"Output", "Resource", 3}, {"Schemes", "1", 3},
                         {"Schemes", "2", 3}});
  // Only the key that we added is left, so the platform found its own key in the file we rewrote
  // and kept ours.
  EXPECT_EQ(OurSection(path, "Schemes"), (std::vector<std::string>{"2=Blue.bvs"}));
  EXPECT_EQ(ini::ReadString(path, "Output", "Resource", ""), "OtherBV.rc");
}

// An 8-bit text whose characters are all below 0x80 or from 0xA0 on, which
// are the same code points in Unicode, as a file with a byte order mark.
std::string AsUtf16File(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : text) {
    out += c;
    // UTF-16LE stores the low byte first, and the high byte is 0 for every code point below 0x100:
    // 0xE9 becomes E9 00.
    out += '\0';
  }
  return out;
}
std::string AsUtf8File(const std::string& text) {
  std::string out = "\xEF\xBB\xBF";
  for (char c : text) {
    // Plain char may be signed, in which case 0xE9 would be negative, pass the test below as ASCII
    // and be copied as a single byte.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out += c;
    } else {
      // Code points from 0x80 to 0xFF take two bytes, the upper two bits in the first and the
      // lower six in the second: 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// A hex escape takes in every hex digit that follows it, so the character after each one must not
// be a digit or a letter from a to f. Here they are "]", "v", "s" and ".".
const char kAccented[] = "[Caf\xE9]\r\nNa\xEFve=r\xE9sum\xE9.bvs\r\n";

TEST(IniCompat, UnicodeFilesReadTheSame) {
  TempFolder dir;
  // kAccented has CRLF line ends already, so it is added after the conversion, which would double
  // its "\r".
  const std::string text = WithLineEnds(kHandWritten, "\r\n") + kAccented;
  std::vector<Probe> probes = kHandWrittenProbes;
  // The platform's 8-bit functions convert through the system's code page, so this name matches
  // only where that code page maps these bytes as Windows-1252 does.
  probes.push_back({"Caf\xE9", "Na\xEFve", 3});
  const std::string utf16 = dir.File("utf16.ini");
  const std::string utf8 = dir.File("utf8.ini");
  WriteBytes(utf16, AsUtf16File(text));
  WriteBytes(utf8, AsUtf8File(text));
  for (const std::string& path : {utf16, utf8}) {
    ExpectSameReads(path, probes);
    // If both sides failed to understand the file in the same way, the comparison above would
    // still pass. These two literals show that real values came out.
    EXPECT_EQ(ini::ReadString(path, "Schemes", "1", ""), "A.bvs") << path;
    EXPECT_EQ(ini::ReadString(path, "Caf\xE9", "Na\xEFve", ""), "r\xE9sum\xE9.bvs") << path;
  }
}

TEST(IniCompat, EditsOfAUnicodeFileStayUnicodeForBothSides) {
  TempFolder dir;
  const std::string path = dir.File("utf16.bvp");
  const char* p = path.c_str();
  WriteBytes(path, AsUtf16File("[Input]\r\nResource=D:\\Src\\app.rc\r\n[Schemes]\r\n1=Blue.bvs\r\n"));
  std::string error;
  ASSERT_TRUE(ini::WriteString(path, "Schemes", "2", "Gr\xFCn.bvs", &error)) << error;
  // The byte order mark is still there after our edit, and the same check further down repeats
  // this after the platform's edit.
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "\xFF\xFE");
  char buffer[kProfileBufferSize];
  GetPrivateProfileStringA("Schemes", "2", "", buffer, sizeof buffer, p);
  EXPECT_STREQ(buffer, "Gr\xFCn.bvs");
  // The platform gets 8-bit text too and has to convert it for the file, so each side then reads a
  // key that the other one wrote.
  ASSERT_TRUE(WritePrivateProfileStringA("Schemes", "3", "\xC9t\xE9.bvs", p));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, p);
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(OurSection(path, "Schemes"),
            (std::vector<std::string>{"1=Blue.bvs", "2=Gr\xFCn.bvs", "3=\xC9t\xE9.bvs"}));
  ExpectSameReads(path, {{"Input", "Resource", 3}, {"Schemes", "1", 3}, {"Schemes", "2", 3}, {"Schemes", "3", 3}});
}

}  // namespace
