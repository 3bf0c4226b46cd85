/*
 * Runs a small window whose button opens the GetColor dialog and which then shows the colour
 * picked. Its DemoState is allocated in WM_CREATE, kept in the window's user data, read by the
 * choose and paint handlers through StateOf, and freed in WM_DESTROY. A new choice is only stored
 * and the window invalidated; the drawing is left to WM_PAINT.
 */
#include "demo_window.h"

#include <cstdio>
#include <new>

#include "huebox.h"

namespace {

const char kClassName[] = "HueboxDemoWindow";
constexpr int kChooseId = 100;

// Names of the system colours the dialog offers, by GetSysColor index.
const char* SystemColorName(int index) {
  // The position in the table is the index, for example 13 for Highlight and 26 for Hotlight, so
  // entries cannot be moved or left out. Indexes outside 0 to 28 give "?".
  static const char* const kNames[] = {
      "Scrollbar",         "Desktop",          "Active caption",        "Inactive caption",
      "Menu",              "Window",           "Window frame",          "Menu text",
      "Window text",       "Caption text",     "Active border",         "Inactive border",
      "Application workspace", "Highlight",    "Highlight text",        "Button face",
      "Button shadow",     "Gray text",        "Button text",           "Inactive caption text",
      "Button highlight",  "3D dark shadow",   "3D light",              "Info text",
      "Info back",         "",                 "Hotlight",              "Gradient active caption",
      "Gradient inactive caption"};
  return index >= 0 && index < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[index]
                                                                                   : "?";
}

// A brush the demo made, deleted on scope exit.
class SolidBrush {
 public:
  explicit SolidBrush(COLORREF c) : brush_(CreateSolidBrush(c)) {}
  ~SolidBrush() {
    if (brush_) DeleteObject(brush_);
  }
  // A copy would delete the same brush a second time.
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;
  HBRUSH get() const { return brush_; }

 private:
  HBRUSH brush_;
};

// Selects an object into a DC and puts the previous one back on scope exit.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
  ~Selected() { SelectObject(dc_, old_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// What the window shows; kept with the window, not in globals.
struct DemoState {
  // The result below has a meaning only while this is true.
  bool chosen = false;
  COLORRESULT result{};
};

// Gives null before WM_CREATE, after WM_DESTROY and when the allocation failed, so callers check
// it.
DemoState* StateOf(HWND hwnd) {
  return reinterpret_cast<DemoState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

COLORREF ShownColor(const DemoState& s) {
  // A system colour is shown as the system has it now, so it follows a change of the desktop's.
  return s.result.fSystem ? GetSysColor(s.result.nSysIndex) : s.result.rgbColor;
}

void OnCreate(HWND hwnd, const CREATESTRUCTA* cs) {
  // The nothrow form turns a failed allocation into a null pointer; an exception could not leave
  // the noexcept window procedure.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new (std::nothrow) DemoState));
  CreateWindowExA(0, "Button", "Choose colour...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 12, 12,
                  140, 28, hwnd, reinterpret_cast<HMENU>(kChooseId), cs->hInstance, nullptr);
}

void OnChoose(HWND hwnd) {
  DemoState* s = StateOf(hwnd);
  if (!s) return;
  COLORRESULT r;
  ZeroMemory(&r, sizeof r);
  // Reopen with the previous choice: the same swatch, or the plain colour and no swatch.
  const COLORREF initial = s->chosen ? ShownColor(*s) : RGB(255, 128, 0);
  // After a choice of system colour 13 the dialog gets index 13. On the first opening it gets
  // orange and 0xFFFFFF.
  const LPARAM index = s->chosen && s->result.fSystem ? s->result.nSysIndex : 0xFFFFFF;
  // The dialog fills a separate copy, so cancelling leaves the earlier choice and the picture as
  // they were.
  if (GetColor(hwnd, initial, &r, "Huebox demo", index)) {
    s->result = r;
    s->chosen = true;
    InvalidateRect(hwnd, nullptr, TRUE);
  }
}

void PaintContent(HWND hwnd, HDC dc) {
  const DemoState* s = StateOf(hwnd);
  char line[160] = "Nothing chosen yet.";
  if (s && s->chosen) {
    // This is the colour stored at the time of choice. The sample below uses ShownColor instead,
    // so the two can differ once the desktop colours have changed.
    const COLORREF c = s->result.rgbColor;
    if (s->result.fSystem) {
      std::snprintf(line, sizeof line, "System colour %u (%s), RGB(%u, %u, %u) when chosen",
                    s->result.nSysIndex, SystemColorName(s->result.nSysIndex), GetRValue(c),
                    GetGValue(c), GetBValue(c));
    } else {
      // A COLORREF keeps red in its lowest byte, so RGB(255, 128, 0) prints as hex 80FF.
      std::snprintf(line, sizeof line, "Plain colour RGB(%u, %u, %u), hex %lX", GetRValue(c),
                    GetGValue(c), GetBValue(c), static_cast<unsigned long>(c));
    }
    RECT sample{12, 52, 152, 132};
    SolidBrush brush(ShownColor(*s));
    FillRect(dc, &sample, brush.get());
    FrameRect(dc, &sample, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  RECT text{164, 52, 640, 132};
  SetBkMode(dc, TRANSPARENT);
  Selected font(dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawTextA(dc, line, -1, &text, DT_WORDBREAK);
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // The drawing is a function of its own so that its scope-exit objects restore the DC before
  // EndPaint releases it.
  PaintContent(hwnd, dc);
  EndPaint(hwnd, &ps);
}

void OnDestroy(HWND hwnd) {
  delete StateOf(hwnd);
  // Messages still arrive after WM_DESTROY, and with the pointer cleared StateOf gives them null
  // instead of freed memory.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  PostQuitMessage(0);
}

LRESULT CALLBACK DemoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case WM_CREATE:
      OnCreate(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kChooseId) OnChoose(hwnd);
      return 0;
    case WM_SYSCOLORCHANGE:
      // The sample of a system colour is looked up again on each paint, so a repaint is enough to
      // follow the change.
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_DESTROY:
      OnDestroy(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

// Posts the same command that the button sends, so the call returns at once and the dialog opens
// from the message loop.
void ChooseColourSoon(HWND hwnd) { PostMessageA(hwnd, WM_COMMAND, kChooseId, 0); }

bool RegisterDemoWindow(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DemoWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  return RegisterClassA(&wc) != 0;
}

HWND CreateDemoWindow(HINSTANCE instance) {
  // WS_VISIBLE shows the window on creation, so the caller needs no ShowWindow.
  return CreateWindowExA(0, kClassName, "Huebox demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         CW_USEDEFAULT, CW_USEDEFAULT, 520, 190, nullptr, nullptr, instance,
                         nullptr);
}
