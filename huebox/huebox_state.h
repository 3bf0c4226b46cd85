// The library's process-wide state: one dialog at a time runs on the caller's thread, so the running
// dialog's handles, measures and the user's system-colour choice live here, in one place.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "base/win32/gdi_handles.h"
#include "base/win32/window_subclass.h"
#include "huebox/include/huebox.h"
#include "huebox/swatch_layout.h"

namespace huebox {

// The six numeric fields of the standard dialog, COLOR_HUE (703) to COLOR_BLUE (708).
constexpr int kFirstNumericField = 703;
constexpr int kNumericFieldCount = 6;

using ChooseColorProc = BOOL(WINAPI*)(CHOOSECOLORA*);

struct LibraryState {
  HINSTANCE instance = nullptr;
  ChooseColorProc chooseColor = nullptr;  // the common dialog, looked up at the first colour asked for
  // Handed to every dialog; the user's additions stay for the life of the process.
  COLORREF customColors[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  LPCSTR title = nullptr;
  // Set while ChooseColorA runs: the state below serves one dialog at a time.
  bool running = false;
  // Only fSystem and nSysIndex are used: the system colour the user has chosen, if any.
  COLORRESULT selection{};
  HWND dialog = nullptr;
  gdi::Font dialogFont;
  UINT setColorMessage = 0;
  // Posted by the hook when the dialog paints, so the focused swatch's ring is drawn again after.
  UINT redrawRingMessage = 0;
  HWND hexField = nullptr;
  // Set while the hook writes the hex field itself, so that its change is not taken for typing,
  // and while a typed value is being made current, so that the field keeps the user's text.
  bool writingHexField = false;
  bool applyingHexField = false;
  // Our procedure in front of each numeric field's own.
  win32::WindowSubclass fieldSubclasses[kNumericFieldCount];
  HHOOK focusHook = nullptr;  // while the dialog is open
  Measures measures{};
};

LibraryState& State() noexcept;

// The selection's transitions.
void ClearSelection() noexcept;
void SelectSystemColor(int index) noexcept;
void DropSelection() noexcept;

// Window procedures and helpers of the dialog's parts (one file each).
UINT_PTR CALLBACK ColorHookProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
void UpdateHexField(HWND dlg) noexcept;
void SetCurrentColor(HWND dlg, COLORREF color) noexcept;

extern const char kSwatchClass[];
extern const char kLabelClass[];
void RegisterSwatchClass(HINSTANCE instance) noexcept;
bool IsSwatch(HWND hwnd) noexcept;
void RedrawFocusRing(HWND dlg) noexcept;
void RegisterLabelClass(HINSTANCE instance) noexcept;
LRESULT CALLBACK SwatchWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK LabelWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

void WatchFocus() noexcept;
void StopWatchingFocus() noexcept;

void SubclassNumericFields(HWND dlg) noexcept;
void RestoreNumericFields(HWND dlg) noexcept;
LRESULT CALLBACK ColorEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace huebox
