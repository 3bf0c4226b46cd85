// The output script against the platform's resource compiler: a project made
// with brisvel-cli new, edited only through its files and built with
// brisvel-cli build, compiles with windres into a BVSCHEME resource per scheme
// whose bytes are the scheme's BVSCHEME bytes, and into the pattern bitmaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"
#include "cli/commands.h"
#include "scheme/looks.h"
#include "scheme/output_script.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::TinyBmp;
using testing_files::WriteBytes;

namespace {

// One entry of a compiled .res file. A type is held either as typeId or as typeName, and the other
// keeps its empty default.
struct Resource {
  std::uint16_t typeId = 0;  // 0 when the type is a name
  std::string typeName;
  std::string name;  // names only; ordinal names are not used here
  std::string data;
};

// Reads four bytes, lowest first. The casts to unsigned char matter where char is signed: a byte
// of 0xFF would otherwise widen to 0xFFFFFFFF and spoil the higher bits. The caller makes sure
// that at + 3 lies inside b.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// A type or name field of a resource header: 0xFFFF and an ordinal, or a
// NUL-ended UTF-16 name (ASCII here).
bool ReadIdOrName(const std::string& b, std::size_t& p, std::size_t end, std::uint16_t* id, std::string* name) {
  // Every read is checked against end, the end of this header, so a name without its NUL gives
  // false instead of running into the data. On success p stands just past the field, ready for the
  // next one.
  if (p + 2 > end) return false;
  if (U16(b, p) == 0xFFFF) {
    if (p + 4 > end) return false;
    *id = U16(b, p + 2);
    p += 4;
    return true;
  }
  for (;;) {
    if (p + 2 > end) return false;
    const std::uint16_t c = U16(b, p);
    p += 2;
    if (c == 0) return true;
    name->push_back(static_cast<char>(c));
  }
}

// Walks the entries by the two sizes that open each one. Only type and name are read from the
// header; the fields after them are skipped by going straight to headerEnd.
std::vector<Resource> ReadRes(const std::string& b) {
  std::vector<Resource> out;
  std::size_t pos = 0;
  while (pos + 8 <= b.size()) {
    const std::uint32_t dataSize = U32(b, pos);
    const std::uint32_t headerSize = U32(b, pos + 4);
    const std::size_t headerEnd = pos + headerSize;
    // Checked before anything is cut out, so a wrong size ends the walk with a test failure rather
    // than a short or misplaced block.
    if (headerEnd > b.size() || headerEnd + dataSize > b.size()) {
      ADD_FAILURE() << "damaged .res at " << pos;
      break;
    }
    Resource r;
    std::size_t p = pos + 8;
    std::uint16_t nameId = 0;
    // Type and name must be read in this order, as p moves from one to the other. A header size
    // too small for both fails here too, so pos cannot stay in place and loop forever.
    if (!ReadIdOrName(b, p, headerEnd, &r.typeId, &r.typeName) || !ReadIdOrName(b, p, headerEnd, &nameId, &r.name)) {
      ADD_FAILURE() << "damaged resource header at " << pos;
      break;
    }
    r.data = b.substr(headerEnd, dataSize);
    if (!(dataSize == 0 && r.typeId == 0 && r.typeName.empty())) out.push_back(std::move(r));  // the leading empty entry
    // Entries start on multiples of four: data ending at 45 gives 48 & ~3 = 48, and an end at 44
    // stays 44.
    pos = (headerEnd + dataSize + 3) & ~static_cast<std::size_t>(3);
  }
  return out;
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Names are compared without case, but typeName has to be passed in capitals, since only the
// resource's side is converted. The result points into all and is valid only as long as that
// vector is unchanged.
const Resource* Find(const std::vector<Resource>& all, std::uint16_t typeId, const std::string& typeName,
                     const std::string& name) {
  for (const Resource& r : all) {
    if (r.typeId == typeId && Upper(r.typeName) == typeName && Upper(r.name) == Upper(name)) return &r;
  }
  return nullptr;
}

// Keeps a path with blanks as one word for a POSIX shell; s must not contain a single quote
// itself.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Count, style and fill go out as three 32-bit numbers, lowest byte first: byte 5 is v[1] shifted
// right by 8. The count has to agree with what WriteItems stores for the same file.
void WriteHeader(const std::string& bvs, std::uint32_t count, std::uint32_t style, std::uint32_t fill) {
  const std::uint32_t v[3] = {count, style, fill};
  unsigned char b[12];
  for (int i = 0; i < 12; ++i) b[i] = static_cast<unsigned char>(v[i / 4] >> (8 * (i % 4)));
  ASSERT_TRUE(ini::WriteStruct(bvs, "Data", "Headers", b, sizeof b));
}

// Each item takes 8 bytes, four for the command id, lowest first, and one for each image number.
void WriteItems(const std::string& bvs, const std::vector<SchemeItem>& items) {
  std::vector<unsigned char> b;
  for (const SchemeItem& it : items) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(it.commandId >> (8 * k)));
    b.insert(b.end(), it.images, it.images + 4);
  }
  ASSERT_TRUE(ini::WriteStruct(bvs, "Data", "Items", b.data(), b.size()));
}

// The expected bytes are not written out here. They come from reading the same scheme files back
// and serializing them, so the test compares what windres made of the script with what the scheme
// holds.
TEST(OutputWindres, EveryBlockCompilesIntoTheSchemesExactBytes) {
  TempFolder dir;
  WriteBytes(dir.File("strip.bmp"), TinyBmp(64, 16));
  WriteBytes(dir.File("normal.bmp"), TinyBmp(8, 8, 0x102030));
  WriteBytes(dir.File("selected.bmp"), TinyBmp(5, 3, 0xA0B0C0));
  std::ostringstream out, err;
  // Scheme names come from file names, blanks and all: the script must
  // still compile, and the resources keep the names (windres stores string
  // names in capitals, FindResourceA compares them without case).
  ASSERT_EQ(RunCli({"new", "My Demo", "--folder", dir.Path().string(), "--script",
                    std::string(BRISVEL_EXAMPLES) + "/app/app.rc", "--strip", dir.File("strip.bmp")},
                   out, err),
            kExitOk)
      << err.str();

  // The project's files, edited the way a user or a script edits them.
  const std::string demo = dir.File("My Demo.bvs");
  WriteHeader(demo, 3, 2, kFillVertical);
  WriteItems(demo, {{40001, {1, 1, 1, 1}}, {40002, {2, 3, 0, 0}}, {40019, {0, 0, 9, 9}}});

  const std::string pattern = dir.File("2nd pattern.bvs");
  // Starts as a copy of the first scheme, so the strip and the colours carry over and only the
  // header, items and patterns are replaced.
  WriteBytes(pattern, ReadBytes(demo));
  WriteHeader(pattern, 1, 6, kFillPattern);
  WriteItems(pattern, {{40003, {4, 4, 4, 4}}});
  ASSERT_TRUE(ini::WriteString(pattern, "Data", "Pattern_n", dir.File("normal.bmp")));
  ASSERT_TRUE(ini::WriteString(pattern, "Data", "Pattern_s", dir.File("selected.bmp")));

  const std::string big = dir.File("Big.bvs");
  WriteBytes(big, ReadBytes(demo));
  WriteHeader(big, 4, 5, kFillHorizontal);
  // Values with the top bit set, which the script has to write as negative numbers: four images of
  // 200 make 0xC8C8C8C8, or -926365496 as a signed 32-bit number, and the id 0x80000001 becomes
  // -2147483647. Both are looked for in the script below.
  WriteItems(big, {{40001, {200, 200, 200, 200}}, {40002, {128, 255, 127, 0}},
                   {0x80000001u, {0xFF, 0xFF, 0xFF, 0xFF}}, {65535, {71, 71, 71, 71}}});
  const std::uint32_t colors[13] = {0x00FF00FF, 0x01000005, 0x01000003, 0x01000008, 0x0100000A, 0x01000005, 0x0100001C,
                                    0x0099A8AE, 0x01900011, 0x009B9B9B, 0x009B9B9B, 0x00B9C0C6, 0xFFFFFFFF};
  unsigned char cb[52];
  for (int i = 0; i < 52; ++i) cb[i] = static_cast<unsigned char>(colors[i / 4] >> (8 * (i % 4)));
  ASSERT_TRUE(ini::WriteStruct(big, "Data", "Brushes", cb, sizeof cb));

  WriteBytes(dir.File("End.bvs"), ReadBytes(demo));  // a word of the script language
  // The count of 0 makes this a scheme without items, although the Items value copied from the
  // first scheme is not touched.
  WriteHeader(dir.File("End.bvs"), 0, 1, kFillNone);

  const std::string bvp = dir.File("My Demo.bvp");
  // Number 1 is the scheme that the new command made; these three bring the project to the four
  // schemes counted below.
  ASSERT_TRUE(ini::WriteString(bvp, "Schemes", "2", "2nd pattern.bvs"));
  ASSERT_TRUE(ini::WriteString(bvp, "Schemes", "3", "Big.bvs"));
  ASSERT_TRUE(ini::WriteString(bvp, "Schemes", "4", "End.bvs"));

  ASSERT_EQ(RunCli({"build", bvp}, out, err), kExitOk) << err.str();
  const std::string script = ReadBytes(dir.File("My DemoBV.rc"));
  // Position 0 means that the first scheme opens the script. Its name needs quotes because of the
  // blank, while Big further down stands without them.
  EXPECT_EQ(script.find("\"My Demo\" BVSCHEME {\r\n"), 0u);
  EXPECT_NE(script.find("\r\n\"2nd pattern_p_n\" BITMAP DISCARDABLE"), std::string::npos);
  EXPECT_NE(script.find("\r\nBig BVSCHEME {\r\n"), std::string::npos);
  EXPECT_NE(script.find("\r\n\"End\" BVSCHEME {\r\n"), std::string::npos);
  EXPECT_NE(script.find("-926365496L,"), std::string::npos);
  EXPECT_NE(script.find("-2147483647L,"), std::string::npos);

  const std::string res = dir.File("DemoBV.res");
  const std::string command = std::string(BRISVEL_WINDRES) + " -i " + Quote(dir.File("My DemoBV.rc")) + " -O res -o " +
                              Quote(res) + " 2>" + Quote(dir.File("windres.log"));
  // Stops on a failed compile and shows the log, as every check below reads the .res file.
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(dir.File("windres.log"));
  const std::vector<Resource> compiled = ReadRes(ReadBytes(res));

  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  ASSERT_EQ(project.schemes.size(), 4u);
  int schemes = 0;
  // Counted apart from the lookups by name, so that an extra or doubled scheme block is noticed
  // too.
  for (const Resource& r : compiled) schemes += Upper(r.typeName) == "BVSCHEME";
  EXPECT_EQ(schemes, 4);
  for (const SchemeListEntry& entry : project.schemes) {
    // A new state for each scheme, so nothing read from one file can hide a value missing in the
    // next.
    SchemeState state;
    state.loadPattern = LoadBmpFile;
    const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kScratch, entry.path, nullptr);
    ASSERT_TRUE(report.ok()) << entry.path;
    const std::string name = SchemeNameFromPath(report.path);
    const Resource* found = Find(compiled, 0, "BVSCHEME", name);
    ASSERT_NE(found, nullptr) << name;
    const std::vector<std::uint8_t> bytes = SerializeScheme(state.scratch);
    EXPECT_EQ(found->data, std::string(bytes.begin(), bytes.end())) << name;
    // 64 bytes are the 12 of the header and the 52 of the thirteen colours; the first scheme with
    // three items comes to 64 + 24 = 88.
    EXPECT_EQ(found->data.size(), 64 + 8 * state.scratch.items.size()) << name;
  }

  // The two pattern BITMAP resources hold the files' bitmaps (a .bmp file
  // without its 14-byte file header); no other scheme has any.
  const struct {
    const char* name;
    const char* file;
  } bitmaps[] = {{"2nd pattern_p_n", "normal.bmp"}, {"2nd pattern_p_s", "selected.bmp"}};
  for (const auto& b : bitmaps) {
    // 2 is the Windows type number for bitmaps, which is why the type name is left empty.
    const Resource* found = Find(compiled, 2, "", b.name);
    ASSERT_NE(found, nullptr) << b.name;
    EXPECT_EQ(found->data, ReadBytes(dir.File(b.file)).substr(14)) << b.name;
  }
  int allBitmaps = 0;
  for (const Resource& r : compiled) allBitmaps += r.typeId == 2;
  EXPECT_EQ(allBitmaps, 2);
}

// Pattern paths as Windows users have them: a backslash before t, n, x or a
// digit is a folder separator, not an escape, and blanks and letters beyond
// ASCII (8-bit, as the scheme file holds them) belong to the name. On Linux a
// backslash is an ordinary character of a file name, so these files exist
// with exactly the names the script must hand to windres.
TEST(OutputWindres, PatternPathsReachTheCompilerUnchanged) {
  TempFolder dir;
  const struct {
    const char* key;
    const char* file;
    std::uint32_t color;
  } patterns[] = {{"Pattern_n", "C:\\tools\\new weave\\x41\\2024 caf\xE9_n.bmp", 0x102030},
                  {"Pattern_s", "D:\\t\\n\\r\\a\\b\\f\\v\\0\\\\ \xFC\xDF_s.bmp", 0xA0B0C0}};
  WriteBytes(dir.File("strip.bmp"), TinyBmp(64, 16));
  std::ostringstream out, err;
  ASSERT_EQ(RunCli({"new", "Weave", "--folder", dir.Path().string(), "--script",
                    std::string(BRISVEL_EXAMPLES) + "/app/app.rc", "--strip", dir.File("strip.bmp")},
                   out, err),
            kExitOk)
      << err.str();
  const std::string bvs = dir.File("Weave.bvs");
  WriteHeader(bvs, 1, 2, kFillPattern);
  WriteItems(bvs, {{40003, {4, 4, 4, 4}}});
  for (const auto& p : patterns) {
    WriteBytes(dir.File(p.file), TinyBmp(3, 2, p.color));
    ASSERT_TRUE(ini::WriteString(bvs, "Data", p.key, dir.File(p.file)));
  }
  ASSERT_EQ(RunCli({"build", dir.File("Weave.bvp")}, out, err), kExitOk) << err.str();

  const std::string res = dir.File("WeaveBV.res");
  const std::string command = std::string(BRISVEL_WINDRES) + " -i " + Quote(dir.File("WeaveBV.rc")) + " -O res -o " +
                              Quote(res) + " 2>" + Quote(dir.File("windres.log"));
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(dir.File("windres.log")) << ReadBytes(dir.File("WeaveBV.rc"));
  const std::vector<Resource> compiled = ReadRes(ReadBytes(res));
  const char* const names[] = {"Weave_p_n", "Weave_p_s"};
  for (int k = 0; k < 2; ++k) {
    const Resource* found = Find(compiled, 2, "", names[k]);
    ASSERT_NE(found, nullptr) << names[k];
    EXPECT_EQ(found->data, ReadBytes(dir.File(patterns[k].file)).substr(14)) << names[k];
  }
  ASSERT_NE(Find(compiled, 0, "BVSCHEME", "Weave"), nullptr);
}

}  // namespace

// Schemes with the extra values: the extension block compiles behind the item
// table (after an items section and after the colours alone), and the fixed
// part the old readers take is the scheme's fixed bytes.
TEST(OutputWindres, ExtensionBlocksCompileIntoTheirBytes) {
  TempFolder dir;
  WriteBytes(dir.File("strip.bmp"), TinyBmp(64, 16));
  std::ostringstream out, err;
  ASSERT_EQ(RunCli({"new", "Blue", "--folder", dir.Path().string(), "--script",
                    std::string(BRISVEL_EXAMPLES) + "/app/app.rc", "--strip", dir.File("strip.bmp"), "--look",
                    "Windows11", "--dark-look", "Dark"},
                   out, err),
            kExitOk)
      << err.str();
  ASSERT_EQ(RunCli({"set", dir.File("Blue.bvs"), "--item", "40001=1,1,2,2", "--item", "40002=3,3,0,0"}, out, err),
            kExitOk)
      << err.str();
  const std::string bvp = dir.File("Blue.bvp");
  ASSERT_EQ(RunCli({"build", bvp}, out, err), kExitOk) << err.str();

  const std::string res = dir.File("BlueBV.res");
  const std::string command = std::string(BRISVEL_WINDRES) + " -i " + Quote(dir.File("BlueBV.rc")) + " -O res -o " +
                              Quote(res) + " 2>" + Quote(dir.File("windres.log"));
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(dir.File("windres.log"));
  const std::vector<Resource> compiled = ReadRes(ReadBytes(res));

  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  ASSERT_EQ(project.schemes.size(), 2u);
  for (const SchemeListEntry& entry : project.schemes) {
    SchemeState state;
    const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kScratch, entry.path, nullptr);
    ASSERT_TRUE(report.ok()) << entry.path;
    const std::string name = SchemeNameFromPath(report.path);
    const Resource* found = Find(compiled, 0, "BVSCHEME", name);
    ASSERT_NE(found, nullptr) << name;
    const std::vector<std::uint8_t> bytes = SerializeSchemeResource(state.scratch);
    EXPECT_EQ(found->data, std::string(bytes.begin(), bytes.end())) << name;
    const auto* data = reinterpret_cast<const std::uint8_t*>(found->data.data());
    EXPECT_EQ(CheckSchemeResource(data, found->data.size()), ResourceCheck::Ok) << name;
    SchemeExtras extras{};
    EXPECT_EQ(ReadSchemeExtension(data, found->data.size(), extras), ExtensionRead::kOk) << name;
    EXPECT_EQ(extras, FindLook(name == "Blue" ? "Windows11" : "Dark")->extras) << name;
  }
  EXPECT_NE(Find(compiled, 0, "BVSCHEME", "BlueDark"), nullptr);
}
