#include "editor/dialogs/ui_seam.h"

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
    static const OpenFileProc openFile = win32::SystemFunctionOf<OpenFileProc>("comdlg32.dll", "GetOpenFileNameA");
    return openFile && openFile(ofn) != FALSE;
  }
  bool BrowseForFolder(BROWSEINFOA* info, std::string* path) override {
    LPITEMIDLIST list = shell::BrowseForFolder(info);
    if (!list) return false;
    char buffer[MAX_PATH] = "";
    const bool ok = shell::PathFromIDList(list, buffer) != FALSE;
    IMalloc* shellMalloc = nullptr;
    if (SUCCEEDED(shell::Malloc(&shellMalloc)) && shellMalloc) {
      shellMalloc->Free(list);
      shellMalloc->Release();
    }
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

}  // namespace

UiSeam& Ui() { return *g_seam; }

UiSeam* SetUiSeam(UiSeam* seam) {
  UiSeam* previous = g_seam == &g_platformUi ? nullptr : g_seam;
  g_seam = seam ? seam : &g_platformUi;
  return previous;
}
