// The Output pane as a user meets it: the whole output script shown exactly
// in a fixed-pitch font, select-all and copy by keys and by the context menu,
// scrolling to the end by scroll bar, keys and wheel, selecting with the mouse
// and Shift+keys, and a save that leaves the pane where the user was.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/text_panes.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(no clipboard)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      text = bytes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

// Real key strokes to the focused pane, modifiers held around the key.
void Press(std::initializer_list<WORD> held, WORD key) {
  INPUT in[8] = {};
  UINT n = 0;
  for (WORD k : held) in[n++].ki.wVk = k;
  in[n++].ki.wVk = key;
  in[n].ki.wVk = key;
  in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
  for (auto k = held.end(); k != held.begin();) {
    in[n].ki.wVk = *--k;
    in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  for (UINT i = 0; i < n; ++i) in[i].type = INPUT_KEYBOARD;
  SendInput(n, in, sizeof(INPUT));
  for (int i = 0; i < 10; ++i) {
    PumpWithAccelerators();
    Sleep(10);
  }
}

struct Cells {
  int width = 0, height = 0;
};

Cells CellsOf(HWND pane) {
  HDC dc = GetDC(pane);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(pane, WM_GETFONT, 0, 0)));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(pane, dc);
  return {tm.tmAveCharWidth, tm.tmHeight};
}

int FirstVisibleLine(HWND pane) { return static_cast<int>(SendMessageA(pane, EM_GETFIRSTVISIBLELINE, 0, 0)); }

std::pair<DWORD, DWORD> Selection(HWND pane) {
  DWORD from = 0, to = 0;
  SendMessageA(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  return {from, to};
}

// Whether any pixel of the pane's client area in this rectangle has the
// text colour.
bool TextDrawnIn(HWND pane, RECT area) {
  UpdateWindow(pane);
  const int width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(pane);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  const std::uint32_t inkPixel = (GetRValue(ink) << 16) | (GetGValue(ink) << 8) | GetBValue(ink);
  bool found = false;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int i = 0; i < width * height && !found; ++i) found = (pixels[i] & 0xFFFFFF) == inkPixel;
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(pane, screen);
  return found;
}

// Lines of a typical output script, a tab among them, and a last line much
// longer than the others, without a line break after it.
std::string LongText(int lines, const std::string& last) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += std::to_string(10000 + i) + "L,";
    if (i % 97 == 5) text += "\t//a tab before";
    text += "\r\n";
  }
  return text + last;
}

class OutputPane : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    SendMessageA(frame(), WM_COMMAND, IDM_VIEW_OUTPUT, 0);
    Pump();
    pane = Frame().hwndOutput;
    SetForegroundWindow(frame());
    SetFocus(pane);
  }
  void TearDown() override {
    Document().outputText.clear();
    ShowOutputText();
    EditorFrameTest::TearDown();
  }
  void Show(const std::string& text) {
    Document().outputText = text;
    ShowOutputText();
    UpdateWindow(pane);
  }
  HWND pane = nullptr;
};

TEST_F(OutputPane, HoldsTheWholeTextExactlyAndCopiesItWithCtrlAAndCtrlC) {
  const std::string text = LongText(20000, "}  the end");  // about 180 KB
  Show(text);
  EXPECT_EQ(WindowText(pane), text);
  EXPECT_EQ(SendMessageA(pane, EM_GETLINECOUNT, 0, 0), 20001);

  // The columns of the script stay aligned: the font is fixed-pitch (the
  // flag's name says the opposite of what it means).
  HDC dc = GetDC(pane);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(pane, WM_GETFONT, 0, 0)));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SIZE narrow{}, wide{};
  GetTextExtentPoint32A(dc, "iiii", 4, &narrow);
  GetTextExtentPoint32A(dc, "WWWW", 4, &wide);
  SelectObject(dc, old);
  ReleaseDC(pane, dc);
  EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  EXPECT_EQ(narrow.cx, wide.cx);

  EmptyTheClipboard();
  Press({VK_CONTROL}, 'A');
  EXPECT_EQ(Selection(pane), std::make_pair(DWORD{0}, static_cast<DWORD>(text.size())));
  Press({VK_CONTROL}, 'C');
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(OutputPane, ScrollingToTheEndShowsTheLastLine) {
  // Only the last line reaches this far right; the pane shows it once scrolled there.
  const std::string last(60, 'W');
  Show(LongText(3000, last));
  const Cells cell = CellsOf(pane);
  RECT client{};
  GetClientRect(pane, &client);
  const int rows = client.bottom / cell.height;
  ASSERT_GT(rows, 0);
  ASSERT_GT(client.right, 40 * cell.width) << "the pane is wide enough for the check";
  const RECT farRight{30 * cell.width, 0, 40 * cell.width, rows * cell.height};

  struct Way {
    const char* name;
    void (*scroll)(HWND);
  } ways[] = {
      {"scroll bar", [](HWND p) { SendMessageA(p, WM_VSCROLL, SB_BOTTOM, 0); }},
      {"Ctrl+End", [](HWND) { Press({VK_CONTROL}, VK_END); }},
      {"wheel", [](HWND p) {
         SendMessageA(p, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);  // one notch, then many at once
         for (int i = 0; i < 40; ++i) SendMessageA(p, WM_MOUSEWHEEL, MAKEWPARAM(0, -30 * WHEEL_DELTA), 0);
       }},
      {"Page Down", [](HWND p) {
         for (int i = 0; i < 1000; ++i) SendMessageA(p, WM_KEYDOWN, VK_NEXT, 0);  // as a user holds the key
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Press({VK_CONTROL}, VK_HOME);
    ASSERT_EQ(FirstVisibleLine(pane), 0);
    EXPECT_FALSE(TextDrawnIn(pane, farRight));
    way.scroll(pane);
    EXPECT_EQ(FirstVisibleLine(pane), 3001 - rows);
    EXPECT_TRUE(TextDrawnIn(pane, farRight));
  }
}

TEST_F(OutputPane, SelectsWithTheMouseAndShiftKeys) {
  Show("alpha\r\nbeta\r\ngamma delta\r\n");
  const Cells cell = CellsOf(pane);
  auto at = [&cell](int column, int line) { return MAKELPARAM(2 + column * cell.width, line * cell.height + 2); };

  // Shift+Down and Shift+End from the start: the first line, its break and the second line.
  SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, at(0, 0));
  SendMessageA(pane, WM_LBUTTONUP, 0, at(0, 0));
  Press({VK_SHIFT}, VK_DOWN);
  Press({VK_SHIFT}, VK_END);
  EmptyTheClipboard();
  Press({VK_CONTROL}, 'C');
  EXPECT_EQ(ClipboardText(), "alpha\r\nbeta");

  // A drag from "delta" back to the second letter of "beta".
  SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, at(6, 2));
  SendMessageA(pane, WM_MOUSEMOVE, MK_LBUTTON, at(1, 1));
  SendMessageA(pane, WM_LBUTTONUP, 0, at(1, 1));
  SendMessageA(pane, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), "eta\r\ngamma ");

  // Shift+click extends the selection from where it began.
  SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at(11, 2));
  SendMessageA(pane, WM_LBUTTONUP, 0, at(11, 2));
  SendMessageA(pane, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), "delta");
}

TEST_F(OutputPane, ContextMenuSelectsAllAndCopies) {
  const std::string text = LongText(50, "last");
  Show(text);
  EmptyTheClipboard();
  // The menu's own keys, waiting in the queue before it opens: A is Select
  // All, C is Copy.
  for (WORD key : {WORD{'A'}, WORD{'C'}}) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = key;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    POINT origin{10, 10};
    ClientToScreen(pane, &origin);
    SendMessageA(pane, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane), MAKELPARAM(origin.x, origin.y));
    Pump();
  }
  EXPECT_EQ(Selection(pane), std::make_pair(DWORD{0}, static_cast<DWORD>(text.size())));
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(OutputPane, TheSameProjectsTextAgainKeepsThePlaceAnotherProjectsStartsAtTheTop) {
  Document().project.projectPath = "C:\\Work\\A.bvp";
  Show(LongText(500, "end"));
  SendMessageA(pane, EM_LINESCROLL, 0, 200);
  ASSERT_EQ(FirstVisibleLine(pane), 200);
  Show(LongText(501, "end"));  // a save: one line more
  EXPECT_EQ(FirstVisibleLine(pane), 200);
  Document().project.projectPath = "C:\\Work\\B.bvp";
  Show(LongText(500, "other"));
  EXPECT_EQ(FirstVisibleLine(pane), 0);
  Document().project.projectPath.clear();
}

}  // namespace
}  // namespace editor_test
