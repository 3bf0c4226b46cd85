// Picking strip images on the Bitmaps toolbar: its strip buttons, which one is
// picked, the drag cursor that shows it and the end of a pick.
#include "editor/panes/strip_pick.h"

#include <windows.h>
#include <commctrl.h>

#include "base/win32/gdi_handles.h"
#include "editor/core/strip_images.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/strip_pixels.h"

namespace {
StripState g_strip;
// The arrow picture's transparent colour.
constexpr std::uint32_t kDragArrowMask = 0xFF00FF;
}  // namespace

StripState& Strip() { return g_strip; }

void AddStripButtons() {
  FrameState& f = Frame();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(g_strip.stripImages.get()));
  if (!g_strip.stripButtons.empty())
    SendMessageA(f.hwndBitmaps, TB_ADDBUTTONSA, g_strip.stripButtons.size(),
                 reinterpret_cast<LPARAM>(g_strip.stripButtons.data()));
  g_strip.lastImageCmd = static_cast<std::uint16_t>(IDC_NO_IMAGE + g_strip.stripButtons.size());
}

int GetPickedImage() {
  const FrameState& f = Frame();
  int position = 1;
  for (unsigned id = IDC_NO_IMAGE + 1; id <= g_strip.lastImageCmd; ++id, ++position)
    if (SendMessageA(f.hwndBitmaps, TB_ISBUTTONCHECKED, id, 0)) return position;
  return position;
}

namespace {

// The drag cursor of an image with alpha: the arrow with the image over its
// lower right quarter, blended by the image's alpha rather than cut out by a
// mask colour (which would leave a fringe of it round soft edges). Null when
// the image has no alpha or the cursor cannot be made.
HICON MakeAlphaDragCursor(HBITMAP arrow, int index) {
  const StripPixels strip(g_strip.stripImages.get(), static_cast<std::uint32_t>(index + 1));
  int w = 0, h = 0;
  const std::vector<std::uint32_t>* image = strip.AlphaImage(static_cast<unsigned>(index + 1), &w, &h);
  if (!image) return nullptr;
  gdi::WindowDC screen;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = 32;
  format.bmiHeader.biHeight = -32;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> under(32 * 32, kDragArrowMask);
  if (arrow) GetDIBits(screen.get(), arrow, 0, 32, under.data(), &format, DIB_RGB_COLORS);
  void* bits = nullptr;
  gdi::Bitmap color(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!color || !bits) return nullptr;
  auto* out = static_cast<std::uint32_t*>(bits);
  std::vector<std::uint8_t> mask(32 * 4, 0);  // 1 bpp rows of 4 bytes, 1 where nothing shows
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int ix = x - 16, iy = y - 16;
      const std::uint32_t top = ix >= 0 && iy >= 0 && ix < w && iy < h ? (*image)[iy * w + ix] : 0u;
      out[y * 32 + x] = DragCursorPixel(top, under[y * 32 + x] & 0x00FFFFFFu, kDragArrowMask);
      if (!(out[y * 32 + x] >> 24)) mask[y * 4 + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
  }
  gdi::Bitmap maskBitmap(CreateBitmap(32, 32, 1, 1, mask.data()));
  if (!maskBitmap) return nullptr;
  ICONINFO info{FALSE, 5, 13, maskBitmap.get(), color.get()};
  return CreateIconIndirect(&info);
}

}  // namespace

HICON MakeDragCursor(int index) {
  FrameState& f = Frame();
  if (HICON alpha = MakeAlphaDragCursor(f.bmpDragArrow.get(), index)) return alpha;
  g_strip.dragImages.Reset(ImageList_Create(32, 32, ILC_COLOR24 | ILC_MASK, 1, 0));
  gdi::WindowDC screen;
  gdi::Bitmap picture(CreateCompatibleBitmap(screen.get(), 32, 32));
  {
    gdi::MemoryDC target(screen.get());
    gdi::SelectedObject targetPicture(target.get(), picture.get());
    gdi::MemoryDC arrow(screen.get());
    gdi::SelectedObject arrowPicture(arrow.get(), f.bmpDragArrow.get());
    BitBlt(target.get(), 0, 0, 32, 32, arrow.get(), 0, 0, SRCCOPY);
    // The strip image fills the lower right quarter.
    ImageList_Draw(g_strip.stripImages.get(), index, target.get(), 16, 16, ILD_TRANSPARENT);
  }
  ImageList_AddMasked(g_strip.dragImages.get(), picture.get(), RGB(255, 0, 255));
  HICON icon = ImageList_GetIcon(g_strip.dragImages.get(), 0, ILD_TRANSPARENT);
  // The hot spot is the arrow's tip, so a drop lands where the arrow points.
  ICONINFO info{};
  if (icon && GetIconInfo(icon, &info)) {
    info.fIcon = FALSE;
    info.xHotspot = 5;
    info.yHotspot = 13;
    HICON cursor = CreateIconIndirect(&info);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (cursor) {
      DestroyIcon(icon);
      icon = cursor;
    }
  }
  return icon;
}

void ReleasePickedImage(HWND control, HCURSOR savedCursor) {
  const FrameState& f = Frame();
  if (g_strip.keepPick) return;  // Ctrl was down: the image stays picked for the next drop
  SendMessageA(f.hwndBitmaps, TB_CHECKBUTTON, IDC_NO_IMAGE, TRUE);
  SendMessageA(f.hwndFrame, WM_COMMAND, IDC_NO_IMAGE, reinterpret_cast<LPARAM>(f.hwndBitmaps));
  SetClassLongA(control, GCL_HCURSOR, reinterpret_cast<LONG>(savedCursor));
}

void EndPick() {
  FrameState& f = Frame();
  g_strip.keepPick = 0;
  if (!g_strip.dragCursor) return;
  // The class cursor may still be the drag cursor, which is about to go.
  for (SubclassedControl* control : {&f.itemsTree, &f.previewList}) {
    if (control->hwnd && control->savedCursor)
      SetClassLongA(control->hwnd, GCL_HCURSOR, reinterpret_cast<LONG>(control->savedCursor));
    control->trackingLeave = false;
  }
  g_strip.dragCursor.Reset();
}

void ClearStripButtons() {
  FrameState& f = Frame();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  for (int i = static_cast<int>(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0)) - 1; i >= 1; --i)
    SendMessageA(f.hwndBitmaps, TB_DELETEBUTTON, i, 0);
  g_strip.stripButtons.clear();
  g_strip.stripImages.Reset();
  g_strip.stripImageCount = 0;
  g_strip.lastImageCmd = IDC_NO_IMAGE;
  EndPick();
  SendMessageA(f.hwndBitmaps, TB_CHECKBUTTON, IDC_NO_IMAGE, TRUE);
}
