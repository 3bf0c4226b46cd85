// The editor's project and scheme decisions, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/new_project_rules.h"
#include "editor/core/output_place.h"
#include "editor/core/save_question.h"
#include "editor/core/scheme_dialog_checks.h"
#include "editor/core/scheme_file_names.h"
#include "editor/core/scheme_list.h"
#include "editor/core/strip_images.h"

namespace {

// The counters matter as much as the outcome: an unmodified project must not raise the question at
// all, and No or Cancel must not reach the save. A save that fails ends in kStop just as Cancel
// does, so the caller does not go on and lose the changes.
TEST(SaveQuestion, AnswersAndSaveResults) {
  struct Case {
    bool modified;
    // What the question callback would return. In the first row it is kCancel, which would stop
    // everything if it were asked, so kNothingToSave shows that it was not.
    SaveAnswer answer;
    bool saveSucceeds;
    SaveQuestionOutcome outcome;
    int asked;
    int saved;
  } cases[] = {
      {false, SaveAnswer::kCancel, false, SaveQuestionOutcome::kNothingToSave, 0, 0},
      {true, SaveAnswer::kYes, true, SaveQuestionOutcome::kSaved, 1, 1},
      {true, SaveAnswer::kYes, false, SaveQuestionOutcome::kStop, 1, 1},
      {true, SaveAnswer::kNo, true, SaveQuestionOutcome::kNotSaved, 1, 0},
      {true, SaveAnswer::kCancel, true, SaveQuestionOutcome::kStop, 1, 0},
  };
  for (const Case& c : cases) {
    int asked = 0;
    int saved = 0;
    // Both callbacks count their calls by reference, so the two counters start at zero inside the
    // loop for each row.
    const SaveQuestionOutcome outcome = RunSaveQuestion(
        c.modified, [&] { ++asked; return c.answer; }, [&] { ++saved; return c.saveSucceeds; });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(saved, c.saved);
    // kStop is the one outcome that holds the caller back; kNotSaved goes on, because No means the
    // changes may be dropped.
    EXPECT_EQ(GoesOn(outcome), c.outcome != SaveQuestionOutcome::kStop);
  }
}

TEST(NewProject, OkNeedsAllFourFields) {
  const NewProjectFields full{"Demo", "D:\\Work", "D:\\Src\\app.rc", "D:\\Art\\strip.bmp"};
  EXPECT_TRUE(NewProjectOkEnabled(full));
  for (int empty = 0; empty < 4; ++empty) {
    // A fresh copy per round leaves one field empty at a time, so each field is shown to be
    // required by itself.
    NewProjectFields f = full;
    // The pointers refer to this round's copy, so the array has to be built after f, inside the
    // loop.
    std::string* fields[] = {&f.name, &f.folder, &f.script, &f.strip};
    fields[empty]->clear();
    EXPECT_FALSE(NewProjectOkEnabled(f)) << "field " << empty;
  }
  EXPECT_FALSE(NewProjectOkEnabled(NewProjectFields{}));
}

TEST(NewProject, PathsUseTheTextsAsTyped) {
  const NewProjectPaths p = MakeNewProjectPaths({"Demo", "D:\\Work", "D:\\Src\\app.rc", "s.bmp"});
  EXPECT_EQ(p.folder, "D:\\Work\\");
  EXPECT_EQ(p.projectFile, "D:\\Work\\Demo.bvp");
  EXPECT_EQ(p.schemeFile, "D:\\Work\\Demo.bvs");
  EXPECT_EQ(p.outputFile, "D:\\Work\\DemoBV.rc");
  const NewProjectPaths t = MakeNewProjectPaths({"Demo", "D:\\Work\\", "a.rc", "s.bmp"});
  EXPECT_EQ(t.folder, "D:\\Work\\\\");
  EXPECT_EQ(t.projectFile, "D:\\Work\\\\Demo.bvp");
}

TEST(NewProject, ReplaceQuestionNamesTheExistingFiles) {
  // No existing files give an empty text, which means there is nothing to ask.
  EXPECT_EQ(ReplaceProjectQuestion({}), "");
  // One file takes "exists" and two take "exist", joined by "and"; the paths appear in full, in
  // the order given.
  EXPECT_EQ(ReplaceProjectQuestion({"D:\\W\\Demo.bvs"}), "D:\\W\\Demo.bvs already exists and will be replaced. Continue?");
  EXPECT_EQ(ReplaceProjectQuestion({"D:\\W\\Demo.bvp", "D:\\W\\Demo.bvs"}),
            "D:\\W\\Demo.bvp and D:\\W\\Demo.bvs already exist and will be replaced. Continue?");
}

// Whole paths are compared without regard to case, so strip.bmp.rc does not clash with strip.bmp.
// The role in the result is the text the caller put in the list.
TEST(OutputPlace, TheOutputScriptIsNoFileTheProjectReads) {
  // The order counts: two schemes share strip.bmp here, and the clash must name A.bvs because its
  // entry comes first.
  const std::vector<ProjectReadFile> reads = {{"D:\\W\\P.bvp", "the project file"},
                                              {"D:\\Src\\app.rc", "the input script"},
                                              {"D:\\W\\strip.bmp", "the bitmap strip of A.bvs"},
                                              {"D:\\W\\strip.bmp", "the bitmap strip of B.bvs"}};
  struct Case {
    const char* output;
    const char* role;  // nullptr: no clash
  } cases[] = {
      {"D:\\W\\PBV.rc", nullptr},
      {"d:\\src\\APP.RC", "the input script"},
      {"D:\\W\\Strip.bmp", "the bitmap strip of A.bvs"},  // the first one that reads it
      {"D:\\W\\P.bvp", "the project file"},
      {"D:\\W\\strip.bmp.rc", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<ProjectReadFile> clash = FileTheOutputWouldReplace(c.output, reads);
    EXPECT_EQ(clash.has_value(), c.role != nullptr) << c.output;
    // Both have to be present before they are compared: reading an empty optional or building a
    // string from a null role would be undefined. The check before this one already reports a
    // mismatch between them.
    if (clash && c.role) EXPECT_EQ(clash->role, c.role) << c.output;
  }
}

TEST(NewProject, OutputScriptIsNeverTheChosenScriptOrStrip) {
  // Script and strip can stay empty here because the output path comes from the name and folder
  // alone: D:\Work\DemoBV.rc.
  const NewProjectPaths paths = MakeNewProjectPaths({"Demo", "D:\\Work", "", ""});
  // An empty text means that the project may be created.
  EXPECT_EQ(NewProjectOutputRefusal(paths, {"Demo", "D:\\Work", "D:\\Work\\app.rc", "D:\\Work\\s.bmp"}), "");
  // The match ignores case, and the message repeats the chosen path as typed, d:\work\DEMObv.rc,
  // but names the output script by its file name from the project, DemoBV.rc.
  EXPECT_EQ(NewProjectOutputRefusal(paths, {"Demo", "D:\\Work", "d:\\work\\DEMObv.rc", "D:\\Work\\s.bmp"}),
            "d:\\work\\DEMObv.rc\nis the input script you chose: the project's output script DemoBV.rc would "
            "replace it. Choose another project name or folder.");
  EXPECT_NE(NewProjectOutputRefusal(paths, {"Demo", "D:\\Work", "D:\\Work\\app.rc", "D:\\Work\\DemoBV.rc"}).find(
                "is the bitmap strip you chose"),
            std::string::npos);
}

TEST(SchemeList, NumbersLookupsAndNames) {
  // The numbers are out of order on purpose: lookups go by the number in the entry, not by its
  // position, so number 1 finds A.bvs in the second place.
  const std::vector<SchemeListEntry> list = {{2, "B.bvs"}, {1, "A.bvs"}, {7, "E:\\Shared\\Red.BVS"}};
  EXPECT_EQ(LargestSchemeNumber(list), 7u);
  // Zero for an empty list lets the first scheme added get number 1.
  EXPECT_EQ(LargestSchemeNumber({}), 0u);
  EXPECT_EQ(SchemePathOfNumber(list, 1).value_or("none"), "A.bvs");
  EXPECT_FALSE(SchemePathOfNumber(list, 3).has_value());

  struct Case {
    const char* path;
    bool taken;
  } cases[] = {
      {"a.bvs", true},                 // case does not matter
      {"D:\\Work\\B.bvs", true},       // only the file name part counts
      {"red.bvs", true},               // an entry stored as a full path
      {"D:\\Work\\Red.bvs.bak", false},
      {"Blue.bvs", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SchemeNameTaken(list, c.path), c.taken) << c.path;
}

// A project file may list its schemes in any order: a scheme added gets a
// number that no listed scheme has.
TEST(SchemeList, ANewSchemeNumberIsAfterTheLargest) {
  // Neither the count nor the last entry would do as a base. With 9, 4 and 6, the count plus one
  // is 4, which Y.bvs has; with 2 and 1, the last number plus one is 2, which B.bvs has.
  const struct {
    std::vector<SchemeListEntry> list;
    std::uint32_t newNumber;
  } cases[] = {
      {{{2, "B.bvs"}, {1, "A.bvs"}}, 3},
      {{{9, "X.bvs"}, {4, "Y.bvs"}, {6, "Z.bvs"}}, 10},
      {{{1, "A.bvs"}, {2, "B.bvs"}}, 3},
      {{}, 1},
  };
  for (const auto& c : cases) {
    const std::uint32_t number = LargestSchemeNumber(c.list) + 1;
    EXPECT_EQ(number, c.newNumber);
    EXPECT_FALSE(SchemePathOfNumber(c.list, number).has_value()) << number;
  }
}

// Removing an entry selects the one after it, or the one before when it was last: removing 2 gives
// 3, removing 4 gives 3. The remaining entries keep their numbers.
TEST(SchemeList, RemovalSelectsTheNextOrThePrevious) {
  const std::vector<SchemeListEntry> four = {{1, "A.bvs"}, {2, "B.bvs"}, {3, "C.bvs"}, {4, "D.bvs"}};
  struct Case {
    std::uint32_t remove;
    std::uint32_t next;
    // Removing the largest number frees it for reuse: without 4 the largest is 3, so the next
    // scheme gets 4 again. Removing 2 or 1 leaves 4 in place and the next gets 5.
    std::uint32_t newNumber;  // the number a scheme added afterwards gets
  } cases[] = {{4, 3, 4}, {2, 3, 5}, {1, 2, 5}};
  for (const Case& c : cases) {
    // RemoveSchemeEntry changes the list it is given, so every row works on its own copy of the
    // four.
    std::vector<SchemeListEntry> list = four;
    const auto removal = RemoveSchemeEntry(list, c.remove);
    // An ASSERT rather than an EXPECT, because the lines below read through the optional.
    ASSERT_TRUE(removal.has_value()) << c.remove;
    EXPECT_EQ(removal->removedNumber, c.remove);
    EXPECT_EQ(removal->nextNumber, c.next);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(SchemePathOfNumber(list, c.remove).has_value());
    EXPECT_EQ(LargestSchemeNumber(list) + 1, c.newNumber);
  }
  // The last remaining scheme cannot be removed, even by its correct number, and the list stays as
  // it was.
  std::vector<SchemeListEntry> one = {{5, "A.bvs"}};
  EXPECT_FALSE(RemoveSchemeEntry(one, 5).has_value());
  EXPECT_EQ(one.size(), 1u);
  std::vector<SchemeListEntry> two = {{1, "A.bvs"}, {2, "B.bvs"}};
  // An unknown number is refused in the same way, without touching the list.
  EXPECT_FALSE(RemoveSchemeEntry(two, 9).has_value());
  EXPECT_EQ(two.size(), 2u);
}

TEST(SchemeFileNames, ExtensionRuleAndReplacement) {
  EXPECT_TRUE(HasSchemeExtension("D:\\Work\\Blue.bvs"));
  EXPECT_TRUE(HasSchemeExtension("BLUE.BvS"));
  EXPECT_FALSE(HasSchemeExtension("Blue.bvs.txt"));
  // The dot is part of the rule: a file named just bvs has no scheme extension.
  EXPECT_FALSE(HasSchemeExtension("bvs"));
  EXPECT_FALSE(HasSchemeExtension("D:\\Work\\"));

  struct Case {
    const char* path;
    // Index of the first character after the last dot, or 0 when there is none: in
    // D:\Work\Blue.txt the dot is at 12, so 13. It may equal the length, as in "Blue.", and may
    // point into a folder name, as 6 does in D:\My.Dir\Blue; then .bvs is appended and the folder
    // stays whole.
    std::size_t offset;
    const char* result;
  } cases[] = {
      {"D:\\Work\\Blue.txt", 13, "D:\\Work\\Blue.bvs"},
      {"D:\\Work\\Blue.scheme", 13, "D:\\Work\\Blue.bvs"},
      {"D:\\Work\\Blue.a.b", 15, "D:\\Work\\Blue.a.bvs"},  // only the last extension goes
      {"D:\\Work\\Blue.", 13, "D:\\Work\\Blue.bvs"},       // an empty extension
      {"D:\\Work\\Blue", 0, "D:\\Work\\Blue.bvs"},         // none at all
      {"D:\\My.Dir\\Blue", 6, "D:\\My.Dir\\Blue.bvs"},     // a dot in a folder is no extension
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceExtensionWithBvs(c.path, c.offset), c.result) << c.path;
}

TEST(SchemeFileNames, TypedNamesLiveInTheProjectFolder) {
  EXPECT_EQ(ResolveTypedSchemePath("D:\\Work\\", "Blue.bvs"), "D:\\Work\\Blue.bvs");
  EXPECT_EQ(ResolveTypedSchemePath("D:\\Work\\", "E:\\Shared\\Red.bvs"), "E:\\Shared\\Red.bvs");
  EXPECT_EQ(StoredSchemePath("D:\\Work\\", "D:\\Work\\Blue.bvs"), "Blue.bvs");
  EXPECT_EQ(StoredSchemePath("D:\\Work\\", "d:\\WORK\\Blue.bvs"), "Blue.bvs");
  EXPECT_EQ(StoredSchemePath("D:\\Work\\", "D:\\Work\\Sub\\Blue.bvs"), "D:\\Work\\Sub\\Blue.bvs");
  EXPECT_EQ(StoredSchemePath("D:\\Work\\", "E:\\Shared\\Red.bvs"), "E:\\Shared\\Red.bvs");
}

// For kNew the checks run in this order: extension, overwrite question, bitmap, name taken. Hence
// a missing bitmap is reported after a Yes to overwriting, and before a taken name. The other two
// modes do not ask; kAddExisting ignores the bitmap and the extension, and kChangeBitmap ignores
// whether the name is taken.
TEST(SchemeDialog, OkChecksInOrder) {
  using M = SchemeDialogMode;
  using V = SchemeOkVerdict;
  struct Case {
    M mode;
    const char* scheme;
    bool schemeExists, bitmapExists, taken;
    bool overwriteYes;
    V verdict;
    // Checked beside the verdict, since kInvalidBitmapName can come with or without the question
    // having been asked.
    bool asked;
  } cases[] = {
      {M::kNew, "D:\\W\\Blue.bvs", false, true, false, false, V::kAddScheme, false},
      {M::kNew, "D:\\W\\Blue.txt", false, true, false, false, V::kInvalidSchemeName, false},
      {M::kNew, "D:\\W\\Blue.txt", true, true, false, true, V::kInvalidSchemeName, false},  // never into a non-.bvs file
      {M::kNew, "D:\\W\\Blue.bvs", true, true, false, false, V::kStay, true},
      {M::kNew, "D:\\W\\Blue.bvs", true, true, false, true, V::kAddScheme, true},
      {M::kNew, "D:\\W\\Blue.bvs", true, false, false, true, V::kInvalidBitmapName, true},
      {M::kNew, "D:\\W\\Blue.bvs", false, false, true, false, V::kInvalidBitmapName, false},
      {M::kNew, "D:\\W\\Blue.bvs", false, true, true, false, V::kNameTaken, false},
      {M::kAddExisting, "E:\\S\\Red.bvs", true, false, false, false, V::kAddScheme, false},  // brings its strip
      {M::kAddExisting, "E:\\S\\Red.bvs", false, true, false, false, V::kInvalidSchemeName, false},
      {M::kAddExisting, "E:\\S\\Red.txt", true, false, false, false, V::kAddScheme, false},   // reading is fine
      {M::kAddExisting, "E:\\S\\Red.bvs", true, true, true, false, V::kNameTaken, false},
      {M::kChangeBitmap, "D:\\W\\A.bvs", true, true, true, false, V::kChangeBitmap, false},   // its own name is taken
      {M::kChangeBitmap, "D:\\W\\A.bvs", false, true, false, false, V::kInvalidSchemeName, false},
      {M::kChangeBitmap, "D:\\W\\A.bvs", true, false, false, false, V::kInvalidBitmapName, false},
      {M::kChangeBitmap, "D:\\W\\A.ini", true, true, false, false, V::kInvalidSchemeName, false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const SchemeOkFacts facts{c.mode, c.scheme, c.schemeExists, c.bitmapExists, c.taken};
    EXPECT_EQ(CheckSchemeOk(facts, [&] { asked = true; return c.overwriteYes; }), c.verdict)
        << static_cast<int>(c.mode) << " " << c.scheme;
    EXPECT_EQ(asked, c.asked) << static_cast<int>(c.mode) << " " << c.scheme;
  }
}

TEST(SchemeDialog, OkEnabling) {
  using M = SchemeDialogMode;
  EXPECT_TRUE(SchemeOkEnabled(M::kNew, true, true));
  EXPECT_FALSE(SchemeOkEnabled(M::kNew, true, false));
  EXPECT_FALSE(SchemeOkEnabled(M::kNew, false, true));
  // The last flag does not count for kAddExisting, which matches CheckSchemeOk accepting such a
  // scheme without a bitmap. The other modes need both.
  EXPECT_TRUE(SchemeOkEnabled(M::kAddExisting, true, false));
  EXPECT_FALSE(SchemeOkEnabled(M::kAddExisting, false, true));
  EXPECT_FALSE(SchemeOkEnabled(M::kChangeBitmap, true, false));
  EXPECT_TRUE(SchemeOkEnabled(M::kChangeBitmap, true, true));
}

// An image is 16 pixels wide, so 368 pixels hold 23 and 10 hold none; zero and negative widths
// give none as well. Buttons stop at 255, the largest image number that fits one byte, so 4096
// pixels hold 256 images but give 255 buttons and a note.
TEST(StripImages, CountsAndTheButtonCap) {
  struct Case {
    int width, images, buttons;
    bool note;
  } cases[] = {{368, 23, 23, false}, {40, 2, 2, false}, {10, 0, 0, false}, {0, 0, 0, false},
               {-5, 0, 0, false},    {4080, 255, 255, false}, {4096, 256, 255, true}, {64000, 4000, 255, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(StripImageCount(c.width), c.images) << c.width;
    EXPECT_EQ(StripButtonCount(StripImageCount(c.width)), c.buttons) << c.width;
    EXPECT_EQ(!StripLeftOutText(StripImageCount(c.width)).empty(), c.note) << c.width;
  }
  // The text counts what is lost: 4000 - 255 = 3745.
  EXPECT_EQ(StripLeftOutText(4000),
            "The bitmap strip holds 4000 images; only the first 255 can be given to menu items, 3745 images were left out.");
}

TEST(StripImages, MaskOrAlphaAndTheBlendingForm) {
  // 0xAARRGGBB over the rows the images use.
  const std::uint32_t plain[] = {0x00FF00FFu, 0x00123456u, 0x00000000u};
  // The third pixel alone has a nonzero alpha byte, so the same array gives kAlpha for a count of
  // 3 and kMask for a count of 2.
  const std::uint32_t lastOnly[] = {0x00FF00FFu, 0x00123456u, 0x01000000u};
  const std::uint32_t softEdge[] = {0x00000000u, 0x80FF0000u, 0xFF00FF00u};
  const std::uint32_t opaque[] = {0xFFFFFFFFu, 0xFF000000u};
  struct Case {
    int bits;
    const std::uint32_t* pixels;
    std::size_t count;
    StripBlend blend;
  } cases[] = {
      {32, plain, 3, StripBlend::kMask},     // 32 bits, every alpha byte 0: a plain strip
      {32, lastOnly, 3, StripBlend::kAlpha}, // one alpha byte is enough, even the last
      {32, lastOnly, 2, StripBlend::kMask},  // ... but only within the rows looked at
      {32, softEdge, 3, StripBlend::kAlpha}, {32, opaque, 2, StripBlend::kAlpha},
      {24, softEdge, 3, StripBlend::kMask},  // other depths carry no alpha, whatever the words hold
      {8, opaque, 2, StripBlend::kMask},     {16, opaque, 2, StripBlend::kMask},
      {32, nullptr, 0, StripBlend::kMask},   {32, opaque, 0, StripBlend::kMask},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StripBlendOf(c.bits, c.pixels, c.count), c.blend) << c.bits << " " << c.count;

  // Straight alpha into premultiplied: transparent pixels lose their colour
  // (a magenta one must not tint the blend), soft ones scale, opaque ones stay.
  std::uint32_t pixels[] = {0x00FF00FFu, 0x80FF0000u, 0x40FFFFFFu, 0xFF123456u, 0xC0204080u};
  // Each colour byte becomes colour * alpha / 255, and alpha itself stays. For 0xC0204080 alpha is
  // 192, so 32, 64 and 128 become about 24.1, 48.2 and 96.4, stored as 0x18, 0x30 and 0x60.
  const std::uint32_t blended[] = {0x00000000u, 0x80800000u, 0x40404040u, 0xFF123456u, 0xC0183060u};
  PremultiplyPixels(pixels, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pixels[i], blended[i]) << i;
}

TEST(StripImages, DragCursorPixelsOfAnImageWithAlpha) {
  // Marks the places the arrow does not cover. An arrow pixel of any other colour counts as fully
  // opaque, so the cursor pixel there has alpha 0xFF.
  constexpr std::uint32_t kMagenta = 0xFF00FF;
  struct Case {
    // The image lies over the arrow, and the result keeps straight alpha: 0x80FF0000 off the arrow
    // stays as it is, not 0x80800000. Over white, green and blue become 255 * (255 - 128) / 255 =
    // 127, or 0x7F, while red stays 0xFF.
    std::uint32_t image, arrow, cursor;
  } cases[] = {
      {0x00000000u, kMagenta, 0x00000000u},  // neither shows: transparent
      {0x00FF00FFu, kMagenta, 0x00000000u},  // a transparent image pixel keeps no colour
      {0x80FF0000u, kMagenta, 0x80FF0000u},  // a soft edge off the arrow stays soft
      {0xFF123456u, kMagenta, 0xFF123456u},
      {0x00FF0000u, 0x000000u, 0xFF000000u},  // the arrow's black shows through a clear pixel
      {0x80FF0000u, 0xFFFFFFu, 0xFFFF7F7Fu},  // half red over white
      {0xFF0000FFu, 0xFFFFFFu, 0xFF0000FFu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DragCursorPixel(c.image, c.arrow, kMagenta), c.cursor) << std::hex << c.image << " " << c.arrow;
}

TEST(StripHeight, OnlyA16PixelStripGoesInWithoutAQuestion) {
  const struct {
    int height;
    const char* says;  // nullptr: no question
  } cases[] = {{16, nullptr}, {17, "top 16 rows"}, {64, "top 16 rows"}, {15, "transparent"}, {1, "transparent"}};
  for (const auto& c : cases) {
    const std::string question = StripHeightQuestion(c.height);
    if (!c.says) {
      EXPECT_TRUE(question.empty()) << c.height;
      // Rows without a question stop here, because the search below must not be given a null
      // pointer.
      continue;
    }
    // Position 0 means that the question opens with the actual height; the advice that follows
    // depends on whether the strip is higher or lower than 16 pixels.
    EXPECT_EQ(question.find("The bitmap is " + std::to_string(c.height) + " pixels high. "), 0u) << question;
    EXPECT_NE(question.find(c.says), std::string::npos) << question;
  }
}

}  // namespace
