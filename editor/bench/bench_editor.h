// What both editor benchmarks do first: the editor started as WinMain starts
// it, with a scripted seam and its settings file in a folder of the bench's own.
#pragma once

#include <windows.h>

#include <string>

#include "editor/app/settings_file.h"
#include "editor/app/startup.h"
#include "editor/dialogs/ui_seam.h"

// Every question is answered No and no dialog opens: nothing waits for a user.
class QuietUi : public UiSeam {
 public:
  int AskMessage(HWND, const char*, const char*, UINT) override { return IDNO; }
  INT_PTR RunDialog(HWND, int, DLGPROC, LPARAM) override { return 0; }
  bool ChooseOpenFile(OPENFILENAMEA*) override { return false; }
  bool BrowseForFolder(BROWSEINFOA*, std::string*) override { return false; }
  BOOL PickColor(HWND, COLORREF, COLORRESULT*, const char*, DWORD) override { return FALSE; }
};

inline std::string BenchTempFolder() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  return temp;
}

// Gives the frame; the layout saved at exit goes to iniPath.
inline HWND StartBenchEditor(UiSeam& ui, const std::string& iniPath) {
  SetUiSeam(&ui);
  RunStartup(GetModuleHandleA(nullptr), "Brisvel.exe");
  EditorSettings().iniPath = iniPath;
  RegisterFrameClass();
  return CreateFrameWindow();
}
