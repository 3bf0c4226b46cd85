// Measuring and painting of the owner-drawn popup items. The layout and the
// order of painting come from PlanMenuItem; this file only carries them out
// with GDI. Every drawing object lives for one message; the DC the platform
// lends us gets back everything we selected into it.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "base/win32/gdi_handles.h"
#include "base/win32/gradient_fill.h"
#include "base/win32/rect_convert.h"
#include "bvrun/library_state.h"
#include "menulook/menu_layout.h"

namespace bvrun {

using namespace menulook;

namespace {

std::uint32_t SystemColor(std::uint32_t index) {
  // GetSysColor takes an int; an index far beyond the table is simply black.
  return index < 256 ? GetSysColor(static_cast<int>(index)) : 0;
}

// Solid fills and frames paint with the DC's own brush colour: nothing to
// create or delete per area, and the borrowed DC gets its colour back.
void FillSolid(HDC hdc, const Rect& area, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  RECT rc = ToRECT(area);
  FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillArea(HDC hdc, const Rect& area, int first, int second) {
  const LibraryState& s = State();
  switch (ChooseFill(s.header.fillType, s.fGradient != 0)) {
    case FillMethod::Solid:
      FillSolid(hdc, area, Resolve(ColorAt(s.colors, first)));
      break;
    case FillMethod::Gradient:
      gdi::FillGradient(hdc, area.left, area.top, area.right, area.bottom, Resolve(ColorAt(s.colors, first)),
                        Resolve(ColorAt(s.colors, second)), s.header.fillType);
      break;
    case FillMethod::Nothing:
      break;
  }
}

void FillPattern(HDC hdc, const Rect& area, HBITMAP pattern) {
  gdi::Brush brush(CreatePatternBrush(pattern));
  if (!brush) return;
  Point origin = PatternOrigin(area);
  gdi::BrushOriginGuard keepOrigin(hdc, origin.x, origin.y);
  RECT rc = ToRECT(area);
  FillRect(hdc, &rc, brush.get());
}

void FrameArea(HDC hdc, const Rect& area, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  RECT rc = ToRECT(area);
  FrameRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Paint(HDC hdc, const PaintOp* ops, int count) {
  const LibraryState& s = State();
  const bool areasPaint = ChooseFill(s.header.fillType, s.fGradient != 0) != FillMethod::Nothing;
  for (int i = 0; i < count; ++i) {
    const PaintOp& op = ops[i];
    switch (op.kind) {
      case OpKind::Solid:
        // A base fill that the next area paints over completely cannot be seen.
        if (areasPaint && i + 1 < count && ops[i + 1].kind == OpKind::Area && SameRect(ops[i + 1].rect, op.rect)) break;
        FillSolid(hdc, op.rect, Resolve(ColorAt(s.colors, op.first)));
        break;
      case OpKind::Area:
        FillArea(hdc, op.rect, op.first, op.second);
        break;
      case OpKind::PatternN:
        FillPattern(hdc, op.rect, s.patternN);
        break;
      case OpKind::PatternS:
        FillPattern(hdc, op.rect, s.patternS);
        break;
      case OpKind::Frame:
        FrameArea(hdc, op.rect, Resolve(ColorAt(s.colors, op.first)));
        break;
    }
  }
}

// Copies a part of a bitmap; its pixels of the transparent colour leave the
// destination as it was, every other pixel replaces it. The bitmap is only
// read (GetDIBits), never selected anywhere, and only what it really holds is
// copied (reading past a bitmap's edge paints black on some platforms). The
// destination is first cleared where the image shows (SRCAND with a mask that
// is white on transparent pixels) and then the image, black where
// transparent, is ORed in: no memory DC is needed, which is most of the cost
// of a copy under some platforms.
void TransparentCopy(HDC hdc, HBITMAP bitmap, int xDest, int yDest, int cx, int cy, int xSrc, int ySrc,
                     COLORREF transparent, const BITMAP* known = nullptr) {
  BITMAP info{};
  if (known) {
    info = *known;
  } else if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) {
    return;
  }
  if (!ClipCopy(info.bmWidth, info.bmHeight, &xDest, &yDest, &cx, &cy, &xSrc, &ySrc)) return;
  constexpr int kMaxSide = 256;  // images are 16 x 16; anything larger is not ours to copy
  if (cx > kMaxSide || cy > kMaxSide) return;
  // Only the rows of the copy are read: a strip may be far taller than its
  // 16 used rows, and its whole size need not even fit in 32 bits. Sizes are
  // reckoned in 64 bits, and a strip too wide to read is refused.
  const std::uint64_t sourceBytes = static_cast<std::uint64_t>(info.bmWidth) * static_cast<std::uint64_t>(cy) * 4;
  if (sourceBytes > (64u << 20)) return;
  const std::uint64_t imageBytes = static_cast<std::uint64_t>(cx) * cy * 4;
  const std::uint64_t maskBytes = static_cast<std::uint64_t>((cx + 31) / 32) * 4 * cy;

  HLOCAL memory = LocalAlloc(LMEM_FIXED, static_cast<SIZE_T>(sourceBytes + imageBytes + maskBytes));
  if (!memory) return;
  auto* source = static_cast<std::uint32_t*>(memory);
  auto* image = source + static_cast<std::size_t>(info.bmWidth) * cy;
  auto* mask = reinterpret_cast<std::uint8_t*>(image + static_cast<std::size_t>(cx) * cy);

  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } format{};
  format.header.biSize = sizeof(format.header);
  format.header.biWidth = info.bmWidth;
  // Bottom-up, as tall as the bitmap, so that scan lines are numbered from
  // its bottom row as the platform numbers them: rows ySrc to ySrc + cy - 1
  // from the top are scan lines height - ySrc - cy up, and arrive last first.
  format.header.biHeight = info.bmHeight;
  format.header.biPlanes = 1;
  format.header.biBitCount = 32;
  format.header.biCompression = BI_RGB;
  const UINT firstScan = static_cast<UINT>(info.bmHeight - ySrc - cy);
  if (GetDIBits(hdc, bitmap, firstScan, static_cast<UINT>(cy), source, reinterpret_cast<BITMAPINFO*>(&format),
                DIB_RGB_COLORS) != cy) {
    LocalFree(memory);
    return;
  }

  // DIB pixels are 0x00RRGGBB, a COLORREF is 0x00BBGGRR.
  const std::uint32_t key = (GetRValue(transparent) << 16) | (GetGValue(transparent) << 8) | GetBValue(transparent);
  const int maskStride = (cx + 31) / 32 * 4;
  std::memset(mask, 0, static_cast<std::size_t>(maskStride) * cy);
  for (int y = 0; y < cy; ++y) {
    const std::uint32_t* row = source + static_cast<std::size_t>(cy - 1 - y) * info.bmWidth + xSrc;
    for (int x = 0; x < cx; ++x) {
      std::uint32_t pixel = row[x] & 0x00FFFFFFu;
      bool clear = pixel == key;
      image[static_cast<std::size_t>(y) * cx + x] = clear ? 0 : pixel;
      if (clear) mask[y * maskStride + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
  }

  format.header.biWidth = cx;
  format.header.biHeight = -cy;
  format.header.biBitCount = 1;
  format.colors[0] = RGBQUAD{0, 0, 0, 0};
  format.colors[1] = RGBQUAD{255, 255, 255, 0};
  StretchDIBits(hdc, xDest, yDest, cx, cy, 0, 0, cx, cy, mask, reinterpret_cast<BITMAPINFO*>(&format),
                DIB_RGB_COLORS, SRCAND);
  format.header.biBitCount = 32;
  StretchDIBits(hdc, xDest, yDest, cx, cy, 0, 0, cx, cy, image, reinterpret_cast<BITMAPINFO*>(&format),
                DIB_RGB_COLORS, SRCPAINT);
  LocalFree(memory);
}

void DrawImage(HDC hdc, unsigned n, Point at, bool grayed) {
  const LibraryState& s = State();
  HBITMAP strip = grayed && s.hbmDisabled ? s.hbmDisabled : s.hbmImages;
  BITMAP info{};
  if (!strip || !GetObjectA(strip, sizeof(info), &info)) return;
  Rect source;
  if (!ImageSource(n, info.bmWidth, info.bmHeight, &source)) return;
  TransparentCopy(hdc, strip, at.x, at.y, source.right - source.left, source.bottom - source.top, source.left,
                  source.top, Resolve(s.colors.maskColor), &info);
}

// The platform draws its check mark and bullet black on white whatever the
// DC's colours; the shape is used as a mask and painted in the state's colour.
void DrawCheckMark(HDC hdc, Point at, bool grayed, bool selected, bool bullet) {
  const LibraryState& s = State();
  int cx = s.cxMenuCheck;
  int cy = s.cyMenuCheck;
  if (cx <= 0 || cy <= 0 || cx > 256 || cy > 256) return;
  COLORREF color = GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);

  gdi::MemoryDC mark(hdc);
  gdi::Bitmap shape(CreateBitmap(cx, cy, 1, 1, nullptr));
  if (!mark || !shape) return;
  gdi::SelectedObject selectShape(mark.get(), shape.get());
  if (!selectShape.ok()) return;
  SetTextColor(mark.get(), RGB(0, 0, 0));
  SetBkColor(mark.get(), RGB(255, 255, 255));
  // Drawn 3 pixels to the right and read back from x = 3: the mark keeps its
  // place and its rightmost 3 columns, outside the bitmap, are not drawn.
  RECT frame{3, 0, cx + 3, cy};
  DrawFrameControl(mark.get(), &frame, DFC_MENU, bullet ? DFCS_MENUBULLET : DFCS_MENUCHECK);

  int xDest = at.x, yDest = at.y, w = cx, h = cy, xSrc = 3, ySrc = 0;
  if (!ClipCopy(cx, cy, &xDest, &yDest, &w, &h, &xSrc, &ySrc)) return;
  // Monochrome to colour: 0 bits take the text colour, 1 bits the background.
  COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
  COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
  BitBlt(hdc, xDest, yDest, w, h, mark.get(), xSrc, ySrc, SRCAND);  // clear the mark's pixels
  SetTextColor(hdc, color);
  SetBkColor(hdc, RGB(0, 0, 0));
  BitBlt(hdc, xDest, yDest, w, h, mark.get(), xSrc, ySrc, SRCPAINT);  // and paint them
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
}

void DrawSeparatorItem(HDC hdc, const Rect& item) {
  const LibraryState& s = State();
  SeparatorPlan plan = PlanSeparator(item, s.header.shapeSelection, s.header.fillType, s.patternN != nullptr);
  Paint(hdc, plan.ops, plan.opCount);
  gdi::CurrentPositionGuard keepPosition(hdc);
  MoveToEx(hdc, plan.lineLeft, plan.shadowY, nullptr);
  {
    gdi::Pen shadow(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    gdi::SelectedObject selected(hdc, shadow.get());
    LineTo(hdc, plan.lineRight, plan.shadowY);
  }
  MoveToEx(hdc, plan.lineLeft, plan.shadowY + 1, nullptr);
  {
    gdi::Pen highlight(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)));
    gdi::SelectedObject selected(hdc, highlight.get());
    LineTo(hdc, plan.lineRight, plan.shadowY + 1);
  }
}

void DrawTextPart(HDC hdc, const Rect& area, std::wstring_view text, UINT extra) {
  if (text.empty()) return;
  RECT rc = ToRECT(area);
  DrawTextW(hdc, text.data(), static_cast<int>(text.size()), &rc, DT_SINGLELINE | DT_VCENTER | extra);
}

}  // namespace

COLORREF Resolve(ColorValue value) { return ResolveColor(value, &SystemColor); }

void MeasureRecords(std::size_t first) {
  LibraryState& s = State();
  if (first >= s.recordCount) return;
  // The DC's default font, not the menu font: the platform adds its own margins.
  gdi::WindowDC window(s.hwnd);
  gdi::MemoryDC measure(window.get());
  for (std::size_t i = first; i < s.recordCount; ++i) {
    PopupItemRecord& record = *s.records[i];
    SIZE extent{};
    record.textWidth = measure && GetTextExtentPoint32W(measure.get(), record.text, record.textLength, &extent)
                           ? extent.cx
                           : -1;
  }
}

void MeasureMenuItem(MEASUREITEMSTRUCT* mis, const PopupItemRecord& record) {
  if (record.fSeparator) {
    mis->itemHeight = kSeparatorHeight;
    return;
  }
  int width = record.textWidth;
  if (width < 0) {
    gdi::WindowDC window(State().hwnd);
    gdi::MemoryDC measure(window.get());
    SIZE extent{};
    if (measure) GetTextExtentPoint32W(measure.get(), record.text, record.textLength, &extent);
    width = extent.cx;
  }
  mis->itemWidth = static_cast<UINT>(width + kMeasureExtra);
  mis->itemHeight = kItemHeight;
}

void DrawMenuItem(const DRAWITEMSTRUCT* dis, const PopupItemRecord& record) {
  const LibraryState& s = State();
  HDC hdc = dis->hDC;
  const Rect item = FromRECT(dis->rcItem);
  if (record.fSeparator) {
    DrawSeparatorItem(hdc, item);
    return;
  }

  ItemInput in{};
  in.item = item;
  in.shapeSelection = s.header.shapeSelection;
  in.fillType = s.header.fillType;
  in.images = FindItemImages(s.items, s.header.itemCount, dis->itemID);
  in.selected = (dis->itemState & ODS_SELECTED) != 0;
  in.grayed = (dis->itemState & ODS_GRAYED) != 0;
  in.checked = (dis->itemState & ODS_CHECKED) != 0;
  in.patternNormal = s.header.fillType == kFillPattern && s.patternN;
  in.patternSelected = s.header.fillType == kFillPattern && s.patternS;
  in.cyMenuCheck = s.cyMenuCheck;
  in.radioCheck = record.fRadioCheck != 0;
  ItemPlan plan = PlanMenuItem(in);

  gdi::TextStateGuard keepTextState(hdc);
  // The platform's DrawTextA moves the current position when it underlines.
  gdi::CurrentPositionGuard keepPosition(hdc);
  SetBkMode(hdc, TRANSPARENT);
  switch (plan.textColor) {
    case TextColor::Gray: SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT)); break;
    case TextColor::Selected: SetTextColor(hdc, Resolve(s.colors.textSelColor)); break;
    case TextColor::Normal: SetTextColor(hdc, Resolve(s.colors.textColor)); break;
  }

  Paint(hdc, plan.ops, plan.opCount);

  WideTextParts parts = SplitAtFirstTab(std::wstring_view(record.text, static_cast<std::size_t>(record.textLength)));
  DrawTextPart(hdc, plan.text, parts.left, 0);
  if (parts.hasTab) DrawTextPart(hdc, plan.text, parts.right, DT_RIGHT);

  switch (plan.glyph) {
    case Glyph::Image:
      DrawImage(hdc, static_cast<unsigned>(plan.image), plan.glyphAt, in.grayed);
      break;
    case Glyph::Check:
    case Glyph::Bullet:
      DrawCheckMark(hdc, plan.glyphAt, in.grayed, in.selected, plan.glyph == Glyph::Bullet);
      break;
    case Glyph::None:
      break;
  }
}

}  // namespace bvrun
