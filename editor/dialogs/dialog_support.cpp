#include "editor/dialogs/dialog_support.h"

#include <commdlg.h>

#include "editor/core/save_question.h"
#include "editor/core/strip_images.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/panes/strip_image_list.h"
#include "scheme/file_messages.h"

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
  return AskForFile(&ofn);
}

bool IsCancel(UINT msg, WPARAM wParam, int cancelId) {
  if (msg == WM_CLOSE) return true;
  return msg == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == cancelId);
}

bool StripAccepted(HWND dialog, const std::string& path) {
  const std::optional<SIZE> size = StripFileSize(path);
  if (!size) {
    AskUser(dialog, kLoadBitmapErrorText, kProgramErrorCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  // A strip too narrow for one image gives nothing to pick: OK takes it
  // anyway, Cancel goes back to the dialog.
  const StripCheck check = CheckStrip(path, size->cx, 16);
  if (check.images == 0 && !check.warnings.empty() &&
      AskUser(dialog, check.warnings.front().c_str(), kBrisvelCaption, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
    return false;
  const std::string question = StripHeightQuestion(static_cast<int>(size->cy));
  return question.empty() || AskUser(dialog, question.c_str(), kBrisvelCaption, MB_YESNO | MB_ICONWARNING) == IDYES;
}
