// The options dialog (template 1800) driven as the user would, through the
// editor's dialog seam: colours chosen by double-click with scripted colour
// answers, Apply, OK and Cancel, checked against the settings file.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/win32/gdi_handles.h"
#include "editor/app/settings_file.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// These tests open the real dialog from the options command, run a list of steps against it, and
// then compare three places a colour can show up: EditorSettings() in memory, the [Colors] section
// of the settings file, and the windows that paint with it. Answers for the colour chooser are
// queued on ui before Run, because everything after that happens inside one synchronous
// SendMessage. Steps can check the file between Apply and OK while the dialog is still open.
class OptionsDialog : public EditorFrameTest {
 protected:
  // Tests change the settings in memory and, through Apply or OK, the preview list's background,
  // so both go back to their defaults here, before the base class tears down. ResolveOnScreen is
  // needed because a stored value may be a system colour index rather than a colour the list can
  // paint.
  void TearDown() override {
    FrameState& f = Frame();
    EditorSettings().clientColor = kDefaultClientColor;
    EditorSettings().previewColor = kDefaultPreviewColor;
    SendMessageA(f.previewList.hwnd, LVM_SETBKCOLOR, 0, ResolveOnScreen(EditorSettings().previewColor));
    EditorFrameTest::TearDown();
  }

  // Opens the dialog through the seam as command 10016 does, runs the steps on
  // the real dialog, and closes it if the steps did not.
  void Run(const std::function<void(HWND)>& steps) {
    // Only queued here; it runs when the command sent at the end of Run asks for its dialog. That
    // send returns after the steps are done, so locals they capture by reference are still alive.
    ui.AnswerDialog([steps](const DialogCall& call) -> INT_PTR {
      EXPECT_EQ(call.templateId, IDD_OPTIONS);
      EXPECT_EQ(call.owner, Frame().hwndFrame);
      HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(call.templateId), call.owner,
                                       call.proc, call.param);
      EXPECT_TRUE(dialog);
      // EXPECT_TRUE does not leave the function, so a failed creation must stop here before the
      // steps use a null window. -1 is also what DialogBoxParam returns on failure.
      if (!dialog) return -1;
      steps(dialog);
      DestroyWindow(dialog);
      // The result is 0 whichever button was pressed, so it does not tell the command how the
      // dialog was closed.
      return 0;
    });
    SendMessageA(Frame().hwndFrame, WM_COMMAND, IDM_BV_OPTIONS, 0);
  }

  // Selects the item first and then sends the notification a list view would send, so the dialog
  // sees both the selection and the clicked index. An item of -1 stands for a double click on
  // empty space.
  static void DoubleClick(HWND dialog, int item) {
    const HWND list = GetDlgItem(dialog, IDC_OPTIONS_LIST);
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = item >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    // An index of -1 addresses all items at once; with both mask bits set and a state of 0 it
    // clears selection and focus everywhere.
    SendMessageA(list, LVM_SETITEMSTATE, item >= 0 ? item : static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    NMITEMACTIVATE click{};
    click.hdr = NMHDR{list, IDC_OPTIONS_LIST, static_cast<UINT>(NM_DBLCLK)};
    click.iItem = item;
    SendMessageA(dialog, WM_NOTIFY, IDC_OPTIONS_LIST, reinterpret_cast<LPARAM>(&click));
  }
  static void Press(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

  // Opened in binary so line ends come through unchanged; a file that is not there gives an empty
  // string.
  std::string SettingsText() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool SettingsExist() const { return GetFileAttributesA(settingsPath().c_str()) != INVALID_FILE_ATTRIBUTES; }
  // Reads the file afresh at each call. The default "(none)" tells a missing key from one with an
  // empty value.
  std::string Key(const char* key) const {
    char value[64] = "";
    GetPrivateProfileStringA("Colors", key, "(none)", value, sizeof value, settingsPath().c_str());
    return value;
  }
};

TEST_F(OptionsDialog, ListsBothAreasWithTheirSwatches) {
  // Set before Run, since the dialog takes its colours when it opens. Only this one differs from
  // its default, so swapped rows would show.
  EditorSettings().clientColor = RGB(10, 20, 30);
  Run([](HWND dialog) {
    char caption[64] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "BV Options");
    const HWND list = GetDlgItem(dialog, IDC_OPTIONS_LIST);
    ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 2);
    const char* names[2] = {"Client area", "Preview area"};
    const ColorValue colors[2] = {RGB(10, 20, 30), kDefaultPreviewColor};
    for (int i = 0; i < 2; ++i) {
      char text[64] = "";
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
      item.iItem = i;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
      EXPECT_STREQ(text, names[i]);
      EXPECT_EQ(item.iImage, i);
      EXPECT_EQ(static_cast<ColorValue>(item.lParam), colors[i]);
      const HIMAGELIST swatches = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
      ASSERT_TRUE(swatches);
      gdi::WindowDC screen;
      gdi::MemoryDC dc(screen.get());
      // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one compatible
      // with that would lose the colours.
      gdi::Bitmap canvas(CreateCompatibleBitmap(screen.get(), 24, 24));
      // Declared last so it is destroyed first, which takes the bitmap out of the DC before either
      // is deleted.
      gdi::SelectedObject select(dc.get(), canvas.get());
      ImageList_Draw(swatches, i, dc.get(), 0, 0, ILD_NORMAL);
      // Opposite corners of the 24 x 24 canvas show that the swatch fills its image without a
      // border.
      EXPECT_EQ(GetPixel(dc.get(), 0, 0), colors[i]);
      EXPECT_EQ(GetPixel(dc.get(), 23, 23), colors[i]);
    }
    Press(dialog, IDC_OPTIONS_CANCEL);
  });
}

TEST_F(OptionsDialog, OkWithoutAChangeWritesNothing) {
  Run([](HWND dialog) { Press(dialog, IDC_OPTIONS_OK); });
  EXPECT_FALSE(SettingsExist());
  EXPECT_EQ(EditorSettings().clientColor, kDefaultClientColor);
}

TEST_F(OptionsDialog, DoubleClickWithoutSelectionOrCancelledOrSameColourChangesNothing) {
  // Two answers for three double clicks: the one without a selection must use none, or the cancel
  // would go to the wrong item. The second answer is the colour item 1 already has.
  ui.AnswerColorCancel();
  ui.AnswerPlainColor(kDefaultPreviewColor);
  Run([](HWND dialog) {
    DoubleClick(dialog, -1);  // no item selected: no colour dialog
    DoubleClick(dialog, 0);
    DoubleClick(dialog, 1);
    Press(dialog, IDC_OPTIONS_OK);
  });
  ASSERT_EQ(ui.colorCalls.size(), 2u);
  EXPECT_EQ(ui.colorCalls[0].title, "BV Colors");
  EXPECT_EQ(ui.colorCalls[0].initial, kDefaultClientColor);
  EXPECT_EQ(ui.colorCalls[0].sysIndex, 0xFFFFFFu);
  EXPECT_NE(ui.colorCalls[0].owner, Frame().hwndFrame);  // the dialog owns it
  EXPECT_FALSE(SettingsExist());
}

TEST_F(OptionsDialog, ApplyThenOkWritesOnce) {
  ui.AnswerPlainColor(RGB(1, 2, 200));
  Run([this](HWND dialog) {
    DoubleClick(dialog, 0);
    Press(dialog, IDC_OPTIONS_APPLY);
    EXPECT_EQ(Key("Client"), std::to_string(RGB(1, 2, 200)));
    // Apply writes both keys, even though only the client colour was changed.
    EXPECT_EQ(Key("Preview"), std::to_string(kDefaultPreviewColor));
    // With the file gone, a second write by OK would bring it back, which is what the check after
    // Run looks for.
    DeleteFileA(settingsPath().c_str());
    Press(dialog, IDC_OPTIONS_OK);
  });
  EXPECT_FALSE(SettingsExist()) << "OK after Apply wrote again";
  EXPECT_EQ(EditorSettings().clientColor, RGB(1, 2, 200));
}

TEST_F(OptionsDialog, ChangeAfterApplyIsWrittenByOk) {
  ui.AnswerPlainColor(RGB(1, 2, 200));
  ui.AnswerPlainColor(RGB(50, 60, 70));
  Run([this](HWND dialog) {
    DoubleClick(dialog, 1);
    Press(dialog, IDC_OPTIONS_APPLY);
    EXPECT_EQ(Key("Preview"), std::to_string(RGB(1, 2, 200)));
    // Apply recolours the preview list at once, while the dialog is still open.
    EXPECT_EQ(SendMessageA(Frame().previewList.hwnd, LVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(1, 2, 200)));
    DoubleClick(dialog, 1);
    Press(dialog, IDC_OPTIONS_OK);
  });
  // Colours are stored as decimal COLORREF values: 50 + 60 * 256 + 70 * 65536 = 4602930.
  EXPECT_EQ(Key("Preview"), std::to_string(RGB(50, 60, 70)));
  EXPECT_EQ(Key("Client"), std::to_string(kDefaultClientColor));
  EXPECT_EQ(EditorSettings().previewColor, RGB(50, 60, 70));
  EXPECT_EQ(SendMessageA(Frame().previewList.hwnd, LVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(50, 60, 70)));
  const std::string text = SettingsText();
  // Profile reads ignore the case of section names, so the raw text is searched to pin the
  // spelling.
  EXPECT_NE(text.find("[Colors]"), std::string::npos) << text;
}

TEST_F(OptionsDialog, CancelAfterApplyKeepsTheAppliedColours) {
  ui.AnswerPlainColor(RGB(90, 0, 90));
  Run([](HWND dialog) {
    DoubleClick(dialog, 0);
    Press(dialog, IDC_OPTIONS_APPLY);
    Press(dialog, IDC_OPTIONS_CANCEL);
  });
  EXPECT_EQ(EditorSettings().clientColor, RGB(90, 0, 90));
  EXPECT_EQ(Key("Client"), std::to_string(RGB(90, 0, 90)));
}

TEST_F(OptionsDialog, ApplyAgainWritesTheSameValuesAgain) {
  ui.AnswerPlainColor(RGB(7, 7, 7));
  Run([this](HWND dialog) {
    DoubleClick(dialog, 0);
    Press(dialog, IDC_OPTIONS_APPLY);
    // Deleted so that the keys read at the end can only come from the second Apply, which writes
    // even though nothing changed since the first.
    DeleteFileA(settingsPath().c_str());
    Press(dialog, IDC_OPTIONS_APPLY);
    Press(dialog, IDC_OPTIONS_CANCEL);
  });
  EXPECT_EQ(Key("Client"), std::to_string(RGB(7, 7, 7)));
  EXPECT_EQ(Key("Preview"), std::to_string(kDefaultPreviewColor));
}

TEST_F(OptionsDialog, SystemColourIsStoredAsItsIndexAndFollowsTheDesktop) {
  ui.AnswerSystemColor(COLOR_WINDOW, GetSysColor(COLOR_WINDOW));
  Run([](HWND dialog) {
    DoubleClick(dialog, 0);
    Press(dialog, IDC_OPTIONS_OK);
  });
  EXPECT_EQ(EditorSettings().clientColor, kSystemColorBase + COLOR_WINDOW);
  // COLOR_WINDOW is 5, so the base is 16777217. That lies above the largest RGB value, 16777215,
  // and keeps an index from being taken for a plain colour.
  EXPECT_EQ(Key("Client"), "16777222");
  // A later change of the desktop's colours shows in the client area.
  const int element = COLOR_WINDOW;
  // SetSysColors changes the whole desktop, not just this process, so the old colour is kept for
  // putting back.
  const COLORREF old = GetSysColor(element);
  const COLORREF desktop = RGB(33, 133, 233);
  SetSysColors(1, &element, &desktop);
  const HWND client = Frame().hwndMdiClient;
  // RDW_UPDATENOW paints before the call returns, so the pixel read below already has the new
  // colour.
  RedrawWindow(client, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT rc{};
  GetClientRect(client, &rc);
  COLORREF painted = CLR_INVALID;
  {
    gdi::WindowDC dc(client);
    painted = GetPixel(dc.get(), rc.right / 2, rc.bottom / 2);
  }
  // Restored before the check; nothing between the change and this line can leave the test early.
  SetSysColors(1, &element, &old);
  EXPECT_EQ(painted, desktop);
}

}  // namespace

TEST_F(OptionsDialog, BothAreasShowWholeWithoutScrolling) {
  Run([](HWND dialog) {
    // Shown as the modal dialog shows it, with the messages that brings.
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    // The steps run without a modal loop, so messages posted by showing the dialog are dispatched
    // here before anything is measured.
    for (MSG msg; PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&msg);
    const HWND list = GetDlgItem(dialog, IDC_OPTIONS_LIST);
    // A list view sets these style bits itself when its content does not fit.
    EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) << "the list scrolls";
    RECT client{};
    GetClientRect(list, &client);
    for (int i = 0; i < 2; ++i) {
      RECT item{};
      // LVM_GETITEMRECT reads the kind of rectangle wanted from left, then overwrites it with the
      // result.
      item.left = LVIR_BOUNDS;
      ASSERT_TRUE(SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)));
      EXPECT_GE(item.left, client.left) << i;
      EXPECT_GE(item.top, client.top) << i;
      EXPECT_LE(item.right, client.right) << i;
      EXPECT_LE(item.bottom, client.bottom) << i;
      // The whole label fits beside its swatch.
      char text[64] = "";
      LVITEMA get{};
      get.iSubItem = 0;
      get.pszText = text;
      get.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&get));
      RECT label{};
      label.left = LVIR_LABEL;
      SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&label));
      // Compares the label's room with the width of its text in the list's own font; a narrower
      // label would be cut short.
      EXPECT_GE(label.right - label.left, SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)))
          << text;
    }
    Press(dialog, IDC_OPTIONS_CANCEL);
  });
}
