// The hook of the platform's colour dialog: it grows the dialog by two columns of system-colour
// swatches and a hexadecimal field, and follows the user's actions to know whether the current
// colour is still the system colour last clicked.
#include <windows.h>
#include <windowsx.h>
#include <colordlg.h>
#include <commdlg.h>

#include <cstring>
#include <initializer_list>
#include <optional>

#include "huebox/hex_value.h"
#include "base/win32/platform_version.h"
#include "base/win32/rect_convert.h"
#include "huebox/huebox_state.h"

namespace huebox {
namespace {

const char kHexMeasureText[] = "Hex Value";
const char kHexLabelText[] = "HEX Value";
const char kWidestLabel[] = "Application workspace";
const char kSystemColorsText[] = "System colors:";


RECT ScreenToClientRect(HWND dlg, RECT r) noexcept {
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

RECT ControlRect(HWND dlg, int id) noexcept {
  RECT r{};
  GetWindowRect(GetDlgItem(dlg, id), &r);
  return ScreenToClientRect(dlg, r);
}

int TextWidth(HDC dc, const char* text) noexcept {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size.cx;
}

gdi::Font MakeDialogFont(HWND dlg) noexcept {
  const gdi::WindowDC windowDc(dlg);
  const HDC dc = windowDc.get();
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
  lf.lfWeight = FW_NORMAL;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return gdi::Font(CreateFontIndirectA(&lf));
}

Measures TakeMeasures(HWND dlg, HFONT font) noexcept {
  const gdi::WindowDC windowDc(dlg);
  const HDC dc = windowDc.get();
  gdi::SelectedObject selected(dc, font);
  Measures m{};
  m.hexLabelWidth = TextWidth(dc, kHexMeasureText) + 8;
  SIZE widest{};
  GetTextExtentPoint32A(dc, kWidestLabel, static_cast<int>(std::strlen(kWidestLabel)), &widest);
  m.labelWidth = widest.cx;
  m.labelHeight = widest.cy;
  RECT swatch{0, 0, 15, 11};
  MapDialogRect(dlg, &swatch);
  m.swatchWidth = swatch.right - swatch.left;
  m.swatchHeight = swatch.bottom - swatch.top;
  return m;
}

HWND CreateChild(HWND dlg, DWORD exStyle, const char* cls, DWORD style, const Rect& r) noexcept {
  return CreateWindowExA(exStyle, cls, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         dlg, nullptr, State().instance, nullptr);
}

void AddLabel(HWND dlg, const char* text, const Rect& r) noexcept {
  HWND label = CreateChild(dlg, 0, kLabelClass, WS_CHILD | WS_VISIBLE, r);
  if (label) SetPropA(label, "Caption", const_cast<char*>(text));
}

void AddSystemColorRow(HWND dlg, const SystemColorEntry& entry, const SwatchRow& row) noexcept {
  HWND swatch = CreateChild(dlg, WS_EX_CLIENTEDGE, kSwatchClass,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP, row.swatch);
  if (swatch) {
    SetPropA(swatch, "SysColor",
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GetSysColor(entry.index))));
    SetPropA(swatch, "SysBrush", GetSysColorBrush(entry.index));
    SetPropA(swatch, "ColorIndex", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(entry.index)));
  }
  AddLabel(dlg, entry.label, row.label);
}

void AddExtraControls(HWND dlg, const RECT& addScreen, int x0) noexcept {
  LibraryState& s = State();
  const Rect add = FromRECT(ScreenToClientRect(dlg, addScreen));

  int hexLabelTextWidth = 0;
  {
    const gdi::WindowDC dc(dlg);  // no font selected: the label's width comes from the DC's own font
    hexLabelTextWidth = TextWidth(dc.get(), kHexLabelText);
  }
  const HexControls hex = LayoutHexControls(add, hexLabelTextWidth, s.measures);
  AddLabel(dlg, kHexLabelText, hex.label);
  s.hexField = CreateChild(dlg, WS_EX_CLIENTEDGE, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                           hex.field);
  if (s.hexField) {
    SendMessageA(s.hexField, WM_SETFONT, reinterpret_cast<WPARAM>(s.dialogFont.get()), TRUE);
  }

  RECT caption{4, 4, 144, 13};
  MapDialogRect(dlg, &caption);
  AddLabel(dlg, kSystemColorsText,
           Rect{x0, caption.top, x0 + s.measures.labelWidth, caption.bottom});

  const int top = ControlRect(dlg, COLOR_BOX1).top;
  const bool version40 = PlatformReportsVersion40();
  int order = 0;
  for (const SystemColorEntry& entry : kSystemColors) {
    if (version40 && entry.newerOnly) continue;
    AddSystemColorRow(dlg, entry, LayoutSwatchRow(order++, x0, top, s.measures));
  }
}

// Fills the hex field for the first time. The standard dialog may fill its numeric fields only
// after this hook's WM_INITDIALOG (Wine does); asking it to re-read an empty red field then would
// zero the red part of the initial colour, so until the fields hold numbers the initial colour
// itself is shown. The platform's own writes to the fields come through WM_COMMAND later.
void ShowInitialHexValue(HWND dlg, COLORREF initial) noexcept {
  BOOL filled = FALSE;
  GetDlgItemInt(dlg, COLOR_RED, &filled, FALSE);
  if (filled) {
    UpdateHexField(dlg);
  } else if (State().hexField) {
    const HexText text = FormatHexValue(initial);
    State().writingHexField = true;
    SendMessageA(State().hexField, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.text));
    State().writingHexField = false;
  }
}

// The platform placed the dialog on the screen at its standard size; grown, it can reach past the
// bottom or the right of its monitor's work area (as it does from an owner low on a small screen).
void KeepOnItsMonitor(HWND dlg) noexcept {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromWindow(dlg, MONITOR_DEFAULTTONEAREST), &info)) return;
  RECT outer{};
  GetWindowRect(dlg, &outer);
  const Rect fitted = FitInside(FromRECT(outer), FromRECT(info.rcWork));
  if (fitted.left != outer.left || fitted.top != outer.top) {
    SetWindowPos(dlg, nullptr, fitted.left, fitted.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

BOOL CALLBACK ClickInitialSwatch(HWND child, LPARAM index) noexcept {
  if (!IsSwatch(child)) return TRUE;
  if (reinterpret_cast<INT_PTR>(GetPropA(child, "ColorIndex")) != index) return TRUE;
  SendMessageA(child, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  return FALSE;
}

INT_PTR OnInitDialog(HWND dlg, const CHOOSECOLORA* cc) noexcept {
  LibraryState& s = State();
  ClearSelection();
  SubclassNumericFields(dlg);
  SetWindowTextA(dlg, s.title ? s.title : "Huebox");
  RegisterSwatchClass(s.instance);
  RegisterLabelClass(s.instance);
  s.dialogFont = MakeDialogFont(dlg);
  s.dialog = dlg;
  s.setColorMessage = RegisterWindowMessageA("commdlg_SetRGBColor");
  WatchFocus();
  s.redrawRingMessage = RegisterWindowMessageA("Huebox_RedrawFocusRing");

  // The placement's rectangle is kept in its own (workspace) coordinates to be applied back; the
  // swatch columns start at the dialog's former right edge, in client coordinates.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(dlg, &wp);
  RECT outer{};
  GetWindowRect(dlg, &outer);
  const int x0 = ScreenToClientRect(dlg, outer).right;

  s.measures = TakeMeasures(dlg, s.dialogFont.get());
  // Grown by one swatch height the dialog can still be too short for fourteen rows (Wine's is, by
  // a few pixels): it then grows as far as the columns need.
  RECT client{};
  GetClientRect(dlg, &client);
  const int columnsBottom =
      LayoutSwatchRow(kRowsPerColumn - 1, x0, ControlRect(dlg, COLOR_BOX1).top, s.measures)
          .swatch.bottom;
  wp.rcNormalPosition = ToRECT(EnlargeDialogRect(FromRECT(wp.rcNormalPosition), s.measures,
                                                 client.bottom, columnsBottom));

  ShowWindow(GetDlgItem(dlg, COLOR_SOLID), SW_HIDE);
  SetWindowPlacement(dlg, &wp);
  KeepOnItsMonitor(dlg);

  HWND mix = GetDlgItem(dlg, COLOR_MIX);
  ShowWindow(mix, SW_HIDE);
  const RECT mixRect = ControlRect(dlg, COLOR_MIX);
  HWND add = GetDlgItem(dlg, COLOR_ADD);
  RECT addScreen{};
  GetWindowRect(add, &addScreen);
  MoveWindow(add, mixRect.left, mixRect.top, mixRect.right - mixRect.left,
             mixRect.bottom - mixRect.top, TRUE);

  AddExtraControls(dlg, addScreen, x0);
  ShowInitialHexValue(dlg, cc ? cc->rgbResult : 0);

  // Found: the swatch has the focus, and FALSE keeps the dialog manager from moving it.
  return EnumChildWindows(dlg, ClickInitialSwatch, cc ? cc->lCustData : -1);
}

bool PointIn(HWND dlg, int id, POINT pt) noexcept {
  HWND control = GetDlgItem(dlg, id);
  if (!control) return false;
  const RECT r = ControlRect(dlg, id);
  return PtInRect(&r, pt) != FALSE;
}

void OnLButtonDown(HWND dlg, LPARAM lParam) noexcept {
  const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (PointIn(dlg, COLOR_RAINBOW, pt) || PointIn(dlg, COLOR_LUMSCROLL, pt)) {
    DropSelection();
    return;
  }
  // A click on a basic or custom colour takes that plain colour, wherever the focus was. The
  // control also gets the focus, as on Windows: a dialog that picks the colour without moving the
  // focus (Wine's) gets it moved here; where the dialog does it itself this changes nothing.
  for (int id : {COLOR_BOX1, COLOR_CUSTOM1}) {
    if (PointIn(dlg, id, pt)) {
      DropSelection();
      HWND control = GetDlgItem(dlg, id);
      if (GetFocus() != control) SetFocus(control);
      return;
    }
  }
}

// The left button's bit: Shift or Ctrl may be held while dragging in the spectrum.
void OnMouseMove(WPARAM wParam) noexcept {
  if ((wParam & MK_LBUTTON) && GetCapture()) DropSelection();
}

// A value typed or pasted into the hex field, in the form the field shows, becomes the current
// colour at once, as a value typed into the numeric fields does; it is a colour of the user's own,
// so a system-colour choice is given up. Text that names no colour yet (an empty field, half a
// "0x") changes nothing.
void OnHexFieldChange(HWND dlg) noexcept {
  LibraryState& s = State();
  if (s.writingHexField || s.applyingHexField || !s.hexField) return;
  char text[32] = "";
  GetWindowTextA(s.hexField, text, sizeof text);
  const std::optional<uint32_t> color = ParseHexValue(text);
  if (!color) return;
  DropSelection();
  s.applyingHexField = true;
  SetCurrentColor(dlg, static_cast<COLORREF>(*color));
  s.applyingHexField = false;
}

void OnCommand(HWND dlg, WPARAM wParam, LPARAM lParam) noexcept {
  const int id = LOWORD(wParam);
  if (id == COLOR_RED || id == COLOR_GREEN || id == COLOR_BLUE) UpdateHexField(dlg);
  if (lParam != 0 && reinterpret_cast<HWND>(lParam) == State().hexField && HIWORD(wParam) == EN_CHANGE) {
    OnHexFieldChange(dlg);
  }
}

void OnDestroy(HWND dlg) noexcept {
  LibraryState& s = State();
  s.title = nullptr;
  StopWatchingFocus();
  RestoreNumericFields(dlg);
  s.dialogFont.Reset();
  s.hexField = nullptr;
  s.dialog = nullptr;
}

bool FieldsShow(HWND dlg, COLORREF color) noexcept {
  BOOL ok[3] = {};
  const UINT r = GetDlgItemInt(dlg, COLOR_RED, &ok[0], FALSE);
  const UINT g = GetDlgItemInt(dlg, COLOR_GREEN, &ok[1], FALSE);
  const UINT b = GetDlgItemInt(dlg, COLOR_BLUE, &ok[2], FALSE);
  return ok[0] && ok[1] && ok[2] && r == GetRValue(color) && g == GetGValue(color) &&
         b == GetBValue(color);
}

}  // namespace

void UpdateHexField(HWND dlg) noexcept {
  LibraryState& s = State();
  HWND field = s.hexField;
  // While a typed value is made current the field keeps what the user typed ("00ff" stays so).
  if (!field || s.applyingHexField) return;
  const UINT r = GetDlgItemInt(dlg, COLOR_RED, nullptr, FALSE);
  const UINT g = GetDlgItemInt(dlg, COLOR_GREEN, nullptr, FALSE);
  const UINT b = GetDlgItemInt(dlg, COLOR_BLUE, nullptr, FALSE);
  const HexText text = FormatHexValue(ComposeColor(r, g, b));
  s.writingHexField = true;
  SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.text));
  s.writingHexField = false;
}

// The registered set-colour message is the documented way in; a dialog that ignores it (Wine's)
// still takes a colour typed into its red, green and blue fields, which also updates the rest of
// it. Writing the fields is not typing, so the selection stays.
void SetCurrentColor(HWND dlg, COLORREF color) noexcept {
  SendMessageA(dlg, State().setColorMessage, 0, static_cast<LPARAM>(color));
  if (FieldsShow(dlg, color)) return;
  SetDlgItemInt(dlg, COLOR_RED, GetRValue(color), FALSE);
  SetDlgItemInt(dlg, COLOR_GREEN, GetGValue(color), FALSE);
  SetDlgItemInt(dlg, COLOR_BLUE, GetBValue(color), FALSE);
}

UINT_PTR CALLBACK ColorHookProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  if (msg != 0 && msg == State().redrawRingMessage) {
    RedrawFocusRing(dlg);
    return 0;
  }
  switch (msg) {
    case WM_INITDIALOG:
      return OnInitDialog(dlg, reinterpret_cast<const CHOOSECOLORA*>(lParam));
    case WM_LBUTTONDOWN:
      OnLButtonDown(dlg, lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam);
      return 0;
    case WM_COMMAND:
      OnCommand(dlg, wParam, lParam);
      return 0;
    case WM_PAINT:
      // The standard dialog paints its face after this returns, wiping the swatch's focus ring.
      PostMessageA(dlg, State().redrawRingMessage, 0, 0);
      return 0;
    case WM_DESTROY:
      OnDestroy(dlg);
      // 0 lets the standard dialog do its own clean-up as well.
      return 0;
    default:
      return 0;
  }
}

}  // namespace huebox
