// The options dialog (template 1800): the two colours of the editor's own work
// areas, the MDI client and the preview list. They are edited in a working
// copy and take effect, and reach the settings file, on Apply or OK.
#include "editor/dialogs/options_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include "editor/app/settings_file.h"
#include "editor/core/color_choice.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor/panes/color_swatches.h"

namespace {

struct OptionsState {
  ColorValue client = 0;   // the working copy
  ColorValue preview = 0;
  bool changed = false;    // a working colour changed since the dialog opened
  bool applied = false;    // Apply was pressed since the last change; kept from one opening to the next
  win32::ImageList swatches;
};

OptionsState& Options() {
  static OptionsState state;
  return state;
}

HWND ListOf(HWND dialog) { return GetDlgItem(dialog, IDC_OPTIONS_LIST); }

void DropSwatches(HWND list) {
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);  // taken away first: the list would destroy it again
  Options().swatches.Reset();
}

void FillAreaColorList(HWND dialog) {
  OptionsState& o = Options();
  const HWND list = ListOf(dialog);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  DropSwatches(list);
  o.swatches.Reset(MakeAreaSwatches(o.client, o.preview));
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(o.swatches.get()));
  const char* const names[2] = {"Client area", "Preview area"};
  const ColorValue colors[2] = {o.client, o.preview};
  for (int i = 0; i < 2; ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = i;
    item.pszText = const_cast<char*>(names[i]);
    item.iImage = i;
    item.lParam = static_cast<LPARAM>(colors[i]);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

void ApplyAreaColors() {
  OptionsState& o = Options();
  if (!o.changed) return;
  FrameState& f = Frame();
  EditorSettings().clientColor = o.client;
  EditorSettings().previewColor = o.preview;
  if (const HWND preview = f.previewList.hwnd) {
    SendMessageA(preview, LVM_SETBKCOLOR, 0, ResolveOnScreen(EditorSettings().previewColor));
    UpdateWindow(preview);
    // Hidden and shown again, so that it repaints whole.
    ShowWindow(preview, SW_HIDE);
    ShowWindow(preview, SW_SHOW);
  }
  if (f.hwndMdiClient) InvalidateRect(f.hwndMdiClient, nullptr, TRUE);
  SaveAreaColors();
}

void OnDoubleClick(HWND dialog) {
  OptionsState& o = Options();
  const HWND list = ListOf(dialog);
  const int index = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (index < 0 || index > 1) return;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return;
  const ColorValue old = static_cast<ColorValue>(item.lParam);
  COLORRESULT result{};
  if (!AskForColor(dialog, ResolveOnScreen(old), &result, "BV Colors", GetColorSysIndex(old))) return;
  const ColorChoice choice{result.fSystem != 0, result.nSysIndex, result.rgbColor};
  if (!ColorChoiceChanges(old, choice, &SystemColorOnScreen)) return;
  (index == 0 ? o.client : o.preview) = ColorValueOf(choice);
  FillAreaColorList(dialog);
  o.changed = true;
  o.applied = false;
}

void Close(HWND dialog) {
  DropSwatches(ListOf(dialog));
  EndDialog(dialog, 0);
}

BOOL OnInitDialog(HWND dialog) {
  OptionsState& o = Options();
  o.swatches.Reset();
  o.changed = false;
  o.client = EditorSettings().clientColor;
  o.preview = EditorSettings().previewColor;
  FillAreaColorList(dialog);
  return TRUE;
}

BOOL OnCommand(HWND dialog, int id) {
  switch (id) {
    case IDC_OPTIONS_APPLY:
      ApplyAreaColors();
      Options().applied = true;
      return TRUE;
    case IDC_OPTIONS_OK:
      if (!Options().applied) ApplyAreaColors();
      Close(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK OptionsDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  TrackModalDialog(hwnd, msg);
  return NothingEscapes([&]() -> INT_PTR {
    if (IsCancel(msg, wParam, IDC_OPTIONS_CANCEL)) {
      Close(hwnd);  // what Apply did stays
      return TRUE;
    }
    switch (msg) {
      case WM_INITDIALOG:
        return OnInitDialog(hwnd);
      case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == IDC_OPTIONS_LIST && header->code == static_cast<UINT>(NM_DBLCLK)) {
          OnDoubleClick(hwnd);
          return TRUE;
        }
        return FALSE;
      }
      case WM_COMMAND:
        return OnCommand(hwnd, LOWORD(wParam));
      default:
        return FALSE;
    }
  });
}

void RunOptionsDialog() { RunModalDialog(Frame().hwndFrame, IDD_OPTIONS, OptionsDlgProc, 0); }
