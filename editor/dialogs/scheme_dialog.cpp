// The scheme dialog (template 1900) in its three modes: a new scheme file, an
// existing one added to the project, and another strip for the current scheme.
// A new scheme's dialog also offers the gallery of looks and a dark partner.
#include "editor/dialogs/scheme_dialog.h"

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <string>

#include "editor/core/save_question.h"
#include "editor/core/scheme_dialog_checks.h"
#include "editor/core/scheme_file_names.h"
#include "editor/core/scheme_list.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/file_exists.h"
#include "editor/dialogs/look_gallery.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/scheme_changes.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"

namespace {

// Reads back the mode OnInitDialog put into the window's user data. Until then the slot holds
// zero, so the mode counts only from WM_INITDIALOG on.
SchemeDialogMode ModeOf(HWND dialog) {
  return static_cast<SchemeDialogMode>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
}


// Only asks whether each field has text. Whether the names are valid or the files exist is left to
// OnOk, so no disk is touched at each keystroke.
void UpdateOk(HWND dialog) {
  const bool scheme = GetWindowTextLengthA(GetDlgItem(dialog, IDC_SCHEME_FILE)) > 0;
  const bool bitmap = GetWindowTextLengthA(GetDlgItem(dialog, IDC_SCHEME_BITMAP)) > 0;
  EnableWindow(GetDlgItem(dialog, IDC_SCHEME_OK), SchemeOkEnabled(ModeOf(dialog), scheme, bitmap));
}

void OnInitDialog(HWND dialog, LPARAM mode) {
  // The mode is stored before any field is filled: setting an edit field's text sends EN_UPDATE,
  // and the UpdateOk that follows reads the mode from here.
  SetWindowLongPtrA(dialog, GWLP_USERDATA, mode);
  const DocumentState& d = Document();
  switch (static_cast<SchemeDialogMode>(mode)) {
    case SchemeDialogMode::kAddExisting:
      SetWindowTextA(dialog, kAddExistingSchemeTitle);
      // An existing scheme brings its own strip.
      for (int id : {IDC_SCHEME_BITMAP_BROWSE, IDC_SCHEME_BITMAP_LABEL, IDC_SCHEME_BITMAP})
        EnableWindow(GetDlgItem(dialog, id), FALSE);
      break;
    // The scheme is fixed in this mode: its full path is shown for information and its controls
    // are disabled, leaving only the strip to choose. A disabled field's text still counts in
    // UpdateOk.
    case SchemeDialogMode::kChangeBitmap: {
      SetWindowTextA(dialog, kChangeSchemeBitmapTitle);
      const std::string file = ResolveSchemePath(d.project.projectFolder, d.project.currentSchemePath);
      SetDlgItemTextA(dialog, IDC_SCHEME_FILE, file.c_str());
      for (int id : {IDC_SCHEME_FILE_BROWSE, IDC_SCHEME_FILE_LABEL, IDC_SCHEME_FILE})
        EnableWindow(GetDlgItem(dialog, id), FALSE);
      SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, d.scheme.current.bitmapPath.c_str());
      break;
    }
    default:
      AddLookGallery(dialog);
      break;
  }
  // The gallery and add-existing branches set neither field, so no EN_UPDATE would come from them;
  // the button gets its first state here.
  UpdateOk(dialog);
}

void ShowError(HWND dialog, const char* text, UINT icon) {
  AskUser(dialog, text, kBrisvelCaption, MB_OK | icon);
}



// A failed store leaves the dialog open for another try. EndDialog comes before the scheme is
// applied again because it hides the dialog, and OwnerNow then gives later message boxes to the
// frame instead of a dialog on its way out.
void ChangeSchemeBitmap(HWND dialog, const std::string& bitmap) {
  if (!StoreCurrentSchemeBitmap(bitmap)) return;
  EndDialog(dialog, IDOK);
  ReapplyCurrentScheme();
}

constexpr char kDarkPartnerTakenText[] =
    "The dark partner's scheme file exists already or is in the project.\r\n"
    "Choose another scheme name, or add the scheme without a dark partner.";

// Checks the dark partner before AddSchemeToProject is called, so a taken partner name stops the
// whole addition and not just its second half. The dialog stays open on that refusal and also when
// the addition itself fails.
void AddScheme(HWND dialog, SchemeDialogMode mode, const std::string& schemePath, const std::string& bitmap) {
  const bool darkPartner = mode == SchemeDialogMode::kNew && DarkPartnerChosen(dialog);
  if (darkPartner) {
    // Never over another file: the partner is a new scheme like the one it goes with.
    const std::string partner = DarkPartnerPath(schemePath);
    if (FileExists(partner) || SchemeNameTaken(Document().project.schemes, partner)) {
      ShowError(dialog, kDarkPartnerTakenText, MB_ICONERROR);
      return;
    }
  }
  // The gallery is put only into a new scheme's dialog, so the other modes must not ask it and
  // pass a null look.
  const Look* look = mode == SchemeDialogMode::kNew ? ChosenLook(dialog) : nullptr;
  if (!AddSchemeToProject(mode, schemePath, bitmap, look, darkPartner)) return;
  EndDialog(dialog, IDOK);
  ShowAddedScheme();
}

// Collects the facts about both fields, lets CheckSchemeOk judge them and acts on its verdict.
// Every verdict that ends in a message, and a refused strip, returns with the dialog still up and
// the fields as typed.
void OnOk(HWND dialog) {
  const DocumentState& d = Document();
  const SchemeDialogMode mode = ModeOf(dialog);
  // A typed scheme name is resolved against the project folder, and this resolved path serves all
  // later checks and the addition. The bitmap path is used as typed.
  const std::string schemePath = ResolveTypedSchemePath(d.project.projectFolder, FieldText(dialog, IDC_SCHEME_FILE));
  const std::string bitmap = FieldText(dialog, IDC_SCHEME_BITMAP);

  SchemeOkFacts facts;
  facts.mode = mode;
  facts.schemePath = schemePath;
  facts.schemeExists = FileExists(schemePath);
  // For an existing scheme the bitmap field is disabled and counts as no file, without a look at
  // the disk.
  facts.bitmapExists = mode != SchemeDialogMode::kAddExisting && FileExists(bitmap);
  facts.nameTaken = SchemeNameTaken(d.project.schemes, schemePath);
  // The overwrite question is handed over as a callback, so it appears only if the check comes to
  // need it. No is the default button: a hasty Enter does not agree to overwriting.
  const SchemeOkVerdict verdict = CheckSchemeOk(facts, [dialog] {
    return AskUser(dialog, kOverwriteSchemeQuestion, kBrisvelCaption,
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  });
  switch (verdict) {
    case SchemeOkVerdict::kStay: return;
    case SchemeOkVerdict::kInvalidSchemeName: ShowError(dialog, kInvalidSchemeNameText, MB_ICONERROR); return;
    case SchemeOkVerdict::kInvalidBitmapName: ShowError(dialog, kInvalidBitmapNameText, MB_ICONERROR); return;
    case SchemeOkVerdict::kNameTaken: ShowError(dialog, kSchemeNameTakenText, 0); return;
    case SchemeOkVerdict::kChangeBitmap:
      if (StripAccepted(dialog, bitmap)) ChangeSchemeBitmap(dialog, bitmap);
      return;
    case SchemeOkVerdict::kAddScheme:
      // An existing scheme brings its own strip, which is not the dialog's to judge.
      if (mode == SchemeDialogMode::kAddExisting || StripAccepted(dialog, bitmap))
        AddScheme(dialog, mode, schemePath, bitmap);
      return;
  }
}

void OnBrowseBitmap(HWND dialog) {
  char path[MAX_PATH] = "";
  if (ChooseFileToOpen(dialog, "Bitmap Files (*.bmp)\0*.bmp\0", "Open Bitmap File", path))
    SetDlgItemTextA(dialog, IDC_SCHEME_BITMAP, path);
}

void OnBrowseScheme(HWND dialog) {
  // The mode goes along because it decides whether the chosen file must exist. A cancelled choice
  // gives an empty path, and the field keeps its text.
  const std::string path = BrowseSchemeFile(dialog, static_cast<int>(ModeOf(dialog)));
  if (!path.empty()) SetDlgItemTextA(dialog, IDC_SCHEME_FILE, path.c_str());
}

INT_PTR HandleSchemeMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsCancel(msg, wParam, IDC_SCHEME_CANCEL)) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  switch (msg) {
    case WM_INITDIALOG:
      OnInitDialog(dialog, lParam);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SCHEME_FILE:
        case IDC_SCHEME_BITMAP:
          // EN_UPDATE comes for typing and also for text set by the browse buttons, so those need
          // no UpdateOk of their own.
          if (HIWORD(wParam) == EN_UPDATE) UpdateOk(dialog);
          return TRUE;
        case IDC_SCHEME_FILE_BROWSE: OnBrowseScheme(dialog); return TRUE;
        case IDC_SCHEME_BITMAP_BROWSE: OnBrowseBitmap(dialog); return TRUE;
        case IDC_SCHEME_OK:
        // Enter can arrive as IDOK without a click on the dialog's own OK button, so both ids take
        // the same path.
        case IDOK: OnOk(dialog); return TRUE;
        default: return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

std::string BrowseSchemeFile(HWND owner, int mode) {
  // The buffer must start as an empty string, since the file dialog takes its contents as the
  // first suggested name.
  char path[MAX_PATH] = "";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = "Brisvel Schemes (*.bvs)\0*.bvs\0";
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrDefExt = "bvs";
  ofn.lpstrTitle = "Add Scheme";
  ofn.Flags = OFN_HIDEREADONLY;
  // Mode 0 names a file that may still have to be created, so only the other modes demand that
  // path and file exist.
  if (mode != 0) ofn.Flags |= OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  if (!AskForFile(&ofn)) return std::string();
  // The dialog sets this flag when the chosen extension differs from lpstrDefExt. nFileExtension
  // is the offset just past the dot: 10 for "C:\a\menu.txt". Other modes return the path
  // unchanged, because it names a file that exists already.
  if (mode == 0 && (ofn.Flags & OFN_EXTENSIONDIFFERENT)) return ReplaceExtensionWithBvs(path, ofn.nFileExtension);
  return path;
}

INT_PTR CALLBACK SchemeDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  // Tracking comes before the handler, so WM_DESTROY is seen there although the handler itself
  // returns FALSE for it.
  TrackModalDialog(dialog, msg);
  return NothingEscapes([&]() -> INT_PTR {
    return HandleSchemeMessage(dialog, msg, wParam, lParam);
  });
}

// The mode travels as the creation parameter and arrives as the lParam of WM_INITDIALOG.
void RunSchemeDialog(int mode) {
  RunModalDialog(Frame().hwndFrame, IDD_SCHEME, SchemeDlgProc, mode);
}
