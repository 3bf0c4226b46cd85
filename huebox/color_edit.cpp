// The standard dialog's six numeric fields, subclassed: typing into one of them means the user is
// making a colour of their own, so a system-colour choice is given up.
#include <windows.h>

#include "huebox/huebox_state.h"

namespace huebox {

namespace {

WNDPROC SavedProcFor(HWND hwnd) noexcept {
  const int slot = GetDlgCtrlID(hwnd) - kFirstNumericField;
  if (slot < 0 || slot >= kNumericFieldCount) return nullptr;
  return State().savedFieldProcs[slot];
}

}  // namespace

void SubclassNumericFields(HWND dlg) noexcept {
  for (int i = 0; i < kNumericFieldCount; ++i) {
    HWND field = GetDlgItem(dlg, kFirstNumericField + i);
    State().savedFieldProcs[i] =
        field ? reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
                    field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColorEditProc)))
              : nullptr;
  }
}

void RestoreNumericFields(HWND dlg) noexcept {
  for (int i = 0; i < kNumericFieldCount; ++i) {
    HWND field = GetDlgItem(dlg, kFirstNumericField + i);
    WNDPROC saved = State().savedFieldProcs[i];
    if (field && saved) {
      SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    }
    State().savedFieldProcs[i] = nullptr;
  }
}

LRESULT CALLBACK ColorEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  if (msg == WM_CHAR) DropSelection();
  WNDPROC saved = SavedProcFor(hwnd);
  if (!saved) return DefWindowProcA(hwnd, msg, wParam, lParam);
  return CallWindowProcA(saved, hwnd, msg, wParam, lParam);
}

}  // namespace huebox
