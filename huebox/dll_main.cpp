// The library's entry point and its two exports.
#include <windows.h>
#include <commdlg.h>

#include "base/win32/system_function.h"
#include "huebox/huebox_state.h"

namespace huebox {

namespace {
// At namespace scope rather than a function's static, whose guard would bring in
// the C++ run-time: it is made as the library loads, before DllMain runs.
LibraryState state;
}  // namespace

LibraryState& State() noexcept { return state; }

void ClearSelection() noexcept {
  State().selection.fSystem = 0;
  State().selection.nSysIndex = 0;
}

void SelectSystemColor(int index) noexcept {
  State().selection.fSystem = 1;
  State().selection.nSysIndex = static_cast<WORD>(index);
}

// Giving up a choice that was never made leaves "no swatch chosen" (index 0) as it is, so that
// 0xFFFF always means a swatch was chosen and then given up.
void DropSelection() noexcept {
  COLORRESULT& s = State().selection;
  if (s.fSystem) {
    s.fSystem = 0;
    s.nSysIndex = 0xFFFF;
  }
}

namespace {

BOOL RunColorDialog(HWND owner, COLORREF initial, LPCSTR title, LPARAM sysIndex,
                    COLORREF* chosen) noexcept {
  LibraryState& s = State();
  // A second dialog while one runs (say from the owner's timer) would take over the first one's
  // font, field procedures and choice; it is refused as a failure instead.
  if (s.running) return FALSE;
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = initial;
  cc.lpCustColors = s.customColors;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
  cc.lCustData = sysIndex;
  cc.lpfnHook = ColorHookProc;
  s.title = title;
  // The common dialogs are loaded when the first colour is asked for, not with
  // the program that links this library. Kept in the state rather than a local
  // static, whose guard would bring in the C++ run-time; a dialog runs on the
  // caller's thread, one at a time, like everything else there.
  if (!s.chooseColor) {
    s.chooseColor = win32::SystemFunctionOf<ChooseColorProc>("comdlg32.dll", "ChooseColorA");
  }
  if (!s.chooseColor) return FALSE;
  s.running = true;
  const BOOL ok = s.chooseColor(&cc);
  s.running = false;
  StopWatchingFocus();  // the dialog's end removed it, unless the dialog failed half-way
  // The hook clears it when the dialog goes; a dialog that never opened must not leave it behind.
  s.title = nullptr;
  if (ok && chosen) *chosen = cc.rgbResult;
  return ok;
}

// The platform's colour dialog record: lStructSize is what the dialog checks.
#ifdef _WIN64
static_assert(sizeof(CHOOSECOLORA) == 72, "the platform's colour dialog record, 64-bit");
#else
static_assert(sizeof(CHOOSECOLORA) == 36, "the platform's colour dialog record, 32-bit");
#endif
static_assert((CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK) == 0x13, "dialog flags");

}  // namespace
}  // namespace huebox

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) noexcept {
  if (reason == DLL_PROCESS_ATTACH) huebox::State().instance = instance;
  return TRUE;
}

extern "C" BOOL WINAPI GetColor(HWND owner, COLORREF initial, COLORRESULT* result, LPCSTR title,
                                LPARAM sysIndex) noexcept {
  COLORREF chosen = 0;
  const BOOL ok = huebox::RunColorDialog(owner, initial, title, sysIndex, &chosen);
  if (ok && result) {
    // Field by field: the byte at offset 4 belongs to the caller.
    result->fSystem = huebox::State().selection.fSystem;
    result->nSysIndex = huebox::State().selection.nSysIndex;
    result->rgbColor = chosen;
  }
  return ok;
}

extern "C" BOOL WINAPI ShowColors(HWND owner, COLORREF initial, LPCSTR title,
                                  LPARAM sysIndex) noexcept {
  return huebox::RunColorDialog(owner, initial, title, sysIndex, nullptr);
}
