// The standard dialog's six numeric fields, subclassed: typing into one of them means the user is
// making a colour of their own, so a system-colour choice is given up. The fields keep the
// character set the dialog made them with.
#include <windows.h>

#include "huebox/huebox_state.h"

namespace huebox {

namespace {

win32::WindowSubclass* SubclassOf(HWND hwnd) noexcept {
  for (win32::WindowSubclass& field : State().fieldSubclasses) {
    if (hwnd && field.window() == hwnd) return &field;
  }
  return nullptr;
}

}  // namespace

void SubclassNumericFields(HWND dlg) noexcept {
  for (int i = 0; i < kNumericFieldCount; ++i) {
    win32::WindowSubclass& field = State().fieldSubclasses[i];
    if (field.window() && IsWindow(field.window())) continue;  // still passing on for a former field
    field.Forget();
    field.Install(GetDlgItem(dlg, kFirstNumericField + i), ColorEditProc);
  }
}

// A field someone subclassed after us keeps our procedure, which then only passes messages on
// until the field is destroyed.
void RestoreNumericFields(HWND) noexcept {
  for (win32::WindowSubclass& field : State().fieldSubclasses) field.Remove();
}

LRESULT CALLBACK ColorEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  win32::WindowSubclass* field = SubclassOf(hwnd);
  if (!field) {
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  if (msg == WM_CHAR) DropSelection();
  const LRESULT result = field->CallPrevious(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY && (field = SubclassOf(hwnd)) != nullptr) field->Forget();
  return result;
}

}  // namespace huebox
