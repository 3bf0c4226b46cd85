// The New Scheme dialog's gallery of looks: every look offered with its
// picture, the chosen look's values in the new scheme, and the dark partner
// NAME + "Dark" beside it in the project and the output script.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ini_profile.h"
#include "base/win32/bitmap_file.h"
#include "editor/dialogs/look_gallery.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/drawn_image.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"
#include "scheme/looks.h"
#include "scheme/scheme_file.h"

namespace editor_test {
namespace {

using LookGallery = ProjectTest;

// Scripts the answer to the next dialog, so it must be called before the command is sent. The
// answer builds the dialog modeless from the arguments of the real call, runs the actions on it
// without a message loop and returns 0.
void DriveSchemeDialog(ScriptedUi& ui, const std::function<void(HWND)>& actions) {
  ui.AnswerDialog([actions](const DialogCall& c) {
    EXPECT_EQ(c.templateId, IDD_SCHEME);
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), c.owner, c.proc,
                                     c.param);
    // SW_SHOWNA shows the window without activating it. The tests need it visible, since they read
    // from its visibility whether OK closed the dialog.
    ShowWindow(dialog, SW_SHOWNA);
    UpdateWindow(dialog);
    actions(dialog);
    // EndDialog only hides a dialog created this way, so the window has to be destroyed here.
    DestroyWindow(dialog);
    return INT_PTR(0);
  });
}

// Sent rather than posted: the handler has finished when this returns, so its effects can be
// checked on the next line.
void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// stateMask names the bits to change and state gives their new values; here both selection and
// focus move to the item.
void Choose(HWND list, int index) {
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
}

// The position in Looks() also serves as the item's index in the gallery. An unknown name gives
// -1.
int IndexOfLook(const char* name) {
  const std::vector<Look>& looks = Looks();
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (std::string(looks[i].name) == name) return static_cast<int>(i);
  return -1;
}

// The dialog's window as the screen shows it, into a bitmap file beside the test program.
std::string SaveDialogPicture(HWND dialog, const char* name) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string path(exe);
  path = path.substr(0, path.find_last_of('\\') + 1) + name;
  RECT r{};
  GetWindowRect(dialog, &r);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's DC, because a fresh memory DC holds a monochrome bitmap and would give
  // a black and white picture.
  HBITMAP shot = CreateCompatibleBitmap(screen, r.right - r.left, r.bottom - r.top);
  HGDIOBJ old = SelectObject(dc, shot);
  // Copies what is on the screen, so the caller has to have the dialog painted before.
  BitBlt(dc, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  // The bitmap has to leave the DC before it is written and deleted.
  SelectObject(dc, old);
  gdi::WriteBitmapFile(shot, path.c_str());
  DeleteObject(shot);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return path;
}

// Each look's picture shows its own menu colour, selection, separator and check mark.
TEST(LookPicture, ShowsTheLooksColoursInEveryPart) {
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (const Look& look : Looks()) {
    SCOPED_TRACE(look.name);
    HBITMAP picture = MakeLookPicture(look, font);
    ASSERT_NE(picture, nullptr);
    HIMAGELIST list = ImageList_Create(kLookPictureWidth, kLookPictureHeight, ILC_COLOR24, 1, 0);
    // The image list takes a copy, so the picture can be deleted at once and its pixels read back
    // through the list.
    ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
    const Drawn drawn(list, 0);
    EXPECT_EQ(drawn.At(1, 1), ResolveOnScreen(look.extras.colors.popupBackColor)) << "the margin";
    // Both items are sampled 8 pixels in from the right edge and 11 below their top: y is 14 for
    // the plain one and 36 for the selected one.
    EXPECT_EQ(drawn.At(kLookPictureWidth - 8, 3 + 11), ResolveOnScreen(look.colors.menuColor)) << "a plain item";
    const COLORREF sel = drawn.At(kLookPictureWidth - 8, 25 + 11);
    // Looks draw their selection differently, so the sampled pixel may have the selection, frame
    // or second selection colour.
    EXPECT_TRUE(sel == ResolveOnScreen(look.colors.menuSelColor) || sel == ResolveOnScreen(look.colors.frameColor) ||
                sel == ResolveOnScreen(look.colors.menuSel2Color))
        << std::hex << sel;
    EXPECT_EQ(drawn.At(60, 47 + 3), ResolveOnScreen(look.extras.colors.separatorColor)) << "the separator";
    // Counts the pixels of exactly the check colour in a block 16 wide and 22 high. At least 7
    // must match, so a stray pixel or two does not pass for a mark.
    int mark = 0;
    for (int y = 55; y < 77; ++y)
      for (int x = 6; x < 22; ++x) mark += drawn.At(x, y) == ResolveOnScreen(look.extras.colors.checkColor);
    EXPECT_GT(mark, 6) << "the check mark in the look's colour";
    ImageList_Destroy(list);
  }
}

// Follows one press of OK through all it changes: the document in memory, the project file, both
// scheme files and the output script.
TEST_F(LookGallery, ChosenLookGoesIntoTheNewSchemeAndTheDarkPartnerBesideIt) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  const int light = IndexOfLook("Light");
  ASSERT_GE(light, 0);
  std::string shot;
  DriveSchemeDialog(ui, [&](HWND dialog) {
    const HWND list = GetDlgItem(dialog, IDC_SCHEME_LOOKS);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(Looks().size()));
    // Starting at -1 makes the search include the first item.
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0) << "Classic first";
    const HIMAGELIST pictures = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
    EXPECT_EQ(ImageList_GetImageCount(pictures), static_cast<int>(Looks().size()));
    // Every added control inside the dialog, OK and Cancel below them.
    RECT client{}, box{}, ok{};
    GetClientRect(dialog, &client);
    GetWindowRect(GetDlgItem(dialog, IDC_SCHEME_DARK_PARTNER), &box);
    GetWindowRect(GetDlgItem(dialog, IDC_SCHEME_OK), &ok);
    // GetWindowRect gives screen coordinates while the client rectangle starts at 0, so both boxes
    // are mapped into the dialog, each as two points, before they are compared.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
    EXPECT_LE(ok.bottom, client.bottom);
    EXPECT_GE(ok.top, box.bottom);
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, dir.File("Blue.bvs").c_str());
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, p.strip.c_str());
    Choose(list, light);
    SendDlgItemMessageA(dialog, IDC_SCHEME_DARK_PARTNER, BM_SETCHECK, BST_CHECKED, 0);
    // No message loop runs here, so the changed controls are painted now, before the picture is
    // copied from the screen.
    UpdateWindow(dialog);
    shot = SaveDialogPicture(dialog, "new_scheme_gallery.bmp");
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  // The scripted answer runs inside this call, so the whole drive above is over when it returns.
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  EXPECT_TRUE(ui.messages.empty());

  const Look& chosen = Looks()[static_cast<std::size_t>(light)];
  const Scheme& current = Document().scheme.current;
  // The dialog was given a full path; the project holds only the file name, as the file lies in
  // its own folder.
  EXPECT_EQ(Document().project.currentSchemePath, "Blue.bvs");
  EXPECT_EQ(current.header.shapeSelection, chosen.header.shapeSelection);
  for (int i = 0; i < kColorCount; ++i) EXPECT_EQ(ColorAt(current.colors, i), ColorAt(chosen.colors, i)) << i;
  EXPECT_EQ(current.extras, chosen.extras);
  // A.bvs already has key 1, so the new scheme takes 2 and its partner 3.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "2", ""), "Blue.bvs");
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "3", ""), "BlueDark.bvs");

  // The partner as the files hold it: the Dark look, the same strip.
  const Look* dark = FindLook("Dark");
  ASSERT_NE(dark, nullptr);
  SchemeState read;
  // Reads into a state apart from the document's scheme, so the values compared come from the file
  // and not from what the dialog left in memory.
  ASSERT_TRUE(ReadSchemeFile(Document().project, read, SchemeTarget::kCurrent, "BlueDark.bvs", nullptr).ok());
  for (int i = 0; i < kColorCount; ++i) EXPECT_EQ(ColorAt(read.current.colors, i), ColorAt(dark->colors, i)) << i;
  EXPECT_EQ(read.current.extras, dark->extras);
  // The two fallbacks differ on purpose: if the entry were missing in both files, "" and "?" would
  // still fail the comparison.
  EXPECT_EQ(ini::ReadString(dir.File("BlueDark.bvs"), "Data", "Bitmaps", ""),
            ini::ReadString(dir.File("Blue.bvs"), "Data", "Bitmaps", "?"));
  // And the light one read back from its file.
  ASSERT_TRUE(ReadSchemeFile(Document().project, read, SchemeTarget::kCurrent, "Blue.bvs", nullptr).ok());
  EXPECT_EQ(read.current.extras, chosen.extras);
  const std::string output = ReadText(dir.File("PBV.rc"));
  // The leading line break makes the name stand at the start of a line, and the blank after Blue
  // keeps BlueDark from matching.
  EXPECT_NE(output.find("\nBlue BVSCHEME"), std::string::npos);
  EXPECT_NE(output.find("\nBlueDark BVSCHEME"), std::string::npos);
  std::printf("screenshot: %s\n", shot.c_str());
}

// A partner whose file is there already is never written over: the dialog
// stays, nothing is added, and without the partner the scheme goes in alone.
TEST_F(LookGallery, DarkPartnerOverAnExistingFileIsRefused) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  // A marker, not a scheme: any write to the file would change this text.
  WriteText(dir.File("BlueDark.bvs"), "kept");
  DriveSchemeDialog(ui, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SCHEME_FILE, dir.File("Blue.bvs").c_str());
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, p.strip.c_str());
    SendDlgItemMessageA(dialog, IDC_SCHEME_DARK_PARTNER, BM_SETCHECK, BST_CHECKED, 0);
    // The answer has to be ready before OK is pressed, since the message comes up inside that
    // press.
    ui.AnswerMessage(IDOK);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // back() on an empty list is undefined, so this check comes first. A failure leaves only the
    // lambda, and the dialog is still destroyed.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().owner, dialog);
    EXPECT_EQ(ReadText(dir.File("BlueDark.bvs")), "kept");
    EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "2", ""), "");
    // The file and bitmap fields keep their text after the refusal, so clearing the tick is enough
    // for a second try.
    SendDlgItemMessageA(dialog, IDC_SCHEME_DARK_PARTNER, BM_SETCHECK, BST_UNCHECKED, 0);
    Press(dialog, IDC_SCHEME_OK);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  SendMessageA(frame(), WM_COMMAND, IDM_ADD_SCHEME_NEW, 0);
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "2", ""), "Blue.bvs");
  // The empty fallback comes back, so the project has no third scheme.
  EXPECT_EQ(ini::ReadString(p.projectFile, "Schemes", "3", ""), "");
  EXPECT_EQ(ReadText(dir.File("BlueDark.bvs")), "kept");
  // Classic, the default scheme, when no other look is chosen.
  Scheme classic;
  // Filled afresh for comparison: no look was chosen in this test, so the new scheme must match
  // these defaults.
  SetDefaultScheme(classic);
  EXPECT_EQ(Document().scheme.current.header.shapeSelection, classic.header.shapeSelection);
  EXPECT_EQ(Document().scheme.current.colors.menuSelColor, classic.colors.menuSelColor);
}

}  // namespace
}  // namespace editor_test
