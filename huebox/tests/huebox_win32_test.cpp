// Huebox.dll driving the platform's real colour dialog in this process. A thread timer finds the
// dialog once it is up (a CBT hook notes its window), plays the user's clicks and keys as the
// messages they produce, reads what the dialog shows, and always closes it.
#include <windows.h>
#include <colordlg.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/win32/bitmap_file.h"
#include "huebox.h"

extern "C" {
// These C-side functions report the record layout as a C compiler sees it;
// Exports.HeaderServesCCallers compares them with fixed numbers, so a change of packing in the
// header shows up there.
size_t HueboxCRecordSize(void);
size_t HueboxCIndexOffset(void);
size_t HueboxCColorOffset(void);
BOOL HueboxCShowColors(void);
}

namespace {

// Defined with main() at the end: per-program platform settings and running this program again.
bool UnderWine();
std::string ProgramName();
bool SetProgramSetting(const std::string& subkey, const char* name, const char* value);
int RunChild(const std::string& commandLine);

// ---- the driver -------------------------------------------------------------------------------

struct Driver {
  // Kept so that CbtProc can pass events on and Drive can unhook after the dialog has closed.
  HHOOK cbt = nullptr;
  // The first window of class #32770 created while the hook is in place. Later dialogs do not
  // replace it, so a nested one cannot take over the script.
  HWND dialog = nullptr;
  std::function<void(HWND)> script;
  // Set just before the script starts, so it means "the dialog showed", not "the script finished".
  // Drive reports a failure when it is still false.
  bool ran = false;
  // Set by CloseWith. DriverTimer reads it after the script to decide whether it still has to
  // cancel the dialog.
  bool closed = false;
  int ticks = 0;
};
// Global because the hook and timer callbacks receive no pointer of ours. Drive resets it on
// entry, so one Drive must end before the next begins.
Driver g_driver;

// Runs when a window is being created, before it can be seen. It therefore records just the
// handle, and DriverTimer waits until the window is visible before touching it.
LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && !g_driver.dialog) {
    // A class name longer than the buffer is cut to 15 characters and so cannot compare equal to
    // the six of "#32770".
    char cls[16] = "";
    GetClassNameA(reinterpret_cast<HWND>(wParam), cls, sizeof cls);
    if (std::strcmp(cls, "#32770") == 0) g_driver.dialog = reinterpret_cast<HWND>(wParam);
  }
  // The result must be handed back as it is: a nonzero answer to HCBT_CREATEWND would stop the
  // window from being created.
  return CallNextHookEx(g_driver.cbt, code, wParam, lParam);
}

// Sends what a button click produces: the id in the low word, BN_CLICKED in the high word, and the
// button's handle. The send returns after the dialog procedure has handled it, so scripts must
// read what they need from the dialog first.
void CloseWith(HWND dlg, int id) {
  g_driver.closed = true;
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}
void PressOk(HWND dlg) { CloseWith(dlg, IDOK); }
void PressCancel(HWND dlg) { CloseWith(dlg, IDCANCEL); }

// Called by whichever message loop is dispatching on this thread, in practice the dialog's own
// modal loop. The script therefore runs inside the `open` call that Drive is waiting on.
void CALLBACK DriverTimer(HWND, UINT, UINT_PTR id, DWORD) {
  ++g_driver.ticks;
  HWND dlg = g_driver.dialog;
  if (!g_driver.ran && dlg && IsWindowVisible(dlg)) {
    // The timer goes before the script starts, because scripts that pump messages or open another
    // dialog would otherwise have this procedure called again in the middle of their work.
    KillTimer(nullptr, id);
    g_driver.ran = true;
    g_driver.script(dlg);
    if (!g_driver.closed) PressCancel(dlg);  // a script that forgot, or stopped on a failure
    return;
  }
  if (g_driver.ticks > 500) {  // ten seconds and no dialog to drive: never wait on it
    KillTimer(nullptr, id);
    // Covers a dialog that was created but did not become visible. Ending it with 0 gives the
    // caller the same result as a cancel, so `open` can return and Drive can report the failure.
    if (dlg && IsWindow(dlg)) EndDialog(dlg, 0);
  }
}

// Opens the dialog with `open` and runs `script` on it once it shows. Returns what `open` returned.
BOOL Drive(const std::function<BOOL()>& open, std::function<void(HWND)> script) {
  // The state is cleared before the hook goes in; a dialog handle left from the previous run would
  // keep CbtProc from noting the new one.
  g_driver = Driver{};
  g_driver.script = std::move(script);
  // Limited to this thread, which is also the thread the dialog is created on, so no module handle
  // is needed for the hook procedure.
  g_driver.cbt = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
  // With no window the system picks the timer's id, and the WM_TIMER messages reach DriverTimer
  // through the dialog's loop every 20 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, DriverTimer);
  const BOOL ok = open();
  // DriverTimer has normally killed the timer already, and a second kill just fails. It matters
  // when `open` returns without showing a dialog, as the timer would otherwise fire into a later
  // test.
  KillTimer(nullptr, timer);
  UnhookWindowsHookEx(g_driver.cbt);
  // An EXPECT and not an ASSERT, since ASSERT macros return void and this function has to return a
  // value.
  EXPECT_TRUE(g_driver.ran) << "the dialog never showed";
  return ok;
}

// ---- what a user does and sees -----------------------------------------------------------------

struct ClassSearch {
  // Null matches every class, which is how AllChildren uses the search.
  const char* cls;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOfClass(HWND child, LPARAM p) {
  auto* c = reinterpret_cast<ClassSearch*>(p);
  char name[64] = "";
  GetClassNameA(child, name, sizeof name);
  // Compared without regard to case, as the system itself treats class names.
  if (!c->cls || lstrcmpiA(name, c->cls) == 0) c->found.push_back(child);
  // TRUE keeps the enumeration going; FALSE would end it at this child.
  return TRUE;
}

// In the dialog's child order, which is the creation order and the tab order.
std::vector<HWND> ChildrenOfClass(HWND dlg, const char* cls) {
  ClassSearch search{cls, {}};
  // EnumChildWindows calls back before it returns, so passing the address of a local is fine. It
  // also descends into children of children.
  EnumChildWindows(dlg, CollectOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> Swatches(HWND dlg) { return ChildrenOfClass(dlg, "KZ_CUST_CLR_CLASS"); }
std::vector<HWND> Labels(HWND dlg) { return ChildrenOfClass(dlg, "KZ_CUST_LBL_CLASS"); }

int SwatchIndex(HWND swatch) {
  // The property value is the index itself, not a pointer to it. A window without the property
  // reads as 0, the same as COLOR_SCROLLBAR.
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(swatch, "ColorIndex")));
}

// Finds a swatch by its system colour index, not by its position: the two differ at the end of the
// list, where 27 and 28 come before 26. A missing swatch fails the test and gives null, but the
// script goes on.
HWND Swatch(HWND dlg, int index) {
  for (HWND s : Swatches(dlg)) {
    if (SwatchIndex(s) == index) return s;
  }
  ADD_FAILURE() << "no swatch for system colour " << index;
  return nullptr;
}

// The dialog's other edit fields carry ids such as COLOR_RED, while the hex field has id 0, and
// that is what tells it apart. Null if there is none.
HWND HexField(HWND dlg) {
  for (HWND e : ChildrenOfClass(dlg, "Edit")) {
    if (GetDlgCtrlID(e) == 0) return e;
  }
  return nullptr;
}

std::string Text(HWND hwnd) {
  // Holds 63 characters and the terminator; longer text is cut. It starts as an empty string, so a
  // failed read gives "".
  char buf[64] = "";
  GetWindowTextA(hwnd, buf, sizeof buf);
  return buf;
}

RECT ClientRectOf(HWND dlg, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  // A RECT is laid out as two POINTs, so both corners are converted in one call, from screen
  // coordinates (null) to the dialog's client coordinates.
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The colour the dialog's red, green and blue fields show.
COLORREF ShownColor(HWND dlg) {
  // Read as unsigned numbers. A field whose text is no number counts as 0, because the success
  // flag is not asked for.
  return RGB(GetDlgItemInt(dlg, COLOR_RED, nullptr, FALSE),
             GetDlgItemInt(dlg, COLOR_GREEN, nullptr, FALSE),
             GetDlgItemInt(dlg, COLOR_BLUE, nullptr, FALSE));
}

void ClickWindow(HWND hwnd) {
  // The position is (0, 0) in the control's own client area, so this suits controls that react to
  // a click anywhere on them.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
}

void ClickSwatch(HWND dlg, int index) {
  // Swatch has already recorded the failure when it gives null; the check just avoids sending to
  // no window.
  if (HWND s = Swatch(dlg, index)) ClickWindow(s);
}

// A click on the dialog's own face, as the platform delivers a click on its colour areas.
void ClickDialogAt(HWND dlg, POINT pt) {
  SendMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  SendMessageA(dlg, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// Cell (row, col) of a grid control (6 x 8 basic colours, 2 x 8 custom colours).
POINT CellPoint(HWND dlg, int id, int rows, int cols, int row, int col) {
  // The grid's control supplies the rectangle, but the result is in the dialog's client
  // coordinates, as ClickDialogAt needs.
  const RECT r = ClientRectOf(dlg, GetDlgItem(dlg, id));
  // Whole pixels per cell. A grid 208 wide with 8 columns gives dx = 26, so column 2 starts 52
  // pixels in and the point lies at 52 + 26 / 3 = 60.
  const int dx = (r.right - r.left) / cols, dy = (r.bottom - r.top) / rows;
  // A third of the way into the cell keeps the point off its border, and the remainders lost in
  // the divisions stay too small to push it into the next cell.
  return POINT{r.left + col * dx + dx / 3, r.top + row * dy + dy / 3};
}

void ClickBasicColor(HWND dlg, int row, int col) {
  ClickDialogAt(dlg, CellPoint(dlg, COLOR_BOX1, 6, 8, row, col));
}

POINT CentreOf(HWND dlg, int id) {
  const RECT r = ClientRectOf(dlg, GetDlgItem(dlg, id));
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Where the Tab key or a mnemonic would put the focus.
void MoveFocus(HWND dlg, HWND to) { SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(to), TRUE); }

// Delivers a finished character straight to the field, without a key press, the dialog manager or
// the keyboard state. TypeKeys goes the longer way through all three.
void TypeChar(HWND field, char c) { SendMessageA(field, WM_CHAR, static_cast<WPARAM>(c), 1); }

// Clears every byte of the record, so a field that GetColor leaves alone reads as 0 in the tests
// that start from this.
COLORRESULT Blank() {
  COLORRESULT r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// ---- tests -------------------------------------------------------------------------------------

TEST(Exports, PlainNamesInTheDll) {
  HMODULE dll = GetModuleHandleA("Huebox.dll");
  ASSERT_NE(dll, nullptr);
  EXPECT_NE(GetProcAddress(dll, "GetColor"), nullptr);
  EXPECT_NE(GetProcAddress(dll, "ShowColors"), nullptr);
  // A 32-bit stdcall function is decorated with the bytes its arguments take: five of 4 bytes each
  // make "@20". Callers that look the function up by its plain name need the export without it.
  EXPECT_EQ(GetProcAddress(dll, "GetColor@20"), nullptr);
  EXPECT_EQ(GetProcAddress(dll, "_GetColor@20"), nullptr);
}

TEST(Exports, HeaderServesCCallers) {
  // The record is packed: the flag fills bytes 0 to 3, the unused byte is 4, the 16-bit index
  // takes 5 and 6 and the colour 7 to 10, 11 bytes in all. Natural alignment would move the index
  // and the colour.
  EXPECT_EQ(HueboxCRecordSize(), 11u);
  EXPECT_EQ(HueboxCIndexOffset(), 5u);
  EXPECT_EQ(HueboxCColorOffset(), 7u);
  std::string caption;
  const BOOL ok = Drive(HueboxCShowColors, [&](HWND dlg) {
    caption = Text(dlg);
    PressOk(dlg);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(caption, "C caller");
}

TEST(GetColor, InitialIndexSelectsThatSwatchAsByAClick) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  HWND focused = nullptr, faceSwatch = nullptr;
  COLORREF shown = 0;
  std::string hex;
  COLORRESULT result = Blank();
  // Overwrites the zeros with a pattern, so that the untouched byte at offset 4 can be told from
  // one that was written as 0.
  std::memset(&result, 0xAB, sizeof result);
  const BOOL ok = Drive(
      [&] { return GetColor(nullptr, RGB(1, 2, 3), &result, "Pick", 15); },
      [&](HWND dlg) {
        // Read before the script does anything, so it shows where the dialog itself put the focus
        // for an initial index.
        focused = GetFocus();
        faceSwatch = Swatch(dlg, 15);
        shown = ShownColor(dlg);
        hex = Text(HexField(dlg));
        PressOk(dlg);
      });
  EXPECT_TRUE(ok);
  EXPECT_EQ(focused, faceSwatch);
  EXPECT_EQ(shown, face);
  char expectedHex[16];
  // Printed without padding, as the field shows it. A face colour of RGB(192, 192, 192) would be
  // expected as "C0C0C0".
  std::snprintf(expectedHex, sizeof expectedHex, "%lX", static_cast<unsigned long>(face));
  EXPECT_EQ(hex, expectedHex);
  EXPECT_EQ(result.fSystem, 1u);
  EXPECT_EQ(result.nSysIndex, 15);
  EXPECT_EQ(result.rgbColor, face);
  EXPECT_EQ(result.bUnused, 0xAB) << "the byte at offset 4 belongs to the caller";
}

TEST(GetColor, InitialColourKeptWhenNoSwatchIsNamed) {
  // 0xFFFFFF is what the editor passes for a plain colour; the initial colour must survive intact.
  for (LPARAM none : {static_cast<LPARAM>(0xFFFFFF), static_cast<LPARAM>(25), static_cast<LPARAM>(-1)}) {
    // The three values stand for no swatch in different ways: a number far beyond the indices, a
    // gap inside their range (Layout lists 24, 27, 28, 26 but no 25), and a negative number.
    COLORRESULT result = Blank();
    std::string hex;
    COLORREF shown = 0;
    const BOOL ok = Drive([&] { return GetColor(nullptr, RGB(1, 2, 3), &result, nullptr, none); },
                          [&](HWND dlg) {
                            hex = Text(HexField(dlg));
                            shown = ShownColor(dlg);
                            PressOk(dlg);
                          });
    EXPECT_TRUE(ok) << none;
    EXPECT_EQ(shown, RGB(1, 2, 3)) << none;
    // A COLORREF keeps red in its lowest byte, so RGB(1, 2, 3) is 0x00030201, and the leading zero
    // is not shown.
    EXPECT_EQ(hex, "30201") << none;
    EXPECT_EQ(result.rgbColor, RGB(1, 2, 3)) << none;
    EXPECT_EQ(result.fSystem, 0u) << none;
    // Index 0 belongs to "no swatch was chosen". A swatch chosen and then given up leaves 0xFFFF
    // instead, as the Selection tests check.
    EXPECT_EQ(result.nSysIndex, 0) << none;
  }
}

TEST(GetColor, TitleGivenOrHuebox) {
  for (const char* title : {static_cast<const char*>(nullptr), "BV Colors", ""}) {
    // A start value that no title in the list equals, so a script that did not run cannot pass for
    // the empty title.
    std::string caption = "(unread)";
    Drive([&] { return ShowColors(nullptr, 0, title, 0xFFFFFF); },
          [&](HWND dlg) {
            caption = Text(dlg);
            PressCancel(dlg);
          });
    // Just a null title falls back to the default; an empty one is a title of its own and stays
    // empty.
    EXPECT_EQ(caption, title ? title : "Huebox");
  }
}

TEST(GetColor, CancelReturnsZeroAndWritesNothing) {
  COLORRESULT result;
  std::memset(&result, 0xCD, sizeof result);
  // Starts on a swatch and then takes a basic colour, so both kinds of choice have been made by
  // the time Cancel is pressed.
  const BOOL ok = Drive([&] { return GetColor(nullptr, RGB(10, 20, 30), &result, nullptr, 15); },
                        [&](HWND dlg) {
                          ClickBasicColor(dlg, 0, 0);
                          PressCancel(dlg);
                        });
  EXPECT_FALSE(ok);
  for (size_t i = 0; i < sizeof result; ++i) {
    // Each byte must still hold the fill pattern, including the flag and the index, which a
    // cancelled call could otherwise have cleared.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&result)[i], 0xCD) << "byte " << i;
  }
}

// Should a nested dialog open after all, this cancels it so the test fails instead of hanging.
BOOL CALLBACK CancelOtherDialog(HWND hwnd, LPARAM outer) {
  char cls[16] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (hwnd != reinterpret_cast<HWND>(outer) && std::strcmp(cls, "#32770") == 0) {
    // Posted, so that the nested dialog's own loop handles it after this enumeration is over. The
    // high word of wParam is 0, which is BN_CLICKED.
    PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}

void CALLBACK CancelNestedDialogs(HWND, UINT, UINT_PTR, DWORD) {
  // Looks at the top-level windows of this thread and leaves out the dialog that Drive is running,
  // which is passed along as the one to spare.
  EnumThreadWindows(GetCurrentThreadId(), CancelOtherDialog,
                    reinterpret_cast<LPARAM>(g_driver.dialog));
}

TEST(GetColor, SecondDialogWhileOneRunsIsRefused) {
  // Neither TRUE nor FALSE, so the comparison below also fails if the nested call was not reached.
  BOOL nested = -1;
  COLORRESULT inner;
  std::memset(&inner, 0x5A, sizeof inner);
  COLORRESULT outer = Blank();
  const BOOL ok = Drive([&] { return GetColor(nullptr, 0, &outer, nullptr, COLOR_INFOBK); },
                        [&](HWND dlg) {
                          // Must be set before the nested call: if a second dialog did open,
                          // GetColor would not return until it closed, and that dialog's loop is
                          // what would dispatch this timer.
                          const UINT_PTR guard = SetTimer(nullptr, 0, 500, CancelNestedDialogs);
                          nested = GetColor(dlg, RGB(9, 9, 9), &inner, "nested", COLOR_BTNFACE);
                          KillTimer(nullptr, guard);
                          PressOk(dlg);
                        });
  EXPECT_EQ(nested, FALSE);
  // The first byte belongs to fSystem, so the pattern surviving there shows that the refused call
  // did not fill in a result.
  EXPECT_EQ(reinterpret_cast<unsigned char*>(&inner)[0], 0x5A);
  // The running dialog is unharmed.
  EXPECT_TRUE(ok);
  EXPECT_EQ(outer.fSystem, 1u);
  EXPECT_EQ(outer.nSysIndex, COLOR_INFOBK);
  EXPECT_EQ(outer.rgbColor, GetSysColor(COLOR_INFOBK));
}

TEST(HexField, FollowsTheNumericFields) {
  struct Case {
    COLORREF color;
    const char* text;
  };
  // Blue is the highest byte and leading zeros are dropped: RGB(255, 128, 0) is 0x000080FF and
  // reads "80FF", pure blue fills all six digits, and black still shows one digit.
  const Case cases[] = {{RGB(0, 0, 0), "0"}, {RGB(0, 0, 255), "FF0000"}, {RGB(255, 128, 0), "80FF"}};
  std::vector<std::string> typed, initial;
  Drive([&] { return ShowColors(nullptr, RGB(9, 9, 9), nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          for (const Case& c : cases) {
            // Each write makes the edit control notify its parent before the call returns, so the
            // hex field can be read right after the third one without pumping messages.
            SetDlgItemInt(dlg, COLOR_RED, GetRValue(c.color), FALSE);
            SetDlgItemInt(dlg, COLOR_GREEN, GetGValue(c.color), FALSE);
            SetDlgItemInt(dlg, COLOR_BLUE, GetBValue(c.color), FALSE);
            typed.push_back(Text(HexField(dlg)));
          }
          PressOk(dlg);
        });
  // The same colours again, each as the starting colour of a dialog of its own, where the hex
  // field is filled without any write to the number fields by the script.
  for (const Case& c : cases) {
    Drive([&] { return ShowColors(nullptr, c.color, nullptr, 0xFFFFFF); },
          [&](HWND dlg) {
            initial.push_back(Text(HexField(dlg)));
            PressOk(dlg);
          });
  }
  // The loop below indexes both lists, so a dialog that failed to show must stop the test here.
  ASSERT_EQ(typed.size(), 3u);
  ASSERT_EQ(initial.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(typed[i], cases[i].text) << "after writing the fields, case " << i;
    EXPECT_EQ(initial[i], cases[i].text) << "as the initial colour, case " << i;
  }
}

// The numeric fields keep the character set the dialog made them with (Wine's dialog makes
// Unicode ones), and still work through our procedure.
TEST(NumericFields, KeepTheirCharacterSet) {
  bool okButton = false, field = false;
  UINT value = 0;
  Drive([&] { return ShowColors(nullptr, RGB(9, 9, 9), nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          okButton = IsWindowUnicode(GetDlgItem(dlg, IDOK)) != FALSE;  // made like the fields, never subclassed
          // The red field is compared with the OK button rather than with a fixed answer, because
          // the character set depends on the platform's dialog.
          field = IsWindowUnicode(GetDlgItem(dlg, COLOR_RED)) != FALSE;
          // A round trip through the field's window procedure: a text set in one character set and
          // read in another would not come back as 123.
          SetDlgItemInt(dlg, COLOR_RED, 123, FALSE);
          value = GetDlgItemInt(dlg, COLOR_RED, nullptr, FALSE);
          PressCancel(dlg);
        });
  EXPECT_EQ(field, okButton);
  EXPECT_EQ(value, 123u);
}

TEST(Selection, SwatchClickMakesItsColourCurrent) {
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  COLORREF shown = 0;
  std::string hex;
  // Starts on a plain colour, so the system flag and index in the result can have come from
  // nowhere but the click.
  COLORRESULT result = Blank();
  Drive([&] { return GetColor(nullptr, RGB(1, 2, 3), &result, nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          ClickSwatch(dlg, COLOR_HIGHLIGHT);
          shown = ShownColor(dlg);
          hex = Text(HexField(dlg));
          PressOk(dlg);
        });
  EXPECT_EQ(shown, highlight);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%lX", static_cast<unsigned long>(highlight));
  EXPECT_EQ(hex, expected);
  EXPECT_EQ(result.fSystem, 1u);
  EXPECT_EQ(result.nSysIndex, COLOR_HIGHLIGHT);
  EXPECT_EQ(result.rgbColor, highlight);
}

// What a sequence of user actions leaves as the result.
struct Outcome {
  COLORRESULT result;
  // Read just before OK. Tests compare it with the returned colour where they cannot know the
  // platform's own basic colours in advance.
  COLORREF shownAtOk;
};

// Runs the actions in a GetColor dialog that starts from RGB(1, 2, 3), confirms with OK and
// returns the result. The actions must leave the dialog open, since its fields are read after
// them.
Outcome Play(LPARAM initialIndex, const std::function<void(HWND)>& actions) {
  Outcome o{Blank(), 0};
  const BOOL ok = Drive([&] { return GetColor(nullptr, RGB(1, 2, 3), &o.result, nullptr, initialIndex); },
                        [&](HWND dlg) {
                          actions(dlg);
                          o.shownAtOk = ShownColor(dlg);
                          PressOk(dlg);
                        });
  EXPECT_TRUE(ok);
  return o;
}

TEST(Selection, BasicColourAfterSwatchGivesPlainColour) {
  const Outcome o = Play(0xFFFFFF, [](HWND dlg) {
    ClickSwatch(dlg, COLOR_BTNFACE);
    ClickBasicColor(dlg, 0, 0);
  });
  EXPECT_EQ(o.result.fSystem, 0u);
  // 0xFFFF marks a system choice that was made and then given up, unlike the 0 of a dialog in
  // which no swatch was chosen.
  EXPECT_EQ(o.result.nSysIndex, 0xFFFF);
  EXPECT_EQ(o.result.rgbColor, o.shownAtOk);
  // Without this the test would also pass if the click missed and merely dropped the swatch,
  // leaving its colour in the result.
  EXPECT_NE(o.result.rgbColor, GetSysColor(COLOR_BTNFACE)) << "the basic colour was not taken";
}

TEST(Selection, BasicColourWithoutAnySwatchKeepsNoChoice) {
  const Outcome o = Play(0xFFFFFF, [](HWND dlg) { ClickBasicColor(dlg, 1, 2); });
  EXPECT_EQ(o.result.fSystem, 0u);
  EXPECT_EQ(o.result.nSysIndex, 0) << "no swatch was ever chosen";
  EXPECT_EQ(o.result.rgbColor, o.shownAtOk);
  // Shows that the click landed on a cell: had it missed, the starting colour would have come back
  // with the same flag and index.
  EXPECT_NE(o.result.rgbColor, RGB(1, 2, 3));
}

TEST(Selection, BasicOrCustomColourByAnyRouteGivesPlainColour) {
  // Whatever control the focus went through after the swatch, the colour the user took last is a
  // plain one.
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
  };
  const Case cases[] = {
      {"Tab to the hex field, click a basic colour",
       [](HWND dlg) {
         // The swatch loses the focus to a control that does not drop the choice by itself, so the
         // later click has to do so without relying on which window had the focus before.
         MoveFocus(dlg, HexField(dlg));
         ClickBasicColor(dlg, 0, 0);
       }},
      {"to the red field, click a basic colour",
       [](HWND dlg) {
         MoveFocus(dlg, GetDlgItem(dlg, COLOR_RED));
         ClickBasicColor(dlg, 2, 5);
       }},
      {"to the OK button, click a custom colour",
       [](HWND dlg) {
         MoveFocus(dlg, GetDlgItem(dlg, IDOK));
         ClickDialogAt(dlg, CellPoint(dlg, COLOR_CUSTOM1, 2, 8, 0, 0));
       }},
      {"Tab to the hex field, then on to the basic colours",
       [](HWND dlg) {
         // Here the basic colours just receive the focus and nothing is clicked. Arriving there
         // from a field must drop the choice as arriving from a swatch does.
         MoveFocus(dlg, HexField(dlg));
         MoveFocus(dlg, GetDlgItem(dlg, COLOR_BOX1));
       }},
      {"to the red field, then on to the custom colours",
       [](HWND dlg) {
         MoveFocus(dlg, GetDlgItem(dlg, COLOR_RED));
         MoveFocus(dlg, GetDlgItem(dlg, COLOR_CUSTOM1));
       }},
  };
  for (const Case& c : cases) {
    const Outcome o = Play(0xFFFFFF, [&](HWND dlg) {
      // Every case first makes a system choice, so that the 0xFFFF expected below shows it was
      // dropped.
      ClickSwatch(dlg, COLOR_BTNFACE);
      c.act(dlg);
    });
    EXPECT_EQ(o.result.fSystem, 0u) << c.what;
    EXPECT_EQ(o.result.nSysIndex, 0xFFFF) << c.what;
    EXPECT_EQ(o.result.rgbColor, o.shownAtOk) << c.what;
  }
}

// A key as the dialog's own message loop hands it on: the dialog manager sees it first.
void PressKey(HWND dlg, HWND focus, UINT vk) {
  // Down and up are handled in turn without using the queue. A WM_CHAR that TranslateMessage makes
  // is posted, so it would be seen by the dialog's own loop later, not here.
  for (UINT msg : {UINT(WM_KEYDOWN), UINT(WM_KEYUP)}) {
    MSG m{};
    m.hwnd = focus;
    m.message = msg;
    m.wParam = vk;
    // A key going up carries the two top bits, "was down" and "is being released", over a repeat
    // count of 1.
    m.lParam = msg == WM_KEYUP ? static_cast<LPARAM>(0xC0000001) : 1;
    // True means the dialog manager has already processed or dispatched the message; dispatching
    // it again would deliver the key twice.
    if (!IsDialogMessageA(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
}

TEST(Selection, SpaceOrEnterOnAFocusedSwatchPicksIt) {
  for (UINT vk : {UINT(VK_SPACE), UINT(VK_RETURN)}) {
    bool stillOpen = false;
    COLORREF shown = 0;
    COLORRESULT result = Blank();
    const BOOL ok = Drive(
        [&] { return GetColor(nullptr, RGB(1, 2, 3), &result, nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          HWND info = Swatch(dlg, COLOR_INFOBK);
          MoveFocus(dlg, info);
          PressKey(dlg, info, vk);
          // Return normally presses a dialog's default button. The focus still being on the swatch
          // shows that the swatch consumed the key and the dialog was not closed by it.
          stillOpen = IsWindowEnabled(dlg) && GetFocus() == info;
          shown = ShownColor(dlg);
          PressOk(dlg);
        });
    EXPECT_TRUE(ok) << vk;
    EXPECT_TRUE(stillOpen) << vk << ": the key went past the swatch";
    EXPECT_EQ(shown, GetSysColor(COLOR_INFOBK)) << vk;
    EXPECT_EQ(result.fSystem, 1u) << vk;
    EXPECT_EQ(result.nSysIndex, COLOR_INFOBK) << vk;
    EXPECT_EQ(result.rgbColor, GetSysColor(COLOR_INFOBK)) << vk;
  }
}

TEST(Selection, TypingDropsButWritingTheFieldsDoesNot) {
  const Outcome typed = Play(COLOR_BTNFACE, [](HWND dlg) {
    HWND red = GetDlgItem(dlg, COLOR_RED);
    MoveFocus(dlg, red);
    // Selects the whole text, so the typed character replaces it. Otherwise the 7 would be
    // inserted among the digits already there.
    SendMessageA(red, EM_SETSEL, 0, -1);
    TypeChar(red, '7');
  });
  EXPECT_EQ(typed.result.fSystem, 0u);
  EXPECT_EQ(typed.result.nSysIndex, 0xFFFF);
  EXPECT_EQ(GetRValue(typed.result.rgbColor), 7);

  const Outcome written = Play(COLOR_BTNFACE, [](HWND dlg) {
    // Changes the field's text without the focus being in it, as the dialog does when it updates
    // its own numbers. That must not count as the user typing, so the system choice stays.
    SetDlgItemInt(dlg, COLOR_RED, 7, FALSE);
  });
  EXPECT_EQ(written.result.fSystem, 1u);
  EXPECT_EQ(written.result.nSysIndex, COLOR_BTNFACE);
}

TEST(Selection, AnotherSwatchReplacesTheChoice) {
  // The first choice comes from the initial index and the second from a click, so both ways of
  // choosing have to share one current choice.
  const Outcome o = Play(COLOR_BTNFACE, [](HWND dlg) { ClickSwatch(dlg, COLOR_INFOBK); });
  EXPECT_EQ(o.result.fSystem, 1u);
  EXPECT_EQ(o.result.nSysIndex, COLOR_INFOBK);
  EXPECT_EQ(o.result.rgbColor, GetSysColor(COLOR_INFOBK));
}

TEST(Selection, SpectrumLuminanceAndCapturedDragDrop) {
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
  };
  const Case cases[] = {
      {"click in the spectrum", [](HWND dlg) { ClickDialogAt(dlg, CentreOf(dlg, COLOR_RAINBOW)); }},
      {"click in the luminance bar", [](HWND dlg) { ClickDialogAt(dlg, CentreOf(dlg, COLOR_LUMSCROLL)); }},
      {"drag while captured",
       [](HWND dlg) {
         // Having the capture is what makes a mouse move count as a drag. MovesThatKeepTheChoice
         // sends the same message without it and expects the opposite result.
         SetCapture(dlg);
         SendMessageA(dlg, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 1));
         ReleaseCapture();
       }},
      {"drag while captured, Shift held",
       [](HWND dlg) {
         SetCapture(dlg);
         // wParam holds more than MK_LBUTTON here, so code that compared it for equality instead
         // of testing the bit would miss this drag.
         SendMessageA(dlg, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(1, 1));
         ReleaseCapture();
       }},
      {"drag while captured, Ctrl held",
       [](HWND dlg) {
         SetCapture(dlg);
         SendMessageA(dlg, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(1, 1));
         // Released within the action, so that reading the fields and pressing OK afterwards do
         // not happen with the mouse still captured.
         ReleaseCapture();
       }},
  };
  for (const Case& c : cases) {
    const Outcome o = Play(COLOR_BTNFACE, c.act);
    EXPECT_EQ(o.result.fSystem, 0u) << c.what;
    EXPECT_EQ(o.result.nSysIndex, 0xFFFF) << c.what;
    // Compared with what the dialog showed, because the colour at these points depends on the
    // platform's dialog and its size.
    EXPECT_EQ(o.result.rgbColor, o.shownAtOk) << c.what;
  }
}

// The counterpart of the drag and route tests: none of these actions takes a colour, so the swatch
// the dialog opened with must still be the result.
TEST(Selection, MovesThatKeepTheChoice) {
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
  };
  const Case cases[] = {
      {"mouse move with the button down, nothing captured",
       [](HWND dlg) { SendMessageA(dlg, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 1)); }},
      {"focus to the OK button", [](HWND dlg) { MoveFocus(dlg, GetDlgItem(dlg, IDOK)); }},
      {"focus to the next swatch", [](HWND dlg) { MoveFocus(dlg, Swatch(dlg, COLOR_BTNSHADOW)); }},
      {"focus to the red field", [](HWND dlg) { MoveFocus(dlg, GetDlgItem(dlg, COLOR_RED)); }},
  };
  for (const Case& c : cases) {
    const Outcome o = Play(COLOR_BTNFACE, c.act);
    EXPECT_EQ(o.result.fSystem, 1u) << c.what;
    EXPECT_EQ(o.result.nSysIndex, COLOR_BTNFACE) << c.what;
  }
}

TEST(Selection, FocusFromASwatchToTheColourAreasDrops) {
  // Each area gets a dialog of its own, as the first one to drop the choice would hide whether the
  // others do.
  for (int id : {COLOR_BOX1, COLOR_CUSTOM1, COLOR_RAINBOW, COLOR_LUMSCROLL}) {
    const Outcome o = Play(COLOR_BTNFACE, [id](HWND dlg) { MoveFocus(dlg, GetDlgItem(dlg, id)); });
    EXPECT_EQ(o.result.fSystem, 0u) << id;
    EXPECT_EQ(o.result.nSysIndex, 0xFFFF) << id;
  }
}

void SaveScreenshot(HWND dlg, const char* path);  // with the layout tests below

// The dialog's own loop would take these from the queue: the dialog manager sees each key first,
// and TranslateMessage makes the characters, which it posts behind the keys.
void PumpDialog(HWND dlg) {
  MSG m{};
  // Takes messages for all windows of the thread, including the characters TranslateMessage posts
  // while the loop runs, and ends when the queue is empty instead of waiting for more.
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
}

// Key presses as the keyboard delivers them to the focused control, with Shift or Ctrl held in the
// thread's key state while they are translated.
void PressKeys(HWND dlg, HWND focus, UINT vk, BYTE modifier = 0) {
  BYTE keys[256] = {};
  // The state is saved here and put back at the end, so a modifier held for one key does not leak
  // into the next.
  GetKeyboardState(keys);
  if (modifier) {
    BYTE held[256];
    std::memcpy(held, keys, sizeof held);
    // The high bit of an entry means the key is down. TranslateMessage consults this table, so
    // with VK_CONTROL set a V becomes the control character that an edit field takes as paste.
    held[modifier] = 0x80;
    SetKeyboardState(held);
  }
  // Posted and not sent, so that the key takes the same way through the queue and the dialog
  // manager as a real one, and its character follows behind it.
  PostMessageA(focus, WM_KEYDOWN, vk, 1);
  PostMessageA(focus, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
  // The queue must be emptied before the old state returns; translated afterwards, the key would
  // come out without its modifier.
  PumpDialog(dlg);
  SetKeyboardState(keys);
}

void TypeKeys(HWND dlg, HWND focus, const char* text) {
  for (const char* p = text; *p; ++p) {
    // The low byte is the virtual key and bit 0 of the high byte says Shift is needed, both for
    // the current keyboard layout. "F" gives the F key with Shift, "f" the same key without.
    const SHORT scan = VkKeyScanA(*p);
    PressKeys(dlg, focus, LOBYTE(scan), (HIBYTE(scan) & 1) ? VK_SHIFT : 0);
  }
}

bool PutOnClipboard(HWND owner, const char* text) {
  if (!OpenClipboard(owner)) return false;
  // Needed before setting data: it clears what was there and makes `owner` the clipboard's owner.
  EmptyClipboard();
  // CF_TEXT ends at a zero character, so the terminator is copied along.
  const size_t size = std::strlen(text) + 1;
  // The clipboard takes movable memory, which is why the text is copied through GlobalLock.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  bool put = false;
  if (memory) {
    std::memcpy(GlobalLock(memory), text, size);
    GlobalUnlock(memory);
    put = SetClipboardData(CF_TEXT, memory) != nullptr;
    // After a successful call the memory belongs to the system and must not be freed here; after a
    // failed one it is still ours.
    if (!put) GlobalFree(memory);
  }
  // Reached on failure as well, since an open clipboard stays closed to every other window.
  CloseClipboard();
  return put;
}

// A value typed or pasted into the hex field, in the form the field shows (0x00BBGGRR), is the
// colour OK returns, and a colour of the user's own: a swatch chosen before is given up.
TEST(HexField, TypedOrPastedValueIsTheColourOkReturns) {
  struct Case {
    const char* what;
    // Either 0xFFFFFF for no swatch or a system colour index; it also decides which index the
    // result must carry at the end.
    LPARAM initialIndex;
    std::function<void(HWND, HWND)> act;
    COLORREF color;
    // The text expected in the field afterwards. It is the user's spelling, prefix and case
    // included, and not the field's usual form of the same value.
    const char* fieldText;
  };
  const Case cases[] = {
      {"typed over the selected text", 0xFFFFFF,
       [](HWND dlg, HWND field) {
         SendMessageA(field, EM_SETSEL, 0, -1);
         // Read as 0xFF8000: blue FF, green 80, red 00. The order is the reverse of what a web
         // colour with these digits would mean.
         TypeKeys(dlg, field, "FF8000");
       },
       RGB(0x00, 0x80, 0xFF), "FF8000"},
      {"typed in lower case after a swatch", COLOR_BTNFACE,
       [](HWND dlg, HWND field) {
         SendMessageA(field, EM_SETSEL, 0, -1);
         // The value is 0x0080FF, so red is FF and green 80. After each key the text is a
         // different one, and the field must not be rewritten while the user is still typing.
         TypeKeys(dlg, field, "0x80ff");
       },
       RGB(0xFF, 0x80, 0x00), "0x80ff"},
      {"pasted with Ctrl+V", COLOR_BTNFACE,
       [](HWND dlg, HWND field) {
         SendMessageA(field, EM_SETSEL, 0, -1);
         // A failed ASSERT leaves just this lambda; the script then goes on, reads the fields and
         // closes the dialog.
         ASSERT_TRUE(PutOnClipboard(dlg, "102030"));
         PressKeys(dlg, field, 'V', VK_CONTROL);
       },
       RGB(0x30, 0x20, 0x10), "102030"},
      {"pasted by the edit menu (WM_PASTE)", 0xFFFFFF,
       [](HWND dlg, HWND field) {
         SendMessageA(field, EM_SETSEL, 0, -1);
         // Five digits are a value with a leading zero left out: 0x0A0B0C has blue 0A, green 0B
         // and red 0C.
         ASSERT_TRUE(PutOnClipboard(dlg, "A0B0C"));
         SendMessageA(field, WM_PASTE, 0, 0);
       },
       RGB(0x0C, 0x0B, 0x0A), "A0B0C"},
  };
  for (const Case& c : cases) {
    COLORRESULT result = Blank();
    COLORREF shown = 0;
    std::string text;
    const BOOL ok = Drive([&] { return GetColor(nullptr, RGB(1, 2, 3), &result, nullptr, c.initialIndex); },
                          [&](HWND dlg) {
                            HWND field = HexField(dlg);
                            // Leaves the script on failure with the dialog still open; DriverTimer
                            // then cancels it.
                            ASSERT_NE(field, nullptr);
                            MoveFocus(dlg, field);
                            c.act(dlg, field);
                            shown = ShownColor(dlg);
                            text = Text(field);
                            char shot[MAX_PATH] = "";  // a picture of the first case, when asked for
                            // Comparing addresses picks out the first element of the array. The
                            // variable's value is the path to write to; when it is unset the call
                            // gives 0.
                            if (&c == cases && GetEnvironmentVariableA("HUEBOX_TYPED_SCREENSHOT", shot, MAX_PATH)) {
                              SaveScreenshot(dlg, shot);
                            }
                            PressOk(dlg);
                          });
    EXPECT_TRUE(ok) << c.what;
    EXPECT_EQ(text, c.fieldText) << c.what << ": the field keeps what the user gave";
    EXPECT_EQ(shown, c.color) << c.what << ": the dialog shows the value";
    EXPECT_EQ(result.rgbColor, c.color) << c.what;
    EXPECT_EQ(result.fSystem, 0u) << c.what;
    // With no swatch at the start there is no choice to give up and the index stays 0; the cases
    // that start on a swatch must end with 0xFFFF.
    EXPECT_EQ(result.nSysIndex, c.initialIndex == 0xFFFFFF ? 0 : 0xFFFF) << c.what;
  }
}

// Text that names no colour leaves the colour as it was; the hook's own writes to the field are
// not taken for typing (the system choice made by the swatch stays).
TEST(HexField, TextThatNamesNoColourChangesNothing) {
  const Outcome o = Play(COLOR_BTNFACE, [](HWND dlg) {
    HWND field = HexField(dlg);
    MoveFocus(dlg, field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    // Typed one key at a time, so the text passes through "#" and "#1", and none of the steps may
    // change the colour or drop the swatch.
    TypeKeys(dlg, field, "#12");
  });
  EXPECT_EQ(o.result.fSystem, 1u);
  EXPECT_EQ(o.result.nSysIndex, COLOR_BTNFACE);
  EXPECT_EQ(o.result.rgbColor, GetSysColor(COLOR_BTNFACE));
}

TEST(CustomColours, KeptFromOneCallToTheNext) {
  // Add a basic colour to the custom colours through ShowColors, then pick the first custom colour
  // in a later GetColor.
  COLORREF added = 0;
  Drive([&] { return ShowColors(nullptr, 0, nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          ClickBasicColor(dlg, 3, 4);
          // Read after the click and before the button, since the cell's colour is the platform's
          // own and is not known here.
          added = ShownColor(dlg);
          // The button's click is sent directly rather than through CloseWith, which would mark
          // the dialog as closed although it stays open.
          SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(dlg, COLOR_ADD)));
          PressOk(dlg);
        });
  ASSERT_NE(added, RGB(255, 255, 255));
  COLORRESULT result = Blank();
  Drive([&] { return GetColor(nullptr, 0, &result, nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          // The added colour is looked for in the first custom cell of a new dialog. Finding it
          // there shows that the two exported functions share one set of custom colours.
          ClickDialogAt(dlg, CellPoint(dlg, COLOR_CUSTOM1, 2, 8, 0, 0));
          PressOk(dlg);
        });
  EXPECT_EQ(result.rgbColor, added);
  EXPECT_EQ(result.fSystem, 0u);
}

TEST(Layout, WindowClassesBelongToTheLibrary) {
  // Opens the dialog once so that the classes are registered even when this test runs alone.
  Drive([] { return ShowColors(nullptr, 0, nullptr, 0xFFFFFF); }, [](HWND dlg) { PressOk(dlg); });
  HMODULE dll = GetModuleHandleA("Huebox.dll");
  struct Case {
    const char* name;
    int background;
  };
  for (const Case& c : {Case{"KZ_CUST_CLR_CLASS", COLOR_WINDOW}, Case{"KZ_CUST_LBL_CLASS", COLOR_BTNFACE}}) {
    WNDCLASSA wc{};
    // Asked for with the library's module handle, so a class registered under the program's own
    // instance would not be found.
    ASSERT_TRUE(GetClassInfoA(dll, c.name, &wc)) << c.name;
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW)) << c.name;
    // A class background may be a system colour index plus one in place of a brush: COLOR_BTNFACE,
    // 15, is stored as 16. The one keeps index 0 from looking like no brush.
    EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(c.background + 1))) << c.name;
    EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW)) << c.name;
    // The controls keep their data in window properties, which is how these tests can read it, and
    // need no extra bytes.
    EXPECT_EQ(wc.cbClsExtra + wc.cbWndExtra, 0) << c.name;
  }
}

TEST(Layout, TwentyEightSwatchesWithTheirLabels) {
  int propertyMismatches = 0;
  std::vector<int> indices;
  std::vector<std::string> captions;
  Drive([&] { return ShowColors(nullptr, 0, nullptr, 0xFFFFFF); },
        [&](HWND dlg) {
          for (HWND s : Swatches(dlg)) {
            const int i = SwatchIndex(s);
            indices.push_back(i);
            // Both properties hold plain values: the colour as a number and the system's brush
            // handle. GetSysColorBrush gives out the same handle for an index each time, so
            // comparing handles works.
            if (reinterpret_cast<UINT_PTR>(GetPropA(s, "SysColor")) != GetSysColor(i) ||
                GetPropA(s, "SysBrush") != GetSysColorBrush(i)) {
              ++propertyMismatches;
            }
          }
          for (HWND l : Labels(dlg)) {
            // The property holds a pointer to the text, readable because the dialog lives in this
            // process. The text is copied while the dialog is still open.
            const char* c = static_cast<const char*>(GetPropA(l, "Caption"));
            captions.push_back(c ? c : "(none)");
          }
          PressOk(dlg);
        });
  // In creation order: 0 to 24, then 27 and 28, with 26 last. Index 25 has no swatch.
  const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 26};
  EXPECT_EQ(indices, expected);
  EXPECT_EQ(propertyMismatches, 0) << "SysColor or SysBrush not the system's for its index";
  ASSERT_EQ(captions.size(), 30u);  // "HEX Value", "System colors:" and one per swatch
  EXPECT_EQ(captions[0], "HEX Value");
  EXPECT_EQ(captions[1], "System colors:");
  EXPECT_EQ(captions[2], "Scrollbar");
  // Two labels come before the rows, so caption n belongs to swatch n - 2: 17 is the swatch at 15,
  // Button face, and 29 the one at 27, which is index 26.
  EXPECT_EQ(captions[17], "Button face");
  EXPECT_EQ(captions[29], "Hotlight");
}


bool Overlap(const RECT& a, const RECT& b) {
  RECT i;
  // The right and bottom edges are not part of a rectangle, so two controls that merely touch do
  // not overlap.
  return IntersectRect(&i, &a, &b) != FALSE;
}

bool Inside(const RECT& inner, const RECT& outer) {
  // Edges may coincide: a rectangle lies inside itself.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::vector<HWND> AllChildren(HWND dlg) { return ChildrenOfClass(dlg, nullptr); }

// Lets pending paint messages through before pixels are read. Keys are not translated here;
// PumpDialog is the one for typing.
void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// Saves the dialog as it is on the screen to a 24-bit BMP.
void SaveScreenshot(HWND dlg, const char* path) {
  // Repaints the dialog and all its children at once, so that the copy below does not catch a
  // half-drawn state.
  RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  RECT r{};
  GetWindowRect(dlg, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  // Copies from the screen at the window's position, so the picture holds whatever is visible
  // there, frame included.
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // The bitmap has to be out of the device context before its bits are read for the file, and
  // before it is deleted.
  SelectObject(mem, old);
  gdi::WriteBitmapFile(bmp, path);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

TEST(Layout, ColumnsRightOfTheStandardDialogAndNothingOverlaps) {
  // The standard dialog on its own, to know where its parts were.
  RECT plainAdd{}, plainMix{}, plainClient{};
  int plainRight = 0;
  Drive(
      [] {
        // ChooseColor requires room for 16 custom colours, and this array has to live until the
        // dialog closes.
        COLORREF custom[16] = {};
        CHOOSECOLORA cc{};
        cc.lStructSize = sizeof cc;
        cc.lpCustColors = custom;
        // Opened in full, so the right half with the number fields and the Add button is there to
        // be measured.
        cc.Flags = CC_RGBINIT | CC_FULLOPEN;
        return ChooseColorA(&cc);
      },
      [&](HWND dlg) {
        plainAdd = ClientRectOf(dlg, GetDlgItem(dlg, COLOR_ADD));
        plainMix = ClientRectOf(dlg, GetDlgItem(dlg, COLOR_MIX));
        GetClientRect(dlg, &plainClient);
        // The dialog's whole window in its own client coordinates, so the right frame is included
        // and the value is larger than the client width.
        plainRight = ClientRectOf(dlg, dlg).right;
        PressCancel(dlg);
      });

  std::vector<RECT> ours, theirs;
  RECT client{}, add{}, hexLabel{}, hexField{};
  // Both start as true, so a script that did not run fails the checks below.
  bool mixShown = true, solidShown = true;
  COLORREF highlightPixel = CLR_INVALID, infoPixel = CLR_INVALID;
  char shotPath[MAX_PATH] = "";
  const bool shoot = GetEnvironmentVariableA("HUEBOX_SCREENSHOT", shotPath, MAX_PATH) > 0;
  Drive([] { return ShowColors(nullptr, RGB(255, 128, 0), "Huebox layout", COLOR_BTNFACE); },
        [&](HWND dlg) {
          GetClientRect(dlg, &client);
          add = ClientRectOf(dlg, GetDlgItem(dlg, COLOR_ADD));
          hexField = ClientRectOf(dlg, HexField(dlg));
          hexLabel = ClientRectOf(dlg, Labels(dlg).at(0));
          mixShown = IsWindowVisible(GetDlgItem(dlg, COLOR_MIX)) != FALSE;
          solidShown = IsWindowVisible(GetDlgItem(dlg, COLOR_SOLID)) != FALSE;
          for (HWND child : AllChildren(dlg)) {
            // Hidden controls may lie under ours without harm. The Add button is left out because
            // it was moved and is checked against the standard controls separately.
            if (!IsWindowVisible(child) || GetDlgCtrlID(child) == COLOR_ADD) continue;
            // Our own controls have id 0; the ones from the platform's dialog are recognised by
            // having another.
            const bool mine = GetDlgCtrlID(child) == 0;
            (mine ? ours : theirs).push_back(ClientRectOf(dlg, child));
          }
          UpdateWindow(dlg);
          // Paints the swatch at once and reads the middle of it, where neither a border nor the
          // focus ring around it can be hit.
          auto centrePixel = [&](int index) {
            HWND s = Swatch(dlg, index);
            RECT r{};
            GetClientRect(s, &r);
            UpdateWindow(s);
            HDC dc = GetDC(s);
            const COLORREF c = GetPixel(dc, r.right / 2, r.bottom / 2);
            ReleaseDC(s, dc);
            return c;
          };
          highlightPixel = centrePixel(COLOR_HIGHLIGHT);
          infoPixel = centrePixel(COLOR_INFOBK);
          if (shoot) SaveScreenshot(dlg, shotPath);
          PressOk(dlg);
        });

  EXPECT_FALSE(mixShown);
  EXPECT_FALSE(solidShown);
  // The Add button takes the place of the hidden Mix button, and the hex label and field take the
  // place the Add button had.
  EXPECT_EQ(add.left, plainMix.left);
  EXPECT_EQ(add.top, plainMix.top);
  EXPECT_EQ(hexLabel.left, plainAdd.left);
  EXPECT_EQ(hexLabel.top, plainAdd.top);
  EXPECT_EQ(hexField.top, plainAdd.top);
  EXPECT_EQ(hexField.bottom, plainAdd.bottom);
  EXPECT_GT(client.right, plainClient.right);
  EXPECT_GT(client.bottom, plainClient.bottom);

  // 3 + 56 = 59 controls. Later loops rely on the order, in which the first two are the hex label
  // and field.
  ASSERT_EQ(ours.size(), 3u + 2u * 28u);  // hex label and field, "System colors:", the rows
  for (size_t i = 0; i < ours.size(); ++i) {
    EXPECT_TRUE(Inside(ours[i], client))
        << "own control " << i << " outside the dialog: (" << ours[i].left << "," << ours[i].top
        << ")-(" << ours[i].right << "," << ours[i].bottom << ") in " << client.right << "x"
        << client.bottom;
    // Starting at i + 1 looks at each pair once and does not compare a control with itself.
    for (size_t j = i + 1; j < ours.size(); ++j) {
      EXPECT_FALSE(Overlap(ours[i], ours[j])) << "own controls " << i << " and " << j;
    }
    for (size_t j = 0; j < theirs.size(); ++j) {
      EXPECT_FALSE(Overlap(ours[i], theirs[j])) << "own control " << i << " and standard " << j;
    }
  }
  // Every swatch row starts at or right of the standard dialog's former edge.
  for (size_t i = 2; i < ours.size(); ++i) EXPECT_GE(ours[i].left, plainRight) << i;
  for (size_t j = 0; j < theirs.size(); ++j) {
    EXPECT_FALSE(Overlap(add, theirs[j])) << "moved button and standard " << j;
  }
  EXPECT_EQ(highlightPixel, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(infoPixel, GetSysColor(COLOR_INFOBK));
}

// Pixels on the top edge of the ring 2 pixels outside the swatch that differ from the dialog face.
int RingPixels(HWND dlg, HWND swatch) {
  RECT r = ClientRectOf(dlg, swatch);
  // A swatch whose corner is at (100, 50) gives a ring whose top edge runs along y = 48 from x =
  // 98.
  InflateRect(&r, 2, 2);
  HDC dc = GetDC(dlg);
  // The face colour is sampled 3 pixels above the ring, at (99, 45) in that example, and not taken
  // from GetSysColor, so the count depends on what is really drawn.
  const COLORREF face = GetPixel(dc, r.left + 1, r.top - 3);
  int n = 0;
  for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, r.top) != face;
  ReleaseDC(dlg, dc);
  return n;
}

TEST(Swatch, FocusRingShownAndRemoved) {
  // With -1 a script that did not run fails both checks, including the one that expects 0.
  int focused = -1, left = -1;
  Drive([] { return ShowColors(nullptr, 0, nullptr, COLOR_BTNFACE); },
        [&](HWND dlg) {
          // The focus ring and the swatches are drawn by paint messages that may still be waiting
          // when the script starts.
          Pump();
          HWND face = Swatch(dlg, COLOR_BTNFACE);
          focused = RingPixels(dlg, face);
          MoveFocus(dlg, GetDlgItem(dlg, IDOK));
          Pump();
          left = RingPixels(dlg, face);
          PressOk(dlg);
        });
  // More than a few pixels are enough, so a dotted line passes as well as a solid one.
  EXPECT_GT(focused, 4);
  EXPECT_EQ(left, 0);
}

TEST(Swatch, FocusRingSurvivesARepaintOfTheDialog) {
  int repainted = -1, left = -1;
  Drive([] { return ShowColors(nullptr, 0, nullptr, COLOR_BTNFACE); },
        [&](HWND dlg) {
          Pump();
          HWND face = Swatch(dlg, COLOR_BTNFACE);
          // RDW_ALLCHILDREN is left out on purpose of the check: the ring lies on the dialog's
          // face outside the swatch, so the dialog erases it while the swatch itself is not told
          // to repaint.
          RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
          Pump();
          repainted = RingPixels(dlg, face);
          MoveFocus(dlg, GetDlgItem(dlg, IDOK));
          Pump();
          left = RingPixels(dlg, face);
          PressOk(dlg);
        });
  EXPECT_GT(repainted, 4) << "the focused swatch lost its ring";
  EXPECT_EQ(left, 0) << "a ring stayed behind";
}

// A second run of this program on a desktop 768 pixels high (a virtual desktop of Wine's, opened by
// its explorer), where the enlarged dialog must still fit on the screen. The variable names the
// file the second run writes its findings to: the explorer does not pass an exit code on.
const char kSmallScreenVariable[] = "HUEBOX_TESTS_SMALL_SCREEN";

LRESULT CALLBACK PlainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

std::string DescribeRect(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

// Opens the dialog for owners all over the small screen; gives one line per dialog that does not
// lie inside its monitor's work area.
std::string DialogsOutsideTheWorkArea() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainWindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HueboxTestOwner";
  RegisterClassA(&wc);
  // The standard dialog is placed relative to its owner, and the swatch columns make it wider and
  // taller than the dialog the platform placed.
  struct Case {
    const char* what;
    // The owner's position; a negative x means the dialog is opened without an owner.
    int x, y;
  };
  const Case cases[] = {{"no owner", -1, -1},
                        {"owner at the top left", 0, 0},
                        {"owner low on the screen", 100, 560},
                        {"owner at the right", 820, 100},
                        {"owner at the bottom right", 900, 700}};
  std::string findings;
  for (const Case& c : cases) {
    HWND owner = nullptr;
    // The owners measure 120 by 60, so the last one, at (900, 700), ends at (1020, 760), just
    // within a 1024 x 768 screen.
    if (c.x >= 0) {
      owner = CreateWindowA("HueboxTestOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, c.x, c.y,
                            120, 60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    RECT dialog{}, work{};
    COLORRESULT result = Blank();
    Drive([&] { return GetColor(owner, RGB(1, 2, 3), &result, nullptr, COLOR_BTNFACE); },
          [&](HWND dlg) {
            GetWindowRect(dlg, &dialog);
            MONITORINFO mi{};
            mi.cbSize = sizeof mi;
            // The work area is that of the monitor the dialog is on, without the space taken by a
            // taskbar.
            GetMonitorInfoA(MonitorFromWindow(dlg, MONITOR_DEFAULTTONEAREST), &mi);
            work = mi.rcWork;
            PressOk(dlg);
          });
    // If the script did not run, both rectangles are empty and one counts as inside the other. The
    // index is then still 0 from Blank and not COLOR_BTNFACE, so the case is reported anyway.
    if (!Inside(dialog, work) || result.nSysIndex != COLOR_BTNFACE) {
      findings += std::string(c.what) + ": dialog " + DescribeRect(dialog) + " in the work area " +
                  DescribeRect(work) + "\n";
    }
    // The owner goes after Drive has returned, because destroying it earlier would take the dialog
    // with it.
    if (owner) DestroyWindow(owner);
  }
  return findings;
}

// Plays two parts. With the variable set it is the run on the small desktop: it measures and
// writes the file. Without it, it starts that run, waits for the file and judges it.
TEST(SmallScreen, EnlargedDialogStaysInsideTheWorkArea) {
  char resultPath[MAX_PATH] = "";
  if (GetEnvironmentVariableA(kSmallScreenVariable, resultPath, MAX_PATH) > 0) {
    std::string findings;
    // Checked first, because on a taller screen the dialog would fit and the result would mean
    // nothing.
    if (GetSystemMetrics(SM_CYSCREEN) != 768) {
      findings = "the screen is " + std::to_string(GetSystemMetrics(SM_CYSCREEN)) + " high\n";
    } else {
      findings = DialogsOutsideTheWorkArea();
    }
    FILE* f = std::fopen(resultPath, "w");
    ASSERT_NE(f, nullptr);
    // Success is written as a word, since the waiting run takes an empty file for one that is not
    // finished yet.
    std::fputs(findings.empty() ? "inside\n" : findings.c_str(), f);
    std::fclose(f);
    EXPECT_EQ(findings, "");
    return;
  }
  if (!UnderWine()) GTEST_SKIP() << "the small screen is a virtual desktop of Wine's";
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "huebox_small_screen.txt";
  // A file left by an earlier run would otherwise be read as this run's result.
  DeleteFileA(path.c_str());
  // Set in this process and inherited by the explorer and the program it starts; it is cleared
  // again once RunChild is back.
  SetEnvironmentVariableA(kSmallScreenVariable, path.c_str());
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  // The program's path is quoted because it may contain spaces, and the filter keeps the second
  // run to this test.
  const int rc = RunChild(std::string("explorer.exe /desktop=HueboxSmall,1024x768 \"") + program +
                          "\" --gtest_filter=SmallScreen.*");
  SetEnvironmentVariableA(kSmallScreenVariable, nullptr);
  ASSERT_EQ(rc, 0) << "the explorer did not open the small desktop";
  std::string findings;
  // Up to 100 rounds of 100 ms, about ten seconds, ending as soon as something has been read. If
  // nothing comes, `findings` stays empty and the comparison below fails.
  for (int wait = 0; wait < 100 && findings.empty(); ++wait) {
    if (FILE* f = std::fopen(path.c_str(), "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, f)) findings += line;
      std::fclose(f);
    }
    if (findings.empty()) Sleep(100);
  }
  DeleteFileA(path.c_str());
  EXPECT_EQ(findings, "inside\n") << "on a 1024 x 768 screen";
}

// Wine reports the Windows version a program's settings ask for, read when the program starts: a
// second run of this program with version "nt40" shows what the dialog offers there.
const char kVersion40Variable[] = "HUEBOX_TESTS_VERSION40";

TEST(Version40, TwentyFiveSwatchesWhenThePlatformReports40) {
  // Asked with no buffer, the call returns the size needed, 2 for "1" with its terminator, and 0
  // when the variable is not set.
  if (GetEnvironmentVariableA(kVersion40Variable, nullptr, 0) > 0) {
    OSVERSIONINFOA vi{};
    vi.dwOSVersionInfoSize = sizeof vi;
    ASSERT_TRUE(GetVersionExA(&vi));
    // Confirms that the setting took effect; on any other version the number of swatches below
    // would say nothing about 4.0.
    ASSERT_EQ(vi.dwMajorVersion, 4u);
    ASSERT_EQ(vi.dwMinorVersion, 0u);
    std::vector<int> indices;
    // The initial index 26 has no swatch on this version, so the dialog must also cope with an
    // index it offers elsewhere.
    Drive([] { return ShowColors(nullptr, 0, nullptr, 26); },
          [&](HWND dlg) {
            for (HWND sw : Swatches(dlg)) indices.push_back(SwatchIndex(sw));
            PressOk(dlg);
          });
    const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(indices, expected);
    return;
  }
  if (!UnderWine()) GTEST_SKIP() << "only Wine takes a per-program Windows version";
  // The empty subkey puts the value directly under this program's own settings, and a failure
  // stops the test before a second run starts.
  ASSERT_TRUE(SetProgramSetting("", "Version", "nt40"));
  SetEnvironmentVariableA(kVersion40Variable, "1");
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const int rc = RunChild(std::string("\"") + path + "\" --gtest_filter=Version40.*");
  SetEnvironmentVariableA(kVersion40Variable, nullptr);
  // Removed before the result is judged, so that even a failed run does not leave later starts of
  // this program reporting 4.0.
  SetProgramSetting("", "Version", nullptr);
  EXPECT_EQ(rc, 0) << "the run reporting version 4.0 failed";
}
}  // namespace

// Under Wine without a window manager, closing a top-level window that the X11 driver manages
// waits two seconds for a window manager that never answers. The tests therefore run in a child
// process of this program whose windows the driver leaves unmanaged (a per-program setting, read
// when a process starts); on Windows the setting means nothing.
namespace {

// Tells a second run that it is one. Without it, each child would start another child.
const char kChildVariable[] = "HUEBOX_TESTS_CHILD";

bool UnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  // Wine's ntdll exports this function and the one in Windows does not.
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::string ProgramName() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  // Wine files per-program settings under the executable's bare name, so the directory is cut off.
  // A path without a backslash is used whole.
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

// A null value deletes the setting. The key is created when missing, and false is returned when it
// cannot be opened or when there was nothing to delete.
bool SetProgramSetting(const std::string& subkey, const char* name, const char* value) {
  const std::string key = "Software\\Wine\\AppDefaults\\" + ProgramName() + subkey;
  HKEY hkey = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hkey,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  LONG rc;
  if (value) {
    rc = RegSetValueExA(hkey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                        static_cast<DWORD>(std::strlen(value) + 1));
  } else {
    rc = RegDeleteValueA(hkey, name);
  }
  RegCloseKey(hkey);
  return rc == ERROR_SUCCESS;
}

// Runs this program again with `commandLine` and returns its exit code (-1 if it did not start).
int RunChild(const std::string& commandLine) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // CreateProcess takes a buffer that may be written to, so it gets a copy and not the caller's
  // string.
  std::string cmd = commandLine;
  // Handles are inherited, and the null environment passes on this process's variables, which is
  // how the marker variables reach the child.
  if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    return -1;
  }
  // Waits without a time limit; a test that hung in the child would hang this process too.
  WaitForSingleObject(pi.hProcess, INFINITE);
  // If the exit code cannot be read, the result is -1, the same as for a program that did not
  // start.
  DWORD code = static_cast<DWORD>(-1);
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  // The order matters: the setting is written under Wine alone, and not by the child. If it cannot
  // be written, the tests run in this process, where closing windows is just slower.
  if (UnderWine() && GetEnvironmentVariableA(kChildVariable, nullptr, 0) == 0 &&
      SetProgramSetting("\\X11 Driver", "Managed", "N")) {
    SetEnvironmentVariableA(kChildVariable, "1");
    // The child gets the same command line, so test filters and other options still apply, and its
    // exit code becomes ours.
    return RunChild(GetCommandLineA());
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

