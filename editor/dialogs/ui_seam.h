// The one door through which the editor asks the user anything: message
// boxes, modal dialogs, the open-file dialog, the folder browser and the colour
// dialog. The program uses the platform's own; a test installs a scripted
// stand-in that records each question and gives the answer it was told to, so
// no test ever waits in a modal loop.
#pragma once

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <string>

#include "huebox.h"

class UiSeam {
 public:
  virtual ~UiSeam() = default;
  // MessageBoxA: gives IDYES, IDNO, IDCANCEL, IDOK ...
  virtual int AskMessage(HWND owner, const char* text, const char* caption, UINT type) = 0;
  // DialogBoxParamA with the program's own template.
  virtual INT_PTR RunDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param) = 0;
  // GetOpenFileNameA: true with the chosen path in ofn->lpstrFile.
  virtual bool ChooseOpenFile(OPENFILENAMEA* ofn) = 0;
  // SHBrowseForFolderA with SHGetPathFromIDListA: true with the folder in *path.
  virtual bool BrowseForFolder(BROWSEINFOA* info, std::string* path) = 0;
  // Huebox's GetColor: nonzero when the user confirmed, result then filled.
  virtual BOOL PickColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title,
                           DWORD sysIndex) = 0;
};

// The seam in use: the platform's unless a test installed another. The
// editor's code goes through the doors below, not through Ui() itself.
UiSeam& Ui();
// Installs a seam (nullptr: the platform's again); gives the previous one.
UiSeam* SetUiSeam(UiSeam* seam);

// Every dialog procedure of the editor tells of its dialog's life here (each
// message, first thing): a dialog is up from WM_INITDIALOG to WM_DESTROY
// while it is shown.
void TrackModalDialog(HWND dialog, UINT msg);

// The owner of what is asked for `owner`: while one of the editor's dialogs
// is up, a question meant for the frame (or for no window) belongs to the
// innermost such dialog. Closing a box or a picker enables its owner again,
// so one owned by the frame would wake the frame's menus and toolbar under
// the dialog that still waits.
HWND OwnerNow(HWND owner);

// The doors the editor's code uses, each giving the seam its owner from
// OwnerNow; AskUser has MessageBoxA's signature.
int AskUser(HWND owner, const char* text, const char* caption, UINT type);
INT_PTR RunModalDialog(HWND owner, int templateId, DLGPROC proc, LPARAM param);
bool AskForFile(OPENFILENAMEA* ofn);
bool AskForFolder(BROWSEINFOA* info, std::string* path);
BOOL AskForColor(HWND owner, COLORREF initial, COLORRESULT* result, const char* title, DWORD sysIndex);
