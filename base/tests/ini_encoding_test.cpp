// Profile files saved as Unicode: UTF-16LE with a byte order mark, or UTF-8
// with one. They read as the platform's 8-bit text (Windows-1252 here), and an
// edit writes the file back in its own encoding, every other line unchanged.
#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// UTF-8 text as a UTF-16LE file with its byte order mark (the text here is
// ASCII apart from the few characters spelled out as code points).
std::string Utf16File(const std::u16string& text) {
  std::string out = "\xFF\xFE";
  for (char16_t unit : text) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  }
  return out;
}

// "café", the euro sign and a Japanese word that Windows-1252 lacks.
const std::u16string kUtf16Project =
    u"[Input]\r\nResource=D:\\Src\\caf\u00E9.rc\r\n; \u65E5\u672C\u8A9E comment\r\n"
    u"[Output]\r\nResource=DemoBV.rc\r\n[Schemes]\r\n1=Blue.bvs\r\n2=\u20AC.bvs\r\n3=\u65E5.bvs\r\n";
const std::string kUtf8Project =
    "\xEF\xBB\xBF[Input]\r\nResource=D:\\Src\\caf\xC3\xA9.rc\r\n; \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E comment\r\n"
    "[Output]\r\nResource=DemoBV.rc\r\n[Schemes]\r\n1=Blue.bvs\r\n2=\xE2\x82\xAC.bvs\r\n3=\xE6\x97\xA5.bvs\r\n";

TEST(IniEncoding, UnicodeFilesReadAsEightBitText) {
  TempFolder dir;
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"utf16.bvp", Utf16File(kUtf16Project)}, {"utf8.bvp", kUtf8Project}};
  for (const auto& f : files) {
    const std::string path = dir.File(f.name);
    WriteBytes(path, f.bytes);
    EXPECT_EQ(ini::ReadString(path, "Input", "Resource", ""), "D:\\Src\\caf\xE9.rc") << f.name;
    EXPECT_EQ(ini::ReadString(path, "output", "RESOURCE", ""), "DemoBV.rc") << f.name;
    const auto schemes = ini::ReadSection(path, "Schemes");
    ASSERT_EQ(schemes.size(), 3u) << f.name;
    EXPECT_EQ(schemes[0].Text(), "1=Blue.bvs") << f.name;
    EXPECT_EQ(schemes[1].Text(), "2=\x80.bvs") << f.name;  // the euro sign
    EXPECT_EQ(schemes[2].Text(), "3=?.bvs") << f.name;     // not in the 8-bit set
  }
}

TEST(IniEncoding, EditsWriteTheFileBackInItsOwnEncoding) {
  TempFolder dir;
  const std::string utf16 = dir.File("utf16.bvp");
  const std::string utf8 = dir.File("utf8.bvp");
  WriteBytes(utf16, Utf16File(kUtf16Project));
  WriteBytes(utf8, kUtf8Project);
  for (const std::string& path : {utf16, utf8}) {
    std::string error;
    ASSERT_TRUE(ini::WriteString(path, "Schemes", "4", "Gr\xFCn.bvs", &error)) << error;  // "Grün"
    ASSERT_TRUE(ini::WriteString(path, "Output", "Resource", "\x80" "BV.rc", &error)) << error;
    ASSERT_TRUE(ini::DeleteKey(path, "Schemes", "1", &error)) << error;
  }
  // Everything not edited, the characters outside the 8-bit set included, is
  // as it was.
  EXPECT_EQ(ReadBytes(utf16),
            Utf16File(u"[Input]\r\nResource=D:\\Src\\caf\u00E9.rc\r\n; \u65E5\u672C\u8A9E comment\r\n"
                      u"[Output]\r\nResource=\u20ACBV.rc\r\n[Schemes]\r\n2=\u20AC.bvs\r\n3=\u65E5.bvs\r\n"
                      u"4=Gr\u00FCn.bvs\r\n"));
  EXPECT_EQ(ReadBytes(utf8),
            "\xEF\xBB\xBF[Input]\r\nResource=D:\\Src\\caf\xC3\xA9.rc\r\n; \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E comment\r\n"
            "[Output]\r\nResource=\xE2\x82\xAC" "BV.rc\r\n[Schemes]\r\n2=\xE2\x82\xAC.bvs\r\n3=\xE6\x97\xA5.bvs\r\n"
            "4=Gr\xC3\xBCn.bvs\r\n");
  EXPECT_EQ(ini::ReadString(utf16, "Schemes", "4", ""), "Gr\xFCn.bvs");
}

TEST(IniEncoding, NamesWithEightBitCharactersMatchInUnicodeFiles) {
  TempFolder dir;
  const std::string path = dir.File("names.ini");
  WriteBytes(path, Utf16File(u"[Fen\u00EAtres]\r\nPr\u00E9vu=1\r\n"));
  EXPECT_EQ(ini::ReadInt(path, "Fen\xEAtres", "Pr\xE9vu", 7), 1u);
  std::string error;
  ASSERT_TRUE(ini::WriteString(path, "Fen\xEAtres", "Pr\xE9vu", "2", &error)) << error;
  EXPECT_EQ(ReadBytes(path), Utf16File(u"[Fen\u00EAtres]\r\nPr\u00E9vu=2\r\n"));
}

TEST(IniEncoding, FilesWithoutAMarkStayByteForByte) {
  TempFolder dir;
  const std::string path = dir.File("plain.ini");
  // Bytes that would be a UTF-8 "é" and a lone 0xE9: both are 8-bit text here.
  WriteBytes(path, "[A]\r\nk=caf\xC3\xA9\r\nm=\xE9\r\n");
  EXPECT_EQ(ini::ReadString(path, "A", "k", ""), "caf\xC3\xA9");
  std::string error;
  ASSERT_TRUE(ini::WriteString(path, "A", "n", "\xFC", &error)) << error;
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=caf\xC3\xA9\r\nm=\xE9\r\nn=\xFC\r\n");
}

}  // namespace
