// Making a scheme of the project the current one: the panes are emptied, the
// scheme file read, its strip loaded into the Bitmaps pane and the Settings
// pane filled from it.
#include "editor/document/apply_scheme.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "editor/core/save_question.h"
#include "editor/core/scheme_list.h"
#include "editor/core/strip_images.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/menu_tree.h"
#include "editor/document/scheme_tree.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_image_list.h"
#include "editor/panes/strip_pick.h"
#include "editor/panes/text_panes.h"
#include "editor/res/resource_ids.h"

namespace {

// The images of the last strip loaded that got no button.
int g_stripImagesInFile = 0;

void ClearCurrentScheme() {
  DocumentState& d = Document();
  Scheme& scheme = d.scheme.current;
  scheme.items.clear();
  scheme.colors = SchemeColors{};
  scheme.header = SchemeHeader{};
  SetDefaultScheme(scheme);
  d.project.currentSchemePath.clear();
  d.project.currentNumber = 0;
}

// The strip loaded into the Bitmaps pane's list; what went wrong is told by
// the caller once the panes are whole again.
StripError LoadStripQuietly() {
  const Scheme& scheme = Document().scheme.current;
  LoadedStrip strip = LoadStripImageList(scheme.bitmapPath, ResolveOnScreen(scheme.colors.maskColor));
  Strip().stripImages = std::move(strip.list);
  Strip().stripImageCount = strip.imageCount;
  Strip().stripButtons = MakeStripButtons(strip.imageCount);
  g_stripImagesInFile = strip.stripImages;
  // Without a project there is no strip to miss (Reset Colors before any).
  return Document().project.projectPath.empty() ? StripError::kNone : strip.error;
}

// The box is the frame's, so that the frame takes no clicks while it is up.
// Its message loop still runs whatever was posted to the frame, so it is
// shown only when nothing is left half done.
void TellStripError(StripError error) {
  switch (error) {
    case StripError::kLoad:
      AskUser(Frame().hwndFrame, kLoadBitmapErrorText, kProgramErrorCaption, MB_OK | MB_ICONERROR);
      break;
    case StripError::kCreateList:
      AskUser(Frame().hwndFrame, kCreateImageListErrorText, kProgramErrorCaption, MB_OK | MB_ICONERROR);
      break;
    case StripError::kNone:
      break;
  }
}

}  // namespace

void LoadBitmapStrip() { TellStripError(LoadStripQuietly()); }

void ApplyScheme(std::uint32_t number) {
  FrameState& f = Frame();
  DocumentState& d = Document();
  const std::optional<std::string> path = SchemePathOfNumber(d.project.schemes, number);
  if (!path) return;

  ClearCurrentScheme();
  ClearPreview();
  ClearSettingsPane();
  ClearStripButtons();

  d.project.currentSchemePath = *path;
  d.project.currentNumber = number;
  ReadSchemeFile(d.project, d.scheme, SchemeTarget::kCurrent, *path, nullptr);

  const StripError stripError = LoadStripQuietly();
  AddStripButtons();
  const std::string leftOut = StripLeftOutText(g_stripImagesInFile);
  SetStatusText(leftOut.empty() ? d.project.projectPath : d.project.projectPath + "   " + leftOut);

  AddShapeButtons();
  AddFillButtons();
  BuildColorSwatches();
  AddColorButtons();
  CheckSchemeButtons();
  ShowCommandsWithImages(f.itemsTree.hwnd, d.scheme.current);
  ShowCurrentScheme(f.schemesTree.hwnd, number);

  // The selected menu item becomes current again, with this scheme's images.
  const HWND items = f.itemsTree.hwnd;
  if (const HTREEITEM selected = TreeView_GetSelection(items)) {
    SendMessageA(items, TVM_SELECTITEM, TVGN_CARET, 0);
    SendMessageA(items, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
  }
  TellStripError(stripError);
}

// The strip is loaded again with the new mask colour; the Bitmaps pane keeps
// its buttons and shows the re-masked images.
void ReloadBitmapStrip() {
  FrameState& f = Frame();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  const StripError error = LoadStripQuietly();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(Strip().stripImages.get()));
  RedrawWindow(f.hwndBitmaps, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  TellStripError(error);
}
