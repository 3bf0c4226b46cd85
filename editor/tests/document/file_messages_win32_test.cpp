// What the user is told when a project's files have moved, are missing or
// are damaged: a moved project folder opens whole, a missing input script
// can be located, and each faulty scheme file or strip is named with what it
// gives.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"
#include "scheme/file_messages.h"

namespace editor_test {
namespace {

using FileMessages = ProjectTest;

std::string StatusText() {
  const HWND status = Frame().hwndStatus;
  const int length = LOWORD(SendMessageA(status, SB_GETTEXTLENGTHA, 0, 0));
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int BitmapButtons() { return static_cast<int>(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0)); }

void CopyFolder(const TempDir& from, const TempDir& to, const std::vector<std::string>& names) {
  for (const std::string& name : names) ASSERT_TRUE(CopyFileA(from.File(name).c_str(), to.File(name).c_str(), FALSE)) << name;
}

void DeleteFiles(const TempDir& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) DeleteFileA(dir.File(name).c_str());
}

void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// A project made in the editor stores the files in its folder relative to
// it: moved elsewhere (copied, the old folder emptied), it opens whole.
TEST_F(FileMessages, AMovedProjectFolderOpensWithItsTreeAndStrip) {
  TempDir old;
  WriteText(old.File("app.rc"), kTestScript);
  WriteText(old.File("strip.bmp"), TestStrip(5));
  WriteText(old.File("other.bmp"), TestStrip(7));
  std::string folder = old.Dir();
  folder.pop_back();
  DriveDialogModeless(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, "Demo");
    SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, folder.c_str());
    SetDlgItemTextA(dialog, IDC_NEWPROJ_SCRIPT, old.File("app.rc").c_str());
    SetDlgItemTextA(dialog, IDC_NEWPROJ_BITMAP, old.File("strip.bmp").c_str());
    Press(dialog, IDC_NEWPROJ_OK);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  ASSERT_EQ(Document().project.projectPath, old.File("Demo.bvp"));
  // Change Scheme Bitmap to a strip in the folder: stored relative too.
  DriveDialogModeless(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, old.File("other.bmp").c_str());
    Press(dialog, IDC_SCHEME_OK);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
  EXPECT_EQ(ini::ReadString(old.File("Demo.bvs"), "Data", "Bitmaps", ""), "other.bmp");
  EXPECT_EQ(BitmapButtons(), 8);

  const std::vector<std::string> files = {"Demo.bvp", "Demo.bvs", "DemoBV.rc", "app.rc", "strip.bmp", "other.bmp"};
  TempDir moved;
  CopyFolder(old, moved, files);
  OpenProject(moved.File("Demo.bvp"));  // leaves the old folder as the current one
  DeleteFiles(old, files);
  ui.messages.clear();
  OpenProject(moved.File("Demo.bvp"));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_NE(DumpTree(Frame().itemsTree.hwnd).find("      Open 101\n"), std::string::npos);
  EXPECT_EQ(BitmapButtons(), 8);
  EXPECT_EQ(StatusText(), moved.File("Demo.bvp"));
  EXPECT_FALSE(Document().project.modified);
}

// A project of absolute paths, moved with its files: the files of the same
// names in its new folder are used, and the status bar says so; the project
// file stays as it was.
TEST_F(FileMessages, AnOldProjectOfFullPathsMovedTellsWhichFilesItUses) {
  TempDir old, moved;
  WriteSchemeFileText(old.File("A.bvs"), old.File("strip.bmp"));
  MakeProjectFolder(old.Dir(), "1=A.bvs\r\n");
  const std::vector<std::string> files = {"P.bvp", "A.bvs", "app.rc", "strip.bmp"};
  CopyFolder(old, moved, files);
  DeleteFiles(old, files);
  const std::string projectBefore = ReadText(moved.File("P.bvp"));

  OpenProject(moved.File("P.bvp"));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_NE(DumpTree(Frame().itemsTree.hwnd).find("      Open 101\n"), std::string::npos);
  EXPECT_EQ(BitmapButtons(), 24);
  EXPECT_EQ(StatusText(), moved.File("P.bvp") + "   " +
                              RelocatedFileText({old.File("app.rc"), moved.File("app.rc")}) + "   " +
                              RelocatedFileText({old.File("strip.bmp"), moved.File("strip.bmp")}));
  EXPECT_NE(StatusText().find(old.File("app.rc") + " was not found"), std::string::npos);
  EXPECT_EQ(ReadText(moved.File("P.bvp")), projectBefore);
  EXPECT_FALSE(Document().project.modified);
}

// An input script that is not there: named, and the user may locate it; the
// project then stores it (relative inside the folder) and the tree fills.
TEST_F(FileMessages, AMissingInputScriptIsNamedAndCanBeLocated) {
  struct Case {
    const char* what;
    int answer;           // to the question
    bool elsewhere;       // the script chosen lies outside the project folder
    bool pick;            // the open-file dialog gives a file (else Cancel)
  };
  const Case cases[] = {
      {"No", IDNO, false, false},
      {"Yes, then Cancel", IDYES, false, false},
      {"Yes, a script in the folder", IDYES, false, true},
      {"Yes, a script elsewhere", IDYES, true, true},
  };
  for (const Case& c : cases) {
    TempDir dir, other;
    WriteSchemeFileText(dir.File("A.bvs"), "strip.bmp");
    const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
    DeleteFileA(dir.File("app.rc").c_str());
    const std::string located = c.elsewhere ? other.File("menus.rc") : dir.File("menus.rc");
    WriteText(located, kTestScript);
    const std::string projectBefore = ReadText(p.projectFile);

    ui.messages.clear();
    ui.AnswerMessage(c.answer);
    if (c.answer == IDYES) ui.AnswerOpenFile(c.pick ? located : "");
    OpenProject(p.projectFile);
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, InputScriptFaultText(dir.File("app.rc"), FileReadStatus::kNotFound)) << c.what;
    EXPECT_NE(ui.messages[0].text.find(dir.File("app.rc") + "\ncannot be found"), std::string::npos) << c.what;
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING)) << c.what;
    EXPECT_EQ(ui.messages[0].owner, frame()) << c.what;
    if (c.answer == IDYES) {
      EXPECT_EQ(ui.openFileTitles.back(), "Open Resource Script") << c.what;
    }
    ui.ExpectAllAnswersUsed();

    if (!c.pick) {
      EXPECT_EQ(TreeView_GetCount(Frame().itemsTree.hwnd), 0u) << c.what;
      EXPECT_EQ(ReadText(p.projectFile), projectBefore) << c.what;
    } else {
      EXPECT_EQ(ini::ReadString(p.projectFile, "Input", "Resource", ""), c.elsewhere ? located : "menus.rc")
          << c.what;
      EXPECT_EQ(Document().project.inputPath, located) << c.what;
      EXPECT_NE(DumpTree(Frame().itemsTree.hwnd).find("      Open 101\n"), std::string::npos) << c.what;
      EXPECT_EQ(SelectedText(Frame().itemsTree.hwnd), "Open") << c.what;
      // Opened again: no question.
      ui.messages.clear();
      OpenProject(p.projectFile);
      EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
    EXPECT_FALSE(Document().project.modified) << c.what;
  }
}

// Each scheme file that gives nothing, or gives damaged values, is named with
// its fault once, in place of "Error loading bitmap!"; the project stays
// unmodified and the file as it was.
TEST_F(FileMessages, AFaultySchemeFileIsNamedWithItsFault) {
  struct Case {
    const char* what;
    std::function<void(const std::string& scheme, const std::string& strip)> write;
    std::function<std::string(const std::string& scheme)> expected;
    const char* fragment;  // in the text, as the user reads it
  };
  const Case cases[] = {
      {"a missing scheme file", [](const std::string&, const std::string&) {},
       [](const std::string& s) { return SchemeFileFaultText(s, FileReadStatus::kNotFound, false); },
       "\ncannot be found: the scheme has the default style"},
      {"an empty scheme file", [](const std::string& s, const std::string&) { WriteText(s, ""); },
       [](const std::string& s) { return SchemeFileFaultText(s, FileReadStatus::kOk, false); }, "\nis empty"},
      {"a scheme file without values", [](const std::string& s, const std::string&) { WriteText(s, "[Data]\r\n"); },
       [](const std::string& s) { return SchemeFileFaultText(s, FileReadStatus::kOk, false); }, "\nis empty"},
      {"colours with a bad check byte",
       [](const std::string& s, const std::string& strip) {
         WriteSchemeFileText(s, strip);
         IniDocument doc;
         LoadIniFile(s, &doc);
         std::string colours = doc.RawValue("Data", "Brushes").value_or("");
         colours.replace(colours.size() - 2, 2, colours.substr(colours.size() - 2) == "3F" ? "40" : "3F");
         doc.WriteString("Data", "Brushes", colours);
         WriteText(s, doc.Text());
       },
       [](const std::string& s) { return DamagedSchemeValuesText(s, FindDamagedSchemeValues(s)); },
       "its check byte is "},
      {"a header that is not hexadecimal",
       [](const std::string& s, const std::string& strip) {
         WriteSchemeFileText(s, strip);
         IniDocument doc;
         LoadIniFile(s, &doc);
         doc.WriteString("Data", "Headers", "00000000010000000FFFFFFZZ0");
         WriteText(s, doc.Text());
       },
       [](const std::string& s) { return DamagedSchemeValuesText(s, FindDamagedSchemeValues(s)); },
       "no hexadecimal digit"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteSchemeFileText(dir.File("Good.bvs"), dir.File("strip.bmp"));
    c.write(dir.File("A.bvs"), dir.File("strip.bmp"));
    const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n2=Good.bvs\r\n");
    const std::string schemeBefore = ReadText(dir.File("A.bvs"));
    const bool schemeThere = IsFile(dir.File("A.bvs"));

    ui.messages.clear();
    ui.AnswerMessage(IDOK);
    OpenProject(p.projectFile);
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, c.expected(dir.File("A.bvs"))) << c.what;
    EXPECT_NE(ui.messages[0].text.find("The scheme file\n" + dir.File("A.bvs") + "\n"), std::string::npos) << c.what;
    EXPECT_NE(ui.messages[0].text.find(c.fragment), std::string::npos) << c.what << ": " << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].caption, "Brisvel") << c.what;
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING)) << c.what;
    EXPECT_EQ(ui.messages[0].owner, frame()) << c.what;
    EXPECT_FALSE(Document().project.modified) << c.what;
    EXPECT_TRUE(MenuGrayed(IDM_SAVE_PROJECT)) << c.what;

    // To the other scheme and back: nothing is told a second time.
    const HWND tree = Frame().schemesTree.hwnd;
    const HTREEITEM first = TreeView_GetChild(tree, TreeView_GetRoot(tree));
    TreeView_SelectItem(tree, TreeView_GetNextSibling(tree, first));
    TreeView_SelectItem(tree, first);
    EXPECT_EQ(Document().project.currentNumber, 1u) << c.what;
    EXPECT_EQ(ui.messages.size(), 1u) << c.what;
    ui.ExpectAllAnswersUsed();
    EXPECT_FALSE(Document().project.modified) << c.what;
    EXPECT_EQ(IsFile(dir.File("A.bvs")), schemeThere) << c.what;
    EXPECT_EQ(ReadText(dir.File("A.bvs")), schemeBefore) << c.what;
  }
}

// A strip opened with a scheme that is not 16 pixels high, or holds no whole
// image, is told in the status bar: the scheme opens as it is, nothing asks.
TEST_F(FileMessages, AnOddStripOfAnOpenedSchemeIsToldInTheStatusBar) {
  struct Case {
    const char* what;
    int width, height;
    int buttons;  // the Bitmaps pane's, with its empty first button
  };
  const Case cases[] = {
      {"8 rows", 48, 8, 4},
      {"24 rows", 32, 24, 3},
      {"10 pixels wide", 10, 16, 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteText(dir.File("odd.bmp"), testing_files::StripBmp(c.width, c.height, [](int, int) { return 0x3080C0u; }));
    WriteSchemeFileText(dir.File("A.bvs"), "odd.bmp");
    const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
    ui.messages.clear();
    OpenProject(p.projectFile);
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    std::string expected = p.projectFile;
    for (const std::string& w : CheckStrip(dir.File("odd.bmp"), c.width, c.height).warnings) expected += "   " + w;
    EXPECT_EQ(StatusText(), expected) << c.what;
    EXPECT_NE(StatusText().find("The bitmap strip " + dir.File("odd.bmp") + " is "), std::string::npos) << c.what;
    EXPECT_EQ(BitmapButtons(), c.buttons) << c.what;
  }
}

}  // namespace
}  // namespace editor_test
