// The New Project dialog (template 2000): a name, a folder, the input script
// and the bitmap strip; OK creates the project's files and opens it.
#include "editor/dialogs/new_project_dialog.h"

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "editor/core/new_project_rules.h"
#include "editor/core/save_question.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/file_exists.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/new_project.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "rcscript/script_load.h"
#include "scheme/file_messages.h"

namespace {


NewProjectFields Fields(HWND dialog) {
  return NewProjectFields{FieldText(dialog, IDC_NEWPROJ_NAME), FieldText(dialog, IDC_NEWPROJ_FOLDER),
                          FieldText(dialog, IDC_NEWPROJ_SCRIPT), FieldText(dialog, IDC_NEWPROJ_BITMAP)};
}

void OnFieldChanged(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDC_NEWPROJ_OK), NewProjectOkEnabled(Fields(dialog)));
}

void OnBrowseFolder(HWND dialog) {
  BROWSEINFOA info{};
  info.hwndOwner = dialog;
  info.lpszTitle = "Choose folder for new project";
  info.ulFlags = BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
  std::string folder;
  if (AskForFolder(&info, &folder)) SetDlgItemTextA(dialog, IDC_NEWPROJ_FOLDER, folder.c_str());
}

void OnBrowseFile(HWND dialog, int field, const char* filter, const char* title) {
  char path[MAX_PATH] = "";
  if (ChooseFileToOpen(dialog, filter, title, path)) SetDlgItemTextA(dialog, field, path);
}

void OnOk(HWND dialog) {
  const NewProjectFields fields = WithFullPaths(Fields(dialog));
  if (!HasMenuItems(fields.script)) {
    // A script that is not there, or cannot be read, is told as that rather
    // than as one without menus.
    std::string bytes;
    const std::string fault =
        ChosenScriptFaultText(fields.script, ReadWholeFile(fields.script, kMaxScriptFileBytes, &bytes));
    AskUser(dialog, fault.empty() ? kNoMenusInScriptText : fault.c_str(), kBrisvelCaption, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!StripAccepted(dialog, fields.strip)) return;

  const NewProjectPaths paths = MakeNewProjectPaths(fields);
  const std::string refusal = NewProjectOutputRefusal(paths, fields);
  if (!refusal.empty()) {
    AskUser(dialog, refusal.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  // Creating over an existing project would lose its scheme and output: ask first.
  std::vector<std::string> existing;
  for (const std::string& file : {paths.projectFile, paths.schemeFile, paths.outputFile})
    if (FileIsThere(file)) existing.push_back(file);
  if (!existing.empty() && AskUser(dialog, ReplaceProjectQuestion(existing).c_str(), kBrisvelCaption,
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;

  if (!ReadyForNewProject() || !CreateNewProjectFiles(paths, fields)) return;
  EndDialog(dialog, IDOK);
  OpenNewProject(paths);
}

INT_PTR HandleNewProjectMessage(HWND dialog, UINT msg, WPARAM wParam) {
  if (IsCancel(msg, wParam, IDC_NEWPROJ_CANCEL)) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  switch (msg) {
    case WM_INITDIALOG:
      EnableWindow(GetDlgItem(dialog, IDC_NEWPROJ_OK), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_NEWPROJ_NAME:
        case IDC_NEWPROJ_FOLDER:
        case IDC_NEWPROJ_SCRIPT:
        case IDC_NEWPROJ_BITMAP:
          if (HIWORD(wParam) == EN_UPDATE) OnFieldChanged(dialog);
          return TRUE;
        case IDC_NEWPROJ_FOLDER_BROWSE:
          OnBrowseFolder(dialog);
          return TRUE;
        case IDC_NEWPROJ_SCRIPT_BROWSE:
          OnBrowseFile(dialog, IDC_NEWPROJ_SCRIPT, kScriptFilter, kOpenScriptTitle);
          return TRUE;
        case IDC_NEWPROJ_BITMAP_BROWSE:
          OnBrowseFile(dialog, IDC_NEWPROJ_BITMAP, "Bitmap Files (*.bmp)\0*.bmp\0", "Open Bitmap File");
          return TRUE;
        case IDC_NEWPROJ_OK:
        case IDOK:
          OnOk(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK NewProjectDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) noexcept {
  TrackModalDialog(dialog, msg);
  return NothingEscapes([&]() -> INT_PTR {
    return HandleNewProjectMessage(dialog, msg, wParam);
  });
}

void RunNewProjectDialog() {
  RunModalDialog(Frame().hwndFrame, IDD_NEW_PROJECT, NewProjectDlgProc, 0);
}
