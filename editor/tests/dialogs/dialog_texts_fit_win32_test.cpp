// Every text of the editor's dialogs is shown whole in its control, in the
// dialog's own font: no label, button text or paragraph is cut off.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/dialogs/about_dialog.h"
#include "editor/dialogs/warning_dialog.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Returns TRUE for WM_INITDIALOG, which leaves the focus to the dialog manager, and FALSE for the
// rest, so that default handling applies.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

struct Clipped {
  std::string text;
  SIZE needed;
  SIZE room;
};

// Measures one child control and appends it to the vector behind p if its text is larger than its
// room. Each path returns TRUE, or EnumChildWindows would stop early.
BOOL CALLBACK CollectClipped(HWND control, LPARAM p) {
  auto* clipped = reinterpret_cast<std::vector<Clipped>*>(p);
  char cls[32] = "";
  GetClassNameA(control, cls, sizeof cls);
  char text[2048] = "";
  GetWindowTextA(control, text, sizeof text);
  if (!text[0]) return TRUE;
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  RECT client{};
  GetClientRect(control, &client);
  // The width given here is the limit at which a static text wraps; DT_CALCRECT then grows the
  // height, and widens the rectangle only for a word that is too long. A single line gets its full
  // width.
  RECT needed{0, 0, client.right, 0};
  HDC dc = GetDC(control);
  // A DC from GetDC starts with the system font, so the control's own font must go in before
  // measuring.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE room{client.right, client.bottom};
  if (lstrcmpiA(cls, "Static") == 0) {
    // A static text breaks its lines at words, as it paints them.
    DrawTextA(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  } else if (lstrcmpiA(cls, "Button") == 0 && (style & BS_TYPEMASK) != BS_GROUPBOX) {
    DrawTextA(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
    const LONG type = style & BS_TYPEMASK;
    // A check box's text starts right of its box; a push button keeps its edges.
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
    else room.cx -= 6;
  } else {
    // Group boxes and other classes are not measured, but the old font and the DC still have to go
    // back.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return TRUE;
  }
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  // A push button 75 pixels wide has room for 69, so a text of 70 is reported.
  if (needed.right > room.cx || needed.bottom > room.cy)
    clipped->push_back({text, {needed.right, needed.bottom}, room});
  return TRUE;
}

// The dialog is modeless, so its controls can be measured without running a message loop.
std::vector<Clipped> ClippedTexts(int templateId, DLGPROC proc, LPARAM param) {
  HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), Frame().hwndFrame, proc,
                                param);
  std::vector<Clipped> clipped;
  // ASSERT_TRUE cannot be used in a function that returns a value, hence the separate return
  // below.
  EXPECT_TRUE(dlg != nullptr) << templateId;
  if (!dlg) return clipped;
  EnumChildWindows(dlg, CollectClipped, reinterpret_cast<LPARAM>(&clipped));
  DestroyWindow(dlg);
  return clipped;
}

}  // namespace

using DialogTexts = EditorFrameTest;

// The warning template comes up three times because param picks its question, and each question
// has its own length.
TEST_F(DialogTexts, EveryTextFitsItsControl) {
  struct Case {
    const char* name;
    int templateId;
    DLGPROC proc;
    LPARAM param;
  } cases[] = {
      {"About", IDD_ABOUT, AboutDlgProc, 0},
      {"Warning, Remove All Bitmaps", IDD_WARNING, WarningDlgProc, IDS_WARN_REMOVE_ALL_BITMAPS},
      {"Warning, Restore Defaults", IDD_WARNING, WarningDlgProc, IDS_WARN_RESTORE_DEFAULTS},
      {"Warning, Reset Colors", IDD_WARNING, WarningDlgProc, IDS_WARN_RESET_COLORS},
      {"New Project", IDD_NEW_PROJECT, PlainDialogProc, 0},
      {"New Scheme", IDD_SCHEME, PlainDialogProc, 0},
      {"BV Options", IDD_OPTIONS, PlainDialogProc, 0},
  };
  for (const Case& c : cases) {
    for (const Clipped& cut : ClippedTexts(c.templateId, c.proc, c.param))
      ADD_FAILURE() << c.name << ": \"" << cut.text << "\" needs " << cut.needed.cx << " x " << cut.needed.cy
                    << " pixels, has " << cut.room.cx << " x " << cut.room.cy;
  }
}
