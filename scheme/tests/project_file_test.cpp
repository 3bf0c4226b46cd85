#include "scheme/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ini_profile.h"
#include "base/tests/temp_folder.h"
#include "scheme/output_script.h"
#include "scheme/scheme_file.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

TEST(ProjectFile, CreateWritesTheProjectAndTheDefaultScheme) {
  TempFolder dir;
  Project project;
  project.schemes = {{9, "Old.bvs"}};  // whatever was open before
  project.modified = true;
  SchemeState state;
  std::uint32_t word = 0;
  // Gives the current scheme an entry that creating the project must throw away.
  SetItemImage(state.current, 10002, 1, 0, word);
  const std::string bvp = dir.File("Demo.bvp");
  WriteBytes(dir.File("Demo.bvs"), "[Data]\r\nItems=stale\r\n");  // replaced, not edited
  WriteBytes(bvp, "; old\r\n[Schemes]\r\n2=Other.bvs\r\n[Input]\r\nResource=old.rc\r\n");  // replaced too

  const FileWriteResult r =
      CreateProject(bvp, dir.Dir(), "Demo", "D:\\Src\\app.rc", "D:\\Art\\strip.bmp", project, state);
  ASSERT_TRUE(r.ok) << r.message << " " << r.path << " " << r.reason;
  EXPECT_EQ(ReadBytes(bvp), "[Input]\r\nResource=D:\\Src\\app.rc\r\n[Output]\r\nResource=DemoBV.rc\r\n"
                            "[Schemes]\r\n1=Demo.bvs\r\n");
  // An empty table and no pattern fill leave the Items and pattern keys out, so the file has three
  // values. Comparing all the bytes also proves that the stale Items line is gone.
  EXPECT_EQ(ReadBytes(dir.File("Demo.bvs")),
            "[Data]\r\nHeaders=0000000001000000FFFFFF00FE\r\n"
            "Brushes=FF00FF00050000010E0000010800000108000001050000010E000001000000000000000005000001050000010E00"
            "00010E00000164\r\nBitmaps=D:\\Art\\strip.bmp\r\n");
  EXPECT_EQ(project.projectPath, bvp);
  EXPECT_EQ(project.projectFolder, dir.Dir());
  EXPECT_EQ(project.currentNumber, 1u);
  EXPECT_EQ(project.currentSchemePath, "Demo.bvs");
  // The list stays empty until the project is opened, so creating a project produces no output
  // text yet.
  EXPECT_TRUE(project.schemes.empty());
  EXPECT_FALSE(project.modified);
  EXPECT_TRUE(state.current.items.empty());

  // Opened, the project regenerates one block named Demo, which is what the
  // new project's output script holds.
  Project opened;
  std::string error;
  std::string output;
  std::vector<SchemeReadReport> reports;
  ASSERT_TRUE(OpenProjectFiles(bvp, opened, state, output, &error, &reports)) << error;
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].ok());
  // Position 0 means that nothing, not even a bitmap line, stands before the block.
  EXPECT_EQ(output.find("Demo BVSCHEME {\r\n"), 0u);
  EXPECT_EQ(state.current.bitmapPath, "D:\\Art\\strip.bmp");
  // The path comes from reading: the stored name DemoBV.rc joined to the project folder.
  ASSERT_TRUE(WriteOutputScript(opened.outputPath, output).ok);
  EXPECT_EQ(ReadBytes(dir.File("DemoBV.rc")), output);
}

TEST(ProjectFile, CreateInAMissingFolderReportsTheDefaultSchemeError) {
  TempFolder dir;
  Project project;
  SchemeState state;
  // The project file itself can be written (it lives elsewhere); its scheme folder does not exist.
  const FileWriteResult r = CreateProject(dir.File("Demo.bvp"), dir.File("gone") + "/", "Demo", "app.rc",
                                          "strip.bmp", project, state);
  EXPECT_FALSE(r.ok);
  EXPECT_STREQ(r.message.c_str(), kDefaultSchemeErrorText);
  EXPECT_EQ(ini::ReadString(dir.File("Demo.bvp"), "Schemes", "1", ""), "Demo.bvs") << "the project file keeps its lines";

  // With both files in a missing folder the project file's error is the one reported, because that
  // file is written first.
  const FileWriteResult noProject =
      CreateProject(dir.File("gone") + "/Demo.bvp", dir.File("gone") + "/", "Demo", "a.rc", "s.bmp", project, state);
  EXPECT_FALSE(noProject.ok);
  EXPECT_STREQ(noProject.message.c_str(), kProjectWriteErrorText);
}

// The order of the lines decides, not the numbers: scheme 2 is listed first and so becomes the
// current one. Spaces around the equals sign are dropped and a line without one is skipped.
TEST(ProjectFile, ReadTakesTheSchemesInFileOrder) {
  TempFolder dir;
  const std::string bvp = dir.File("P.bvp");
  WriteBytes(bvp, "[Input]\r\nResource=D:\\Src\\app.rc\r\n[Output]\r\nResource=PBV.rc\r\n"
                  "[Schemes]\r\n2 = B.bvs\r\nno equals sign\r\n1=A.bvs\r\n3=E:\\Shared\\C.bvs\r\n");
  Project project;
  // Set so that the check at the end proves that reading clears it.
  project.modified = true;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  ASSERT_EQ(project.schemes.size(), 3u);
  EXPECT_EQ(project.schemes[0].number, 2u);
  EXPECT_EQ(project.schemes[0].path, "B.bvs");
  EXPECT_EQ(project.schemes[1].number, 1u);
  EXPECT_EQ(project.schemes[2].path, "E:\\Shared\\C.bvs");
  EXPECT_EQ(project.currentNumber, 2u);
  EXPECT_EQ(project.currentSchemePath, "B.bvs");
  EXPECT_EQ(project.projectFolder, dir.Dir());
  EXPECT_EQ(project.inputPath, "D:\\Src\\app.rc");
  EXPECT_EQ(project.outputPath, dir.Dir() + "PBV.rc");
  EXPECT_FALSE(project.modified);
}

// Every listed scheme is kept, and each has a number of its own that is not
// 0 (the Schemes tree's root): a number already taken, 0, or a key that is no
// number gets a fresh one, after the largest. The first save puts the list
// back into the file as it is in memory, so a second opening finds the same
// schemes with the same numbers, each once.
TEST(ProjectFile, EverySchemeKeepsANumberOfItsOwn) {
  TempFolder dir;
  const std::string bvp = dir.File("P.bvp");
  WriteBytes(bvp, "[Output]\r\nResource=PBV.rc\r\n[Schemes]\r\n5=B.bvs\r\n1=A.bvs\r\n5=C.bvs\r\n0=D.bvs\r\n"
                  "x=E.bvs\r\n=F.bvs\r\n07=G.bvs\r\n-3=H.bvs\r\n2=I.bvs\r\n");
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
    WriteBytes(dir.File(std::string(name) + ".bvs"), "[Data]\r\nHeaders=0000000001000000FFFFFF00FE\r\n");
  }
  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  const struct {
    std::uint32_t number;
    const char* path;
  } expected[] = {{5, "B.bvs"}, {1, "A.bvs"}, {6, "C.bvs"}, {7, "D.bvs"}, {8, "E.bvs"},
                  {9, "F.bvs"}, {10, "G.bvs"}, {11, "H.bvs"}, {2, "I.bvs"}};
  ASSERT_EQ(project.schemes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(project.schemes[i].number, expected[i].number) << expected[i].path;
    EXPECT_EQ(project.schemes[i].path, expected[i].path);
  }

  // Saving a scheme whose number was given afresh (D) writes the whole list.
  project.currentNumber = 7;
  project.currentSchemePath = "D.bvs";
  SchemeState state;
  std::string output;
  ASSERT_TRUE(WriteSchemeFile(project, state, output).ok);
  Project again;
  ASSERT_TRUE(ReadProjectFile(bvp, again, &error)) << error;
  ASSERT_EQ(again.schemes.size(), project.schemes.size());
  for (std::size_t i = 0; i < again.schemes.size(); ++i) {
    EXPECT_EQ(again.schemes[i].number, project.schemes[i].number) << i;
    EXPECT_EQ(again.schemes[i].path, project.schemes[i].path) << i;
  }
  EXPECT_EQ(ini::ReadString(bvp, "Output", "Resource", ""), "PBV.rc") << "the other sections stay";
}

// A text editor's "Unicode" (UTF-16LE with a byte order mark): the schemes
// are found, and the project opens with their output blocks.
TEST(ProjectFile, AUnicodeProjectFileIsReadLikeAnyOther) {
  TempFolder dir;
  const std::string bvp = dir.File("U.bvp");
  const std::string text =
      "[Input]\r\nResource=D:\\Src\\app.rc\r\n[Output]\r\nResource=UBV.rc\r\n"
      "[Schemes]\r\n1=Blue.bvs\r\n2=Weave.bvs\r\n";
  std::string utf16 = "\xFF\xFE";
  // The braces make a string of two characters, the letter and a zero byte, which is UTF-16LE for
  // ASCII. Parentheses would mean a count and a fill character.
  for (char c : text) utf16 += std::string{c, '\0'};
  WriteBytes(bvp, utf16);
  for (const char* scheme : {"Blue.bvs", "Weave.bvs"}) {
    // Headers is the only key: the project opens even though the colours are missing from its
    // schemes.
    WriteBytes(dir.File(scheme), "[Data]\r\nHeaders=0000000001000000FFFFFF00FE\r\n");
  }
  Project project;
  std::string error;
  ASSERT_TRUE(ReadProjectFile(bvp, project, &error)) << error;
  ASSERT_EQ(project.schemes.size(), 2u);
  EXPECT_EQ(project.schemes[0].path, "Blue.bvs");
  EXPECT_EQ(project.schemes[1].path, "Weave.bvs");
  EXPECT_EQ(project.inputPath, "D:\\Src\\app.rc");
  EXPECT_EQ(project.outputPath, dir.Dir() + "UBV.rc");

  Project opened;
  SchemeState state;
  std::string output;
  ASSERT_TRUE(OpenProjectFiles(bvp, opened, state, output, &error)) << error;
  EXPECT_EQ(output.find("Blue BVSCHEME {\r\n"), 0u) << output;
  EXPECT_NE(output.find("Weave BVSCHEME {\r\n"), std::string::npos) << output;
}

// The 300 lines come to nearly 8,000 characters, so a reader with a smaller fixed buffer would
// lose the last schemes.
TEST(ProjectFile, ALongSchemesSectionIsReadWhole) {
  TempFolder dir;
  std::string text = "[Schemes]\r\n";
  for (int i = 1; i <= 300; ++i) text += std::to_string(i) + "=Scheme number " + std::to_string(i) + ".bvs\r\n";
  WriteBytes(dir.File("Big.bvp"), text);
  Project project;
  // The error text is optional; a null pointer is accepted.
  ASSERT_TRUE(ReadProjectFile(dir.File("Big.bvp"), project, nullptr));
  ASSERT_EQ(project.schemes.size(), 300u);
  EXPECT_EQ(project.schemes.back().path, "Scheme number 300.bvs");
}

// A file whose [Schemes] section has no usable line is refused just like one that does not exist.
TEST(ProjectFile, FilesWithoutSchemesAreRefusedByName) {
  TempFolder dir;
  WriteBytes(dir.File("empty.bvp"), "[Input]\r\nResource=a.rc\r\n[Schemes]\r\njust text\r\n");
  const struct {
    std::string path;
  } cases[] = {{dir.File("empty.bvp")}, {dir.File("missing.bvp")}};
  for (const auto& c : cases) {
    Project project;
    std::string error;
    EXPECT_FALSE(ReadProjectFile(c.path, project, &error));
    // The message must begin with the path, so that the user sees which file was refused.
    EXPECT_EQ(error.find(c.path), 0u) << error;
    EXPECT_TRUE(project.schemes.empty());
  }
}

// Only what follows the last slash, backslash or colon is kept, and "." and ".." count as no name.
// "..\..\Windows\win.ini" becomes "win.ini", while "sub\.." leaves nothing.
TEST(ProjectFile, TheOutputScriptAlwaysLandsInTheProjectFolder) {
  const struct {
    const char* stored;
    const char* name;
  } cases[] = {
      {"DemoBV.rc", "DemoBV.rc"},
      {"..\\..\\Windows\\win.ini", "win.ini"},
      {"C:\\Users\\me\\important.rc", "important.rc"},
      {"../../etc/passwd", "passwd"},
      {"C:evil.rc", "evil.rc"},
      {"sub\\..", ""},
      {"..", ""},
      {".", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputFileNameFromStored(c.stored), c.name) << c.stored;

  TempFolder dir;
  WriteBytes(dir.File("H.bvp"), "[Output]\r\nResource=..\\..\\victim.rc\r\n[Schemes]\r\n1=H.bvs\r\n");
  Project project;
  // H.bvs does not exist here: reading the project file alone does not open its schemes.
  ASSERT_TRUE(ReadProjectFile(dir.File("H.bvp"), project, nullptr));
  EXPECT_EQ(project.outputPath, dir.Dir() + "victim.rc");
  WriteBytes(dir.File("N.bvp"), "[Output]\r\nResource=..\r\n[Schemes]\r\n1=H.bvs\r\n");
  ASSERT_TRUE(ReadProjectFile(dir.File("N.bvp"), project, nullptr));
  // Without a usable name the path is empty, not the bare folder, and writing to an empty path
  // fails.
  EXPECT_EQ(project.outputPath, "");
  EXPECT_FALSE(WriteOutputScript(project.outputPath, "x").ok);
}

}  // namespace

namespace {

// Files inside the project folder are stored relative to it and read back as
// usable full paths; a save keeps that form; files outside and old projects'
// absolute paths are used as stored.
TEST(ProjectFile, FilesInsideTheFolderAreStoredRelativeToIt) {
  TempFolder dir;
  const std::string folder = dir.Dir();
  const std::string sep(1, folder.back());
  std::filesystem::create_directory(dir.Path() / "art");
  WriteBytes(dir.File("app.rc"), "1 MENU\r\nBEGIN\r\n  MENUITEM \"&Open\", 40001\r\nEND\r\n");
  const std::string strip = (dir.Path() / "art" / "strip.bmp").string();
  WriteBytes(strip, testing_files::TinyBmp(32, 16));
  const std::string bvp = dir.File("Demo.bvp"), bvs = dir.File("Demo.bvs");

  Project project;
  SchemeState state;
  ASSERT_TRUE(CreateProject(bvp, folder, "Demo", dir.File("app.rc"), strip, project, state).ok);
  EXPECT_EQ(ini::ReadString(bvp, "Input", "Resource", ""), "app.rc");
  EXPECT_EQ(ini::ReadString(bvs, "Data", "Bitmaps", ""), "art" + sep + "strip.bmp");

  Project opened;
  std::string output, error;
  std::vector<SchemeReadReport> reports;
  ASSERT_TRUE(OpenProjectFiles(bvp, opened, state, output, &error, &reports)) << error;
  EXPECT_EQ(opened.inputPath, folder + "app.rc");
  EXPECT_EQ(state.current.bitmapPath, folder + "art" + sep + "strip.bmp");
  EXPECT_FALSE(opened.relocatedInput);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].relocatedStrip);

  // Saved again, the strip keeps its relative form.
  ASSERT_TRUE(WriteSchemeFile(opened, state, output).ok);
  EXPECT_EQ(ini::ReadString(bvs, "Data", "Bitmaps", ""), "art" + sep + "strip.bmp");

  // The old form, absolute paths that exist: used unchanged, and a save keeps them.
  ASSERT_TRUE(ini::WriteString(bvp, "Input", "Resource", dir.File("app.rc")));
  ASSERT_TRUE(ini::WriteString(bvs, "Data", "Bitmaps", strip));
  ASSERT_TRUE(OpenProjectFiles(bvp, opened, state, output, &error, &reports)) << error;
  EXPECT_EQ(opened.inputPath, dir.File("app.rc"));
  EXPECT_EQ(state.current.bitmapPath, strip);
  ASSERT_TRUE(WriteSchemeFile(opened, state, output).ok);
  EXPECT_EQ(ini::ReadString(bvs, "Data", "Bitmaps", ""), strip);

  // Absolute paths into a folder that is gone: the files of those names here
  // are taken and reported; the files keep what they say.
  WriteBytes(dir.File("strip.bmp"), testing_files::TinyBmp(16, 16));
  const std::string gone = (dir.Path() / "gone").string() + sep;
  ASSERT_TRUE(ini::WriteString(bvp, "Input", "Resource", gone + "app.rc"));
  ASSERT_TRUE(ini::WriteString(bvs, "Data", "Bitmaps", gone + "strip.bmp"));
  ASSERT_TRUE(OpenProjectFiles(bvp, opened, state, output, &error, &reports)) << error;
  EXPECT_EQ(opened.inputPath, folder + "app.rc");
  ASSERT_TRUE(opened.relocatedInput);
  EXPECT_EQ(opened.relocatedInput->stored, gone + "app.rc");
  EXPECT_EQ(state.current.bitmapPath, folder + "strip.bmp");
  ASSERT_TRUE(reports[0].relocatedStrip);
  EXPECT_EQ(reports[0].relocatedStrip->used, folder + "strip.bmp");
  EXPECT_TRUE(reports[0].ok()) << "a relocated strip is no damage";
  EXPECT_EQ(ini::ReadString(bvp, "Input", "Resource", ""), gone + "app.rc");

  // A strip outside the folder stays a full path.
  TempFolder other;
  WriteBytes(other.File("s.bmp"), testing_files::TinyBmp(16, 16));
  ASSERT_TRUE(CreateProject(bvp, folder, "Demo", dir.File("app.rc"), other.File("s.bmp"), project, state).ok);
  EXPECT_EQ(ini::ReadString(bvs, "Data", "Bitmaps", ""), other.File("s.bmp"));
}

}  // namespace
