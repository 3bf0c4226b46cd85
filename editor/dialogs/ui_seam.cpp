/*
 * Routes each question to the user through one replaceable object and settles which window owns
 * it. The Ask and Run functions pass their owner through OwnerNow and then call the seam in use,
 * which is the platform's unless SetUiSeam put in another. OwnerNow relies on the list
 * TrackModalDialog keeps, so a dialog that does not report its messages there is never chosen as a
 * substitute owner.
 */
#include "editor/dialogs/ui_seam.h"

#include <algorithm>
#include <vector>

#include "base/win32/system_function.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/shell_library.h"

namespace {

class PlatformUi final : public UiSeam {
 public:
  int AskMessage(HWND owner, const char* text, const char* caption, UINT type) override {
    return ::MessageBoxA(owner, text, caption, type);
  }
  INT_PTR RunDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param) override {
    return DialogBoxParamA(Frame().hInstance, MAKEINTRESOURCEA(templateId), owner, proc, param);
  }
  bool ChooseOpenFile(OPENFILENAMEA* ofn) override {
    // Loaded at the first Open, not at every start of the editor.
    using OpenFileProc = BOOL(WINAPI*)(OPENFILENAMEA*);
    // The static keeps the looked-up address for the rest of the run, a null one too; with null
    // the choice returns false, just like a cancelled one.
    static const OpenFileProc openFile = win32::SystemFunctionOf<OpenFileProc>("comdlg32.dll", "GetOpenFileNameA");
    return openFile && openFile(ofn) != FALSE;
  }
  bool BrowseForFolder(BROWSEINFOA* info, std::string* path) override {
    LPITEMIDLIST list = shell::BrowseForFolder(info);
    if (!list) return false;
    char buffer[MAX_PATH] = "";
    const bool ok = shell::PathFromIDList(list, buffer) != FALSE;
    IMalloc* shellMalloc = nullptr;
    // The item list belongs to the caller and goes back to the shell's allocator, after the path
    // has been read from it.
    if (SUCCEEDED(shell::Malloc(&shellMalloc)) && shellMalloc) {
      shellMalloc->Free(list);
      shellMalloc->Release();
    }
    // A chosen item without a file system path gives false, and the caller's string stays
    // untouched.
    if (ok) *path = buffer;
    return ok;
  }
  BOOL PickColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title,
                   DWORD sysIndex) override {
    return GetColor(owner, initial, result, title, sysIndex);
  }
};

PlatformUi g_platformUi;
UiSeam* g_seam = &g_platformUi;

// The editor's dialogs that are up, the innermost last.
std::vector<HWND> g_dialogs;

}  // namespace

UiSeam& Ui() { return *g_seam; }

// Gives nullptr when the platform's seam was in use, so passing the result back in restores the
// former state either way. g_seam itself is never null.
UiSeam* SetUiSeam(UiSeam* seam) {
  UiSeam* previous = g_seam == &g_platformUi ? nullptr : g_seam;
  g_seam = seam ? seam : &g_platformUi;
  return previous;
}

void TrackModalDialog(HWND dialog, UINT msg) {
  if (msg == WM_INITDIALOG) g_dialogs.push_back(dialog);
  if (msg == WM_DESTROY) g_dialogs.erase(std::remove(g_dialogs.begin(), g_dialogs.end(), dialog), g_dialogs.end());
}

// A specific owner other than the frame is kept. Otherwise the search runs from the innermost
// dialog outwards: with a visible dialog A and a hidden B opened after it, A is the owner. With
// none visible the given owner stands, null included.
HWND OwnerNow(HWND owner) {
  if (owner && owner != Frame().hwndFrame) return owner;
  // An ended dialog is hidden at once and destroyed only as its loop returns:
  // what comes after EndDialog belongs to the frame again.
  for (auto it = g_dialogs.rbegin(); it != g_dialogs.rend(); ++it)
    if (IsWindow(*it) && IsWindowVisible(*it)) return *it;
  return owner;
}

int AskUser(HWND owner, const char* text, const char* caption, UINT type) {
  return Ui().AskMessage(OwnerNow(owner), text, caption, type);
}

INT_PTR RunModalDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param) {
  return Ui().RunDialog(OwnerNow(owner), templateId, proc, param);
}

bool AskForFile(OPENFILENAMEA* ofn) {
  ofn->hwndOwner = OwnerNow(ofn->hwndOwner);
  return Ui().ChooseOpenFile(ofn);
}

bool AskForFolder(BROWSEINFOA* info, std::string* path) {
  info->hwndOwner = OwnerNow(info->hwndOwner);
  return Ui().BrowseForFolder(info, path);
}

BOOL AskForColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title, DWORD sysIndex) {
  return Ui().PickColor(OwnerNow(owner), initial, result, title, sysIndex);
}
