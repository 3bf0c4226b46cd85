// The Preview pane: the current menu item's four states as the current scheme
// draws them, one list item per state with its sample as the item's picture.
#include "editor/panes/preview_pane.h"

#include <windows.h>
#include <commctrl.h>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/preview_draw.h"
#include "editor/panes/strip_pick.h"

namespace {

win32::ImageList g_previewImages;

const char* const kStateNames[4] = {"Unchecked", "Unchecked (selected)", "Checked", "Checked (selected)"};

}  // namespace

win32::ImageList& PreviewImages() { return g_previewImages; }

void ClearPreview() {
  FrameState& f = Frame();
  if (f.previewList.hwnd) {
    SendMessageA(f.previewList.hwnd, LVM_DELETEALLITEMS, 0, 0);
    // Taken away before it is destroyed, so that the list never draws from
    // pictures that are gone.
    SendMessageA(f.previewList.hwnd, LVM_SETIMAGELIST, LVSIL_NORMAL, 0);
  }
  g_previewImages.Reset();
}

void RebuildPreview() {
  ClearPreview();
  FrameState& f = Frame();
  const DocumentState& d = Document();
  const CurrentItem& item = d.currentItem;
  if (!item.fValid || !f.previewList.hwnd) return;

  const Scheme& scheme = d.scheme.current;
  PreviewSource source;
  source.header = &scheme.header;
  source.colors = &scheme.colors;
  source.extra = &scheme.extras.colors;
  source.patternN = PatternHandle(scheme.patternBitmapN);
  source.patternS = PatternHandle(scheme.patternBitmapS);
  source.strip = Strip().stripImages.get();
  source.images = item.images;
  source.text = item.szText.c_str();
  g_previewImages.Reset(MakePreviewImages(source, f.menuFont.get()));
  if (!g_previewImages) return;

  SendMessageA(f.previewList.hwnd, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(g_previewImages.get()));
  for (int i = 0; i < 4; ++i) {
    LVITEMA row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE;
    row.iItem = i;
    row.pszText = const_cast<char*>(kStateNames[i]);
    row.iImage = i;
    SendMessageA(f.previewList.hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
  }
}
