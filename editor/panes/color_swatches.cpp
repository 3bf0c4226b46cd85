/*
 * Builds image lists by painting all squares into one wide strip, which ImageList_Add then cuts up
 * by the list's image width. MakeSwatchList owns the GDI objects and the failure paths, while its
 * two callers supply only the painting of square i.
 */
#include "editor/panes/color_swatches.h"

#include "base/win32/gdi_handles.h"
#include "editor/frame/resources.h"

namespace {

// Paints `count` squares side by side into one bitmap and cuts it into a list.
template <typename PaintSquare>
HIMAGELIST MakeSwatchList(int count, PaintSquare paint) {
  gdi::WindowDC screen;
  gdi::MemoryDC memory(screen.get());
  gdi::Bitmap strip(CreateCompatibleBitmap(screen.get(), count * kSwatchSize, kSwatchSize));
  if (!memory || !strip) return nullptr;
  {
    // The inner scope ends the selection before ImageList_Add, which needs a bitmap not selected
    // into a DC.
    gdi::SelectedObject select(memory.get(), strip.get());
    if (!select.ok()) return nullptr;
    for (int i = 0; i < count; ++i) {
      // Square 2 spans x 48 to 72, the right edge excluded.
      RECT square{i * kSwatchSize, 0, (i + 1) * kSwatchSize, kSwatchSize};
      paint(memory.get(), i, square);
    }
  }
  HIMAGELIST list = ImageList_Create(kSwatchSize, kSwatchSize, ILC_COLOR24, count, 0);
  if (!list) return nullptr;
  // The list keeps its own copy of the pixels, so the strip can go on return.
  if (ImageList_Add(list, strip.get(), nullptr) < 0) {
    ImageList_Destroy(list);
    return nullptr;
  }
  return list;
}

void FillSquare(HDC hdc, const RECT& square, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  FillRect(hdc, &square, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

HIMAGELIST MakeColorSwatches(const SchemeColors& colors, const SchemeExtraColors& extra) {
  return MakeSwatchList(kSwatchCount, [&](HDC hdc, int i, const RECT& square) {
    // Indexes from kColorCount on restart at 0 in the extra colours.
    const ColorValue value = i < kColorCount ? ColorAt(colors, i) : ExtraColorAt(extra, i - kColorCount);
    FillSquare(hdc, square, ResolveOnScreen(value));
    gdi::DcBrushColor keep(hdc, kSwatchFrame);
    FrameRect(hdc, &square, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  });
}

HIMAGELIST MakeAreaSwatches(ColorValue client, ColorValue preview) {
  return MakeSwatchList(2, [&](HDC hdc, int i, const RECT& square) {
    FillSquare(hdc, square, ResolveOnScreen(i == 0 ? client : preview));
  });
}
