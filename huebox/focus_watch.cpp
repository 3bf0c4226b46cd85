// Focus arriving at the basic or custom colours means the user is taking a plain colour, whichever
// control the focus comes from (a swatch, the hex field, a numeric field, a button). Only a thread
// hook sees every such move, by mouse, Tab or mnemonic alike; it runs while the dialog is open.
#include <windows.h>
#include <colordlg.h>

#include "huebox/huebox_state.h"

namespace huebox {
namespace {

LRESULT CALLBACK FocusHookProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
  if (code == HCBT_SETFOCUS) {
    HWND gaining = reinterpret_cast<HWND>(wParam);
    HWND dlg = State().dialog;
    if (gaining && dlg && GetParent(gaining) == dlg) {
      const int id = GetDlgCtrlID(gaining);
      if (id == COLOR_BOX1 || id == COLOR_CUSTOM1) DropSelection();
    }
  }
  return CallNextHookEx(State().focusHook, code, wParam, lParam);
}

}  // namespace

void WatchFocus() noexcept {
  LibraryState& s = State();
  if (!s.focusHook) {
    s.focusHook = SetWindowsHookExA(WH_CBT, FocusHookProc, nullptr, GetCurrentThreadId());
  }
}

void StopWatchingFocus() noexcept {
  LibraryState& s = State();
  if (s.focusHook) UnhookWindowsHookEx(s.focusHook);
  s.focusHook = nullptr;
}

}  // namespace huebox
