// A system-colour swatch: shows the colour through the system's own brush; a click makes that
// colour current and remembers that it was chosen as a system colour.
#include <windows.h>
#include <colordlg.h>

#include "huebox/huebox_state.h"

namespace huebox {

const char kSwatchClass[] = "KZ_CUST_CLR_CLASS";

void RegisterSwatchClass(HINSTANCE instance) noexcept {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = SwatchWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kSwatchClass;
  RegisterClassA(&wc);  // a later dialog's repeat fails and leaves the first registration
}

bool IsSwatch(HWND hwnd) noexcept {
  char cls[sizeof kSwatchClass + 1] = "";
  return hwnd && GetClassNameA(hwnd, cls, sizeof cls) && lstrcmpiA(cls, kSwatchClass) == 0;
}

namespace {

// The ring 2 pixels outside the swatch, on the dialog's face. It is drawn over a freshly cleared
// frame rather than toggled: an inverting ring that a repaint of the dialog wiped would come back
// as a stray ring when the focus leaves, and the focused swatch would have none.
void DrawRing(HWND swatch, bool shown) noexcept {
  HWND dlg = GetParent(swatch);
  RECT r{};
  GetWindowRect(swatch, &r);
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  InflateRect(&r, 2, 2);
  const gdi::WindowDC windowDc(dlg);
  const HDC dc = windowDc.get();
  HBRUSH face = reinterpret_cast<HBRUSH>(SendMessageA(
      dlg, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(dlg)));
  FrameRect(dc, &r, face ? face : GetSysColorBrush(COLOR_BTNFACE));
  if (shown) DrawFocusRect(dc, &r);
}

void OnPaint(HWND hwnd) noexcept {
  const gdi::PaintDC paint(hwnd);
  const HDC dc = paint.get();
  RECT r{};
  GetClientRect(hwnd, &r);
  // The system's brush is borrowed: never deleted.
  FillRect(dc, &r, static_cast<HBRUSH>(GetPropA(hwnd, "SysBrush")));
}

void Pick(HWND hwnd) noexcept {
  const COLORREF color =
      static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(GetPropA(hwnd, "SysColor")));
  SetCurrentColor(GetParent(hwnd), color);
  SelectSystemColor(static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(hwnd, "ColorIndex"))));
}

void OnLButtonDown(HWND hwnd) noexcept {
  SetFocus(hwnd);
  Pick(hwnd);
}

// Space and Enter pick a focused swatch, as they press a focused button. Enter would otherwise go
// to the dialog's default button and close it.
bool IsPickKey(WPARAM key) noexcept { return key == VK_SPACE || key == VK_RETURN; }

LRESULT OnGetDlgCode(const MSG* msg) noexcept {
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return DLGC_WANTMESSAGE;
  return 0;
}

void OnKillFocus(HWND hwnd, HWND next) noexcept {
  DrawRing(hwnd, false);
  if (!next) return;
  switch (GetDlgCtrlID(next)) {
    case COLOR_BOX1:
    case COLOR_CUSTOM1:
    case COLOR_RAINBOW:
    case COLOR_LUMSCROLL:
      DropSelection();
      break;
    default:
      break;
  }
}

void OnDestroy(HWND hwnd) noexcept {
  RemovePropA(hwnd, "SysColor");
  RemovePropA(hwnd, "SysBrush");
  RemovePropA(hwnd, "ColorIndex");
}

}  // namespace

void RedrawFocusRing(HWND dlg) noexcept {
  HWND focus = GetFocus();
  if (IsSwatch(focus) && GetParent(focus) == dlg) DrawRing(focus, true);
}

LRESULT CALLBACK SwatchWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(hwnd);
      return 0;
    case WM_GETDLGCODE: return OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
      if (!IsPickKey(wParam)) return DefWindowProcA(hwnd, msg, wParam, lParam);
      Pick(hwnd);
      return 0;
    case WM_SETFOCUS:
      DrawRing(hwnd, true);
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(hwnd, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_DESTROY:
      OnDestroy(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace huebox
