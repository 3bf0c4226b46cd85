// The shell's small decisions: the command-line project path, the program
// path of a registered open command, the files beside the program and the
// gradient check.
#include <gtest/gtest.h>

#include "editor/core/association.h"
#include "editor/core/command_line.h"
#include "editor/core/settings_paths.h"

TEST(CommandLine, ProjectPathOfAWholeCommandLine) {
  struct Case {
    const char* line;
    const char* path;
  } cases[] = {
      {"Brisvel.exe", ""},
      {"Brisvel.exe   ", ""},
      {"C:\\Tools\\Brisvel.exe D:\\Work\\Demo.bvp", "D:\\Work\\Demo.bvp"},
      // What the association's open command gives: both paths quoted, blanks inside.
      {"\"C:\\Program Files\\Brisvel\\Brisvel.exe\" \"D:\\My Work\\Demo.bvp\"", "D:\\My Work\\Demo.bvp"},
      {"\"C:\\Program Files\\Brisvel\\Brisvel.exe\"    \"D:\\My Work\\Demo.bvp\"", "D:\\My Work\\Demo.bvp"},
      // An unquoted path with blanks is the whole rest of the line.
      {"Brisvel.exe D:\\My Work\\Demo.bvp", "D:\\My Work\\Demo.bvp"},
      // Only quotes that enclose the whole path go.
      {"Brisvel.exe \"D:\\a\" b.bvp", "\"D:\\a\" b.bvp"},
      {"Brisvel.exe \"D:\\Demo.bvp", "\"D:\\Demo.bvp"},
      {"Brisvel.exe \"\"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProjectPathFromArguments(ArgumentsOfCommandLine(c.line)), c.path) << c.line;
}

TEST(Association, OpenCommandAndItsProgramPath) {
  const std::string command = OpenCommandForProgram("C:\\Program Files\\Brisvel\\Brisvel.exe");
  EXPECT_EQ(command, "\"C:\\Program Files\\Brisvel\\Brisvel.exe\" \"%1\"");
  EXPECT_EQ(ProgramPathOfCommand(command), "C:\\Program Files\\Brisvel\\Brisvel.exe");

  struct Case {
    const char* command;
    const char* program;
  } cases[] = {
      {"C:\\Tools\\Brisvel.exe \"%1\"", "C:\\Tools\\Brisvel.exe"},
      // Unquoted with a blank in the path: read up to the blank, so it never matches.
      {"C:\\Program Files\\Brisvel.exe %1", "C:\\Program"},
      {"C:\\Tools\\Brisvel.exe\t%1", "C:\\Tools\\Brisvel.exe"},
      {"C:\\Tools\\Brisvel.exe\r\n", "C:\\Tools\\Brisvel.exe"},
      {"C:\\Tools\\Brisvel.exe", "C:\\Tools\\Brisvel.exe"},
      {"\"C:\\Tools\\Brisvel.exe", "C:\\Tools\\Brisvel.exe"},  // no closing quote: to the end
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramPathOfCommand(c.command), c.program) << c.command;
}

TEST(SettingsPaths, FilesLiveBesideTheProgramWhateverItsName) {
  EXPECT_EQ(FileBesideProgram("C:\\Tools\\Brisvel.exe", kSettingsFileName), "C:\\Tools\\Brisvel.ini");
  EXPECT_EQ(FileBesideProgram("C:\\Tools\\Menus 2\\renamed.exe", kSettingsFileName), "C:\\Tools\\Menus 2\\Brisvel.ini");
  EXPECT_EQ(FileBesideProgram("D:\\x\\y\\Brisvel.exe", kHelpFileName), "D:\\x\\y\\Brisvel.chm");
  EXPECT_EQ(FileBesideProgram("Brisvel.exe", kSettingsFileName), "Brisvel.ini");
}

