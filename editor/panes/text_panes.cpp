// The Output pane and the status bar.
//
// The Output pane is a view of our own rather than an edit control: an edit
// control measures every line of its text whenever the text is set or the
// control is resized, which under Wine costs about 4 us per byte (over four
// seconds for the 1 MB output of a 200-scheme project, again at every resize
// while the panes are laid out). The view splits the text into lines once,
// and since its font is fixed-pitch every position is arithmetic: only the
// lines on screen are ever drawn.
#include "editor/panes/text_panes.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"

namespace {

constexpr char kOutputViewClass[] = "KZ_OUTPUTCLASS";
constexpr int kTabColumns = 8;
constexpr int kMargin = 2;  // pixels before the first column
constexpr UINT kCopyCommand = 1;
constexpr UINT kSelectAllCommand = 2;

struct OutputView {
  HWND hwnd = nullptr;
  std::string text;
  // Line i holds the characters [starts[i], ends[i]); its line break (CR LF,
  // LF or CR) lies between ends[i] and starts[i + 1].
  std::vector<std::uint32_t> starts{0};
  std::vector<std::uint32_t> ends{0};
  int widestColumns = 0;
  HFONT font = nullptr;  // ours: the given font's size in a fixed pitch
  int charWidth = 8;
  int lineHeight = 16;
  int top = 0;   // first line on screen
  int left = 0;  // first column on screen
  std::size_t anchor = 0;  // where the selection began
  std::size_t caret = 0;   // where it ends, the caret
  int wantedColumn = -1;   // kept while the caret moves up and down
  int wheelRest = 0;
  bool dragging = false;
  bool focused = false;
  bool inLayout = false;
};

OutputView* ViewOf(HWND hwnd) { return reinterpret_cast<OutputView*>(GetWindowLongPtrA(hwnd, 0)); }

int LineCount(const OutputView& v) { return static_cast<int>(v.starts.size()); }

int NextColumn(char c, int column) { return c == '\t' ? (column / kTabColumns + 1) * kTabColumns : column + 1; }

void SplitLines(OutputView& v) {
  v.starts.assign(1, 0);
  v.ends.clear();
  v.widestColumns = 0;
  const char* text = v.text.data();
  const std::size_t size = v.text.size();
  int column = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      column = NextColumn(c, column);
      continue;
    }
    v.ends.push_back(static_cast<std::uint32_t>(i));
    if (c == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
    v.starts.push_back(static_cast<std::uint32_t>(i + 1));
    v.widestColumns = std::max(v.widestColumns, column);
    column = 0;
  }
  v.ends.push_back(static_cast<std::uint32_t>(size));
  v.widestColumns = std::max(v.widestColumns, column);
}

int LineOf(const OutputView& v, std::size_t offset) {
  const auto after = std::upper_bound(v.starts.begin(), v.starts.end(), static_cast<std::uint32_t>(offset));
  return static_cast<int>(after - v.starts.begin()) - 1;
}

int ColumnOf(const OutputView& v, int line, std::size_t offset) {
  int column = 0;
  const std::size_t end = std::min<std::size_t>(offset, v.ends[line]);
  for (std::size_t i = v.starts[line]; i < end; ++i) column = NextColumn(v.text[i], column);
  return column;
}

// The character boundary of the line nearest to a column.
std::size_t OffsetAtColumn(const OutputView& v, int line, int column) {
  int at = 0;
  for (std::size_t i = v.starts[line]; i < v.ends[line]; ++i) {
    if (column <= at) return i;
    const int next = NextColumn(v.text[i], at);
    if (column < next) return column - at < next - column ? i : i + 1;
    at = next;
  }
  return v.ends[line];
}

// The same place, moved out of a CR LF pair, which is one line break.
std::size_t OnBoundary(const OutputView& v, std::size_t offset) {
  offset = std::min(offset, v.text.size());
  const int line = LineOf(v, offset);
  return offset > v.ends[line] ? v.ends[line] : offset;
}

RECT ClientRect(const OutputView& v) {
  RECT rc{};
  GetClientRect(v.hwnd, &rc);
  return rc;
}

int VisibleLines(const OutputView& v) {
  const RECT rc = ClientRect(v);
  return std::max(1, static_cast<int>(rc.bottom - rc.top) / v.lineHeight);
}

int VisibleColumns(const OutputView& v) {
  const RECT rc = ClientRect(v);
  return std::max(1, (static_cast<int>(rc.right - rc.left) - kMargin) / v.charWidth);
}

// The widest line and one more column, where a selected line break shows.
int ScrollColumns(const OutputView& v) { return v.widestColumns + 1; }

void PlaceCaret(const OutputView& v) {
  if (!v.focused) return;
  const int line = LineOf(v, v.caret);
  SetCaretPos(kMargin + (ColumnOf(v, line, v.caret) - v.left) * v.charWidth, (line - v.top) * v.lineHeight);
}

void UpdateScrollBars(OutputView& v) {
  // Showing or hiding a scroll bar resizes the client area, which brings
  // WM_SIZE back here; a few rounds settle it.
  if (v.inLayout) return;
  v.inLayout = true;
  for (int round = 0; round < 3; ++round) {
    const int lines = VisibleLines(v), columns = VisibleColumns(v);
    v.top = std::max(0, std::min(v.top, LineCount(v) - lines));
    v.left = std::max(0, std::min(v.left, ScrollColumns(v) - columns));
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMax = LineCount(v) - 1;
    si.nPage = static_cast<UINT>(lines);
    si.nPos = v.top;
    SetScrollInfo(v.hwnd, SB_VERT, &si, TRUE);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = ScrollColumns(v) - 1;
    si.nPage = static_cast<UINT>(columns);
    si.nPos = v.left;
    SetScrollInfo(v.hwnd, SB_HORZ, &si, TRUE);
    if (VisibleLines(v) == lines && VisibleColumns(v) == columns) break;
  }
  v.inLayout = false;
  PlaceCaret(v);
}

void ScrollTo(OutputView& v, int top, int left) {
  top = std::max(0, std::min(top, LineCount(v) - VisibleLines(v)));
  left = std::max(0, std::min(left, ScrollColumns(v) - VisibleColumns(v)));
  if (top == v.top && left == v.left) return;
  v.top = top;
  v.left = left;
  SetScrollPos(v.hwnd, SB_VERT, v.top, TRUE);
  SetScrollPos(v.hwnd, SB_HORZ, v.left, TRUE);
  InvalidateRect(v.hwnd, nullptr, FALSE);
  PlaceCaret(v);
}

void ScrollCaretIntoView(OutputView& v) {
  const int line = LineOf(v, v.caret), column = ColumnOf(v, line, v.caret);
  const int lines = VisibleLines(v), columns = VisibleColumns(v);
  int top = v.top, left = v.left;
  if (line < top) top = line;
  if (line >= top + lines) top = line - lines + 1;
  if (column < left) left = column;
  if (column >= left + columns) left = column - columns + 1;
  ScrollTo(v, top, left);
}

void Select(OutputView& v, std::size_t anchor, std::size_t caret) {
  anchor = OnBoundary(v, anchor);
  caret = OnBoundary(v, caret);
  if (anchor == v.anchor && caret == v.caret) return;
  v.anchor = anchor;
  v.caret = caret;
  InvalidateRect(v.hwnd, nullptr, FALSE);
  PlaceCaret(v);
}

void SetText(OutputView& v, const char* text, std::size_t size, bool keepView) {
  v.text.assign(text, size);
  SplitLines(v);
  if (keepView) {
    v.anchor = OnBoundary(v, v.anchor);
    v.caret = OnBoundary(v, v.caret);
  } else {
    v.top = v.left = 0;
    v.anchor = v.caret = 0;
  }
  v.wantedColumn = -1;
  UpdateScrollBars(v);
  InvalidateRect(v.hwnd, nullptr, FALSE);
}

void SetFont(OutputView& v, HFONT given) {
  LOGFONTA lf{};
  if (!given || !GetObjectA(given, sizeof lf, &lf)) GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfWidth = 0;
  lf.lfEscapement = lf.lfOrientation = 0;
  lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = 0;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynA(lf.lfFaceName, "Courier New", LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&lf);
  if (!font) return;
  if (v.font) DeleteObject(v.font);
  v.font = font;
  HDC dc = GetDC(v.hwnd);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(v.hwnd, dc);
  v.charWidth = std::max(1, static_cast<int>(tm.tmAveCharWidth));
  v.lineHeight = std::max(1, static_cast<int>(tm.tmHeight));
  if (v.focused) {
    CreateCaret(v.hwnd, nullptr, 1, v.lineHeight);
    ShowCaret(v.hwnd);
  }
  UpdateScrollBars(v);
}

std::string SelectedText(const OutputView& v) {
  const std::size_t from = std::min(v.anchor, v.caret), to = std::max(v.anchor, v.caret);
  return v.text.substr(from, to - from);
}

void Copy(const OutputView& v) {
  const std::string text = SelectedText(v);
  if (text.empty() || !OpenClipboard(v.hwnd)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (void* bytes = GlobalLock(memory)) {
      std::memcpy(bytes, text.c_str(), text.size() + 1);
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

std::size_t HitTest(const OutputView& v, int x, int y) {
  const int line = std::max(0, std::min(LineCount(v) - 1, v.top + (y >= 0 ? y / v.lineHeight : -1)));
  const int column = std::max(0, v.left + (x - kMargin + v.charWidth / 2) / v.charWidth);
  return OffsetAtColumn(v, line, x < kMargin ? v.left : column);
}

void Paint(OutputView& v) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(v.hwnd, &ps);
  const RECT client = ClientRect(v);
  HGDIOBJ oldFont = SelectObject(dc, v.font ? v.font : GetStockObject(ANSI_FIXED_FONT));
  const int columns = VisibleColumns(v) + 1;
  std::vector<char> row(static_cast<std::size_t>(columns));
  // Every character gets one cell, whatever the font's own widths.
  std::vector<INT> cells(static_cast<std::size_t>(columns), v.charWidth);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), back = GetSysColor(COLOR_3DFACE);
  const COLORREF selText = GetSysColor(COLOR_HIGHLIGHTTEXT), selBack = GetSysColor(COLOR_HIGHLIGHT);
  const std::size_t selFrom = std::min(v.anchor, v.caret), selTo = std::max(v.anchor, v.caret);
  for (int y = (ps.rcPaint.top / v.lineHeight) * v.lineHeight; y < ps.rcPaint.bottom; y += v.lineHeight) {
    const int line = v.top + y / v.lineHeight;
    RECT band{client.left, y, client.right, y + v.lineHeight};
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    if (line >= LineCount(v)) {
      ExtTextOutA(dc, 0, y, ETO_OPAQUE, &band, "", 0, nullptr);
      continue;
    }
    // The visible columns of the line, tabs as spaces.
    int n = 0, column = 0;
    for (std::size_t i = v.starts[line]; i < v.ends[line] && column < v.left + columns; ++i) {
      const int next = NextColumn(v.text[i], column);
      for (int c = column; c < next && c < v.left + columns; ++c) {
        if (c >= v.left) row[static_cast<std::size_t>(n++)] = v.text[i] == '\t' ? ' ' : v.text[i];
      }
      column = next;
    }
    ExtTextOutA(dc, kMargin, y, ETO_OPAQUE, &band, row.data(), static_cast<UINT>(n), cells.data());
    const std::size_t lineEnd = static_cast<std::size_t>(line + 1 < LineCount(v) ? v.starts[line + 1] : v.ends[line]);
    if (selFrom < selTo && selFrom < std::max<std::size_t>(lineEnd, v.starts[line] + 1) && selTo > v.starts[line]) {
      const int from = selFrom <= v.starts[line] ? 0 : ColumnOf(v, line, selFrom);
      // A selected line break shows as one cell after the line.
      const int to = selTo > v.ends[line] ? ColumnOf(v, line, v.ends[line]) + 1 : ColumnOf(v, line, selTo);
      const int a = std::max(from, v.left), b = std::min(to, v.left + columns);
      if (a < b) {
        RECT sel{kMargin + (a - v.left) * v.charWidth, y, kMargin + (b - v.left) * v.charWidth, y + v.lineHeight};
        SetTextColor(dc, selText);
        SetBkColor(dc, selBack);
        ExtTextOutA(dc, kMargin, y, ETO_OPAQUE | ETO_CLIPPED, &sel, row.data(), static_cast<UINT>(n), cells.data());
      }
    }
  }
  SelectObject(dc, oldFont);
  EndPaint(v.hwnd, &ps);
}

// Moves the caret by a key; Shift keeps the anchor, so the selection grows.
bool MoveByKey(OutputView& v, WPARAM key, bool shift, bool control) {
  const int line = LineOf(v, v.caret);
  const int column = ColumnOf(v, line, v.caret);
  std::size_t to = v.caret;
  bool vertical = false;
  int lines = 0;
  switch (key) {
    case VK_LEFT:
      if (to > v.starts[line]) --to;
      else if (line > 0) to = v.ends[line - 1];
      break;
    case VK_RIGHT:
      if (to < v.ends[line]) ++to;
      else if (line + 1 < LineCount(v)) to = v.starts[line + 1];
      break;
    case VK_UP: lines = -1; vertical = true; break;
    case VK_DOWN: lines = 1; vertical = true; break;
    case VK_PRIOR: lines = -VisibleLines(v); vertical = true; break;
    case VK_NEXT: lines = VisibleLines(v); vertical = true; break;
    case VK_HOME: to = control ? 0 : v.starts[line]; break;
    case VK_END: to = control ? v.text.size() : v.ends[line]; break;
    default: return false;
  }
  if (vertical) {
    if (v.wantedColumn < 0) v.wantedColumn = column;
    const int target = std::max(0, std::min(LineCount(v) - 1, line + lines));
    to = OffsetAtColumn(v, target, v.wantedColumn);
    if (key == VK_PRIOR || key == VK_NEXT) ScrollTo(v, v.top + lines, v.left);
  } else {
    v.wantedColumn = -1;
  }
  Select(v, shift ? v.anchor : to, to);
  ScrollCaretIntoView(v);
  return true;
}

void Scroll(OutputView& v, int bar, WPARAM code) {
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(v.hwnd, bar, &si);
  const int page = bar == SB_VERT ? VisibleLines(v) : VisibleColumns(v);
  int pos = bar == SB_VERT ? v.top : v.left;
  switch (LOWORD(code)) {
    case SB_LINEUP: --pos; break;
    case SB_LINEDOWN: ++pos; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;  // 32 bits, unlike the message's
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: return;
  }
  if (bar == SB_VERT) ScrollTo(v, pos, v.left);
  else ScrollTo(v, v.top, pos);
}

void ShowContextMenu(OutputView& v, LPARAM where) {
  SetFocus(v.hwnd);
  POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  if (where == static_cast<LPARAM>(-1)) {  // from the keyboard: at the caret
    at = POINT{kMargin, 0};
    ClientToScreen(v.hwnd, &at);
  }
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendMenuA(menu, MF_STRING | (v.anchor == v.caret ? MF_GRAYED : 0), kCopyCommand, "&Copy\tCtrl+C");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (v.text.empty() ? MF_GRAYED : 0), kSelectAllCommand, "Select &All\tCtrl+A");
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, v.hwnd, nullptr));
  DestroyMenu(menu);
  if (chosen == kCopyCommand) Copy(v);
  if (chosen == kSelectAllCommand) Select(v, 0, v.text.size());
}

LRESULT CALLBACK OutputViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  OutputView* view = ViewOf(hwnd);
  if (!view) {
    if (msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
    view = new OutputView;
    view->hwnd = hwnd;
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(view));
    SetFont(*view, nullptr);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  OutputView& v = *view;
  switch (msg) {
    case WM_NCDESTROY: {
      SetWindowLongPtrA(hwnd, 0, 0);
      if (v.font) DeleteObject(v.font);
      delete view;
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_SETFONT:
      SetFont(v, reinterpret_cast<HFONT>(wParam));
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(v.font);
    case WM_SETTEXT: {
      const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      SetText(v, text, std::strlen(text), false);
      return TRUE;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(v.text.size());
    case WM_GETTEXT: {
      if (wParam == 0 || !lParam) return 0;
      const std::size_t n = std::min<std::size_t>(wParam - 1, v.text.size());
      std::memcpy(reinterpret_cast<char*>(lParam), v.text.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case EM_SETSEL: {
      const int from = static_cast<int>(wParam), to = static_cast<int>(lParam);
      if (from < 0) {
        Select(v, v.caret, v.caret);
      } else {
        Select(v, static_cast<std::size_t>(from), to < 0 ? v.text.size() : static_cast<std::size_t>(to));
      }
      return 0;
    }
    case EM_GETSEL: {
      const DWORD from = static_cast<DWORD>(std::min(v.anchor, v.caret));
      const DWORD to = static_cast<DWORD>(std::max(v.anchor, v.caret));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = from;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = to;
      return MAKELRESULT(std::min<DWORD>(from, 0xFFFF), std::min<DWORD>(to, 0xFFFF));
    }
    case EM_SCROLLCARET:
      ScrollCaretIntoView(v);
      return 0;
    case EM_GETFIRSTVISIBLELINE:
      return v.top;
    case EM_GETLINECOUNT:
      return LineCount(v);
    case EM_LINESCROLL:
      ScrollTo(v, v.top + static_cast<int>(lParam), v.left + static_cast<int>(wParam));
      return TRUE;
    case WM_COPY:
      Copy(v);
      return 0;
    case WM_SIZE:
      UpdateScrollBars(v);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case WM_PAINT:
      Paint(v);
      return 0;
    case WM_SETFOCUS:
      v.focused = true;
      CreateCaret(hwnd, nullptr, 1, v.lineHeight);
      PlaceCaret(v);
      ShowCaret(hwnd);
      return 0;
    case WM_KILLFOCUS:
      v.focused = false;
      DestroyCaret();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
      const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
      if (control && (wParam == 'C' || wParam == VK_INSERT)) {
        Copy(v);
        return 0;
      }
      if (control && wParam == 'A') {
        Select(v, 0, v.text.size());
        return 0;
      }
      if (MoveByKey(v, wParam, shift, control)) return 0;
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_CHAR:
      return 0;  // read-only: typing changes nothing
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd);
      const std::size_t at = HitTest(v, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      v.wantedColumn = -1;
      Select(v, (wParam & MK_SHIFT) ? v.anchor : at, at);
      v.dragging = true;
      SetCapture(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (!v.dragging) return 0;
      const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
      const RECT rc = ClientRect(v);
      // Dragging past an edge scrolls that way, a line or a column per move.
      ScrollTo(v, v.top + (y < 0 ? -1 : y >= rc.bottom ? 1 : 0), v.left + (x < 0 ? -1 : x >= rc.right ? 1 : 0));
      Select(v, v.anchor, HitTest(v, std::max(0, std::min(x, static_cast<int>(rc.right) - 1)),
                                  std::max(0, std::min(y, static_cast<int>(rc.bottom) - 1))));
      return 0;
    }
    case WM_LBUTTONUP:
      if (v.dragging) {
        v.dragging = false;
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      v.dragging = false;
      return 0;
    case WM_MOUSEWHEEL: {
      UINT perNotch = 3;
      SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
      v.wheelRest += static_cast<short>(HIWORD(wParam));
      const int notches = v.wheelRest / WHEEL_DELTA;
      v.wheelRest -= notches * WHEEL_DELTA;
      if (perNotch == WHEEL_PAGESCROLL) ScrollTo(v, v.top - notches * VisibleLines(v), v.left);
      else ScrollTo(v, v.top - notches * static_cast<int>(perNotch), v.left);
      return 0;
    }
    case WM_VSCROLL:
      Scroll(v, SB_VERT, wParam);
      return 0;
    case WM_HSCROLL:
      Scroll(v, SB_HORZ, wParam);
      return 0;
    case WM_CONTEXTMENU:
      ShowContextMenu(v, lParam);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

// What the Output pane last showed, and for which project: the same
// project's text shown again keeps the pane where the user left it.
HWND g_shownIn = nullptr;
std::string g_shownProject;

}  // namespace

const char* OutputViewClass() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExA(instance, kOutputViewClass, &wc)) {
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = OutputViewProc;
    wc.cbWndExtra = sizeof(OutputView*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kOutputViewClass;
    RegisterClassExA(&wc);
  }
  return kOutputViewClass;
}

void ShowOutputText() {
  const HWND output = Frame().hwndOutput;
  char cls[32] = "";
  if (!output || !GetClassNameA(output, cls, sizeof cls) || lstrcmpA(cls, kOutputViewClass) != 0) return;
  OutputView* view = ViewOf(output);
  if (!view) return;
  const DocumentState& d = Document();
  const bool keepView = output == g_shownIn && d.project.projectPath == g_shownProject;
  SetText(*view, d.outputText.data(), d.outputText.size(), keepView);
  g_shownIn = output;
  g_shownProject = d.project.projectPath;
}

void SetStatusText(const std::string& text) {
  SendMessageA(Frame().hwndStatus, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(text.c_str()));
}
