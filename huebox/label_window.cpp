// A static text in the dialog font, drawn over the dialog's face.
#include <windows.h>

#include <cstring>

#include "huebox/huebox_state.h"

namespace huebox {

const char kLabelClass[] = "KZ_CUST_LBL_CLASS";

void RegisterLabelClass(HINSTANCE instance) noexcept {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = LabelWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kLabelClass;
  RegisterClassA(&wc);  // a later dialog's repeat fails and leaves the first registration
}

namespace {

void OnPaint(HWND hwnd) noexcept {
  const gdi::PaintDC paint(hwnd);
  const HDC dc = paint.get();
  const char* text = static_cast<const char*>(GetPropA(hwnd, "Caption"));
  if (!text) return;
  RECT r{};
  GetClientRect(hwnd, &r);
  gdi::SelectedObject font(dc, State().dialogFont.get());
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, static_cast<int>(std::strlen(text)), &r, DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

LRESULT CALLBACK LabelWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_DESTROY:
      RemovePropA(hwnd, "Caption");
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace huebox
