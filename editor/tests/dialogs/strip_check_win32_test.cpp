// The strip a user chooses in New Project and Change Scheme Bitmap is looked
// at before anything is written: a file that is no bitmap is refused with the
// dialog still open, and one that is not 16 pixels high is asked about.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using StripCheck = ProjectTest;

// A 16 x 16 picture in PNG form, 79 bytes, drawn for these tests.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00"
    "\x00\x00\x90\x91\x68\x36\x00\x00\x00\x16\x49\x44\x41\x54\x78\xda\x63\x38\xa1\xa1\x41\x12\x62\x18\xd5\x30\xaa"
    "\x61\xf8\x6a\x00\x00\x7c\x33\x18\x10\xfa\x24\xa3\xe5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    79);

// One kind of file that must be refused. Both refusal tests loop over these, write bytes to a file
// with a .bmp name, and put what into each failure message so the failing case can be told. bytes
// is a std::string because the PNG holds zero bytes, which a plain C string would end at.
struct NotABitmap {
  const char* what;
  std::string bytes;
};
// Copies kPng while the file's globals are initialised, so it has to stay below it.
const NotABitmap kNotBitmaps[] = {{"a PNG renamed .bmp", kPng}, {"a text file", "menu images go here\r\n"}};

// SendMessage returns once the dialog has handled the click, message boxes included, so the
// answers must be queued before the call and the results can be checked right after it.
void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Fills all four fields, which OK needs to be enabled. The caller must have written app.rc to the
// work folder already.
void FillNewProject(HWND dialog, const TempDir& work, const std::string& strip) {
  SetDlgItemTextA(dialog, IDC_NEWPROJ_NAME, "Demo");
  std::string folder = work.Dir();
  // Dir() ends in a backslash; it is dropped so the paths the dialog builds hold a single one.
  folder.pop_back();
  SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, folder.c_str());
  SetDlgItemTextA(dialog, IDC_NEWPROJ_SCRIPT, work.File("app.rc").c_str());
  SetDlgItemTextA(dialog, IDC_NEWPROJ_BITMAP, strip.c_str());
}

// Makes a strip 16 * images wide whose images each have a magenta leftmost column and one other
// colour elsewhere. StripOfHeight(3, 20) is 48 x 20 pixels.
std::string StripOfHeight(int images, int height) {
  return testing_files::StripBmp(16 * images, height, [](int x, int) -> std::uint32_t { return x % 16 ? 0x3080C0 : 0xFF00FF; });
}

TEST_F(StripCheck, NewProjectRefusesAStripThatIsNoBitmapBeforeWritingAnything) {
  for (const NotABitmap& bad : kNotBitmaps) {
    // A fresh folder for each kind of file, so nothing left by one pass can affect the file checks
    // of the next.
    TempDir work;
    WriteText(work.File("app.rc"), kTestScript);
    WriteText(work.File("strip.bmp"), bad.bytes);
    DriveDialogModeless(ui, [&](HWND dialog) {
      FillNewProject(dialog, work, work.File("strip.bmp"));
      ui.AnswerMessage(IDOK);
      Press(dialog, IDC_NEWPROJ_OK);
      // Guards the back() calls below, which are undefined on an empty list.
      ASSERT_FALSE(ui.messages.empty()) << bad.what;
      EXPECT_EQ(ui.messages.back().text, "Error loading bitmap!") << bad.what;
      EXPECT_EQ(ui.messages.back().caption, "Program Error") << bad.what;
      EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONERROR)) << bad.what;
      EXPECT_EQ(ui.messages.back().owner, dialog) << bad.what;
      EXPECT_TRUE(IsWindowVisible(dialog)) << bad.what << ": the dialog stays for another strip";
      Press(dialog, IDC_NEWPROJ_CANCEL);
    });
    // The steps above run during this call; the checks after it see the state once the dialog is
    // gone.
    SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
    // The three files a project named Demo would consist of; none may exist, not even a partly
    // made one.
    for (const char* file : {"Demo.bvp", "Demo.bvs", "DemoBV.rc"})
      EXPECT_FALSE(IsFile(work.File(file))) << bad.what << ": " << file;
    EXPECT_TRUE(Document().project.projectPath.empty()) << bad.what;
  }
}

TEST_F(StripCheck, ChangeSchemeBitmapKeepsTheWorkingStripWhenTheNewOneIsNoBitmap) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  // The toolbar has one button more than the strip has images, so 24 means 23 images. The same
  // count after each refusal shows that the old strip is still loaded.
  ASSERT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  // The whole text is kept, so a change to any key of the scheme file would be noticed, not just
  // one to Bitmaps.
  const std::string schemeBefore = ReadText(dir.File("A.bvs"));
  for (const NotABitmap& bad : kNotBitmaps) {
    WriteText(dir.File("bad.bmp"), bad.bytes);
    DriveDialogModeless(ui, [&](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, dir.File("bad.bmp").c_str());
      ui.AnswerMessage(IDOK);
      Press(dialog, IDC_SCHEME_OK);
      ASSERT_FALSE(ui.messages.empty()) << bad.what;
      EXPECT_EQ(ui.messages.back().text, "Error loading bitmap!") << bad.what;
      EXPECT_EQ(ui.messages.back().caption, "Program Error") << bad.what;
      EXPECT_EQ(ui.messages.back().owner, dialog) << bad.what;
      EXPECT_TRUE(IsWindowVisible(dialog)) << bad.what;
      Press(dialog, IDC_SCHEME_CANCEL);
    });
    SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
    EXPECT_EQ(ReadText(dir.File("A.bvs")), schemeBefore) << bad.what;
    // The scheme in memory must also still name the old strip, or a later save would write the
    // refused one.
    EXPECT_EQ(Document().scheme.current.bitmapPath, p.strip) << bad.what;
    EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24) << bad.what;
  }
}

// A strip too narrow for one whole image is warned about: Cancel keeps the
// dialog and writes nothing, OK takes it (with no images to pick).
TEST_F(StripCheck, StripWithoutAWholeImageIsWarnedAbout) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  // 10 pixels divided by 16 gives no whole image, while the height of 16 avoids the question about
  // height.
  WriteText(dir.File("narrow.bmp"), testing_files::StripBmp(10, 16, [](int, int) { return 0x3080C0u; }));
  const std::string schemeBefore = ReadText(dir.File("A.bvs"));
  DriveDialogModeless(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, dir.File("narrow.bmp").c_str());
    ui.AnswerMessage(IDCANCEL);
    Press(dialog, IDC_SCHEME_OK);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The bitmap strip " + dir.File("narrow.bmp") +
                                       " is 10 pixels wide and holds no whole 16 x 16 image: no menu item can be "
                                       "given an image from it.");
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_EQ(ui.messages[0].owner, dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // Checked while the dialog is still open, before the second press writes the new strip.
    EXPECT_EQ(ReadText(dir.File("A.bvs")), schemeBefore);
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
  // One message from the cancelled press and one from the accepted press; a third would mean that
  // applying the strip warned again.
  EXPECT_EQ(ui.messages.size(), 2u) << "told once, not again when the strip is applied";
  // The full path was typed, but a strip in the scheme's own folder is stored by its name alone.
  EXPECT_EQ(ini::ReadString(dir.File("A.bvs"), "Data", "Bitmaps", ""), "narrow.bmp");
  // No images, so only the one extra button is left.
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 1);
}

TEST_F(StripCheck, StripOfAnotherHeightIsAskedAboutFirst) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  // 48 x 20 pixels: three whole images across and four rows too many.
  WriteText(dir.File("tall.bmp"), StripOfHeight(3, 20));
  const std::string schemeBefore = ReadText(dir.File("A.bvs"));
  DriveDialogModeless(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, dir.File("tall.bmp").c_str());
    // No: nothing is written and the dialog stays.
    ui.AnswerMessage(IDNO);
    Press(dialog, IDC_SCHEME_OK);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The bitmap is 20 pixels high. Brisvel takes its images from the top 16 rows; the rows below are "
              "not used.\r\nUse this bitmap?");
    EXPECT_EQ(ui.messages[0].caption, "Brisvel");
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(ui.messages[0].owner, dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(ReadText(dir.File("A.bvs")), schemeBefore);
    // Yes: the strip goes in, as it will be used.
    ui.AnswerMessage(IDYES);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_CHANGE_SCHEME_BITMAP, 0);
  EXPECT_EQ(ini::ReadString(dir.File("A.bvs"), "Data", "Bitmaps", ""), "tall.bmp");
  // Three images and the extra button; the additional height adds none.
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 4);

  // A lower strip in New Project, answered No: no project is made.
  TempDir work;
  WriteText(work.File("app.rc"), kTestScript);
  // 32 x 8 pixels: two images across, but only half the rows an image needs, which brings the
  // other wording of the question.
  WriteText(work.File("low.bmp"), StripOfHeight(2, 8));
  DriveDialogModeless(ui, [&](HWND dialog) {
    FillNewProject(dialog, work, work.File("low.bmp"));
    // The two messages from the scheme dialog are still in the list; without this the count of one
    // below would fail.
    ui.messages.clear();
    ui.AnswerMessage(IDNO);
    Press(dialog, IDC_NEWPROJ_OK);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.back().text,
              "The bitmap is 8 pixels high. Brisvel makes its images 16 pixels high; the rows below the bitmap "
              "are transparent.\r\nUse this bitmap?");
    EXPECT_EQ(ui.messages.back().owner, dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    Press(dialog, IDC_NEWPROJ_CANCEL);
  });
  SendMessageA(frame(), WM_COMMAND, IDM_NEW_PROJECT, 0);
  EXPECT_FALSE(IsFile(work.File("Demo.bvp")));
}

}  // namespace
}  // namespace editor_test
