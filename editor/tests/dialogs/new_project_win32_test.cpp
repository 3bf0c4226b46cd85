// The New Project dialog driven for real: its fields and browse buttons, OK's
// enabling, the checks on OK, and the project it makes and opens.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/strip_pick.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/drawn_image.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using NewProject = ProjectTest;

bool OkEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDC_NEWPROJ_OK)); }
void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

void Fill(HWND dialog, const std::string& name, const std::string& folder, const std::string& script,
          const std::string& strip) {
  SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, name.c_str());
  SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, folder.c_str());
  SetDlgItemTextA(dialog, IDC_NEWPROJ_SCRIPT, script.c_str());
  SetDlgItemTextA(dialog, IDC_NEWPROJ_BITMAP, strip.c_str());
}

TEST_F(NewProject, CreatesTheThreeFilesAndOpensTheProject) {
  TempDir work, src;
  WriteText(src.File("app.rc"), kTestScript);
  WriteText(src.File("strip.bmp"), TestStrip(23));
  // The folder comes from the browser, the two files from the open-file dialog.
  std::string folder = work.Dir();
  folder.pop_back();
  ui.AnswerFolder(folder);
  ui.AnswerOpenFile(src.File("app.rc"));
  ui.AnswerOpenFile(src.File("strip.bmp"));
  DriveDialogModeless(ui, [&](HWND dialog) {
    EXPECT_FALSE(OkEnabled(dialog));
    SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, "Demo");
    Press(dialog, IDC_NEWPROJ_FOLDER_BROWSE);
    Press(dialog, IDC_NEWPROJ_SCRIPT_BROWSE);
    EXPECT_FALSE(OkEnabled(dialog));
    Press(dialog, IDC_NEWPROJ_BITMAP_BROWSE);
    EXPECT_TRUE(OkEnabled(dialog));
    // Emptying any field disables OK again.
    for (int id : {IDC_NEWPROJ_NAME, IDC_NEWPROJ_FOLDER, IDC_NEWPROJ_SCRIPT, IDC_NEWPROJ_BITMAP}) {
      char text[MAX_PATH] = "";
      GetDlgItemTextA(dialog, id, text, sizeof text);
      SetDlgItemTextA(dialog, id, "");
      EXPECT_FALSE(OkEnabled(dialog)) << id;
      SetDlgItemTextA(dialog, id, text);
      EXPECT_TRUE(OkEnabled(dialog)) << id;
    }
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].owner, frame());
  ASSERT_EQ(ui.folderTitles.size(), 1u);
  EXPECT_EQ(ui.folderTitles[0], "Choose folder for new project");
  ASSERT_EQ(ui.openFileTitles.size(), 2u);
  EXPECT_EQ(ui.openFileTitles[0], "Open Resource Script");
  EXPECT_EQ(ui.openFileTitles[1], "Open Bitmap File");

  EXPECT_EQ(ReadText(work.File("Demo.bvp")), "[Input]\r\nResource=" + src.File("app.rc") +
                                                 "\r\n[Output]\r\nResource=DemoBV.rc\r\n[Schemes]\r\n1=Demo.bvs\r\n");
  EXPECT_EQ(ini::ReadString(work.File("Demo.bvs"), "Data", "Bitmaps", ""), src.File("strip.bmp"));
  EXPECT_EQ(ini::ReadString(work.File("Demo.bvs"), "Data", "Headers", ""), "0000000001000000FFFFFF00FE");
  const std::string output = ReadText(work.File("DemoBV.rc"));
  EXPECT_EQ(output.find("Demo BVSCHEME"), 0u) << output;
  EXPECT_EQ(output, Document().outputText);
  EXPECT_EQ(WindowText(frame()), "Brisvel - Demo.bvp");
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(Document().project.projectPath, work.File("Demo.bvp"));
  EXPECT_EQ(Document().currentItem.commandId, 101u);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  EXPECT_TRUE(MenuGrayed(IDM_REMOVE_SCHEME));
  EXPECT_FALSE(MenuGrayed(IDM_ADD_SCHEME));
}

// A strip as `brisvel-cli strip` writes it (32 bits, straight alpha) makes a
// project like any other, and the Bitmaps pane, the drag cursor and the
// Preview show its soft edges blended: neither magenta nor black.
TEST_F(NewProject, TakesAStripWithAlphaAndShowsItBlended) {
  TempDir work, src;
  const std::string folder = work.Dir().substr(0, work.Dir().size() - 1);  // no trailing backslash
  WriteText(src.File("icons.bmp"), AlphaTestStrip(2));
  WriteText(src.File("app.rc"), kTestScript);
  DriveDialogModeless(ui, [&](HWND dialog) {
    Fill(dialog, "Soft", folder, src.File("app.rc"), src.File("icons.bmp"));
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  ASSERT_EQ(Document().project.projectPath, work.File("Soft.bvp"));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(ini::ReadString(work.File("Soft.bvs"), "Data", "Bitmaps", ""), src.File("icons.bmp"));
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 3);
  ASSERT_EQ(Strip().stripImageCount, 2);
  for (int i = 0; i < 2; ++i) {
    const Drawn button(Strip().stripImages.get(), i);
    EXPECT_EQ(button.At(0, 8), kBackdrop) << i;
    EXPECT_TRUE(BlendedOver(button.At(1, 8), kSoftRed, kBackdrop)) << i;
  }

  // Image 2 picked: the cursor carries it blended over the arrow's quarter.
  SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, 3002, TRUE);
  SendMessageA(frame(), WM_COMMAND, 3002, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
  ASSERT_TRUE(Strip().dragCursor);
  const Drawn cursor(reinterpret_cast<HICON>(Strip().dragCursor.get()), 32);
  EXPECT_EQ(cursor.At(16, 30), kBackdrop);
  EXPECT_TRUE(BlendedOver(cursor.At(17, 30), kSoftRed, kBackdrop));
  EXPECT_EQ(cursor.At(24, 30), kAlphaOthers);
  // Given to the selected item, it shows in the Preview blended over each sample's background.
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  ASSERT_EQ(Document().currentItem.images, 0x02020202u);
  ASSERT_TRUE(PreviewImages());
  for (int state = 0; state < 4; ++state) {
    const Drawn sample(PreviewImages().get(), state);
    const COLORREF back = sample.At(1, 1);
    EXPECT_EQ(sample.At(6, 3 + 8), back) << state;
    EXPECT_TRUE(BlendedOver(sample.At(7, 3 + 8), kSoftRed, back)) << state;
    EXPECT_EQ(sample.At(6 + 8, 3 + 8), kAlphaOthers) << state;
  }
}

TEST_F(NewProject, TrailingBackslashIsDoubled) {
  TempDir work;
  WriteText(work.File("app.rc"), kTestScript);
  WriteText(work.File("strip.bmp"), TestStrip(3));
  DriveDialogModeless(ui, [&](HWND dialog) {
    Fill(dialog, "Demo", work.Dir(), work.File("app.rc"), work.File("strip.bmp"));
    Press(dialog, IDC_NEWPROJ_OK);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  EXPECT_EQ(Document().project.projectPath, work.Dir() + "\\Demo.bvp");
  EXPECT_EQ(Document().project.projectFolder, work.Dir() + "\\");
  EXPECT_TRUE(IsFile(work.File("Demo.bvs")));
  EXPECT_TRUE(IsFile(work.File("DemoBV.rc")));
}

TEST_F(NewProject, ChecksOnOkKeepTheDialogOpen) {
  TempDir work, other;
  WriteText(work.File("app.rc"), kTestScript);
  WriteText(work.File("strip.bmp"), TestStrip(3));
  WriteText(work.File("nomenus.rc"), "STRINGTABLE BEGIN 1 \"Open\" END\r\n");
  std::string folder = work.Dir();
  folder.pop_back();
  const std::string before = ReadText(work.File("app.rc"));
  DriveDialogModeless(ui, [&](HWND dialog) {
    // A script without any MENUITEM: the warning, the dialog stays, OK stays enabled.
    Fill(dialog, "Demo", folder, work.File("nomenus.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_EQ(ui.messages.back().text,
              "There are no menu definitions in resource file. Please, choose another file.");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(OkEnabled(dialog));

    // A script that is not there is told as missing, not as one without menus.
    Fill(dialog, "Demo", folder, work.File("missing.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_EQ(ui.messages.back().text,
              "The resource script\n" + work.File("missing.rc") + "\ncannot be found. Please, choose another file.");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(ui.messages.back().owner, dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));

    // A folder that does not exist: the project cannot be made, nothing opens;
    // the message names the file and says the folder is not there.
    Fill(dialog, "Demo", work.Dir() + "missing", work.File("app.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_EQ(ui.messages.back().caption, "Program Error");
    EXPECT_EQ(ui.messages.back().text, "Error updating project file!\n" + work.Dir() + "missing\\Demo.bvp\nThe folder " +
                                           work.Dir() + "missing\\ does not exist.");
    EXPECT_TRUE(IsWindowVisible(dialog));

    // An existing project: asked first, No the default; No keeps everything.
    WriteText(work.File("Demo.bvp"), "[Schemes]\r\n1=Old.bvs\r\n2=Other.bvs\r\n");
    WriteText(work.File("Demo.bvs"), "[Data]\r\nBitmaps=old.bmp\r\n");
    Fill(dialog, "Demo", folder, work.File("app.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDNO);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_EQ(ui.messages.back().text, work.File("Demo.bvp") + " and " + work.File("Demo.bvs") +
                                           " already exist and will be replaced. Continue?");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(ReadText(work.File("Demo.bvp")), "[Schemes]\r\n1=Old.bvs\r\n2=Other.bvs\r\n");

    // The open project is modified: Cancel to the save question keeps the dialog open.
    Document().project.modified = true;
    ui.AnswerMessage(IDYES);     // replace
    ui.AnswerMessage(IDCANCEL);  // save question
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(Document().project.modified);

    // Yes, then No to saving: a fresh project file, not merged keys; the changes are dropped.
    ui.AnswerMessage(IDYES);
    ui.AnswerMessage(IDNO);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  EXPECT_EQ(ini::ReadSection(work.File("Demo.bvp"), "Schemes").size(), 1u);
  EXPECT_EQ(Document().project.schemes.size(), 1u);
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(ReadText(work.File("app.rc")), before);
  EXPECT_FALSE(IsFile(work.Dir() + "missing\\Demo.bvp"));
}

TEST_F(NewProject, CancelMakesNothing) {
  TempDir work;
  WriteText(work.File("app.rc"), kTestScript);
  for (int how : {IDC_NEWPROJ_CANCEL, IDCANCEL, 0}) {
    DriveDialogModeless(ui, [&](HWND dialog) {
      Fill(dialog, "Demo", work.Dir(), work.File("app.rc"), work.File("strip.bmp"));
      if (how)
        Press(dialog, how);
      else
        SendMessageA(dialog, WM_CLOSE, 0, 0);
      EXPECT_FALSE(IsWindowVisible(dialog));
    });
    SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  }
  EXPECT_FALSE(IsFile(work.File("\\Demo.bvp")));
  EXPECT_FALSE(IsFile(work.File("Demo.bvp")));
}

// The output script NameBV.rc: asked about before it is replaced, and never
// made over the input script or the strip the user chose.
TEST_F(NewProject, OutputScriptIsAskedAboutAndNeverTheChosenScript) {
  TempDir work;
  std::string folder = work.Dir();
  folder.pop_back();
  WriteText(work.File("app.rc"), kTestScript);
  WriteText(work.File("strip.bmp"), TestStrip(7));
  WriteText(work.File("DemoBV.rc"), "// the user's own notes\r\n");
  WriteText(work.File("MineBV.rc"), kTestScript);
  DriveDialogModeless(ui, [&](HWND dialog) {
    // DemoBV.rc is there: asked, No keeps it.
    Fill(dialog, "Demo", folder, work.File("app.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDNO);
    Press(dialog, IDC_NEWPROJ_OK);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, work.File("DemoBV.rc") + " already exists and will be replaced. Continue?");
    EXPECT_EQ(ui.messages.back().owner, dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(ReadText(work.File("DemoBV.rc")), "// the user's own notes\r\n");
    EXPECT_FALSE(IsFile(work.File("Demo.bvp")));

    // The chosen script is the output script of a project named Mine (in
    // another case of letters): refused, naming it; nothing is made.
    for (const std::string& script : {work.File("MineBV.rc"), work.File("MINEbv.RC")}) {
      Fill(dialog, "Mine", folder, script, work.File("strip.bmp"));
      ui.AnswerMessage(IDOK);
      ui.messages.clear();
      Press(dialog, IDC_NEWPROJ_OK);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages.back().caption, "Program Error");
      EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONERROR));
      EXPECT_EQ(ui.messages.back().owner, dialog);
      EXPECT_EQ(ui.messages.back().text.find(script + "\nis the input script"), 0u) << ui.messages.back().text;
      EXPECT_TRUE(IsWindowVisible(dialog));
    }
    EXPECT_EQ(ReadText(work.File("MineBV.rc")), kTestScript);
    EXPECT_FALSE(IsFile(work.File("Mine.bvp")));

    // Yes replaces DemoBV.rc with the new project's output.
    Fill(dialog, "Demo", folder, work.File("app.rc"), work.File("strip.bmp"));
    ui.AnswerMessage(IDYES);
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  EXPECT_EQ(ReadText(work.File("DemoBV.rc")).find("Demo BVSCHEME"), 0u);
  EXPECT_EQ(ReadText(work.File("MineBV.rc")), kTestScript);
}

// A folder, script and strip typed relative to the current folder: the
// project is made there, opened with its menus and strip, and its output
// script written.
TEST_F(NewProject, RelativeFolderScriptAndStrip) {
  TempDir base;
  const CurrentFolderKept kept;
  ASSERT_TRUE(CreateDirectoryA(base.File("Projects").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(base.File("Projects\\Demo").c_str(), nullptr));
  WriteText(base.File("app.rc"), kTestScript);
  WriteText(base.File("strip.bmp"), TestStrip(7));
  ASSERT_TRUE(SetCurrentDirectoryA(base.Dir().c_str()));
  DriveDialogModeless(ui, [&](HWND dialog) {
    Fill(dialog, "Demo", "Projects\\Demo", "app.rc", "strip.bmp");
    Press(dialog, IDC_NEWPROJ_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  const std::string folder = base.File("Projects\\Demo\\");
  EXPECT_EQ(Document().project.projectPath, folder + "Demo.bvp");
  const std::string output = ReadText(folder + "DemoBV.rc");
  EXPECT_EQ(output.find("Demo BVSCHEME"), 0u) << output;
  EXPECT_EQ(output, Document().outputText);
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(ini::ReadString(folder + "Demo.bvp", "Input", "Resource", ""), base.File("app.rc"));
  EXPECT_EQ(ini::ReadString(folder + "Demo.bvs", "Data", "Bitmaps", ""), base.File("strip.bmp"));
  EXPECT_EQ(Document().currentItem.commandId, 101u);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 8);
}

}  // namespace
}  // namespace editor_test
