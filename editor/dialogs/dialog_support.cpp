#include "editor/dialogs/dialog_support.h"

#include <commdlg.h>

#include "editor/dialogs/ui_seam.h"

std::string FieldText(HWND dialog, int id) {
  char text[MAX_PATH] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool ChooseFileToOpen(HWND owner, const char* filter, const char* title, char* path, DWORD extraFlags) {
  path[0] = '\0';
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrInitialDir = folder;
  ofn.lpstrTitle = title;
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | extraFlags;
  return Ui().ChooseOpenFile(&ofn);
}

bool IsCancel(UINT msg, WPARAM wParam, int cancelId) {
  if (msg == WM_CLOSE) return true;
  return msg == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == cancelId);
}
