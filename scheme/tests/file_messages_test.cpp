// What the user is told about missing, damaged and odd files: the decisions as tables.
#include "scheme/file_messages.h"

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

// The image count is the width divided by 16, rounded down, and the remainder is what gets left
// out: 33 = 2 x 16 + 1 gives 2 images and 1 lost column. The height never changes the count, only
// the warnings.
TEST(FileMessages, StripsThatAreNotSixteenHighOrHoldNoWholeImage) {
  struct Case {
    std::int64_t width, height, images;
    // Compared as a whole, so wording, singular or plural, and order all matter: the 8 x 24 strip
    // must complain about its width before its height.
    std::vector<std::string> warnings;
  };
  const std::string s = "The bitmap strip D:\\Art\\s.bmp is ";
  const Case cases[] = {
      {48, 16, 3, {}},
      {16, 16, 1, {}},
      {20, 16, 1, {s + "20 pixels wide, no multiple of 16: it gives 1 image, and the last 4 pixel columns are left out."}},
      {33, 16, 2, {s + "33 pixels wide, no multiple of 16: it gives 2 images, and the last 1 pixel column is left out."}},
      {8, 16, 0, {s + "8 pixels wide and holds no whole 16 x 16 image: no menu item can be given an image from it."}},
      {1, 16, 0, {s + "1 pixel wide and holds no whole 16 x 16 image: no menu item can be given an image from it."}},
      {32, 15, 2, {s + "15 pixels high, not 16: the lower 1 row of every image are transparent."}},
      {32, 8, 2, {s + "8 pixels high, not 16: the lower 8 rows of every image are transparent."}},
      {32, 32, 2, {s + "32 pixels high, not 16: only its top 16 rows are used."}},
      {8, 24, 0,
       {s + "8 pixels wide and holds no whole 16 x 16 image: no menu item can be given an image from it.",
        s + "24 pixels high, not 16: only its top 16 rows are used."}},
      {4096, 16, 256, {}},  // beyond 255 images: the editor's own note tells it
  };
  for (const Case& c : cases) {
    const StripCheck check = CheckStrip("D:\\Art\\s.bmp", c.width, c.height);
    EXPECT_EQ(check.images, c.images) << c.width << " x " << c.height;
    EXPECT_EQ(check.warnings, c.warnings) << c.width << " x " << c.height;
  }
}

// Header 1 item, style 1, no fill; the default colours; one item 10002 = 1,1,1,1.
const std::string kHeaders = "0100000001000000FFFFFF00FF";
// Thirteen colours of 4 bytes and one check byte, so 53 bytes or 106 digits. The last two digits
// are the check byte, which the damaged copies below rely on.
const std::string kBrushes =
    "FF00FF00050000010E0000010800000108000001050000010E000001000000000000000005000001050000010E0000010E00000164";
// The check byte is the low byte of the sum of the bytes before it, in hexadecimal: 12 + 27 + 01 +
// 01 + 01 + 01 = 3D.
const std::string kItems = "12270000010101013D";

// Builds a scheme file with the three hex values. An empty argument leaves its whole line out,
// which is how a missing key is made. The Bitmaps line is there in any case, so the section is
// never without a value.
std::string SchemeText(const std::string& headers, const std::string& brushes, const std::string& items) {
  std::string text = "[Data]\r\n";
  if (!headers.empty()) text += "Headers=" + headers + "\r\n";
  if (!brushes.empty()) text += "Brushes=" + brushes + "\r\n";
  if (!items.empty()) text += "Items=" + items + "\r\n";
  return text + "Bitmaps=D:\\Art\\strip.bmp\r\n";
}

TEST(FileMessages, DamagedValuesOfASchemeFile) {
  struct Case {
    const char* what;
    std::string text;
    // Parallel to problems: the key at one index belongs to the text at the same index. Both are
    // in the order Headers, Brushes, Items.
    std::vector<std::string> keys;
    std::vector<std::string> problems;
  };
  // Changes the final digit, so the check byte reads 65 while the colour bytes still add up to 64.
  std::string badCheck = kBrushes;
  badCheck.back() = '5';
  // Index 9 is reported as character 10, because the messages count from 1.
  std::string notANumber = kBrushes;
  notANumber[9] = 'G';
  // The headers with an altered count carry a matching check byte, so that only the count is at
  // fault. A count of 2 asks for 2 x 8 = 16 item bytes where kItems holds 8. Without a readable
  // header the number of items is unknown, so the missing Items line is not reported. A section
  // without any value gives no damage at all: that is the case of an empty file, which has its own
  // message.
  const Case cases[] = {
      {"whole", SchemeText(kHeaders, kBrushes, kItems), {}, {}},
      {"a bad check byte in the colours", SchemeText(kHeaders, badCheck, kItems), {"Brushes"},
       {"its check byte is 65, the bytes add up to 64"}},
      {"a colour that is not a number", SchemeText(kHeaders, notANumber, kItems), {"Brushes"},
       {"character 10 is no hexadecimal digit"}},
      {"the colours missing", SchemeText(kHeaders, "", kItems), {"Brushes"}, {"is missing"}},
      {"a header cut short", SchemeText("0100000001", kBrushes, kItems), {"Headers"},
       {"it holds 4 bytes and a check byte, 12 belong there"}},
      {"an odd header", SchemeText("0100000001000000FFFFFF00F", kBrushes, kItems), {"Headers"},
       {"an odd number of digits (25)"}},
      {"items that do not match the count", SchemeText("0200000001000000FFFFFF0000", kBrushes, kItems), {"Items"},
       {"it holds 8 bytes and a check byte, 16 belong there"}},
      {"a damaged header hides the items", SchemeText("01000000010000G0FFFFFF00FF", badCheck, ""),
       {"Headers", "Brushes"}, {"character 15 is no hexadecimal digit", "its check byte is 65, the bytes add up to 64"}},
      {"an unbelievable count", SchemeText("FFFFFF0001000000FFFFFF00FB", kBrushes, kItems), {"Headers"},
       {"it counts 16777215 items, more than a menu can hold"}},
      {"no values at all", "[Data]\r\n", {}, {}},
      {"an empty file", "", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<DamagedSchemeValue> damaged = FindDamagedSchemeValues(IniDocument(c.text));
    std::vector<std::string> keys, problems;
    for (const DamagedSchemeValue& v : damaged) {
      keys.push_back(v.key);
      problems.push_back(v.problem);
      // Only its presence is checked here; the next test compares the full sentence built from it.
      EXPECT_FALSE(v.replacedBy.empty()) << c.what;
    }
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(problems, c.problems) << c.what;
  }
}

// The list says what the reader does; it changes nothing of what is read.
TEST(FileMessages, TheListMatchesWhatIsLoadedAndTheTextNamesIt) {
  // Reads a real file with a bad colour check byte twice, once with the reader and once with the
  // damage list, to show that both judge it alike.
  TempFolder dir;
  std::string badCheck = kBrushes;
  badCheck.back() = '5';
  WriteBytes(dir.File("A.bvs"), SchemeText(kHeaders, badCheck, kItems));
  Project project;
  project.projectFolder = dir.Dir();
  SchemeState state;
  SetDefaultScheme(state.current);
  // Serves as a marker: had the reader written any colours from the damaged value, or reset them,
  // index 1 would no longer hold this number.
  ColorAt(state.current.colors, 1) = 0x123456;  // what the apply set before reading: kept
  const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, "A.bvs", nullptr);
  EXPECT_EQ(ColorAt(state.current.colors, 1), 0x123456u);
  // Damage to one value does not stop the others: the item with its intact check byte is still
  // loaded.
  ASSERT_EQ(state.current.items.size(), 1u);
  EXPECT_EQ(state.current.items[0].commandId, 10002u);

  // Takes the path from the report, so the list is made from the very file the reader opened.
  const std::vector<DamagedSchemeValue> damaged = FindDamagedSchemeValues(report.path);
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(DamagedSchemeValuesText(report.path, damaged),
            "The scheme file\n" + report.path +
                "\nholds damaged values:\n\"Brushes\" (colours): its check byte is 65, the bytes add up to 64; the "
                "default colours are used.\nThe file stays as it is until you change the scheme and save it.");
  // No damage gives an empty text, which a caller can take as nothing to show.
  EXPECT_EQ(DamagedSchemeValuesText(report.path, {}), "");
  // A missing file is not a damaged one. It has its own message, tested below, and must not be
  // reported twice.
  EXPECT_TRUE(FindDamagedSchemeValues(dir.File("missing.bvs")).empty());
}

// The flag given for a scheme file tells whether values were found: kOk with false is the empty
// file. Missing and empty files end with the note that saving writes them anew; the unreadable one
// goes without it.
TEST(FileMessages, MissingEmptyAndUnreadableFiles) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  // For a failed write the flag tells whether the folder exists. With false, the sentence about
  // the folder takes the place of the reason "cannot create"; with true, the reason itself is
  // shown.
  const Case cases[] = {
      {"a scheme file that reads", SchemeFileFaultText("D:\\P\\A.bvs", FileReadStatus::kOk, true), ""},
      {"a missing scheme file", SchemeFileFaultText("D:\\P\\A.bvs", FileReadStatus::kNotFound, false),
       "The scheme file\nD:\\P\\A.bvs\ncannot be found: the scheme has the default style and colours, no images and no "
       "bitmap strip.\nSaving the project writes it anew."},
      {"an empty scheme file", SchemeFileFaultText("D:\\P\\A.bvs", FileReadStatus::kOk, false),
       "The scheme file\nD:\\P\\A.bvs\nis empty (no values in section \"Data\"): the scheme has the default style and "
       "colours, no images and no bitmap strip.\nSaving the project writes it anew."},
      {"an unreadable scheme file", SchemeFileFaultText("D:\\P\\A.bvs", FileReadStatus::kCannotOpen, false),
       "The scheme file\nD:\\P\\A.bvs\ncannot be read (cannot open the file): the scheme has the default style and "
       "colours, no images and no bitmap strip."},
      {"a missing input script", InputScriptFaultText("D:\\Src\\app.rc", FileReadStatus::kNotFound),
       "The input resource script\nD:\\Src\\app.rc\ncannot be found: the Menu Items tree stays empty.\nDo you want to "
       "locate it?"},
      {"an unreadable input script", InputScriptFaultText("D:\\Src\\app.rc", FileReadStatus::kTooLarge),
       "The input resource script\nD:\\Src\\app.rc\ncannot be read (file is too large): the Menu Items tree stays "
       "empty.\nDo you want to locate it?"},
      {"a chosen script that reads", ChosenScriptFaultText("D:\\Src\\app.rc", FileReadStatus::kOk), ""},
      {"a chosen script that is missing", ChosenScriptFaultText("D:\\Src\\app.rc", FileReadStatus::kNotFound),
       "The resource script\nD:\\Src\\app.rc\ncannot be found. Please, choose another file."},
      {"a project file in a missing folder",
       FileWriteFailureText(FileWriteResult{false, kProjectWriteErrorText, "D:\\Gone\\Demo.bvp", "cannot create"},
                            false),
       "Error updating project file!\nD:\\Gone\\Demo.bvp\nThe folder D:\\Gone\\ does not exist."},
      {"a project file that cannot be replaced",
       FileWriteFailureText(FileWriteResult{false, kProjectWriteErrorText, "D:\\P\\Demo.bvp", "cannot replace the file"},
                            true),
       "Error updating project file!\nD:\\P\\Demo.bvp\ncannot replace the file"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

}  // namespace
