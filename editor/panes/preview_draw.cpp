// The preview's samples, painted with GDI from PlanPreviewSample. Solid fills
// and frames use the DC's own brush colour (nothing created per area); a
// pattern brush lives for the one fill that needs it.
#include "editor/panes/preview_draw.h"

#include <cstring>

#include "base/win32/gdi_handles.h"
#include "base/win32/gradient_fill.h"
#include "editor/core/preview_layout.h"
#include "editor/frame/resources.h"
#include "editor/panes/strip_pixels.h"

namespace {

COLORREF Resolved(const SchemeColors& colors, int index) { return ResolveOnScreen(ColorAt(colors, index)); }

RECT ToRECT(const preview::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

void FillSolid(HDC hdc, const preview::Rect& area, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  RECT rc = ToRECT(area);
  FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A colour pair over an area: solid, or a gradient whatever the platform's
// version; a fill type that is no gradient mode paints nothing.
void FillArea(HDC hdc, const preview::Rect& area, std::uint32_t fillType, COLORREF first, COLORREF second) {
  switch (menulook::ChooseFill(fillType, true)) {
    case menulook::FillMethod::Solid:
      FillSolid(hdc, area, first);
      break;
    case menulook::FillMethod::Gradient:
      gdi::FillGradient(hdc, area.left, area.top, area.right, area.bottom, first, second, fillType);
      break;
    case menulook::FillMethod::Nothing:
      break;
  }
}

void FillPattern(HDC hdc, const preview::Rect& area, HBITMAP pattern, HBRUSH made, preview::Point origin) {
  gdi::Brush own;
  if (!made) {
    if (!pattern) return;
    own.Reset(CreatePatternBrush(pattern));
    made = own.get();
  }
  if (!made) return;
  gdi::BrushOriginGuard keepOrigin(hdc, origin.x, origin.y);
  RECT rc = ToRECT(area);
  FillRect(hdc, &rc, made);
}

void FrameArea(HDC hdc, const preview::Rect& area, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  RECT rc = ToRECT(area);
  FrameRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Style 7's selection: the colour pair cut to the rounded rectangle, the clip
// put back after.
void FillRoundArea(HDC hdc, const preview::Rect& area, int corner, std::uint32_t fillType, COLORREF first,
                   COLORREF second) {
  gdi::SavedDC keep(hdc);
  if (!keep.ok() || !gdi::ClipToRounded(hdc, area.left, area.top, area.right, area.bottom, corner)) return;
  FillArea(hdc, area, fillType, first, second);
}

void FrameRoundArea(HDC hdc, const preview::Rect& area, int corner, COLORREF color) {
  gdi::Region region(gdi::RoundedRegion(area.left, area.top, area.right, area.bottom, corner));
  gdi::Brush brush(CreateSolidBrush(color));
  if (region && brush) FrameRgn(hdc, region.get(), brush.get(), 1, 1);
}

// The platform's check mark, which it draws black on white whatever the DC's
// colours, used as a mask and painted in `color`: as the run-time library
// paints it. Drawn 3 pixels to the right and read back from x = 3, so its
// place is the library's.
void DrawCheckMark(HDC hdc, int x, COLORREF color) {
  const int cx = GetSystemMetrics(SM_CXMENUCHECK), cy = GetSystemMetrics(SM_CYMENUCHECK);
  if (cx <= 0 || cy <= 0 || cx > 64 || cy > 64) return;
  gdi::MemoryDC mask(hdc);
  gdi::Bitmap shape(CreateBitmap(cx, cy, 1, 1, nullptr));
  if (!mask || !shape) return;
  gdi::SelectedObject select(mask.get(), shape.get());
  if (!select.ok()) return;
  RECT frame{3, 0, cx + 3, cy};
  DrawFrameControl(mask.get(), &frame, DFC_MENU, DFCS_MENUCHECK);
  const int at = (preview::kSampleHeight - cy) / 2;
  const COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
  const COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
  BitBlt(hdc, x, at, cx - 3, cy, mask.get(), 3, 0, SRCAND);  // the mark's pixels cleared
  SetTextColor(hdc, color);
  SetBkColor(hdc, RGB(0, 0, 0));
  BitBlt(hdc, x, at, cx - 3, cy, mask.get(), 3, 0, SRCPAINT);  // and painted
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
}

bool SameRect(const preview::Rect& a, const preview::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

HBITMAP PatternHandle(const LoadedBitmap& bitmap) { return static_cast<HBITMAP>(bitmap.get()); }

void DrawPreviewSample(HDC hdc, int x, int w, int state, const PreviewSource& source) {
  if (!source.header || !source.colors) return;
  const SchemeHeader& header = *source.header;
  const SchemeColors& colors = *source.colors;
  const preview::SamplePlan plan = preview::PlanPreviewSample(
      preview::SampleInput{x, w, state, header.shapeSelection, header.fillType, source.images});
  const bool areasPaint = menulook::ChooseFill(header.fillType, true) != menulook::FillMethod::Nothing;

  gdi::TextStateGuard keepTextState(hdc);
  gdi::CurrentPositionGuard keepPosition(hdc);  // DrawTextA moves it when it underlines
  SetTextColor(hdc, Resolved(colors, plan.selectedText ? menulook::kTextSelColor : menulook::kTextColor));

  for (int i = 0; i < plan.opCount; ++i) {
    const menulook::PaintOp& op = plan.ops[i];
    switch (op.kind) {
      case menulook::OpKind::Solid:
        // A base fill that the next area covers completely cannot be seen.
        if (areasPaint && i + 1 < plan.opCount && plan.ops[i + 1].kind == menulook::OpKind::Area &&
            SameRect(plan.ops[i + 1].rect, op.rect))
          break;
        FillSolid(hdc, op.rect, Resolved(colors, op.first));
        break;
      case menulook::OpKind::Area:
        FillArea(hdc, op.rect, header.fillType, Resolved(colors, op.first), Resolved(colors, op.second));
        break;
      case menulook::OpKind::PatternN:
        FillPattern(hdc, op.rect, source.patternN, source.patternBrushN, plan.patternOrigin);
        break;
      case menulook::OpKind::PatternS:
        FillPattern(hdc, op.rect, source.patternS, source.patternBrushS, plan.patternOrigin);
        break;
      case menulook::OpKind::Frame:
        FrameArea(hdc, op.rect, Resolved(colors, op.first));
        break;
      case menulook::OpKind::RoundArea:
        FillRoundArea(hdc, op.rect, plan.corner, header.fillType, Resolved(colors, op.first),
                      Resolved(colors, op.second));
        break;
      case menulook::OpKind::RoundFrame:
        FrameRoundArea(hdc, op.rect, plan.corner, Resolved(colors, op.first));
        break;
    }
  }

  SetBkMode(hdc, TRANSPARENT);
  const char* text = source.text ? source.text : "";
  const int length = static_cast<int>(strnlen(text, 127));
  if (length > 0) {
    RECT rc = ToRECT(plan.text);
    DrawTextA(hdc, text, length, &rc, DT_SINGLELINE | DT_VCENTER);
  }

  if (plan.image == 0 && state >= 3) {
    const SchemeExtraColors& extra = source.extra ? *source.extra : kDefaultSchemeExtras.colors;
    DrawCheckMark(hdc, plan.imageAt.x, ResolveOnScreen(state == 4 ? extra.checkSelColor : extra.checkColor));
    return;
  }
  if (plan.image != 0 && source.stripPixels && source.stripPixels->Draw(hdc, plan.image, plan.imageAt.x, plan.imageAt.y))
    return;
  if (plan.image != 0 && source.strip && static_cast<int>(plan.image) <= ImageList_GetImageCount(source.strip)) {
    ImageList_Draw(source.strip, static_cast<int>(plan.image) - 1, hdc, plan.imageAt.x, plan.imageAt.y,
                   ILD_TRANSPARENT);
  }
}

HIMAGELIST MakePreviewImages(const PreviewSource& source, HFONT font, int* sampleWidth) {
  gdi::WindowDC screen;
  gdi::MemoryDC memory(screen.get());
  if (!memory) return nullptr;
  gdi::SelectedObject selectFont(memory.get(), font);
  SIZE extent{};
  const char* text = source.text ? source.text : "";
  GetTextExtentPoint32A(memory.get(), text, static_cast<int>(strnlen(text, 127)), &extent);
  const int w = preview::SampleWidth(extent.cx);
  if (sampleWidth) *sampleWidth = w;

  // The item's images are read out of the strip once for the four samples.
  const StripPixels pixels(source.strip, source.images);
  PreviewSource withPixels = source;
  if (!withPixels.stripPixels) withPixels.stripPixels = &pixels;
  // The pattern brushes likewise serve all four samples.
  gdi::Brush brushN, brushS;
  if (source.header && source.header->fillType == kFillPattern) {
    if (!withPixels.patternBrushN && source.patternN) brushN.Reset(CreatePatternBrush(source.patternN));
    if (!withPixels.patternBrushS && source.patternS) brushS.Reset(CreatePatternBrush(source.patternS));
    if (brushN) withPixels.patternBrushN = brushN.get();
    if (brushS) withPixels.patternBrushS = brushS.get();
  }

  // A 24-bit section rather than a bitmap of the screen's own format: the
  // same pixels on a true-colour desktop, made and cut into the list in a
  // fraction of the time.
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = preview::kStateCount * w;
  format.bmiHeader.biHeight = preview::kSampleHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  gdi::Bitmap samples(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!samples) return nullptr;
  {
    gdi::SelectedObject selectBitmap(memory.get(), samples.get());
    if (!selectBitmap.ok()) return nullptr;
    gdi::TextStateGuard keepTextState(memory.get());
    SetBkMode(memory.get(), TRANSPARENT);
    for (int state = 1; state <= preview::kStateCount; ++state) {
      DrawPreviewSample(memory.get(), (state - 1) * w, w, state, withPixels);
    }
  }
  HIMAGELIST list = ImageList_Create(w, preview::kSampleHeight, ILC_COLOR24, preview::kStateCount, 4);
  if (!list) return nullptr;
  if (ImageList_Add(list, samples.get(), nullptr) < 0) {
    ImageList_Destroy(list);
    return nullptr;
  }
  return list;
}
