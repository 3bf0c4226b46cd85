// The Settings pane in the editor's frame: its toolbars filled from a scheme,
// every button's effect on the current scheme and on the modified flag, the
// colour buttons with scripted colour-dialog answers, the pattern buttons, the
// tabs, the preview that follows, and the pane on a platform of version 4.0.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/win32/gdi_handles.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor/panes/fill_images.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"
#include "editor/tests/drawn_image.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Sends the Settings pane the commands its toolbar buttons would send, then reads back the current
// scheme, the modified flag, the toolbar states and single pixels of the swatches and preview
// samples. The fixture puts a known scheme, strip image list and menu item into the shared
// Document(), Strip() and Frame() state before a test and clears them after it. Dialog answers are
// queued in ui before the press that uses them up. The colours below differ from each other, so a
// pixel's value tells which scheme field or image painted it.
constexpr COLORREF kMenu = RGB(224, 208, 192);
constexpr COLORREF kMenuSel = RGB(16, 32, 64);
constexpr COLORREF kFrameColor = RGB(255, 0, 0);
constexpr COLORREF kImgFrame = RGB(0, 0, 255);
constexpr COLORREF kImgBackSel = RGB(48, 96, 144);
constexpr COLORREF kStripColor = RGB(40, 160, 110);

// A 16 x 16 strip of one image: one colour, its top left 4 x 4 pixels magenta.
HIMAGELIST MakeStripList() {
  // The bitmap is made compatible with the screen, not with the memory DC, because a fresh memory
  // DC holds a one-colour-bit bitmap and would give a monochrome strip.
  gdi::WindowDC screen;
  gdi::Bitmap strip(CreateCompatibleBitmap(screen.get(), 16, 16));
  {
    // The inner scope ends the selection before the strip goes to the image list, since a bitmap
    // can be selected into one DC at a time.
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject select(dc.get(), strip.get());
    gdi::Brush fill(CreateSolidBrush(kStripColor)), mask(CreateSolidBrush(RGB(255, 0, 255)));
    // FillRect leaves out the right and bottom edges, so the corner covers pixels 0 to 3 in both
    // directions and pixel 4 already has the strip colour.
    RECT all{0, 0, 16, 16}, corner{0, 0, 4, 4};
    FillRect(dc.get(), &all, fill.get());
    FillRect(dc.get(), &corner, mask.get());
  }
  // ILC_MASK is needed for the magenta pixels to become transparent. The list keeps its own copy
  // of the pixels, so the strip bitmap may go at the end of this function, while the list itself
  // passes to the caller, who must destroy it.
  HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR24, 0, 1);
  ImageList_AddMasked(list, strip.get(), RGB(255, 0, 255));
  return list;
}

// Writes a 24-bit 8 x 8 bitmap file of one colour; gives its path.
std::string WriteBmp(const std::string& path, COLORREF color) {
  // A bitmap row must fill a multiple of four bytes. Eight pixels of three bytes make 24, so no
  // padding is written; another width may need some.
  const int w = 8, h = 8, stride = 24;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  fh.bfType = 0x4D42;
  // The pixels follow the two headers directly: 14 + 40 gives offset 54, and with 24 * 8 bytes of
  // pixels the file size is 246.
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + stride * h;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(&fh, sizeof fh, 1, f);
  std::fwrite(&ih, sizeof ih, 1, f);
  // With a single colour the bottom-up row order makes no difference, so one flat loop over the 64
  // pixels is enough. The bytes go out as blue, green, red.
  for (int i = 0; i < w * h; ++i) {
    const unsigned char bgr[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    std::fwrite(bgr, 3, 1, f);
  }
  std::fclose(f);
  return path;
}

// Fixture that surrounds each test with a known pane. Its SetUp runs after the base class's and
// its TearDown undoes its own state before the base class's, so the pane is filled and cleared
// while the frame of the base fixture is there.
class SettingsPane : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    Scheme& scheme = Document().scheme.current;
    // The defaults come first and the five test colours over them, so a value left by an earlier
    // test cannot show up here.
    SetDefaultScheme(scheme);
    scheme.colors.menuColor = kMenu;
    scheme.colors.menuSelColor = kMenuSel;
    scheme.colors.frameColor = kFrameColor;
    scheme.colors.imgFrameColor = kImgFrame;
    scheme.colors.imgBackSelColor = kImgBackSel;
    Strip().stripImages.Reset(MakeStripList());
    CurrentItem& item = Document().currentItem;
    item.commandId = 101;
    item.fValid = -1;
    // Each state has a byte with an image number counted from 1, zero meaning no image. The low
    // byte belongs to state 1 and the next to state 2, so 0x100 gives image 1 to state 2.
    item.images = 0x00000100u;  // image 1 in state 2 only
    item.szText = "Open";
    // The pane and preview are built from the scheme, strip and item set above, so this call has
    // to come after them. The modified flag is cleared last, so a test sees just its own changes.
    ApplyToPane();
    Document().project.modified = false;
  }
  void TearDown() override {
    ClearSettingsPane();
    ClearPreview();
    SetDefaultScheme(Document().scheme.current);
    // The preview is cleared and the scheme put back before the strip's image list is let go, so
    // nothing of the pane is left built on it.
    Strip().stripImages.Reset();
    Frame().gradientSupported = 1;
    EditorFrameTest::TearDown();
  }

  // What applying a scheme does to the pane.
  void ApplyToPane() {
    // Clearing first keeps a second call from adding the buttons twice. The checks are set after
    // the buttons are added, because a toolbar can only change the state of a button it already
    // has. The preview is rebuilt from the same scheme at the end.
    ClearSettingsPane();
    AddShapeButtons();
    AddFillButtons();
    BuildColorSwatches();
    AddColorButtons();
    CheckSchemeButtons();
    RebuildPreview();
  }
  // SendMessageA returns when the pane has finished with the command, dialogs included, so the
  // result can be checked on the next line and answers must be queued beforehand. The message goes
  // straight to the pane and not through the toolbar, so a disabled button would not stop it.
  void Press(int id) { SendMessageA(Frame().hwndSettings, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static bool Enabled(HWND toolbar, int id) { return SendMessageA(toolbar, TB_ISBUTTONENABLED, id, 0) != 0; }
  static bool Checked(HWND toolbar, int id) { return SendMessageA(toolbar, TB_ISBUTTONCHECKED, id, 0) != 0; }
  // TB_GETBUTTONTEXTA is given no buffer size, so a label must fit in 64 characters with its
  // ending zero. If the toolbar has no such button, the text stays empty and the comparison fails.
  static std::string Label(HWND toolbar, int id) {
    char text[64] = "";
    SendMessageA(toolbar, TB_GETBUTTONTEXTA, id, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Pixel of preview sample `state` (1 to 4).
  static COLORREF PreviewAt(int state, int x, int y) { return Drawn(PreviewImages().get(), state - 1).At(x, y); }
  // Gives a reference to the live scheme. Writing through it repaints nothing and leaves the
  // modified flag alone, so a test that does so must rebuild what it wants to look at.
  Scheme& scheme() { return Document().scheme.current; }
};

TEST_F(SettingsPane, ToolbarsHoldTheirButtonsWithLabelsAndStates) {
  ASSERT_EQ(SendMessageA(SettingsControls().hwndShapeToolbar, TB_BUTTONCOUNT, 0, 0), 6);
  // The thirteen, a separator and the seven extra colours.
  ASSERT_EQ(SendMessageA(SettingsControls().hwndColorToolbar, TB_BUTTONCOUNT, 0, 0), 21);
  // Six fill and pattern buttons plus a separator. The separator stands at position 4, after 4601
  // to 4604 and before the pattern buttons 4605 and 4606.
  ASSERT_EQ(SendMessageA(SettingsControls().hwndFillToolbar, TB_BUTTONCOUNT, 0, 0), 7);
  EXPECT_TRUE(Checked(SettingsControls().hwndShapeToolbar, 4501));
  for (int id = 4502; id <= 4506; ++id) EXPECT_FALSE(Checked(SettingsControls().hwndShapeToolbar, id)) << id;
  const char* labels[13] = {"Mask",      "Menu",       "Menu Sel",  "Text",         "Text Sel",
                            "Menu 2",    "Menu Sel 2", "Frame",     "Img Frame",    "Img Back",
                            "Img Back 2", "Img Back Sel", "Img Back Sel 2"};
  // Command ids run on without a gap: the thirteen colours have 4001 to 4013 and the seven extra
  // ones 4014 to 4020.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(Label(SettingsControls().hwndColorToolbar, 4001 + i), labels[i]);
    EXPECT_TRUE(Enabled(SettingsControls().hwndColorToolbar, 4001 + i)) << 4001 + i;
  }
  const char* extraLabels[7] = {"Check", "Check Sel", "Gray Text", "Line", "Line 2", "Margins", "Border"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Label(SettingsControls().hwndColorToolbar, 4014 + i), extraLabels[i]);
    EXPECT_TRUE(Enabled(SettingsControls().hwndColorToolbar, 4014 + i)) << 4014 + i;
  }
  EXPECT_EQ(Label(SettingsControls().hwndFillToolbar, 4601), "No Gradient");
  EXPECT_EQ(Label(SettingsControls().hwndFillToolbar, 4606), "Pattern Selected");
  EXPECT_TRUE(Checked(SettingsControls().hwndFillToolbar, 4601));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4602));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4603));
  // The pattern buttons are disabled because the fixture's scheme has no pattern fill.
  EXPECT_FALSE(Enabled(SettingsControls().hwndFillToolbar, 4605));
  EXPECT_FALSE(Enabled(SettingsControls().hwndFillToolbar, 4606));
  TBBUTTON separator{};
  // TB_GETBUTTON takes a position counted from zero, unlike the messages in the helpers above,
  // which take a command id.
  SendMessageA(SettingsControls().hwndFillToolbar, TB_GETBUTTON, 4, reinterpret_cast<LPARAM>(&separator));
  EXPECT_TRUE(separator.fsStyle & BTNS_SEP);
  // The pictures: six styles of 114 x 59, six fills of 32 x 32, twenty swatches.
  int cx = 0, cy = 0;
  ImageList_GetIconSize(SettingsControls().shapeImages.get(), &cx, &cy);
  EXPECT_EQ(cx, 114);
  EXPECT_EQ(cy, 59);
  EXPECT_EQ(ImageList_GetImageCount(SettingsControls().shapeImages.get()), 6);
  EXPECT_EQ(ImageList_GetImageCount(SettingsControls().fillImages.get()), 6);
  // The separator has no swatch, so swatches and button positions drift apart after the
  // thirteenth: the first extra colour is swatch 13 but button 14.
  EXPECT_EQ(ImageList_GetImageCount(SettingsControls().colorSwatches.get()), 20);
  // The handles are compared because a toolbar keeps whatever list it was last given; a list
  // rebuilt without telling the toolbar would leave it drawing from the old one.
  EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(SettingsControls().hwndColorToolbar, TB_GETIMAGELIST, 0, 0)),
            SettingsControls().colorSwatches.get());
  // Applying a scheme again leaves the same buttons, not twice as many.
  ApplyToPane();
  EXPECT_EQ(SendMessageA(SettingsControls().hwndColorToolbar, TB_BUTTONCOUNT, 0, 0), 21);
  EXPECT_EQ(SendMessageA(SettingsControls().hwndFillToolbar, TB_BUTTONCOUNT, 0, 0), 7);
}

TEST_F(SettingsPane, LoadedSchemeChecksItsFillAndStyle) {
  // The fields are written directly, as a loaded scheme would have them, and no button is pressed.
  // The button of style n has id 4500 + n, so style 4 must check 4504 and release 4501.
  scheme().header.fillType = kFillPattern;
  scheme().header.shapeSelection = 4;
  ApplyToPane();
  EXPECT_TRUE(Checked(SettingsControls().hwndFillToolbar, 4604));
  EXPECT_FALSE(Checked(SettingsControls().hwndFillToolbar, 4601));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4605));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4606));
  EXPECT_TRUE(Checked(SettingsControls().hwndShapeToolbar, 4504));
  EXPECT_FALSE(Checked(SettingsControls().hwndShapeToolbar, 4501));
}

TEST_F(SettingsPane, StyleButtonChangesTheSchemeOnlyWhenItIsAnotherStyle) {
  Press(4501);  // already the style
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(scheme().header.shapeSelection, 1u);
  Press(4503);
  EXPECT_TRUE(Document().project.modified);
  EXPECT_EQ(scheme().header.shapeSelection, 3u);
  // The preview follows at once: style 3 frames the column of state 2's image.
  EXPECT_EQ(PreviewAt(2, 3, 10), kImgFrame);
  // State 2 has an image, so the frame around its text is looked for right of the image column, at
  // x 27. State 4 has none, and its frame is found at the left edge, x 0.
  EXPECT_EQ(PreviewAt(2, 27, 10), kFrameColor);
  EXPECT_EQ(PreviewAt(4, 0, 10), kFrameColor);
  // The press above set the flag, so it is cleared again to show that pressing the style now
  // current leaves it alone.
  Document().project.modified = false;
  Press(4503);
  EXPECT_FALSE(Document().project.modified);
}

TEST_F(SettingsPane, FillButtonsStoreTheFillAndEnableThePatternButtons) {
  const HWND toolbar = SettingsControls().hwndFillToolbar;
  // The order matters: the pattern fill stands between two gradients, so the pattern buttons are
  // seen going from disabled to enabled and back. The last case leaves No Gradient chosen for the
  // repeated press after the loop.
  const struct {
    int id;
    std::uint32_t fill;
    bool patternButtons;
  } cases[] = {{4602, kFillHorizontal, false}, {4604, kFillPattern, true}, {4603, kFillVertical, false},
               {4601, kFillNone, false}};
  for (const auto& c : cases) {
    Document().project.modified = false;
    Press(c.id);
    EXPECT_EQ(scheme().header.fillType, c.fill) << c.id;
    EXPECT_TRUE(Document().project.modified) << c.id;
    EXPECT_EQ(Enabled(toolbar, 4605), c.patternButtons) << c.id;
    EXPECT_EQ(Enabled(toolbar, 4606), c.patternButtons) << c.id;
  }
  // The fill already chosen, pressed again, still counts as a change.
  Document().project.modified = false;
  Press(4601);
  EXPECT_TRUE(Document().project.modified);
}

TEST_F(SettingsPane, PatternButtonsLoadThePatternAndKeepItsThumbnailAfterAnotherFill) {
  TempDir dir;
  const std::string normal = WriteBmp(dir.File("weave_n.bmp"), RGB(200, 30, 90));
  Press(4604);
  // Choosing the pattern fill has just set the flag; without this line the check after loading the
  // bitmap would pass whatever the load did.
  Document().project.modified = false;
  ui.AnswerOpenFile(normal);
  Press(4605);
  ASSERT_EQ(ui.openFileTitles.size(), 1u);
  EXPECT_EQ(ui.openFileTitles[0], "Get pattern bitmap");
  ASSERT_TRUE(scheme().patternBitmapN);
  EXPECT_EQ(scheme().patternPathN, normal);
  EXPECT_FALSE(scheme().patternBitmapS);
  EXPECT_TRUE(Document().project.modified);
  // Thumbnails are 32 x 32, so (16, 16) is the middle, away from any edge drawing.
  EXPECT_EQ(Drawn(SettingsControls().fillImages.get(), kPatternNormalImage).At(16, 16), RGB(200, 30, 90));
  // The preview tiles the unselected samples with it; without the selected
  // pattern the selected samples show the base colour.
  EXPECT_EQ(PreviewAt(1, 30, 10), RGB(200, 30, 90));
  EXPECT_EQ(PreviewAt(2, 30, 10), kMenu);

  // Another fill keeps the bitmap and the thumbnail.
  Press(4602);
  // The bitmap belongs to the scheme and not to the chosen fill: its load button is disabled now,
  // yet the bitmap and its thumbnail stay.
  EXPECT_TRUE(scheme().patternBitmapN);
  EXPECT_EQ(Drawn(SettingsControls().fillImages.get(), kPatternNormalImage).At(16, 16), RGB(200, 30, 90));
  EXPECT_FALSE(Enabled(SettingsControls().hwndFillToolbar, 4605));
}

TEST_F(SettingsPane, PatternDialogCancelledOrFileUnreadableChangesNothing) {
  TempDir dir;
  const std::string broken = dir.File("broken.bmp");
  if (FILE* f = std::fopen(broken.c_str(), "wb")) {
    // The file opens with the right two letters but is 15 bytes long, one more than the 14-byte
    // file header, so there is no usable info header behind it.
    std::fputs("BM not a bitmap", f);
    std::fclose(f);
  }
  Press(4604);
  Document().project.modified = false;
  ui.AnswerOpenFile("");
  Press(4606);
  ui.AnswerOpenFile(broken);
  ui.AnswerMessage(IDOK);
  Press(4606);
  EXPECT_FALSE(scheme().patternBitmapS);
  EXPECT_TRUE(scheme().patternPathS.empty());
  EXPECT_FALSE(Document().project.modified);
  // Two presses but one message: the cancelled dialog passes silently, and the unreadable file is
  // reported.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error loading bitmap!");
  EXPECT_EQ(ui.messages[0].caption, "Program Error");
  EXPECT_TRUE(ui.messages[0].type & MB_ICONERROR);
}

TEST_F(SettingsPane, ColourButtonAsksWithTheColourItsTitleAndItsSystemIndex) {
  // A system colour is stored as kSystemColorBase plus its index. The pane has to split it for the
  // dialog, giving the colour now on the screen as the initial one and the bare index beside it.
  scheme().colors.textColor = kSystemColorBase + COLOR_WINDOW;
  ui.AnswerColorCancel();
  Press(4004);
  ui.AnswerColorCancel();
  Press(4012);
  ui.AnswerColorCancel();
  Press(4002);
  ASSERT_EQ(ui.colorCalls.size(), 3u);
  EXPECT_EQ(ui.colorCalls[0].title, "Menu Text Color");
  EXPECT_EQ(ui.colorCalls[0].initial, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ui.colorCalls[0].sysIndex, static_cast<DWORD>(COLOR_WINDOW));
  EXPECT_EQ(ui.colorCalls[0].owner, Frame().hwndSettings);
  EXPECT_EQ(ui.colorCalls[1].title, "");  // Img Back Sel has no title
  EXPECT_EQ(ui.colorCalls[2].initial, kMenu);
  // For a plain colour, which has no system index, the dialog is handed 0xFFFFFF in its place.
  EXPECT_EQ(ui.colorCalls[2].sysIndex, 0xFFFFFFu);
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(scheme().colors.textColor, kSystemColorBase + COLOR_WINDOW);
}

TEST_F(SettingsPane, ColourAnswersChangeTheSchemeOrNot) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  struct Step {
    const char* what;
    // A lambda that captures nothing converts to a plain function pointer, which is why the window
    // colour comes in as a parameter.
    void (*answer)(ScriptedUi&, COLORREF window);
    ColorValue before, after;
    bool modified;
  };
  // Rows three and five show that the comparison is not symmetric. A plain answer equal to what
  // the stored system colour shows is no change, so the link to the system colour survives. A
  // system answer replaces a plain value of equal looks, because the stored values differ.
  const Step steps[] = {
      {"a system colour", [](ScriptedUi& u, COLORREF w) { u.AnswerSystemColor(COLOR_WINDOW, w); }, kMenu,
       kSystemColorBase + COLOR_WINDOW, true},
      {"the same system colour", [](ScriptedUi& u, COLORREF w) { u.AnswerSystemColor(COLOR_WINDOW, w); },
       kSystemColorBase + COLOR_WINDOW, kSystemColorBase + COLOR_WINDOW, false},
      {"the plain colour the system colour shows", [](ScriptedUi& u, COLORREF w) { u.AnswerPlainColor(w); },
       kSystemColorBase + COLOR_WINDOW, kSystemColorBase + COLOR_WINDOW, false},
      {"a plain colour", [](ScriptedUi& u, COLORREF) { u.AnswerPlainColor(RGB(9, 99, 199)); },
       kSystemColorBase + COLOR_WINDOW, RGB(9, 99, 199), true},
      {"a system colour for an equal-looking plain one", [](ScriptedUi& u, COLORREF w) { u.AnswerSystemColor(COLOR_WINDOW, w); },
       window, kSystemColorBase + COLOR_WINDOW, true},
      {"cancel", [](ScriptedUi& u, COLORREF) { u.AnswerColorCancel(); }, RGB(9, 99, 199), RGB(9, 99, 199), false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    scheme().colors.menuSelColor = step.before;
    // The start value was written past the pane, so the swatches are rebuilt to match it before
    // the press.
    BuildColorSwatches();
    Document().project.modified = false;
    step.answer(ui, window);
    Press(4003);
    EXPECT_EQ(scheme().colors.menuSelColor, step.after);
    EXPECT_EQ(Document().project.modified, step.modified);
    // The swatch and the preview show the stored colour.
    const COLORREF shown = ResolveOnScreen(step.after);
    // Swatches are numbered from zero in button order, so button 4003 has swatch 2.
    EXPECT_EQ(Drawn(SettingsControls().colorSwatches.get(), 2).At(12, 12), shown);
    // The preview is compared after a change only: the start value was written directly and
    // nothing in this loop rebuilt the preview for it.
    if (step.modified) EXPECT_EQ(PreviewAt(2, 40, 10), shown);
  }
}

// The extra colours' buttons ask like the thirteen, with the colour's own
// title, and store into the current scheme's extra values; the swatch shows
// the new colour. Choosing the border colour turns the border option on.
TEST_F(SettingsPane, ExtraColourButtonsStoreIntoTheSchemesExtraColours) {
  const char* titles[kExtraColorCount] = {"Check Mark Color",       "Selected Check Mark Color",
                                          "Grayed Text Color",      "Separator Color",
                                          "Separator Color 2 (lower line)", "Popup Background Color (margins)",
                                          "Popup Border Color"};
  for (int i = 0; i < kExtraColorCount; ++i) {
    SCOPED_TRACE(titles[i]);
    // Each pass starts from the defaults again, so the loop over k can demand that colour i alone
    // has changed and the flags check sees no border option left from an earlier pass.
    scheme().extras = kDefaultSchemeExtras;
    BuildColorSwatches();
    Document().project.modified = false;
    // Gives each button its own colour with parts that stay within a byte: i = 0 gives (20, 7,
    // 250) and i = 6 gives (200, 7, 130).
    const COLORREF chosen = RGB(20 + 30 * i, 7, 250 - 20 * i);
    ui.AnswerPlainColor(chosen);
    Press(4014 + i);
    // Stops here if no dialog was asked for, since back() on an empty vector is undefined.
    ASSERT_FALSE(ui.colorCalls.empty());
    EXPECT_EQ(ui.colorCalls.back().title, titles[i]);
    EXPECT_EQ(ui.colorCalls.back().initial, ResolveOnScreen(ExtraColorAt(kDefaultSchemeExtras.colors, i)));
    EXPECT_EQ(ui.colorCalls.back().sysIndex, GetColorSysIndex(ExtraColorAt(kDefaultSchemeExtras.colors, i)));
    for (int k = 0; k < kExtraColorCount; ++k)
      EXPECT_EQ(ExtraColorAt(scheme().extras.colors, k),
                k == i ? ColorValue{chosen} : ExtraColorAt(kDefaultSchemeExtras.colors, k)) << k;
    EXPECT_EQ(scheme().extras.popupFlags, i == 6 ? kPopupBorderColor : 0u);
    EXPECT_EQ(scheme().colors.menuColor, kMenu) << "the thirteen stay";
    EXPECT_TRUE(Document().project.modified);
    EXPECT_EQ(Drawn(SettingsControls().colorSwatches.get(), kColorCount + i).At(12, 12), chosen);
  }
  scheme().extras = kDefaultSchemeExtras;
}

TEST_F(SettingsPane, TabsShowTheirOwnToolbar) {
  const FrameState& f = Frame();
  const HWND pages[3] = {SettingsControls().hwndShapeToolbar, SettingsControls().hwndColorToolbar, SettingsControls().hwndFillToolbar};
  // The pane starts on tab 0, so this order makes each step a real change and ends where it began.
  for (int tab : {1, 2, 0}) {
    // TCM_SETCURSEL sends no notification to the parent, so the TCN_SELCHANGE a user's click would
    // cause is sent by hand.
    SendMessageA(SettingsControls().hwndSettingsTabs, TCM_SETCURSEL, tab, 0);
    NMHDR header{SettingsControls().hwndSettingsTabs, IDC_SETTINGS_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(f.hwndSettings, WM_NOTIFY, IDC_SETTINGS_TABS, reinterpret_cast<LPARAM>(&header));
    // The style bit is read and not IsWindowVisible, which also needs the parents to be visible;
    // the pane is brought up through the View menu further down.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ((GetWindowLongA(pages[i], GWL_STYLE) & WS_VISIBLE) != 0, i == tab) << "tab " << tab << " page " << i;
  }
  char text[64] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(SettingsControls().hwndSettingsTabs, TCM_GETITEMA, 2, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, "Gradient/Pattern");
  EXPECT_EQ(item.lParam, 2);
  // Applying a scheme goes back to the first tab.
  SendMessageA(SettingsControls().hwndSettingsTabs, TCM_SETCURSEL, 2, 0);
  ApplyToPane();
  EXPECT_EQ(SendMessageA(SettingsControls().hwndSettingsTabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(GetWindowLongA(SettingsControls().hwndShapeToolbar, GWL_STYLE) & WS_VISIBLE);
  // Shown from the View menu, the pane really shows its tabs and the page.
  SendMessageA(f.hwndFrame, WM_COMMAND, IDM_VIEW_SETTINGS, 0);
  Pump();
  EXPECT_TRUE(IsWindowVisible(f.dockSettings));
  EXPECT_TRUE(IsWindowVisible(f.hwndSettings));
  EXPECT_TRUE(IsWindowVisible(SettingsControls().hwndSettingsTabs));
  EXPECT_TRUE(IsWindowVisible(SettingsControls().hwndShapeToolbar));
}

TEST_F(SettingsPane, PreviewShowsFourStatesOrNothingForAnItemWithoutImages) {
  const HWND list = Frame().previewList.hwnd;
  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 4);
  const char* names[4] = {"Unchecked", "Unchecked (selected)", "Checked", "Checked (selected)"};
  for (int i = 0; i < 4; ++i) {
    char text[64] = "";
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = i;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, names[i]);
    EXPECT_EQ(item.iImage, i);
  }
  // Width: the text in the menu font + 56.
  SIZE extent{};
  {
    gdi::WindowDC screen;
    gdi::MemoryDC dc(screen.get());
    // The menu font must be selected before measuring, or the text would be measured in the DC's
    // default font and the width below would not match.
    gdi::SelectedObject font(dc.get(), Frame().menuFont.get());
    GetTextExtentPoint32A(dc.get(), "Open", 4, &extent);
  }
  int cx = 0, cy = 0;
  ImageList_GetIconSize(PreviewImages().get(), &cx, &cy);
  EXPECT_EQ(cx, extent.cx + 56);
  EXPECT_EQ(cy, 22);
  // The same point lies on the image in state 2 and on bare menu background in state 1, which has
  // no image.
  EXPECT_EQ(PreviewAt(2, 14, 11), kStripColor);
  EXPECT_EQ(PreviewAt(1, 14, 11), kMenu);

  Document().currentItem = CurrentItem{};
  RebuildPreview();
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_FALSE(PreviewImages());
}

TEST_F(SettingsPane, SystemColourChangeRepaintsSwatchesAndPreview) {
  scheme().colors.menuColor = kSystemColorBase + COLOR_INFOBK;
  ApplyToPane();
  const int element = COLOR_INFOBK;
  // SetSysColors changes the colour for the whole desktop session, so the old value is read first
  // and put back before the checks; the results are held in locals until then.
  const COLORREF old = GetSysColor(element);
  const COLORREF desktop = RGB(17, 171, 71);
  FrameState& f = Frame();
  f.projectOpened = 1;
  SetSysColors(1, &element, &desktop);
  SendMessageA(f.hwndFrame, WM_SYSCOLORCHANGE, 0, 0);
  const COLORREF swatch = Drawn(SettingsControls().colorSwatches.get(), 1).At(12, 12);
  const COLORREF sample = PreviewAt(1, 40, 10);
  // Counts the buttons after the repaint, to show that rebuilding the swatches did not add the
  // buttons a second time.
  const LRESULT buttons = SendMessageA(SettingsControls().hwndColorToolbar, TB_BUTTONCOUNT, 0, 0);
  SetSysColors(1, &element, &old);
  f.projectOpened = 0;
  EXPECT_EQ(swatch, desktop);
  EXPECT_EQ(sample, desktop);
  EXPECT_EQ(buttons, 21);
}

// Writes a 24-bit strip of two 16 x 16 images: image 1 in the strip colour
// with its top left 4 x 4 pixels in `corner`, image 2 all `corner`.
void WriteStrip(const std::string& path, COLORREF corner) {
  // 32 pixels of three bytes make 96, a multiple of four, so these rows need no padding either.
  const int w = 32, h = 16, stride = w * 3;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + stride * h;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(&fh, sizeof fh, 1, f);
  std::fwrite(&ih, sizeof ih, 1, f);
  for (int y = h - 1; y >= 0; --y)  // bottom-up
    for (int x = 0; x < w; ++x) {
      // The conditional binds loosest, so the whole test before it chooses the colour. Pixel (3,
      // 3) gets the corner colour, (4, 3) the strip colour, and x from 16 on is the second image.
      const COLORREF c = x >= 16 || (x < 4 && y < 4) ? corner : kStripColor;
      const unsigned char bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
      std::fwrite(bgr, 3, 1, f);
    }
  std::fclose(f);
}

TEST_F(SettingsPane, MaskColourRemasksTheBitmapsPaneAndThePreviewAtOnce) {
  const COLORREF corner = RGB(10, 200, 30);
  TempDir dir;
  FrameState& f = Frame();
  // The path must be in the scheme before LoadBitmapStrip, and the strip loaded before its buttons
  // are added and its list is given to the Bitmaps toolbar. The default mask colour is not the
  // corner colour, so the corner is still visible at first.
  scheme().bitmapPath = dir.File("strip.bmp");
  WriteStrip(scheme().bitmapPath, corner);
  LoadBitmapStrip();
  AddStripButtons();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(Strip().stripImages.get()));
  Document().currentItem.images = 0x00000201u;  // image 1 unchecked, image 2 unchecked selected
  RebuildPreview();
  const LRESULT buttons = SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0);
  ASSERT_EQ(buttons, 3);  // the no-image button and two strip images
  EXPECT_EQ(Drawn(Strip().stripImages.get(), 0).At(1, 1), corner);
  EXPECT_EQ(PreviewAt(1, 7, 4), corner);
  EXPECT_EQ(PreviewAt(2, 14, 11), corner);

  ui.AnswerPlainColor(corner);
  Press(4001);
  EXPECT_EQ(scheme().colors.maskColor, corner);
  EXPECT_TRUE(Document().project.modified);
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), buttons);
  // The Bitmaps pane shows the new list, the corner now transparent.
  const HIMAGELIST shown = reinterpret_cast<HIMAGELIST>(SendMessageA(f.hwndBitmaps, TB_GETIMAGELIST, 1, 0));
  EXPECT_EQ(shown, Strip().stripImages.get());
  // Drawn paints the image over kBackdrop, so reading that colour means the pixel is transparent.
  EXPECT_EQ(Drawn(Strip().stripImages.get(), 0).At(1, 1), kBackdrop);
  EXPECT_EQ(Drawn(Strip().stripImages.get(), 0).At(8, 8), kStripColor);
  EXPECT_EQ(PreviewAt(1, 7, 4), kMenu);
  EXPECT_EQ(PreviewAt(1, 14, 11), kStripColor);
  EXPECT_EQ(PreviewAt(2, 14, 11), kMenuSel);  // image 2 is all mask colour now
  EXPECT_EQ(Drawn(SettingsControls().colorSwatches.get(), 0).At(12, 12), corner);

  // The toolbar lets go of the list before TearDown releases it. The strip buttons are deleted
  // from the last down, so the remaining positions stay valid, and button 0, the no-image one, is
  // kept for the next test.
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  for (int i = static_cast<int>(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0)) - 1; i >= 1; --i)
    SendMessageA(f.hwndBitmaps, TB_DELETEBUTTON, i, 0);
  Strip().stripButtons.clear();
  Strip().lastImageCmd = IDC_NO_IMAGE;
}

// The real colour dialog of Huebox, once: a thread timer finds it when it
// shows, reads its title, types a colour into its red, green and blue fields
// and presses OK (or Cancel).
struct RealDialog {
  // Hook and timer callbacks take no pointer of the caller's, so what they share with the test is
  // kept in one global, replaced by a fresh value before each run.
  HHOOK hook = nullptr;
  HWND dialog = nullptr;
  bool pressOk = true;
  std::string title;
  int ticks = 0;
} g_real;

LRESULT CALLBACK NoteDialog(int code, WPARAM wParam, LPARAM lParam) {
  // This comes while the window is still being created, too early for title and fields, so just
  // the handle of the first dialog is noted and the timer does the rest. #32770 is the system's
  // window class for dialog boxes. A nonzero result would stop the creation, hence the call to the
  // next hook.
  if (code == HCBT_CREATEWND && !g_real.dialog) {
    char cls[16] = "";
    GetClassNameA(reinterpret_cast<HWND>(wParam), cls, sizeof cls);
    if (std::strcmp(cls, "#32770") == 0) g_real.dialog = reinterpret_cast<HWND>(wParam);
  }
  return CallNextHookEx(g_real.hook, code, wParam, lParam);
}

// Runs inside the dialog's own message loop, while Press is still waiting for the dialog to end.
// The timer is stopped before the button is sent, so it cannot fire into a dialog that is closing.
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR id, DWORD) {
  const HWND dialog = g_real.dialog;
  if (dialog && IsWindowVisible(dialog)) {
    KillTimer(nullptr, id);
    char title[256] = "";
    GetWindowTextA(dialog, title, sizeof title);
    g_real.title = title;
    SetDlgItemInt(dialog, 706, 12, FALSE);  // red, green and blue fields of the colour dialog
    SetDlgItemInt(dialog, 707, 34, FALSE);
    SetDlgItemInt(dialog, 708, 56, FALSE);
    const int button = g_real.pressOk ? IDOK : IDCANCEL;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
  } else if (++g_real.ticks > 500) {
    KillTimer(nullptr, id);
    if (dialog && IsWindow(dialog)) EndDialog(dialog, 0);
  }
}

TEST_F(SettingsPane, RealColourDialogGivesTheTypedColour) {
  UiSeam* scripted = SetUiSeam(nullptr);  // the platform's own seam: Huebox's GetColor
  // Cancel goes first, because it must find the fixture's colour and a clear modified flag, which
  // OK then changes.
  for (bool ok : {false, true}) {
    g_real = RealDialog{};
    g_real.pressOk = ok;
    // The hook is limited to this thread, so dialogs of other programs are not picked up.
    g_real.hook = SetWindowsHookExA(WH_CBT, NoteDialog, nullptr, GetCurrentThreadId());
    // Without a window SetTimer ignores the id it is given and returns a new one, which KillTimer
    // needs. The kill after the press covers a dialog that never came.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, DriveDialog);
    Press(4002);
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(g_real.hook);
    EXPECT_EQ(g_real.title, "Menu Color") << ok;
    EXPECT_EQ(scheme().colors.menuColor, ok ? RGB(12, 34, 56) : kMenu) << ok;
    EXPECT_EQ(Document().project.modified, ok);
  }
  SetUiSeam(scripted);
  EXPECT_EQ(PreviewAt(1, 40, 1), RGB(12, 34, 56));
}

// Wine reports the Windows version a program's settings ask for, read when the
// program starts: a second run of this program with version "nt40".
bool SetProgramVersion(const char* version) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  const char* name = std::strrchr(path, '\\');
  // The setting is kept per program file name, so the folder is cut off at the last backslash.
  const std::string key = std::string("Software\\Wine\\AppDefaults\\") + (name ? name + 1 : path);
  HKEY hkey = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hkey, nullptr) !=
      ERROR_SUCCESS)
    return false;
  // The length of a REG_SZ value includes its ending zero, so "nt40" is stored as five bytes. A
  // null version deletes the value again.
  const LONG rc = version ? RegSetValueExA(hkey, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                                           static_cast<DWORD>(std::strlen(version) + 1))
                          : RegDeleteValueA(hkey, "Version");
  RegCloseKey(hkey);
  return rc == ERROR_SUCCESS;
}

TEST_F(SettingsPane, OnVersion40TheGradientButtonsAreDisabled) {
  if (!InFreshProcess()) {
    ASSERT_TRUE(SetProgramVersion("nt40"));
    const int rc = RunInFreshProcess();
    // The setting is removed before the result is checked, because ASSERT_EQ leaves the function
    // on failure and later runs would otherwise still report version 4.0.
    SetProgramVersion(nullptr);
    ASSERT_EQ(rc, 0) << "the run reporting version 4.0 failed";
    return;
  }
  OSVERSIONINFOA version{};
  // GetVersionExA fails unless the structure's size is filled in first.
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  ASSERT_EQ(version.dwMajorVersion, 4u);
  ASSERT_EQ(version.dwMinorVersion, 0u);
  const FrameState& f = Frame();
  ASSERT_EQ(f.gradientSupported, 0u);
  EXPECT_FALSE(Enabled(SettingsControls().hwndFillToolbar, 4602));
  EXPECT_FALSE(Enabled(SettingsControls().hwndFillToolbar, 4603));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4601));
  EXPECT_TRUE(Enabled(SettingsControls().hwndFillToolbar, 4604));
  for (int id = 4001; id <= 4013; ++id) {
    // These are the buttons whose labels end in 2: Menu 2, Menu Sel 2, Img Back 2 and Img Back Sel
    // 2. They go disabled along with the two gradient fills, while the pattern fill stays
    // available.
    const bool second = id == 4006 || id == 4007 || id == 4011 || id == 4013;
    EXPECT_EQ(Enabled(SettingsControls().hwndColorToolbar, id), !second) << id;
  }
}

}  // namespace
