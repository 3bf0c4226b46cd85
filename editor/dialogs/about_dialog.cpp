// The About dialog: the program's icon, its name and version, and what it is,
// on what terms it may be used and whom to tell about faults.
#include "editor/dialogs/about_dialog.h"

#include <windows.h>

#include <string>

#include "base/win32/gdi_handles.h"
#include "base/win32/handle_owners.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"

namespace {

// One dialog at a time; the icon lives as long as it.
win32::Icon g_aboutIcon;

void OnInitDialog(HWND dlg) {
  g_aboutIcon.Reset(static_cast<HICON>(
      LoadImageA(Frame().hInstance, MAKEINTRESOURCEA(IDI_ABOUT), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
  char title[256];
  LoadStringText(IDS_ABOUT_TITLE, title, sizeof title);
  SetWindowTextA(dlg, title);
  SetDlgItemTextA(dlg, IDC_ABOUT_TITLE, title);
  std::string body;
  for (int id : {IDS_ABOUT_DESCRIPTION, IDS_ABOUT_PERMITTED_USE, IDS_ABOUT_TERMS, IDS_ABOUT_FEEDBACK,
                 IDS_ABOUT_MAKERS}) {
    char part[256];
    LoadStringText(id, part, sizeof part);
    body += part;
  }
  if (body.size() > 2047) body.resize(2047);
  SetDlgItemTextA(dlg, IDC_ABOUT_BODY, body.c_str());
}

void OnPaint(HWND dlg) {
  gdi::PaintDC dc(dlg);
  if (g_aboutIcon) DrawIcon(dc.get(), 10, 10, g_aboutIcon.get());
}

void Close(HWND dlg) {
  g_aboutIcon.Reset();
  EndDialog(dlg, 0);
}

}  // namespace

INT_PTR CALLBACK AboutDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) noexcept {
  TrackModalDialog(dlg, msg);
  return NothingEscapes([&]() -> INT_PTR {
    switch (msg) {
      case WM_INITDIALOG:
        OnInitDialog(dlg);
        return TRUE;
      case WM_PAINT:
        OnPaint(dlg);
        return TRUE;
      case WM_COMMAND:
        // IDOK is the Enter key: the template has no default button.
        if (LOWORD(wParam) != IDC_ABOUT_OK && LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
        Close(dlg);
        return TRUE;
      case WM_CLOSE:
        Close(dlg);
        return TRUE;
      default:
        return FALSE;
    }
  });
}
