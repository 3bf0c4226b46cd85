// The scheme dialog in its three modes with every message, removing schemes,
// and the Schemes menu's states.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>

#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/drawn_image.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using Schemes = ProjectTest;

// Queues what to do when the command under test asks for the scheme dialog, so it has to be called
// before the command is sent. The actions then run inside that SendMessageA, against a real dialog
// window.
void DriveDialog(ScriptedUi& ui, const std::function<void(HWND)>& actions) {
  // The function object is captured by copy because it runs after this call has returned, when a
  // reference to the temporary made from the caller's lambda would dangle.
  ui.AnswerDialog([actions](const DialogCall& c) {
    EXPECT_EQ(c.templateId, IDD_SCHEME);
    // Creates the dialog modeless from the caller's own template, owner, procedure and parameter.
    // There is no modal loop, so the actions can press buttons and check the results in a straight
    // line.
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), c.owner, c.proc,
                                     c.param);
    // The tests take a hidden window to mean that the dialog has closed, so it must start out
    // visible. SW_SHOWNA shows it without activating it.
    ShowWindow(dialog, SW_SHOWNA);
    actions(dialog);
    // A closed dialog is only hidden up to here, which lets the actions still query it after OK or
    // Cancel.
    DestroyWindow(dialog);
    // The result is 0 for OK and Cancel alike. The expectations that follow each command hold with
    // it, so they don't depend on the dialog's return value.
    return INT_PTR(0);
  });
}

// Sends the click notification straight to the dialog, which would get through even for a grayed
// button. That is why the tests check Enabled separately.
void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
std::string Field(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

// A project with the schemes 1 to 3 in its folder.
ProjectFolder OpenThreeSchemes(const TempDir& dir) {
  // The scheme files are written before the project is opened, and all three name the same strip
  // by its full path.
  for (const char* name : {"A.bvs", "B.bvs", "C.bvs"}) WriteSchemeFileText(dir.File(name), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n2=B.bvs\r\n3=C.bvs\r\n");
  OpenProject(p.projectFile);
  return p;
}

// Counts the scheme blocks in the output script by their keyword. The leading space ties each
// match to a name before it: "A BVSCHEME" followed by "Blue BVSCHEME" gives 2, and an empty script
// gives 0.
std::size_t Blocks(const std::string& output) {
  std::size_t n = 0;
  // The step past the start of each match is what ends the loop; without it, find would return the
  // same position forever.
  for (std::size_t at = 0; (at = output.find(" BVSCHEME", at)) != std::string::npos; ++at) ++n;
  return n;
}

TEST_F(Schemes, NewSchemeInTheProjectFolder) {
  TempDir dir;
  const ProjectFolder p = OpenThreeSchemes(dir);
  WriteText(dir.File("blue.bmp"), TestStrip(5));
  DriveDialog(ui, [&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), "New Scheme");
    // OK stays grayed until both the scheme file and the bitmap are filled in; the file name alone
    // is not enough.
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_OK));
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, dir.File("Blue.bvs").c_str());
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_OK));
    // The answer is queued first because the browse button asks for a file while Press is still
    // running.
    ui.AnswerOpenFile(dir.File("blue.bmp"));
    Press(dialog, IDC_SCHEME_BITMAP_BROWSE);
    EXPECT_EQ(Field(dialog, IDC_SCHEME_BITMAP), dir.File("blue.bmp"));
    EXPECT_TRUE(Enabled(dialog, IDC_SCHEME_OK));
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  // The dialog actions above run during this call, so everything below sees the finished result.
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  EXPECT_EQ(ui.openFileTitles.back(), "Open Bitmap File");
  // Numbers 1 to 3 are taken, so the new scheme becomes 4. It is listed by its bare name because
  // it lies in the project folder.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "4", ""), "Blue.bvs");
  // A strip in the project folder is stored relative to it.
  EXPECT_EQ(ini::ReadString(dir.File("Blue.bvs"), "Data", "Bitmaps", ""), "blue.bmp");
  EXPECT_EQ(ini::ReadString(dir.File("Blue.bvs"), "Data", "Headers", ""), "0000000001000000FFFFFF00FE");
  const HWND tree = Frame().schemesTree.hwnd;
  EXPECT_EQ(DumpTree(tree), "Schemes 0\n  A.bvs 1\n  B.bvs 2\n  C.bvs 3\n  Blue.bvs 4\n");
  EXPECT_EQ(SelectedText(tree), "Blue.bvs");
  EXPECT_EQ(Document().project.currentNumber, 4u);
  // The output script already holds the new scheme although no save command was sent. Its block is
  // named after the scheme file without the extension.
  const std::string output = ReadText(dir.File("PBV.rc"));
  EXPECT_EQ(Blocks(output), 4u);
  EXPECT_NE(output.find("\nBlue BVSCHEME"), std::string::npos);
  // The toolbar has one button more than the strip has images: 5 + 1 = 6.
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 6);  // the new strip's 5 images
  EXPECT_FALSE(MenuGrayed(IDM_REMOVE_SCHEME));
}

// One dialog stays open through a series of refusals and is cancelled at the end, after which the
// project must be exactly as it was. Each step queues its answers before pressing OK, in the order
// the boxes come up.
TEST_F(Schemes, NewSchemeMessages) {
  TempDir dir;
  const ProjectFolder p = OpenThreeSchemes(dir);
  const std::string projectBefore = ReadText(p.projectFile);
  DriveDialog(ui, [&](HWND dialog) {
    // Fills in both fields each time, so no step depends on what the one before it left there. It
    // expects the dialog to stay open, so it suits only input that is refused.
    auto ok = [&](const char* scheme, const std::string& bitmap) {
      SetDlgItemTextA(dialog, IDC_SCHEME_FILE, scheme);
      SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, bitmap.c_str());
      Press(dialog, IDC_SCHEME_OK);
      EXPECT_TRUE(IsWindowVisible(dialog)) << scheme;
    };
    ui.AnswerMessage(IDOK);
    ok("Blue.txt", p.strip);
    EXPECT_EQ(ui.messages.back().text, "Invalide scheme file name!");
    EXPECT_EQ(ui.messages.back().caption, "Brisvel");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(ui.messages.back().owner, dialog) << "the box belongs to the dialog that is up";
    ui.AnswerMessage(IDOK);
    // The scheme name is acceptable this time, which leaves the bitmap as the reason for the
    // refusal.
    ok("Blue.bvs", dir.File("missing.bmp"));
    EXPECT_EQ(ui.messages.back().text, "Invalide bitmap file name!");
    // An existing file: the overwrite question, No the default; No keeps the dialog.
    ui.AnswerMessage(IDNO);
    ok("B.bvs", p.strip);
    EXPECT_EQ(ui.messages.back().text,
              "The file already exists and will be overriden (all data will be lost).\r\nContinue?\r\n"
              "If you want to add existing file, choose 'Schemes-->Add Scheme-->Existing'");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    // Yes, but a project scheme has that name already.
    ui.AnswerMessage(IDYES);
    // The second answer is for the box that follows the Yes: agreeing to overwrite does not get
    // round the check for a name already in the project.
    ui.AnswerMessage(IDOK);
    ok("B.bvs", p.strip);
    EXPECT_EQ(ui.messages.back().text, "The scheme with this name already exists.");
    EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK));
    // A name of another folder's file that a project scheme has.
    TempDir elsewhere;
    ui.AnswerMessage(IDOK);
    // This matches the project's A.bvs although both folder and letter case differ, so only the
    // file name counts, without regard to case. No such file exists, so there is no overwrite
    // question and one answer is enough.
    ok(elsewhere.File("a.BVS").c_str(), p.strip);
    EXPECT_EQ(ui.messages.back().text, "The scheme with this name already exists.");
    // A scheme file that cannot be created (its folder is missing).
    ui.AnswerMessage(IDYES);  // a missing folder counts as existing: the overwrite question
    ui.AnswerMessage(IDOK);
    ok((dir.Dir() + "no folder\\New.bvs").c_str(), p.strip);
    EXPECT_EQ(ui.messages.back().text, "Error creating scheme file.");
    EXPECT_EQ(ui.messages.back().caption, "Program Error");
    // Chosen through the browse button, another extension is replaced by "bvs".
    ui.AnswerOpenFile(dir.File("Green.txt"));
    // A typed "Blue.txt" was refused above, while a picked "Green.txt" has its extension changed
    // in the field.
    Press(dialog, IDC_SCHEME_FILE_BROWSE);
    EXPECT_EQ(Field(dialog, IDC_SCHEME_FILE), dir.File("Green.bvs"));
    EXPECT_EQ(ui.openFileTitles.back(), "Add Scheme");
    Press(dialog, IDC_SCHEME_CANCEL);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  // Compared as whole text, so even the attempts answered with Yes must have left the project file
  // untouched.
  EXPECT_EQ(ReadText(p.projectFile), projectBefore);
  EXPECT_EQ(Document().project.schemes.size(), 3u);
  EXPECT_FALSE(IsFile(dir.File("Blue.txt")));
}

TEST_F(Schemes, AddExistingSchemeFromAnotherFolder) {
  TempDir dir, shared;
  const ProjectFolder p = OpenThreeSchemes(dir);
  WriteText(shared.File("red.bmp"), TestStrip(7));
  // Command 101 gets image 2 in its first state and none in the other three.
  WriteSchemeFileText(shared.File("Red.bvs"), shared.File("red.bmp"), {{101, {2, 0, 0, 0}}});
  DriveDialog(ui, [&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), "Add Existing Scheme");  // the template's "New Scheme" would mislead
    // The bitmap controls are grayed in this mode because the strip is the one the existing scheme
    // file names.
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_BITMAP));
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_BITMAP_BROWSE));
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_BITMAP_LABEL));
    // A file that does not exist is refused.
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, shared.File("Green.bvs").c_str());
    // OK needs only some text in the file field; whether the file exists is checked when OK is
    // pressed.
    EXPECT_TRUE(Enabled(dialog, IDC_SCHEME_OK));
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_EQ(ui.messages.back().text, "Invalide scheme file name!");
    ui.AnswerOpenFile(shared.File("Red.bvs"));
    Press(dialog, IDC_SCHEME_FILE_BROWSE);
    EXPECT_EQ(ui.openFileTitles.back(), "Add Scheme");
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_EXISTING, 0);
  // A scheme outside the project folder is listed by its full path, unlike the bare "Blue.bvs" of
  // a new scheme inside it.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "4", ""), shared.File("Red.bvs"));
  EXPECT_EQ(SelectedText(Frame().schemesTree.hwnd), "Red.bvs");
  EXPECT_EQ(Document().scheme.current.bitmapPath, shared.File("red.bmp"));
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 8);
  // The four states are packed one byte each with the first in the lowest, so {2, 0, 0, 0} reads
  // as 2; image 2 in all four would be 0x02020202.
  EXPECT_EQ(Document().currentItem.images, 2u);  // command 101 has its image from Red
  EXPECT_EQ(Blocks(ReadText(dir.File("PBV.rc"))), 4u);
}

// A scheme added whose file or strip is the project's output script: refused,
// naming the file, before anything changes; the dialog stays open.
TEST_F(Schemes, SchemeThatIsTheOutputScriptIsNotAdded) {
  TempDir dir;
  const ProjectFolder p = OpenThreeSchemes(dir);
  WriteSchemeFileText(dir.File("PBV.rc"), p.strip);  // an existing "scheme" by the output's name
  // This scheme is an ordinary file, but its strip is the output script, written as a relative
  // name in other letter case.
  WriteSchemeFileText(dir.File("Red.bvs"), "pbv.RC");
  const std::string projectBefore = ReadText(p.projectFile);
  const std::string outputBefore = ReadText(dir.File("PBV.rc"));
  for (const char* scheme : {"PBV.rc", "Red.bvs"}) {
    SCOPED_TRACE(scheme);
    DriveDialog(ui, [&](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_SCHEME_FILE, dir.File(scheme).c_str());
      ui.AnswerMessage(IDOK);
      Press(dialog, IDC_SCHEME_OK);
      // A fatal check, because back() on an empty list is undefined. It leaves only this lambda,
      // so the dialog is still destroyed.
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.back().caption, "Program Error");
      // The message gives the file's full path on a line of its own, spelled "PBV.rc" even when
      // the scheme wrote "pbv.RC".
      EXPECT_NE(ui.messages.back().text.find("\n" + dir.File("PBV.rc") + "\n"), std::string::npos)
          << ui.messages.back().text;
      EXPECT_TRUE(IsWindowVisible(dialog));
    });
    SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_EXISTING, 0);
    EXPECT_EQ(Document().project.schemes.size(), 3u);
    EXPECT_EQ(ReadText(p.projectFile), projectBefore);
    EXPECT_EQ(ReadText(dir.File("PBV.rc")), outputBefore);
  }
}

TEST_F(Schemes, ChangeSchemeBitmapOutsideTheProjectFolder) {
  TempDir dir, shared;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  WriteSchemeFileText(shared.File("Red.bvs"), dir.File("strip.bmp"));
  // Red.bvs is listed first, so it is the current scheme once the project opens and the one the
  // dialog changes.
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=" + shared.File("Red.bvs") + "\r\n2=A.bvs\r\n");
  OpenProject(p.projectFile);
  WriteText(shared.File("new.bmp"), TestStrip(3));
  DriveDialog(ui, [&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), "Change Scheme Bitmap");
    EXPECT_EQ(Field(dialog, IDC_SCHEME_FILE), shared.File("Red.bvs"));
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_FILE));
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_FILE_BROWSE));
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_FILE_LABEL));
    EXPECT_EQ(Field(dialog, IDC_SCHEME_BITMAP), dir.File("strip.bmp"));
    EXPECT_TRUE(Enabled(dialog, IDC_SCHEME_OK));
    // The field starts with the scheme's present strip, so OK is enabled from the outset; clearing
    // it must gray OK again.
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, "");
    EXPECT_FALSE(Enabled(dialog, IDC_SCHEME_OK));
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, shared.File("none.bmp").c_str());
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_EQ(ui.messages.back().text, "Invalide bitmap file name!");
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, shared.File("new.bmp").c_str());
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "1", ""), shared.File("Red.bvs"));
  // The new strip lies beside Red.bvs but is stored by its full path: a strip's name is shortened
  // relative to the project folder, not to the scheme's own.
  EXPECT_EQ(ini::ReadString(shared.File("Red.bvs"), "Data", "Bitmaps", ""), shared.File("new.bmp"));
  EXPECT_EQ(Document().scheme.current.bitmapPath, shared.File("new.bmp"));
  // 3 images and the one extra button make 4, so the toolbar was rebuilt from the new strip.
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 4);  // applied anew
  EXPECT_EQ(SelectedText(Frame().schemesTree.hwnd), "Red.bvs");
}

// A strip with alpha is taken like any other, and its images blend.
TEST_F(Schemes, ChangeSchemeBitmapTakesAStripWithAlpha) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  WriteText(dir.File("icons.bmp"), AlphaTestStrip(3));
  DriveDialog(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, dir.File("icons.bmp").c_str());
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // message to show.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(ini::ReadString(dir.File("A.bvs"), "Data", "Bitmaps", ""), "icons.bmp");
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 4);
  // Samples three pixels of each drawn image: one where the backdrop shows through unchanged, one
  // where soft red is mixed with it, and one in the middle with the image's own colour, which
  // differs between the first image and the rest.
  for (int i = 0; i < 3; ++i) {
    const Drawn image(Strip().stripImages.get(), i);
    EXPECT_EQ(image.At(0, 8), kBackdrop) << i;
    EXPECT_TRUE(BlendedOver(image.At(1, 8), kSoftRed, kBackdrop)) << i;
    EXPECT_EQ(image.At(8, 8), i ? kAlphaOthers : kAlphaFirst) << i;
  }
}

TEST_F(Schemes, RemovingSelectsNextOrPreviousAndNumbersFollowTheLastEntry) {
  TempDir dir;
  for (const char* name : {"A.bvs", "B.bvs", "C.bvs", "D.bvs"})
    WriteSchemeFileText(dir.File(name), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n2=B.bvs\r\n3=C.bvs\r\n4=D.bvs\r\n");
  OpenProject(p.projectFile);
  const HWND tree = Frame().schemesTree.hwnd;

  // No to the question changes nothing.
  TreeView_SelectItem(tree, TreeView_GetNextSibling(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree))));
  ASSERT_EQ(Document().project.currentNumber, 2u);
  ui.AnswerMessage(IDNO);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_SCHEME, 0);
  EXPECT_EQ(ui.messages.back().text, "Remove current scheme?");
  EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(Document().project.schemes.size(), 4u);

  // Removing scheme 2 selects the one after it.
  ui.AnswerMessage(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_SCHEME, 0);
  // The remaining schemes keep their numbers, so C is still 3 and a gap is left at 2.
  EXPECT_EQ(DumpTree(tree), "Schemes 0\n  A.bvs 1\n  C.bvs 3\n  D.bvs 4\n");
  EXPECT_EQ(SelectedText(tree), "C.bvs");
  EXPECT_EQ(Document().project.currentNumber, 3u);
  // "gone" is the default for a key that is absent, which tells a deleted entry from one left
  // empty.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "2", "gone"), "gone");
  // Removing a scheme takes it out of the project but leaves its file on disk.
  EXPECT_TRUE(IsFile(dir.File("B.bvs")));
  EXPECT_EQ(Blocks(ReadText(dir.File("PBV.rc"))), 3u);

  // Removing the last selects the one before it.
  TreeView_SelectItem(tree, TreeView_GetNextSibling(tree, TreeView_GetSelection(tree)));
  ui.AnswerMessage(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_SCHEME, 0);
  EXPECT_EQ(SelectedText(tree), "C.bvs");
  EXPECT_EQ(DumpTree(tree), "Schemes 0\n  A.bvs 1\n  C.bvs 3\n");

  // A new scheme after removing 4 is 4 again; after removing 2 (above) it was not 2.
  WriteText(dir.File("e.bmp"), TestStrip(2));
  DriveDialog(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, "E.bvs");  // no folder: the project folder
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, dir.File("e.bmp").c_str());
    Press(dialog, IDC_SCHEME_OK);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  // Schemes 1 and 3 are left, so the new one gets 4 and the gap at 2 is not filled.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "4", ""), "E.bvs");
  EXPECT_TRUE(IsFile(dir.File("E.bvs")));

  // Down to one scheme: "Remove Scheme" is grayed, and the Delete key does nothing.
  ui.AnswerMessage(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_SCHEME, 0);
  ui.AnswerMessage(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_SCHEME, 0);
  EXPECT_EQ(Document().project.schemes.size(), 1u);
  EXPECT_TRUE(MenuGrayed(IDM_REMOVE_SCHEME));
  // No answer is queued for this key press, as no question is expected; the count staying at 1
  // shows that the key removed nothing.
  SendMessageA(tree, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(Document().project.schemes.size(), 1u);
  // Selecting the root grays it too, and leaves the scheme loaded.
  TreeView_SelectItem(tree, TreeView_GetRoot(tree));
  EXPECT_TRUE(MenuGrayed(IDM_REMOVE_SCHEME));
}

}  // namespace
}  // namespace editor_test
