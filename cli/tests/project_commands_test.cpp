// brisvel-cli new, build and show on real files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"
#include "cli/commands.h"
#include "scheme/looks.h"
#include "scheme/output_script.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::ReadOnlyFolder;
using testing_files::TempFolder;
using testing_files::TinyBmp;
using testing_files::WriteBytes;

namespace {

// Runs the command line in-process through RunCli and checks exit code, both output streams and
// the files left on disk. Tests mostly start from a freshly made project in a temporary folder,
// edit its ini files directly or with the set command, then run build, show or set and compare
// text or bytes. Failure cases also check that the files on disk stayed as they were. Scheme
// values are hexadecimal digits of little-endian bytes followed by a check byte, the low byte of
// their sum, so literals in the tests must carry a matching one unless damage is the point.
struct CliResult {
  int code;
  std::string out;
  std::string err;
};

// Gives each call its own pair of streams, so the text checked belongs to one command only. The
// argument list starts with the command name; there is no program name in front.
CliResult Cli(const CommandArgs& args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

// This script lies outside the temporary project folders. The tests depend on its content: it has
// a menu item with id 40001 and the text New, and no item with id 12345.
const std::string kScript = std::string(BRISVEL_EXAMPLES) + "/app/app.rc";

// True for exactly one line that ends in a newline; a carriage return before it is accepted too.
// The empty test is needed: for empty text find() gives npos and size() - 1 wraps round to the
// same value, so the comparison alone would call no output one line.
bool OneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

// A project named Demo with one default scheme and a strip of 32 x 16 pixels, which is 2 images.
// The constructor asserts nothing, so a test has to check created.code before it relies on the
// files. The paths are filled in even when the command failed.
struct NewProject {
  TempFolder dir;
  std::string bvp, bvs, rc;
  CliResult created;
  NewProject() {
    WriteBytes(dir.File("strip.bmp"), TinyBmp(32, 16));
    created = Cli({"new", "Demo", "--folder", dir.Path().string(), "--script", kScript, "--strip",
                   dir.File("strip.bmp")});
    bvp = dir.File("Demo.bvp");
    bvs = dir.File("Demo.bvs");
    rc = dir.File("DemoBV.rc");
  }
};

// Pins the default project down to the bytes. In the header digits, count 0, style 1 and fill
// 0x00FFFFFF give the check byte FE, because 1 + 3 * 255 = 766 = 0x2FE.
TEST(CliNew, CreatesTheProjectItsSchemeAndItsOutput) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk) << p.created.err;
  EXPECT_EQ(p.created.err, "");
  EXPECT_EQ(ini::ReadString(p.bvp, "Output", "Resource", ""), "DemoBV.rc");
  EXPECT_EQ(ini::ReadString(p.bvp, "Schemes", "1", ""), "Demo.bvs");
  // Only tested for being present: the script is outside the project folder, so the stored form of
  // its path is not pinned here.
  EXPECT_NE(ini::ReadString(p.bvp, "Input", "Resource", ""), "");
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Headers", ""), "0000000001000000FFFFFF00FE");
  // The strip lies in the project folder: stored by name, so the folder can move.
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Bitmaps", ""), "strip.bmp");

  // The output script is exactly the default scheme's block, named Demo: no
  // items, style 1, no fill, the default colours (system colours as 0x01000001
  // + index), and the last colour line keeps its comma.
  const std::string expected =
      "Demo BVSCHEME {\r\n"
      "/*    Header section    */ \r\n"
      "0L, //count of menu items with bitmaps\r\n"
      "1L, //shapes and selections\r\n"
      "16777215L, //gradient type\r\n"
      "/*    Colors section    */ \r\n"
      "16711935L, //mask color\r\n"
      "16777221L, //menu back color\r\n"
      "16777230L, //selected menu back color\r\n"
      "16777224L, //menu text color\r\n"
      "16777224L, //selected menu text color\r\n"
      "16777221L, //second menu back color for gradient fill\r\n"
      "16777230L, //second selected menu back color for gradient fill\r\n"
      "0L, //selected menu frame color\r\n"
      "0L, //selected menu bitmap frame color\r\n"
      "16777221L, //menu bitmap back color\r\n"
      "16777221L, //second menu bitmap back color for gradient fill\r\n"
      "16777230L, //selected menu bitmap back color\r\n"
      "16777230L, //second selected menu bitmap back color for gradient fill\r\n"
      "}\r\n";
  // Compares the whole file, so an extra byte, a changed comment or a different line ending fails
  // as well. Two of the numbers traced: 16777221 is 0x01000005, system colour index 4 (the menu
  // colour), and 16711935 is 0xFF00FF.
  EXPECT_EQ(ReadBytes(p.rc), expected);
}

// One command makes two schemes, each from its own look. It also checks that looks are found under
// a looser spelling: high-contrast on the command line is HighContrast in the table.
TEST(CliNew, LooksAndTheDarkPartner) {
  TempFolder dir;
  WriteBytes(dir.File("strip.bmp"), TinyBmp(32, 16));
  // Kept in a variable because the same command runs again further down, against a partner file
  // that is already there.
  const CommandArgs args = {"new", "Blue", "--folder", dir.Path().string(), "--script", kScript, "--strip",
                            dir.File("strip.bmp"), "--look", "high-contrast", "--dark-look", "Dark"};
  const CliResult r = Cli(args);
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.out.find(dir.File("BlueDark.bvs")), std::string::npos) << r.out;
  const std::string bvp = dir.File("Blue.bvp");
  EXPECT_EQ(ini::ReadString(bvp, "Schemes", "1", ""), "Blue.bvs");
  EXPECT_EQ(ini::ReadString(bvp, "Schemes", "2", ""), "BlueDark.bvs");

  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  const struct {
    const char* file;
    const char* look;
  } expected[] = {{"Blue.bvs", "HighContrast"}, {"BlueDark.bvs", "Dark"}};
  // Both schemes are read back through the project and compared with the looks themselves, so a
  // change to a look's values needs no change here.
  for (const auto& e : expected) {
    SchemeState state;
    ASSERT_TRUE(ReadSchemeFile(project, state, SchemeTarget::kScratch, e.file, nullptr).ok()) << e.file;
    const Look& look = *FindLook(e.look);
    EXPECT_EQ(state.scratch.header.shapeSelection, look.header.shapeSelection) << e.file;
    // Serializing with an empty item list compares header and colours as bytes in one step. The
    // extras are not an argument of this call and need their own comparison.
    EXPECT_EQ(SerializeScheme(state.scratch.header, state.scratch.colors, {}),
              SerializeScheme(look.header, look.colors, {}))
        << e.file;
    EXPECT_EQ(state.scratch.extras, look.extras) << e.file;
  }
  // The partner stores the strip as the first scheme does: inside the folder, by name.
  EXPECT_EQ(ini::ReadString(dir.File("BlueDark.bvs"), "Data", "Bitmaps", ""), "strip.bmp");
  EXPECT_EQ(ini::ReadString(dir.File("Blue.bvs"), "Data", "Bitmaps", ""), "strip.bmp");
  // The output script holds both blocks, the partner named NAME + "Dark".
  const std::string rc = ReadBytes(dir.File("BlueBV.rc"));
  EXPECT_EQ(rc.find("Blue BVSCHEME {\r\n"), 0u);
  EXPECT_NE(rc.find("}\r\nBlueDark BVSCHEME {\r\n"), std::string::npos);
  // The search starts at the partner's name; from the start of the text, an extension section of
  // the first block would satisfy it. If the name is missing, the start is npos and the check
  // fails as it should.
  EXPECT_NE(rc.find("/*    Extension section    */ ", rc.find("BlueDark")), std::string::npos);

  // A partner file of that name is not replaced without --force.
  ASSERT_TRUE(ini::WriteString(dir.File("BlueDark.bvs"), "Data", "Note", "mine"));
  // With the project and the first scheme gone, the partner is the only scheme file left that can
  // cause the refusal. Leaving either of them would let the command stop for that one instead.
  std::filesystem::remove(dir.File("Blue.bvp"));
  std::filesystem::remove(dir.File("Blue.bvs"));
  const CliResult refused = Cli(args);
  EXPECT_EQ(refused.code, kExitError);
  EXPECT_NE(refused.err.find(dir.File("BlueDark.bvs") + ": exists already"), std::string::npos) << refused.err;
  // The Note key is the mark of a user's own edit. It would be lost if the refused command had
  // rewritten the file.
  EXPECT_EQ(ini::ReadString(dir.File("BlueDark.bvs"), "Data", "Note", ""), "mine");

  // An unknown look creates nothing.
  TempFolder empty;
  // Script and strip are both valid, so the look's name is the only thing wrong. The strip lies in
  // the other folder, which lets the entry count below be compared with zero.
  const CliResult unknown = Cli({"new", "X", "--folder", empty.Path().string(), "--script", kScript, "--strip",
                                 dir.File("strip.bmp"), "--dark-look", "Midnight"});
  EXPECT_EQ(unknown.code, kExitError);
  EXPECT_NE(unknown.err.find("--dark-look Midnight: no such look"), std::string::npos) << unknown.err;
  EXPECT_EQ(empty.EntryCount(), 0u);
}

// A project whose script and strip lie in its folder is moved (copied elsewhere, the original
// deleted) and still reads with its menu texts and its strip; so does one of the old form, whose
// paths are absolute and now missing, from the files of those names in its folder.
TEST(CliNew, AMovedProjectFolderKeepsItsScriptAndStrip) {
  // Old and new place are both below one temporary folder, so the original can be deleted while
  // the copy stays.
  TempFolder top;
  const std::filesystem::path old = top.Path() / "old";
  std::filesystem::create_directories(old / "art");
  const std::string script = (old / "app.rc").string();
  // A script of its own instead of the example, because it has to lie inside the project folder to
  // be stored relative to it. Its item 40001 has the text &Open, which show prints without the
  // ampersand.
  WriteBytes(script, "1 MENU\r\nBEGIN\r\n  POPUP \"&File\"\r\n  BEGIN\r\n    MENUITEM \"&Open\", 40001\r\n"
                     "    MENUITEM \"E&xit\", 40002\r\n  END\r\nEND\r\n");
  const std::string strip = (old / "art" / "strip.bmp").string();
  WriteBytes(strip, TinyBmp(48, 16));
  const CliResult created =
      Cli({"new", "Demo", "--folder", old.string(), "--script", script, "--strip", strip});
  ASSERT_EQ(created.code, kExitOk) << created.err;
  // Stored relative paths use the platform's separator, so the expected text is a backslash form
  // on Windows and a slash form elsewhere.
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  EXPECT_EQ(ini::ReadString((old / "Demo.bvp").string(), "Input", "Resource", ""), "app.rc");
  EXPECT_EQ(ini::ReadString((old / "Demo.bvs").string(), "Data", "Bitmaps", ""), "art" + sep + "strip.bmp");
  // The set command rewrites the scheme file although the strip is not among its options. A path
  // resolved for reading must therefore go back in its relative form, or the first edit would tie
  // the project to this folder.
  ASSERT_EQ(Cli({"set", (old / "Demo.bvs").string(), "--item", "40001=1,1,2,3"}).code, kExitOk);
  EXPECT_EQ(ini::ReadString((old / "Demo.bvs").string(), "Data", "Bitmaps", ""), "art" + sep + "strip.bmp")
      << "a save keeps the relative form";

  // The new place differs in name and in depth, so a path taken relative to anything but the
  // project's own folder would not lead to the files.
  const std::filesystem::path moved = top.Path() / "elsewhere" / "Moved";
  std::filesystem::create_directories(moved.parent_path());
  std::filesystem::copy(old, moved, std::filesystem::copy_options::recursive);
  // Without this a path that still pointed at the old folder would be found, and the test would
  // pass for the wrong reason.
  std::filesystem::remove_all(old);

  const std::string nl = kTextNewline;
  const std::string bvp = (moved / "Demo.bvp").string();
  const CliResult shown = Cli({"show", bvp});
  EXPECT_EQ(shown.code, kExitOk) << shown.err;
  EXPECT_EQ(shown.err, "");
  // Three different things must survive the move: the script's path, the strip with its width (48
  // / 16 = 3 images), and the menu text, which needs the script to be read and not merely located.
  for (const std::string& expected : {
           "Input script:  " + (moved / "app.rc").string() + nl,
           "  --strip " + (moved / "art" / "strip.bmp").string() + "  3 images" + nl,
           "  --item 40001=1,1,2,3              Open" + nl,
       }) {
    EXPECT_NE(shown.out.find(expected), std::string::npos) << expected << "\n" << shown.out;
  }

  // The old form: full paths into a folder that is gone. The files of those names in the project
  // folder are used, and the user is told.
  const std::string goneScript = (old / "app.rc").string(), goneStrip = (old / "strip.bmp").string();
  // The fallback looks for the bare file name directly in the project folder. The strip so far
  // exists only under art, so a copy is put where that search can find it.
  std::filesystem::copy_file(moved / "art" / "strip.bmp", moved / "strip.bmp");
  ASSERT_TRUE(ini::WriteString(bvp, "Input", "Resource", goneScript));
  ASSERT_TRUE(ini::WriteString((moved / "Demo.bvs").string(), "Data", "Bitmaps", goneStrip));
  const CliResult oldForm = Cli({"show", bvp});
  EXPECT_EQ(oldForm.code, kExitOk) << oldForm.err;
  EXPECT_NE(oldForm.out.find("  --item 40001=1,1,2,3              Open" + nl), std::string::npos) << oldForm.out;
  EXPECT_NE(oldForm.out.find("  --strip " + (moved / "strip.bmp").string() + "  3 images" + nl), std::string::npos)
      << oldForm.out;
  // Using a substitute is a notice on the error stream and leaves the exit code at success. It
  // names both paths, the one stored and the one used.
  EXPECT_NE(oldForm.err.find(goneScript + " was not found; using " + (moved / "app.rc").string() +
                             " from the project folder"),
            std::string::npos)
      << oldForm.err;
  EXPECT_NE(oldForm.err.find(goneStrip + " was not found; using " + (moved / "strip.bmp").string()), std::string::npos)
      << oldForm.err;
  // Reading leaves the files as they were; the build still makes the output.
  EXPECT_EQ(ini::ReadString(bvp, "Input", "Resource", ""), goneScript);
  const CliResult built = Cli({"build", bvp});
  EXPECT_EQ(built.code, kExitOk) << built.err;
  EXPECT_NE(built.err.find(goneStrip + " was not found; using " + (moved / "strip.bmp").string()), std::string::npos)
      << built.err;
}

// Covers three groups of refusals: a script without menu items, a project that exists, and wrong
// arguments. In each case the error has to be a message the user can act on.
TEST(CliNew, RefusesScriptsWithoutMenusAndExistingProjects) {
  TempFolder dir;
  // A menu that parses but is empty. The strip given with it does not exist either, yet the error
  // is a single line about the script.
  WriteBytes(dir.File("none.rc"), "IDR_X MENU BEGIN END\r\n");
  const CliResult noMenus = Cli({"new", "X", "--folder", dir.Path().string(), "--script", dir.File("none.rc"), "--strip",
                           "strip.bmp"});
  EXPECT_EQ(noMenus.code, kExitError);
  EXPECT_TRUE(OneLine(noMenus.err)) << noMenus.err;
  // A command line's error, not the dialog's wording.
  EXPECT_NE(noMenus.err.find("brisvel-cli new: " + dir.File("none.rc") + ": no menus (no MENUITEM)"), std::string::npos)
      << noMenus.err;
  EXPECT_EQ(noMenus.err.find("Please"), std::string::npos);
  // The one entry is none.rc itself.
  EXPECT_EQ(dir.EntryCount(), 1u) << "nothing created";

  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  // Two marks are planted: scheme content that no command would write, and a second scheme in the
  // project file. The first shows that a refusal touches nothing, the second that a forced run
  // starts afresh.
  WriteBytes(p.bvs, "[Data]\r\nBitmaps=keep me\r\n");
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Old.bvs"));
  const CommandArgs again = {"new", "Demo", "--folder", p.dir.Path().string(), "--script", kScript, "--strip",
                             p.dir.File("strip.bmp")};
  const CliResult refused = Cli(again);
  EXPECT_EQ(refused.code, kExitError);
  EXPECT_NE(refused.err.find("exists already"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadBytes(p.bvs), "[Data]\r\nBitmaps=keep me\r\n");

  CommandArgs forced = again;
  forced.push_back("--force");
  EXPECT_EQ(Cli(forced).code, kExitOk);
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Headers", ""), "0000000001000000FFFFFF00FE");
  // --force replaces the project: nothing of the old project file survives.
  EXPECT_EQ(ini::ReadString(p.bvp, "Schemes", "2", "(none)"), "(none)");
  EXPECT_EQ(ini::ReadSection(p.bvp, "Schemes").size(), 1u);

  // Each row must give exactly one line, even where more is wrong. The last row lacks the folder,
  // script and strip too, but only the unknown option is reported. The name with a backslash is
  // refused on every platform, also where a backslash is an ordinary character in file names.
  const struct {
    CommandArgs args;
    const char* says;
  } bad[] = {
      {{"new", "Demo", "--folder", dir.Path().string()}, "--folder, --script and --strip are needed"},
      {{"new", "--folder", dir.Path().string(), "--script", kScript, "--strip", "s.bmp"}, "give one project NAME"},
      {{"new", "..\\Evil", "--folder", dir.Path().string(), "--script", kScript, "--strip", "s.bmp"}, "is a file name"},
      {{"new", "D", "--folder", dir.File("nowhere"), "--script", kScript, "--strip", "s.bmp"}, "no such folder"},
      {{"new", "D", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const auto& b : bad) {
    const CliResult r = Cli(b.args);
    EXPECT_EQ(r.code, kExitError) << b.says;
    EXPECT_TRUE(OneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
  }
}

TEST(CliNew, TheStripMustBeABitmapThatLoads) {
  TempFolder dir;
  WriteBytes(dir.File("wide.bmp"), TinyBmp(48, 16));
  WriteBytes(dir.File("odd.bmp"), TinyBmp(20, 16));
  // 60 bytes cannot hold the headers and 32 x 16 pixels, whatever the colour depth of an
  // uncompressed bitmap. The file is there and starts like a bitmap, so only an attempt to load it
  // finds the damage.
  WriteBytes(dir.File("cut.bmp"), TinyBmp(32, 16).substr(0, 60));
  // Each strip that is accepted needs a project name of its own, or the second call would be
  // refused because the project exists already.
  auto make = [&](const std::string& name, const std::string& strip) {
    return Cli({"new", name, "--folder", dir.Path().string(), "--script", kScript, "--strip", strip});
  };
  const CliResult ok = make("A", dir.File("wide.bmp"));
  EXPECT_EQ(ok.code, kExitOk) << ok.err;
  EXPECT_EQ(ok.err, "");
  EXPECT_NE(ok.out.find("(3 images of 16 x 16)"), std::string::npos) << ok.out;

  // Not a multiple of 16: stored, with a warning.
  const CliResult odd = make("B", dir.File("odd.bmp"));
  EXPECT_EQ(odd.code, kExitOk) << odd.err;
  EXPECT_TRUE(OneLine(odd.err)) << odd.err;
  EXPECT_NE(odd.err.find("warning: The bitmap strip " + dir.File("odd.bmp") +
                         " is 20 pixels wide, no multiple of 16: it gives 1 image, and the last 4 pixel columns are "
                         "left out."),
            std::string::npos)
      << odd.err;
  EXPECT_NE(odd.out.find("(1 image of 16 x 16)"), std::string::npos) << odd.out;
  // Not 16 high: stored, with a warning that says which rows count.
  WriteBytes(dir.File("tall.bmp"), TinyBmp(32, 20));
  // The width of 32 is a multiple of 16, so the height is the only thing to warn about and the
  // output stays one line.
  const CliResult tall = make("T", dir.File("tall.bmp"));
  EXPECT_EQ(tall.code, kExitOk) << tall.err;
  EXPECT_TRUE(OneLine(tall.err)) << tall.err;
  EXPECT_NE(tall.err.find(" is 20 pixels high, not 16: only its top 16 rows are used."), std::string::npos) << tall.err;

  // Counted after the accepted projects and test bitmaps were made, so that only the refused calls
  // can change it. They can all share the name C because none of them leaves a project behind.
  const std::size_t before = dir.EntryCount();
  const struct {
    std::string strip;
    std::string says;
  } refused[] = {
      {dir.File("missing.bmp"), dir.File("missing.bmp") + ": no such file"},
      {kScript, ": no bitmap that can be loaded"},
      {dir.File("cut.bmp"), dir.File("cut.bmp") + ": no bitmap that can be loaded"},
  };
  for (const auto& r : refused) {
    const CliResult c = make("C", r.strip);
    EXPECT_EQ(c.code, kExitError) << r.strip;
    EXPECT_TRUE(OneLine(c.err)) << c.err;
    EXPECT_NE(c.err.find(r.says), std::string::npos) << c.err;
  }
  EXPECT_EQ(dir.EntryCount(), before) << "nothing created";
}

// Shows that build takes its content from the files on disk at that moment, and that a second run
// gives the same bytes.
TEST(CliBuild, RegeneratesFromTheSchemeFiles) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  // Edited through its files: a second scheme and an item in the first.
  const unsigned char item[8] = {0x41, 0x9C, 0, 0, 1, 2, 3, 4};  // 40001
  // Count 1, style 2, fill 0x00FFFFFF for none. The count must agree with the 8 bytes of the one
  // item, since items are read by the number the header announces.
  const unsigned char header[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Items", item, 8));
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Headers", header, 12));
  // Copied after the edits, so both schemes hold the item and style 2.
  WriteBytes(p.dir.File("Blue.bvs"), ReadBytes(p.bvs));
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Blue.bvs"));

  const CliResult built = Cli({"build", p.bvp});
  ASSERT_EQ(built.code, kExitOk) << built.err;
  EXPECT_EQ(built.out, "Wrote " + p.rc + " (2 schemes)" + kTextNewline);
  const std::string text = ReadBytes(p.rc);
  EXPECT_EQ(text.find("Demo BVSCHEME {"), 0u);
  EXPECT_NE(text.find("}\r\nBlue BVSCHEME {"), std::string::npos);
  // The four image bytes become one little-endian number: 1, 2, 3, 4 is 0x04030201 = 67305985.
  // With items present the last value has no comma before the brace, unlike the colour line that
  // ends a scheme without items.
  EXPECT_NE(text.find("40001L,\r\n67305985L\r\n}"), std::string::npos);

  const CliResult again = Cli({"build", "--quiet", p.bvp});
  EXPECT_EQ(again.code, kExitOk);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(ReadBytes(p.rc), text);
}

// One faulty scheme is enough to stop the whole output, even though the first scheme here is still
// good.
TEST(CliBuild, FailuresKeepTheOldOutputWhole) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const std::string before = ReadBytes(p.rc);

  // A scheme file that is missing, one whose header is damaged, a pattern
  // scheme without its bitmaps: each is named, nothing is written.
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Missing.bvs"));
  // The bytes add up to 0x01 + 0x33 = 0x34, but the check byte says 35. The pattern scheme below
  // has the same header with the right 34, so it passes this check and fails later, at its
  // bitmaps.
  WriteBytes(p.dir.File("Damaged.bvs"), "[Data]\r\nHeaders=00000000010000003300000035\r\n");
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "3", "Damaged.bvs"));
  WriteBytes(p.dir.File("Pattern.bvs"), ReadBytes(p.bvs));
  ASSERT_TRUE(ini::WriteString(p.dir.File("Pattern.bvs"), "Data", "Headers", "00000000010000003300000034"));
  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "4", "Pattern.bvs"));
  const CliResult r = Cli({"build", p.bvp});
  EXPECT_EQ(r.code, kExitError);
  EXPECT_EQ(r.out, "");
  // All the faults come from a single run: build goes on to the next scheme after a bad one, so
  // the user can mend them together.
  for (const char* named : {"Missing.bvs: no such scheme file", "Damaged.bvs: \"Headers\" is missing or damaged",
                            "Pattern.bvs: the normal pattern bitmap cannot be loaded", "not written"}) {
    EXPECT_NE(r.err.find(named), std::string::npos) << named << "\n" << r.err;
  }
  EXPECT_EQ(ReadBytes(p.rc), before);

  // A project file without schemes, or none at all.
  WriteBytes(p.dir.File("Empty.bvp"), "[Output]\r\nResource=EmptyBV.rc\r\n");
  // The first file exists and has no scheme list, the second does not exist. Both end in one line
  // that names the project file.
  for (const std::string& project : {p.dir.File("Empty.bvp"), p.dir.File("None.bvp")}) {
    const CliResult bad = Cli({"build", project});
    EXPECT_EQ(bad.code, kExitError);
    EXPECT_TRUE(OneLine(bad.err)) << bad.err;
    EXPECT_NE(bad.err.find(project), std::string::npos) << bad.err;
  }
}

TEST(CliBuild, AnUnwritableOutputIsReported) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const unsigned char black[52] = {};  // a change, so that the output must be written
  // 52 zero bytes are the 13 colours of 4 bytes each, all black.
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Brushes", black, sizeof black));
  const std::string before = ReadBytes(p.rc);
  // Must come after the last write of the setup, because from here on the folder takes no changes
  // while this object lives.
  ReadOnlyFolder readOnly(p.dir.Path());
  // Without the protection in force the build would succeed and the checks below would fail for no
  // fault of the program.
  if (!readOnly.Active()) GTEST_SKIP() << "this machine cannot make a folder unwritable";
  const CliResult r = Cli({"build", p.bvp});
  EXPECT_EQ(r.code, kExitError);
  EXPECT_TRUE(OneLine(r.err)) << r.err;
  EXPECT_NE(r.err.find(p.rc + ": Error updating output RC file!"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(p.rc), before);
}

TEST(CliShow, PrintsEveryValueInTheFormSetTakes) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  // Each item is 8 bytes: the command id in little-endian order, then four image numbers. 0x9C41
  // is 40001 and 0x3039 is 12345.
  const unsigned char items[16] = {0x41, 0x9C, 0, 0, 1, 1, 2, 2, 0x39, 0x30, 0, 0, 0, 0, 1, 2};  // 40001, 12345
  const unsigned char header[12] = {2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Items", items, 16));
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Headers", header, 12));

  const CliResult r = Cli({"show", p.bvp});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string nl = kTextNewline;
  // Whole lines with their newline are searched for, so trailing text would be noticed. The option
  // and its value come first and the explanation after them, which is what lets the values be
  // given back to set.
  for (const std::string& expected : {
           "Scheme 1: Demo  (" + p.bvs + ")" + nl,
           "  --style 3                         image column and text part selected apart, each framed" + nl,
           "  --fill horizontal" + nl,
           "  --strip " + p.dir.File("strip.bmp") + "  2 images" + nl,
           "  --color mask=#FF00FF" + nl,
           "  --color menu=COLOR_MENU" + nl,
           "  --color frame=#000000" + nl,
           "  --color image-back-selected2=COLOR_HIGHLIGHT" + nl,
           "  Items: 2" + nl,
           "  --item 40001=1,1,2,2              New" + nl,
           "  --item 12345=0,0,1,2              (not in the script)" + nl,
       }) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
  // A scheme file on its own, without menu texts.
  const CliResult one = Cli({"show", p.bvs});
  EXPECT_EQ(one.code, kExitOk) << one.err;
  // With no project there is no script to take texts from, so the line ends right after the image
  // numbers.
  EXPECT_NE(one.out.find("  --item 40001=1,1,2,2" + nl), std::string::npos) << one.out;

  ASSERT_TRUE(ini::WriteString(p.bvp, "Schemes", "2", "Gone.bvs"));
  const CliResult missing = Cli({"show", p.bvp});
  EXPECT_EQ(missing.code, kExitError);
  EXPECT_NE(missing.err.find("Gone.bvs: no such scheme file"), std::string::npos) << missing.err;
  EXPECT_NE(missing.out.find("Scheme 2: Gone"), std::string::npos);
  // Looks only behind the second scheme's heading, since the first scheme prints its style as
  // usual. The check before it matters: if the heading were missing, this search would start at
  // npos and pass without proving anything.
  EXPECT_EQ(missing.out.find("--style", missing.out.find("Scheme 2: Gone")), std::string::npos)
      << "no values for a file that is not there";
}

// For each kind of damage, show must say what is wrong and must leave out the options the damaged
// value would have supplied. A default printed there would look like the file's own value.
TEST(CliShow, NamesDamagedValuesAndShowsNoDefaultsForThem) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const std::string good = ReadBytes(p.bvs);
  // Some rows have a correct check byte and only the wrong length: in 01020306 the bytes 1 + 2 + 3
  // give 06, but three bytes are not the size expected. Others fail earlier, at a character or at
  // an odd count of digits. Characters are counted from 1, so the G in FF00FF0G is character 8.
  const struct {
    const char* key;
    const char* value;
    const char* says;
    const char* hidden;
  } cases[] = {
      {"Headers", "0000000001000000FFFFFF00FF", "\"Headers\" is damaged: its check byte is FF, the bytes add up to FE",
       "--style"},
      {"Headers", "00000000010000FFFFFF00FD", "\"Headers\" is damaged: it holds 11 bytes and a check byte, 12 belong",
       "--fill"},
      {"Brushes", "FF00FF0G", "\"Brushes\" is damaged: character 8 is no hexadecimal digit", "--color menu"},
      {"Brushes", "FF00F", "\"Brushes\" is damaged: an odd number of digits (5)", "--color mask"},
      {"Brushes2", "01020306", "\"Brushes2\" is damaged: it holds 3 bytes", "--color check"},
      {"Brushes2", "01020G", "\"Brushes2\" is damaged: character 6 is no hexadecimal digit", "--color separator"},
      {"Options", "010000000000000001", "\"Options\" is damaged: it holds 8 bytes", "--popup-corners"},
  };
  for (const auto& c : cases) {
    // Restores the undamaged file before each case, so one row's damage cannot show up in the
    // next.
    WriteBytes(p.bvs, good);
    ASSERT_TRUE(ini::WriteString(p.bvs, "Data", c.key, c.value));
    const CliResult r = Cli({"show", p.bvs});
    EXPECT_EQ(r.code, kExitError) << c.value;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.says << "\n" << r.out;
    EXPECT_EQ(r.out.find(c.hidden), std::string::npos) << "shown although damaged: " << c.hidden << "\n" << r.out;
  }
  // Items that the header announces but the file does not hold.
  WriteBytes(p.bvs, good);
  const unsigned char header[12] = {3, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  ASSERT_TRUE(ini::WriteStruct(p.bvs, "Data", "Headers", header, 12));
  // One item with a correct check byte, 0x12 + 0x27 + 4 = 0x3D. It is damaged only in relation to
  // the header, whose count of 3 asks for 3 * 8 = 24 bytes.
  ASSERT_TRUE(ini::WriteString(p.bvs, "Data", "Items", "12270000010101013D"));
  const CliResult items = Cli({"show", p.bvs});
  EXPECT_NE(items.out.find("\"Items\" is damaged: it holds 8 bytes and a check byte, 24 belong there"),
            std::string::npos)
      << items.out;
  EXPECT_EQ(items.out.find("--item"), std::string::npos) << items.out;
  // Damage in one value does not hide the others: the header can still be shown.
  EXPECT_NE(items.out.find("--style 1"), std::string::npos) << "the header is whole: " << items.out;
}

TEST(CliShowBuild, WarnAboutImagesBeyondTheStrip) {
  NewProject p;  // a strip of 32 pixels: 2 images
  ASSERT_EQ(p.created.code, kExitOk);
  // The strip ends at image 2. Image 3 stands in the third place, the checked one, and image 9 in
  // the first, the unchecked one. Setting them succeeds; show and build are where the warnings are
  // tested.
  ASSERT_EQ(Cli({"set", p.bvs, "--item", "40001=1,2,3,0", "--item", "40002=9,0,0,0"}).code, kExitOk);
  const CliResult show = Cli({"show", p.bvp});
  EXPECT_EQ(show.code, kExitOk) << show.err;
  EXPECT_NE(show.err.find("warning: " + p.bvs + ": command 40001: image 3 (checked) is beyond the strip's 2 images"),
            std::string::npos)
      << show.err;
  EXPECT_NE(show.err.find("command 40002: image 9 (unchecked)"), std::string::npos) << show.err;
  const CliResult build = Cli({"build", p.bvp});
  EXPECT_EQ(build.code, kExitOk) << build.err;
  EXPECT_NE(build.err.find("brisvel-cli build: warning: " + p.bvs + ": command 40001: image 3"), std::string::npos)
      << build.err;
  // An image number beyond the strip is a warning only, so the item still reaches the output.
  EXPECT_NE(ReadBytes(p.rc).find("40002L,"), std::string::npos) << "written all the same";
}

TEST(CliSet, EditsASchemeWithoutHexadecimal) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  WriteBytes(p.dir.File("n.bmp"), TinyBmp(8, 8));
  WriteBytes(p.dir.File("s.bmp"), TinyBmp(8, 8, 0x102030));
  WriteBytes(p.dir.File("strip2.bmp"), TinyBmp(160, 16));
  // Mixes the accepted spellings on purpose: colour names in another case, system colours with and
  // without the COLOR_ prefix, and an id in hexadecimal, where 0x9C42 is 40002. The id 40001 comes
  // twice to test repeated options.
  const CliResult r = Cli({"set", p.bvs, "--style", "5", "--fill", "pattern", "--color", "menu=#102030", "--color",
                           "Text=highlighttext", "--color", "frame=COLOR_MENUHILIGHT", "--item", "40001=1,2,3,4",
                           "--item", "0x9C42=0,0,10,10", "--item", "40001=5,5,5,5", "--pattern-normal",
                           p.dir.File("n.bmp"), "--pattern-selected", p.dir.File("s.bmp"), "--strip",
                           p.dir.File("strip2.bmp")});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");

  // Read back as the editor reads it.
  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(p.bvp, project, &error)) << error;
  SchemeState state;
  // The loader has to be in place before the scheme is read; it is what turns the two pattern
  // paths into the bitmaps checked below.
  state.loadPattern = LoadBmpFile;
  const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, "Demo.bvs", nullptr);
  ASSERT_TRUE(report.ok());
  const Scheme& s = state.current;
  EXPECT_EQ(s.header.shapeSelection, 5u);
  EXPECT_EQ(s.header.fillType, kFillPattern);
  EXPECT_EQ(s.colors.menuColor, 0x302010u);  // #RRGGBB is stored as 0x00BBGGRR
  EXPECT_EQ(s.colors.textColor, kSystemColorBase + 14);
  EXPECT_EQ(s.colors.frameColor, kSystemColorBase + 29);
  // Three --item options leave two items, and the repeated one keeps its first position.
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.items[0].commandId, 40001u);
  EXPECT_EQ(ImagesWord(s.items[0]), 0x05050505u);  // the second --item for 40001 replaced the first
  EXPECT_EQ(s.items[1].commandId, 40002u);
  EXPECT_EQ(s.patternPathN, p.dir.File("n.bmp"));
  EXPECT_TRUE(s.patternBitmapN && s.patternBitmapS);
  EXPECT_EQ(s.bitmapPath, p.dir.File("strip2.bmp"));

  ASSERT_EQ(Cli({"set", p.bvs, "--remove-item", "40001", "--fill", "vertical"}).code, kExitOk);
  // Count 1, style 5 kept from the earlier call, fill 1 for vertical; 1 + 5 + 1 = 7 is the check
  // byte.
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Headers", ""), "010000000500000001000000" "07");
  // Leaving the pattern fill also drops the pattern paths from the file.
  EXPECT_EQ(ini::ReadString(p.bvs, "Data", "Pattern_n", "(none)"), "(none)");
}

TEST(CliSet, ShowsOutputIsSetsInput) {
  // Every value show prints, given back to set on a fresh scheme, makes the same scheme.
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  // The values chosen reach the main colours, the extra colours, the popup corners and the items,
  // and differ from the defaults, so a value lost on the way shows in the comparison.
  ASSERT_EQ(Cli({"set", p.bvs, "--style", "4", "--fill", "vertical", "--color", "mask=#0A0B0C", "--color",
                 "image-back2=0x01000019", "--color", "separator=#101010", "--color", "popup-back=COLOR_WINDOW",
                 "--popup-corners", "round", "--item", "40001=1,0,2,0", "--item", "7=2,2,2,2"})
                .code,
            kExitOk);
  const CliResult first = Cli({"show", p.bvs});
  ASSERT_EQ(first.code, kExitOk) << first.err;

  CommandArgs args = {"set", p.dir.File("Copy.bvs")};
  std::istringstream lines(first.out);
  std::string line;
  while (std::getline(lines, line)) {
    // On Windows the text newline may be a carriage return and a line feed; getline removes only
    // the line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only option lines are collected, which skips the heading and the item count. The first two
    // words of a line are the option and its value, and the explanation behind them is dropped. A
    // value containing a blank would be cut there.
    if (line.rfind("  --", 0) != 0) continue;
    std::istringstream words(line);
    std::string option, value;
    words >> option >> value;
    args.push_back(option);
    args.push_back(value);
  }
  // Guards against an empty or shortened listing, with which the round trip would prove little.
  // The list grows by two from a start of two, so more than 30 means at least 15 options.
  ASSERT_GT(args.size(), 30u);
  // The copy needs a whole header and whole colours, because set refuses to edit a scheme in which
  // they are missing or damaged.
  WriteBytes(p.dir.File("Copy.bvs"), "[Data]\r\n" + ini::ReadString(p.bvs, "Data", "Headers", "").insert(0, "Headers=") +
                                         "\r\nBrushes=" + ini::ReadString(p.bvs, "Data", "Brushes", "") + "\r\n");
  // The copy starts with another style and no items, so set must give them.
  ASSERT_TRUE(ini::WriteString(p.dir.File("Copy.bvs"), "Data", "Headers", "0000000001000000FFFFFF00FE"));
  const CliResult set = Cli(args);
  ASSERT_EQ(set.code, kExitOk) << set.err;
  const CliResult second = Cli({"show", p.dir.File("Copy.bvs")});
  // Cuts off everything before the style line, since the heading names the file and differs
  // between the two schemes.
  auto values = [](const std::string& out) {
    return out.substr(out.find("  --style"));
  };
  EXPECT_EQ(values(second.out), values(first.out));
}

// All options are checked before the file is touched, so a good value next to a bad one, such as
// style 2 beside a broken colour, is not stored either.
TEST(CliSet, AnyWrongValueWritesNothing) {
  NewProject p;
  ASSERT_EQ(p.created.code, kExitOk);
  const std::string before = ReadBytes(p.bvs);
  // Rows with two expected texts show that checking goes on after the first problem. The last two
  // rows leave the pattern fill with no bitmap and with one of two; both are refused.
  const struct {
    CommandArgs args;
    std::vector<std::string> says;
  } cases[] = {
      {{"--style", "8", "--fill", "diagonal"},
       {"--style 8: give a style from 1 to 7", "--fill diagonal: give none, horizontal, vertical or pattern"}},
      {{"--color", "check=#12345", "--color", "popup=#123456"},
       {"'#12345' is no #RRGGBB colour", "--color popup=#123456: give NAME=VALUE, NAME one of mask"}},
      {{"--popup-corners", "square", "--popup-border", "on"},
       {"--popup-corners square: give round or system", "--popup-border on: give color or system"}},
      {{"--look", "Sepia"}, {"--look Sepia: no such look (give one of Classic, Light, Dark, HighContrast, Windows11)"}},
      {{"--style", "2", "--color", "menu=#12345"}, {"'#12345' is no #RRGGBB colour"}},
      {{"--color", "back=#123456"}, {"--color back=#123456: give NAME=VALUE"}},
      {{"--color", "menu=COLOR_NOTHING"}, {"'COLOR_NOTHING' is no colour"}},
      {{"--item", "40001=1,2,3"}, {"give four image numbers from 0 (none) to 255"}},
      {{"--item", "40001=1,2,3,256"}, {"give four image numbers"}},
      {{"--item", "0=1,1,1,1"}, {"a command id other than 0"}},
      {{"--item", "abc=1,1,1,1"}, {"is no ID=N,N,N,N"}},
      {{"--remove-item", "555"}, {"--remove-item 555: no item of the scheme has this id"}},
      {{"--strip", p.dir.File("none.bmp")}, {"no bitmap that can be loaded"}},
      {{"--fill", "pattern"}, {"a pattern fill needs both pattern bitmaps"}},
      {{"--fill", "pattern", "--pattern-normal", p.dir.File("strip.bmp")}, {"a pattern fill needs both"}},
  };
  for (const auto& c : cases) {
    CommandArgs args = {"set", p.bvs};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = Cli(args);
    EXPECT_EQ(r.code, kExitError) << c.says[0];
    for (const std::string& says : c.says) EXPECT_NE(r.err.find(says), std::string::npos) << says << "\n" << r.err;
    // One line per problem, then the line that says nothing was written.
    std::size_t lines = 0;
    // The exact count catches a problem reported twice and also one that the row does not expect.
    for (char ch : r.err) lines += ch == '\n';
    EXPECT_EQ(lines, c.says.size() + 1) << r.err;
    EXPECT_NE(r.err.find(p.bvs + ": not written"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(p.bvs), before) << c.says[0];
  }
  // Mistakes in the command line itself: nothing to change, a project file in place of a scheme,
  // no file, an unknown option. These give one line, without the closing line about the file.
  for (const CommandArgs& usage : std::vector<CommandArgs>{{"set", p.bvs}, {"set", p.bvp, "--style", "1"},
                                                           {"set", "--style", "1"}, {"set", p.bvs, "--bogus"}}) {
    const CliResult r = Cli(usage);
    EXPECT_EQ(r.code, kExitError);
    EXPECT_TRUE(OneLine(r.err)) << r.err;
  }
  // A damaged file is not edited.
  ASSERT_TRUE(ini::WriteString(p.bvs, "Data", "Brushes", "00"));
  const std::string damaged = ReadBytes(p.bvs);
  // The option is valid in itself, so the refusal comes from the state of the file. Saving would
  // otherwise replace the damaged colours with others and hide the damage.
  const CliResult r = Cli({"set", p.bvs, "--style", "2"});
  EXPECT_EQ(r.code, kExitError);
  EXPECT_NE(r.err.find("\"Brushes\" is missing or damaged"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(p.bvs), damaged);
}

TEST(CliHelp, EveryProjectCommandHasHelpWithAnExample) {
  for (const char* command : {"new", "build", "show", "set"}) {
    const CliResult r = Cli({command, "--help"});
    EXPECT_EQ(r.code, kExitOk) << command;
    // Help goes to standard output with a success code, and the usage line must be its very first
    // text.
    EXPECT_EQ(r.out.find(std::string("Usage: brisvel-cli ") + command), 0u) << r.out;
    EXPECT_NE(r.out.find(std::string("Example:") + kTextNewline + "  brisvel-cli " + command), std::string::npos)
        << r.out;
  }
  const CliResult overview = Cli({"--help"});
  // The blanks around each name keep it from matching inside a longer word.
  for (const char* command : {"  new ", "  build ", "  show ", "  set "}) EXPECT_NE(overview.out.find(command), std::string::npos);
}

}  // namespace
