// The Warning dialog: asks before a destructive command and can turn its
// question off for good ("Do not show again" writes "0" at once).
#include "editor/dialogs/warning_dialog.h"

#include <windows.h>

#include <string>

#include "editor/app/settings_file.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"

namespace {

constexpr const char* kStringIdProperty = "Warning";

int g_answer = kWarnNo;

// The string id arrives as the creation parameter and is kept as a window property, because
// OnDontShowAgain needs it later to know which warning to turn off.
void OnInitDialog(HWND dlg, LPARAM stringId) {
  SetPropA(dlg, kStringIdProperty, reinterpret_cast<HANDLE>(stringId));
  char question[256];
  LoadStringText(static_cast<int>(stringId), question, sizeof question);
  SetDlgItemTextA(dlg, IDC_WARNING_TEXT, question);
}

// Stores the answer first, then sends WM_CLOSE, whose handler removes the property and ends the
// dialog. The answer travels through WarningAnswer(), not through EndDialog's result, which is 0
// for Yes and No alike.
void Answer(HWND dlg, int result) {
  WarningAnswer() = result;
  SendMessageA(dlg, WM_CLOSE, 0, 0);
}

// Acts at the tick itself, so the warning is turned off even if the user then answers No. Only the
// three warnings listed here can be turned off; another id is ignored.
void OnDontShowAgain(HWND dlg) {
  if (SendDlgItemMessageA(dlg, IDC_WARNING_DONT_SHOW, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
  const auto id = reinterpret_cast<INT_PTR>(GetPropA(dlg, kStringIdProperty));
  if (id != IDS_WARN_REMOVE_ALL_BITMAPS && id != IDS_WARN_RESTORE_DEFAULTS && id != IDS_WARN_RESET_COLORS) return;
  TurnWarningOff(static_cast<int>(id));
}

}  // namespace

INT_PTR CALLBACK WarningDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  TrackModalDialog(dlg, msg);
  return NothingEscapes([&]() -> INT_PTR {
    switch (msg) {
      case WM_INITDIALOG:
        OnInitDialog(dlg, lParam);
        return TRUE;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
          Answer(dlg, kWarnNo);  // Escape answers No
          return TRUE;
        }
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        switch (LOWORD(wParam)) {
          case IDC_WARNING_YES: Answer(dlg, kWarnYes); return TRUE;
          case IDC_WARNING_NO: Answer(dlg, kWarnNo); return TRUE;
          case IDC_WARNING_DONT_SHOW: OnDontShowAgain(dlg); return TRUE;
          default: return FALSE;
        }
      // Closing by the title bar comes straight here without Answer, so the No set by
      // RunWarningGate stands.
      case WM_CLOSE:
        RemovePropA(dlg, kStringIdProperty);
        EndDialog(dlg, 0);
        return TRUE;
      default:
        return FALSE;
    }
  });
}

bool RunWarningGate(int stringId) {
  FrameState& f = Frame();
  if (!WarningShown(stringId)) return true;
  // No is set before the dialog runs, so that one closed without an answer, or one that fails to
  // open, does not leave an earlier Yes in force.
  WarningAnswer() = kWarnNo;
  RunModalDialog(f.hwndFrame, IDD_WARNING, WarningDlgProc, stringId);
  return WarningAnswer() == kWarnYes;
}

int& WarningAnswer() { return g_answer; }
