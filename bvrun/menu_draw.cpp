// Measuring and painting of the owner-drawn popup items. The layout and the
// order of painting come from PlanMenuItem; this file only carries them out
// with GDI, at the DPI of the window. What every item of a menu loop needs
// (the font, the images at their size in one DC) is made once, when a popup
// opens (PopupLook); every other drawing object lives for one message. The
// DC the platform lends us gets back everything we selected into it.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/win32/gdi_handles.h"
#include "base/win32/gradient_fill.h"
#include "base/win32/rect_convert.h"
#include "bvrun/library_state.h"
#include "menulook/image_scale.h"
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

void FreeGradient(GradientCache& cache) {
  if (cache.dc) {
    SelectObject(cache.dc, cache.previousBitmap);
    DeleteDC(cache.dc);
  }
  if (cache.bitmap) DeleteObject(cache.bitmap);
  cache = GradientCache{};
}

// Copies the gradient from the popup's cache, painting it there first when it
// is new. False when it cannot be copied exactly (the destination is not a
// 32-bit one, whose pixels a cached 32-bit copy matches), so the caller paints
// it in place.
bool CopyCachedGradient(HDC hdc, const Rect& area, COLORREF first, COLORREF second, ULONG mode) {
  PopupLook& look = State().look;
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (!look.ready || width <= 0 || height <= 0 || static_cast<long long>(width) * height > (1 << 20)) return false;
  if (GetMapMode(hdc) != MM_TEXT) return false;
  // GetDeviceCaps is slow on some platforms (tens of microseconds): a memory
  // DC is told by its bitmap, a window's by the screen's depth read when the
  // popup opened.
  if (GetObjectType(hdc) == OBJ_MEMDC) {
    BITMAP target{};
    HGDIOBJ selected = GetCurrentObject(hdc, OBJ_BITMAP);
    if (!selected || !GetObjectA(selected, sizeof(target), &target) || target.bmBitsPixel != 32) return false;
  } else if (look.screenBits != 32) {
    return false;
  }
  for (GradientCache& cache : look.gradients) {
    if (cache.dc && cache.width == width && cache.height == height && cache.first == first &&
        cache.second == second && cache.mode == mode) {
      return BitBlt(hdc, area.left, area.top, width, height, cache.dc, 0, 0, SRCCOPY) != FALSE;
    }
  }
  GradientCache& cache = look.gradients[look.nextGradient];
  look.nextGradient = (look.nextGradient + 1) % kGradientCaches;
  FreeGradient(cache);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  gdi::Bitmap bitmap(CreateDIBSection(hdc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return false;
  HDC dc = CreateCompatibleDC(hdc);
  if (!dc) return false;
  HGDIOBJ previous = SelectObject(dc, bitmap.get());
  if (!previous || previous == HGDI_ERROR || !gdi::FillGradient(dc, 0, 0, width, height, first, second, mode)) {
    if (previous && previous != HGDI_ERROR) SelectObject(dc, previous);
    DeleteDC(dc);
    return false;
  }
  cache = GradientCache{dc, bitmap.release(), previous, width, height, first, second, mode};
  return BitBlt(hdc, area.left, area.top, width, height, cache.dc, 0, 0, SRCCOPY) != FALSE;
}

void FillArea(HDC hdc, const Rect& area, int first, int second) {
  const LibraryState& s = State();
  switch (ChooseFill(s.header.fillType, s.fGradient != 0)) {
    case FillMethod::Solid:
      FillSolid(hdc, area, Resolve(ColorAt(s.colors, first)));
      break;
    case FillMethod::Gradient: {
      const COLORREF from = Resolve(ColorAt(s.colors, first)), to = Resolve(ColorAt(s.colors, second));
      if (!CopyCachedGradient(hdc, area, from, to, s.header.fillType)) {
        gdi::FillGradient(hdc, area.left, area.top, area.right, area.bottom, from, to, s.header.fillType);
      }
      break;
    }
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

// A frame `line` pixels wide inside the area.
void FrameArea(HDC hdc, const Rect& area, COLORREF color, int line) {
  gdi::DcBrushColor keep(hdc, color);
  RECT rc = ToRECT(area);
  for (int i = 0; i < line && rc.right > rc.left && rc.bottom > rc.top; ++i) {
    FrameRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    InflateRect(&rc, -1, -1);
  }
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Paint(HDC hdc, const PaintOp* ops, int count, int line) {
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
        FrameArea(hdc, op.rect, Resolve(ColorAt(s.colors, op.first)), line);
        break;
    }
  }
}

// The pixels of a strip's top `rows` rows as 0xAARRGGBB words, top row
// first, or null. Only those rows are read: a strip may be far taller than
// its images, and its whole size need not even fit in 32 bits. A strip too
// wide to read is refused. Free with LocalFree.
std::uint32_t* ReadStripRows(HDC dc, HBITMAP strip, const BITMAP& info, int rows) {
  if (rows <= 0 || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
  const std::uint64_t bytes = static_cast<std::uint64_t>(info.bmWidth) * static_cast<std::uint64_t>(rows) * 4;
  if (bytes > (64u << 20)) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(LocalAlloc(LMEM_FIXED, static_cast<SIZE_T>(bytes)));
  if (!pixels) return nullptr;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = info.bmWidth;
  // Bottom-up, as tall as the bitmap, so that scan lines are numbered from
  // its bottom row as the platform numbers them: the top `rows` rows are the
  // last scan lines, and arrive last first.
  format.bmiHeader.biHeight = info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  if (GetDIBits(dc, strip, static_cast<UINT>(info.bmHeight - rows), static_cast<UINT>(rows), pixels, &format,
                DIB_RGB_COLORS) != rows) {
    LocalFree(pixels);
    return nullptr;
  }
  // Top row first.
  for (int y = 0; y < rows / 2; ++y) {
    std::uint32_t* a = pixels + static_cast<std::size_t>(y) * info.bmWidth;
    std::uint32_t* b = pixels + static_cast<std::size_t>(rows - 1 - y) * info.bmWidth;
    for (int x = 0; x < info.bmWidth; ++x) {
      const std::uint32_t t = a[x];
      a[x] = b[x];
      b[x] = t;
    }
  }
  return pixels;
}

// Puts one strip's images, at `to` pixels, into row `row` of the look's
// bitmap. A strip with alpha is premultiplied; one without has its mask
// colour made transparent. `grayRow` (alpha strips without a disabled
// strip; -1 otherwise): the row the same images' grayed shapes go into.
// False when the strip cannot be read.
bool PutStripRow(HDC dc, HBITMAP strip, int side, int to, int count, std::uint32_t* bits, int row, int grayRow) {
  const LibraryState& s = State();
  BITMAP info{};
  if (!strip || !GetObjectA(strip, sizeof(info), &info) || side <= 0) return false;
  const int rows = info.bmHeight < side ? info.bmHeight : side;
  std::uint32_t* pixels = ReadStripRows(dc, strip, info, rows);
  if (!pixels) return false;
  const bool alpha = info.bmBitsPixel == 32 &&
                     menulook::HasAlpha(pixels, static_cast<std::size_t>(info.bmWidth) * static_cast<std::size_t>(rows));
  const COLORREF mask = Resolve(s.colors.maskColor);
  const std::uint32_t maskRgb = (GetRValue(mask) << 16) | (GetGValue(mask) << 8) | GetBValue(mask);
  const COLORREF gray = Resolve(s.extras.colors.grayTextColor);
  const std::uint32_t grayRgb = (GetRValue(gray) << 16) | (GetGValue(gray) << 8) | GetBValue(gray);
  const int stride = count * to;

  // One image at its own size, in blending form; what lies past the strip's
  // edge is transparent.
  auto* image = static_cast<std::uint32_t*>(LocalAlloc(LPTR, sizeof(std::uint32_t) * side * side));
  if (!image) {
    LocalFree(pixels);
    return false;
  }
  for (int n = 1; n <= count; ++n) {
    Rect source;
    if (!ImageSource(static_cast<unsigned>(n), info.bmWidth, info.bmHeight, &source, side)) break;
    std::memset(image, 0, sizeof(std::uint32_t) * side * side);
    for (int y = 0; y < source.bottom - source.top; ++y) {
      const std::uint32_t* from = pixels + static_cast<std::size_t>(y) * info.bmWidth + source.left;
      for (int x = 0; x < source.right - source.left; ++x) {
        image[y * side + x] = alpha ? menulook::Premultiply(from[x]) : menulook::FromMasked(from[x], maskRgb);
      }
    }
    std::uint32_t* place = bits + static_cast<std::size_t>(row) * to * stride + (n - 1) * to;
    menulook::ScaleImage(image, side, side, place, stride, to);
    if (alpha && grayRow >= 0) {
      std::uint32_t* grayPlace = bits + static_cast<std::size_t>(grayRow) * to * stride + (n - 1) * to;
      for (int y = 0; y < to; ++y)
        for (int x = 0; x < to; ++x) grayPlace[y * stride + x] = menulook::Grayed(place[y * stride + x], grayRgb);
    }
  }
  LocalFree(image);
  LocalFree(pixels);
  return true;
}

bool IsAlphaStrip(HDC dc, HBITMAP strip, int side) {
  BITMAP info{};
  if (!strip || !GetObjectA(strip, sizeof(info), &info) || info.bmBitsPixel != 32 || side <= 0) return false;
  const int rows = info.bmHeight < side ? info.bmHeight : side;
  std::uint32_t* pixels = ReadStripRows(dc, strip, info, rows);
  if (!pixels) return false;
  const bool alpha =
      menulook::HasAlpha(pixels, static_cast<std::size_t>(info.bmWidth) * static_cast<std::size_t>(rows));
  LocalFree(pixels);
  return alpha;
}

// The images of the best strip for the look's size, in one bitmap and DC.
void MakeImages(PopupLook& look) {
  const LibraryState& s = State();
  int sides[kMaxStrips];
  for (int i = 0; i < s.stripCount; ++i) sides[i] = s.strips[i].images ? s.strips[i].side : 0;
  const int chosen = menulook::ChooseStrip(sides, s.stripCount, look.metrics.imageSize);
  if (chosen < 0) return;
  const StripSet& strip = s.strips[chosen];
  BITMAP info{};
  if (!GetObjectA(strip.images, sizeof(info), &info) || info.bmWidth <= 0) return;
  const int to = look.metrics.imageSize;
  if (to <= 0 || to > menulook::kMaxImageSide) return;
  // Image numbers are bytes: no item shows an image past the 255th. And the
  // bitmap stays within 64 MB whatever the sizes.
  const long long available = (static_cast<long long>(info.bmWidth) + strip.side - 1) / strip.side;
  const long long fits = (64ll << 20) / (8ll * to * to);
  const int count = static_cast<int>(std::min({available, fits, 255ll}));
  if (count <= 0) return;

  gdi::WindowDC screen;
  const bool grayFromAlpha = !strip.disabled && IsAlphaStrip(screen.get(), strip.images, strip.side);
  const bool disabledRow = strip.disabled != nullptr || grayFromAlpha;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = count * to;
  format.bmiHeader.biHeight = -(to * (disabledRow ? 2 : 1));
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  gdi::Bitmap bitmap(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return;
  auto* words = static_cast<std::uint32_t*>(bits);
  std::memset(words, 0, sizeof(std::uint32_t) * static_cast<std::size_t>(count) * to * to * (disabledRow ? 2 : 1));
  if (!PutStripRow(screen.get(), strip.images, strip.side, to, count, words, 0, grayFromAlpha ? 1 : -1)) return;
  bool hasDisabled = disabledRow;
  if (strip.disabled && !PutStripRow(screen.get(), strip.disabled, strip.side, to, count, words, 1, -1)) {
    hasDisabled = false;  // as if there were none: the normal images serve
  }
  GdiFlush();
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, bitmap.get());
  if (!previous || previous == HGDI_ERROR) {
    DeleteDC(dc);
    return;
  }
  look.imageDC = dc;
  look.previousBitmap = previous;
  look.imageBitmap = bitmap.release();
  look.imageCount = count;
  look.disabledRow = hasDisabled;
}

void DrawImage(HDC hdc, unsigned n, Point at, bool grayed) {
  const PopupLook& look = State().look;
  if (!look.imageDC || n == 0 || static_cast<int>(n) > look.imageCount) return;
  const int side = look.metrics.imageSize;
  const int row = grayed && look.disabledRow ? 1 : 0;
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(hdc, at.x, at.y, side, side, look.imageDC, static_cast<int>(n - 1) * side, row * side, side, side, blend);
}

// The platform draws its check mark, bullet and submenu arrow black on white
// whatever the DC's colours; the shape is used as a mask and painted in the
// state's colour. Each shape is drawn once per popup, then only copied.
enum ShapeKind { kShapeCheck, kShapeBullet, kShapeArrow };

const CheckShape* ShapeOf(HDC hdc, ShapeKind kind, int cx, int cy) {
  CheckShape& shape = State().look.marks[kind];
  if (shape.dc) return &shape;
  gdi::Bitmap bitmap(CreateBitmap(cx, cy, 1, 1, nullptr));
  HDC dc = bitmap ? CreateCompatibleDC(hdc) : nullptr;
  if (!dc) return nullptr;
  HGDIOBJ previous = SelectObject(dc, bitmap.get());
  if (!previous || previous == HGDI_ERROR) {
    DeleteDC(dc);
    return nullptr;
  }
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  // The check mark and bullet are drawn 3 pixels to the right and read back
  // from x = 3: the mark keeps its place and its rightmost 3 columns, outside
  // the bitmap, are not drawn. The arrow is drawn where it is read.
  const int shift = kind == kShapeArrow ? 0 : 3;
  RECT frame{shift, 0, cx + shift, cy};
  DrawFrameControl(dc, &frame, DFC_MENU,
                   kind == kShapeCheck ? DFCS_MENUCHECK : kind == kShapeBullet ? DFCS_MENUBULLET : DFCS_MENUARROW);
  shape = CheckShape{dc, bitmap.release(), previous};
  return &shape;
}

void PaintShape(HDC hdc, ShapeKind kind, Point at, COLORREF color) {
  const PopupLook& look = State().look;
  int cx = look.cxMenuCheck;
  int cy = look.cyMenuCheck;
  if (cx <= 0 || cy <= 0 || cx > 256 || cy > 256) return;
  const CheckShape* shape = ShapeOf(hdc, kind, cx, cy);
  if (!shape) return;
  int xDest = at.x, yDest = at.y, w = cx, h = cy, xSrc = kind == kShapeArrow ? 0 : 3, ySrc = 0;
  if (!ClipCopy(cx, cy, &xDest, &yDest, &w, &h, &xSrc, &ySrc)) return;
  // Monochrome to colour: 0 bits take the text colour, 1 bits the background.
  COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
  COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
  BitBlt(hdc, xDest, yDest, w, h, shape->dc, xSrc, ySrc, SRCAND);  // clear the mark's pixels
  SetTextColor(hdc, color);
  SetBkColor(hdc, RGB(0, 0, 0));
  BitBlt(hdc, xDest, yDest, w, h, shape->dc, xSrc, ySrc, SRCPAINT);  // and paint them
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
}

void DrawCheckMark(HDC hdc, Point at, bool grayed, bool selected, bool bullet) {
  const SchemeExtraColors& extra = State().extras.colors;
  PaintShape(hdc, bullet ? kShapeBullet : kShapeCheck, at,
             Resolve(grayed ? extra.grayTextColor : selected ? extra.checkSelColor : extra.checkColor));
}

void DrawSeparatorItem(HDC hdc, const Rect& item) {
  const LibraryState& s = State();
  SeparatorPlan plan = PlanSeparator(item, s.header.shapeSelection, s.header.fillType, s.patternN != nullptr,
                                     s.look.metrics.dpi);
  Paint(hdc, plan.ops, plan.opCount, plan.line);
  gdi::CurrentPositionGuard keepPosition(hdc);
  {
    gdi::Pen shadow(CreatePen(PS_SOLID, 1, Resolve(s.extras.colors.separatorColor)));
    gdi::SelectedObject selected(hdc, shadow.get());
    for (int i = 0; i < plan.line; ++i) {
      MoveToEx(hdc, plan.lineLeft, plan.shadowY + i, nullptr);
      LineTo(hdc, plan.lineRight, plan.shadowY + i);
    }
  }
  {
    gdi::Pen highlight(CreatePen(PS_SOLID, 1, Resolve(s.extras.colors.separator2Color)));
    gdi::SelectedObject selected(hdc, highlight.get());
    for (int i = 0; i < plan.line; ++i) {
      MoveToEx(hdc, plan.lineLeft, plan.shadowY + plan.line + i, nullptr);
      LineTo(hdc, plan.lineRight, plan.shadowY + plan.line + i);
    }
  }
}

// Whether the DC's current font is the one described.
bool HoldsFont(HDC hdc, const LOGFONTW& wanted) {
  LOGFONTW current{};
  HGDIOBJ font = GetCurrentObject(hdc, OBJ_FONT);
  if (!font || GetObjectW(font, sizeof(current), &current) != sizeof(current)) return false;
  return current.lfHeight == wanted.lfHeight && current.lfWidth == wanted.lfWidth &&
         current.lfWeight == wanted.lfWeight && current.lfItalic == wanted.lfItalic &&
         current.lfUnderline == wanted.lfUnderline && current.lfStrikeOut == wanted.lfStrikeOut &&
         current.lfCharSet == wanted.lfCharSet && current.lfQuality == wanted.lfQuality &&
         current.lfEscapement == wanted.lfEscapement && current.lfOrientation == wanted.lfOrientation &&
         lstrcmpiW(current.lfFaceName, wanted.lfFaceName) == 0;
}

void DrawTextPart(HDC hdc, const Rect& area, std::wstring_view text, UINT extra) {
  if (text.empty()) return;
  RECT rc = ToRECT(area);
  DrawTextW(hdc, text.data(), static_cast<int>(text.size()), &rc, DT_SINGLELINE | DT_VCENTER | extra);
}

}  // namespace

COLORREF Resolve(ColorValue value) { return ResolveColor(value, &SystemColor); }

namespace {

// Functions newer platforms have and older ones lack, looked up once.
struct DpiFunctions {
  bool looked;
  UINT(WINAPI* dpiForWindow)(HWND);
  int(WINAPI* metricsForDpi)(int, UINT);
  BOOL(WINAPI* parametersForDpi)(UINT, UINT, PVOID, UINT, UINT);
};

const DpiFunctions& Dpi() {
  static DpiFunctions functions;  // zero before the first call: no guard needed
  if (!functions.looked) {
    HMODULE user = GetModuleHandleA("user32.dll");
    if (user) {
      functions.dpiForWindow = reinterpret_cast<UINT(WINAPI*)(HWND)>(
          reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
      functions.metricsForDpi = reinterpret_cast<int(WINAPI*)(int, UINT)>(
          reinterpret_cast<void*>(GetProcAddress(user, "GetSystemMetricsForDpi")));
      functions.parametersForDpi = reinterpret_cast<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT)>(
          reinterpret_cast<void*>(GetProcAddress(user, "SystemParametersInfoForDpi")));
    }
    functions.looked = true;
  }
  return functions;
}

int ScreenDpi() {
  gdi::WindowDC screen;
  const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : kBaseDpi;
}

int MetricForDpi(int index, int dpi) {
  const DpiFunctions& f = Dpi();
  return f.metricsForDpi ? f.metricsForDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

// The menu font at a DPI: the platform's for that DPI where it can say, else
// the system's scaled from the screen's DPI.
HFONT MenuFontForDpi(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  const DpiFunctions& f = Dpi();
  if (f.parametersForDpi && f.parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                               static_cast<UINT>(dpi))) {
    return CreateFontIndirectW(&metrics.lfMenuFont);
  }
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return nullptr;
  metrics.lfMenuFont.lfHeight = MulDiv(metrics.lfMenuFont.lfHeight, dpi, ScreenDpi());
  return CreateFontIndirectW(&metrics.lfMenuFont);
}

// The window manager's attributes of Windows 11: rounded corners and the
// border's colour. dwmapi is looked up, not imported: older platforms have
// no such attributes, and some have no dwmapi at all.
constexpr DWORD kDwmCornerPreference = 33;  // DWMWA_WINDOW_CORNER_PREFERENCE
constexpr DWORD kDwmCornerRound = 2;        // DWMWCP_ROUND
constexpr DWORD kDwmBorderColor = 34;       // DWMWA_BORDER_COLOR
using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

DwmSetWindowAttributeFn DwmSetAttribute() {
  static bool looked;
  static DwmSetWindowAttributeFn set;
  if (!looked) {
    looked = true;
    HMODULE dwm = LoadLibraryA("dwmapi.dll");  // kept: every menu loop uses it again
    if (dwm) set = reinterpret_cast<DwmSetWindowAttributeFn>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
  }
  return set;
}

}  // namespace

void StylePopupWindow(HDC itemDC) {
  LibraryState& s = State();
  const std::uint32_t flags = s.extras.popupFlags;
  if (!(flags & (kPopupRoundCorners | kPopupBorderColor))) return;
  // Only the platform's popup menu window: a memory DC has none, and an
  // application drawing into a window of its own is not ours to change.
  HWND popup = WindowFromDC(itemDC);
  if (!popup) return;
  for (int i = 0; i < s.styledCount; ++i) {
    if (s.styledPopups[i] == popup) return;
  }
  char className[16] = "";
  if (!GetClassNameA(popup, className, sizeof(className)) || lstrcmpA(className, "#32768") != 0) return;
  if (s.styledCount < kMaxStyledPopups) s.styledPopups[s.styledCount++] = popup;
  DwmSetWindowAttributeFn set = DwmSetAttribute();
  if (!set) return;
  if (flags & kPopupRoundCorners) {
    const DWORD corner = kDwmCornerRound;
    set(popup, kDwmCornerPreference, &corner, sizeof(corner));
  }
  if (flags & kPopupBorderColor) {
    const COLORREF border = Resolve(s.extras.colors.popupBorderColor);
    set(popup, kDwmBorderColor, &border, sizeof(border));
  }
}

int WindowDpi(HWND hwnd) {
  const DpiFunctions& f = Dpi();
  const int dpi = f.dpiForWindow && hwnd ? static_cast<int>(f.dpiForWindow(hwnd)) : 0;
  return dpi > 0 ? dpi : ScreenDpi();
}

void ReleaseLook() {
  PopupLook& look = State().look;
  if (look.imageDC) {
    SelectObject(look.imageDC, look.previousBitmap);
    DeleteDC(look.imageDC);
  }
  if (look.imageBitmap) DeleteObject(look.imageBitmap);
  if (look.font) DeleteObject(look.font);
  for (GradientCache& cache : look.gradients) FreeGradient(cache);
  for (CheckShape& mark : look.marks) {
    if (mark.dc) {
      SelectObject(mark.dc, mark.previousBitmap);
      DeleteDC(mark.dc);
    }
    if (mark.bitmap) DeleteObject(mark.bitmap);
  }
  look = PopupLook{};
}

void PrepareLook(HWND hwnd) {
  PopupLook& look = State().look;
  const Metrics metrics = MetricsForDpi(WindowDpi(hwnd));
  if (look.ready && look.metrics.dpi == metrics.dpi) return;
  ReleaseLook();
  look.metrics = metrics;
  look.cxMenuCheck = MetricForDpi(SM_CXMENUCHECK, metrics.dpi);
  look.cyMenuCheck = MetricForDpi(SM_CYMENUCHECK, metrics.dpi);
  {
    gdi::WindowDC screen;
    look.screenBits = screen ? GetDeviceCaps(screen.get(), BITSPIXEL) : 0;
  }
  if (metrics.dpi != kBaseDpi) {
    look.font = MenuFontForDpi(metrics.dpi);
    if (look.font && GetObjectW(look.font, sizeof(look.fontFace), &look.fontFace) != sizeof(look.fontFace)) {
      look.fontFace = LOGFONTW{};
    }
  }
  MakeImages(look);
  look.ready = true;
}

namespace {

// The width record's item asks for, measured in `dc` (see ItemWidth); -1
// when the platform could not measure.
int MeasureWidth(HDC dc, const PopupItemRecord& record, const Metrics& m) {
  SIZE whole{}, left{}, right{};
  if (m.dpi == kBaseDpi) {
    if (!GetTextExtentPoint32W(dc, record.text, record.textLength, &whole)) return -1;
    return ItemWidth(m, whole.cx, 0, 0, false);
  }
  WideTextParts parts = SplitAtFirstTab(std::wstring_view(record.text, static_cast<std::size_t>(record.textLength)));
  if (!GetTextExtentPoint32W(dc, parts.left.data(), static_cast<int>(parts.left.size()), &left)) return -1;
  if (parts.hasTab &&
      !GetTextExtentPoint32W(dc, parts.right.data(), static_cast<int>(parts.right.size()), &right))
    return -1;
  return ItemWidth(m, 0, left.cx, right.cx, parts.hasTab);
}

// A DC to measure in: at 96 DPI with its default font, not the menu font (the
// platform adds its own margins); elsewhere with the font the items are drawn
// with.
struct MeasuringDC {
  gdi::WindowDC window;
  gdi::MemoryDC dc;
  gdi::SelectedObject font;
  explicit MeasuringDC(const LibraryState& s) : window(s.hwnd), dc(window.get()), font(dc.get(), s.look.font) {}
};

Metrics CurrentMetrics() {
  const PopupLook& look = State().look;
  return look.ready ? look.metrics : MetricsForDpi(kBaseDpi);
}

}  // namespace

void MeasureRecords(std::size_t first) {
  LibraryState& s = State();
  if (first >= s.recordCount) return;
  MeasuringDC measure(s);
  for (std::size_t i = first; i < s.recordCount; ++i) {
    PopupItemRecord& record = *s.records[i];
    record.width = measure.dc ? MeasureWidth(measure.dc.get(), record, CurrentMetrics()) : -1;
  }
}

void MeasureMenuItem(MEASUREITEMSTRUCT* mis, const PopupItemRecord& record) {
  const Metrics m = CurrentMetrics();
  if (record.fSeparator) {
    mis->itemHeight = static_cast<UINT>(m.separatorHeight);
    return;
  }
  int width = record.width;
  if (width < 0) {
    MeasuringDC measure(State());
    width = measure.dc ? MeasureWidth(measure.dc.get(), record, m) : -1;
    if (width < 0) width = ItemWidth(m, 0, 0, 0, false);
  }
  mis->itemWidth = static_cast<UINT>(width);
  mis->itemHeight = static_cast<UINT>(m.itemHeight);
}

void DrawMenuItem(const DRAWITEMSTRUCT* dis, const PopupItemRecord& record) {
  const LibraryState& s = State();
  HDC hdc = dis->hDC;
  const Rect item = FromRECT(dis->rcItem);
  StylePopupWindow(hdc);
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
  in.cyMenuCheck = s.look.cyMenuCheck;
  in.radioCheck = record.fRadioCheck != 0;
  in.dpi = CurrentMetrics().dpi;
  ItemPlan plan = PlanMenuItem(in);

  gdi::TextStateGuard keepTextState(hdc);
  // The platform's DrawTextA moves the current position when it underlines.
  gdi::CurrentPositionGuard keepPosition(hdc);
  SetBkMode(hdc, TRANSPARENT);
  const COLORREF textColor = Resolve(plan.textColor == TextColor::Gray       ? s.extras.colors.grayTextColor
                                     : plan.textColor == TextColor::Selected ? s.colors.textSelColor
                                                                             : s.colors.textColor);
  SetTextColor(hdc, textColor);

  Paint(hdc, plan.ops, plan.opCount, plan.line);

  {
    // Away from 96 DPI the text is drawn in the font it was measured in. The
    // platform's popup DC mostly holds that very font already, and selecting
    // a font is slow on some platforms: then the DC's own serves.
    gdi::SelectedObject font(hdc, s.look.font && !HoldsFont(hdc, s.look.fontFace) ? s.look.font : nullptr);
    WideTextParts parts = SplitAtFirstTab(std::wstring_view(record.text, static_cast<std::size_t>(record.textLength)));
    DrawTextPart(hdc, plan.text, parts.left, 0);
    if (parts.hasTab) DrawTextPart(hdc, plan.text, parts.right, DT_RIGHT);
  }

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

  // A scheme with colours of its own for what the platform used to paint
  // draws the submenu arrow too, in the text's colour: the platform's, drawn
  // after us in the DC's colours, would be black on white in a dark menu.
  // Clipping its place away keeps the platform from drawing over ours; the
  // item is the only one drawn in that place.
  if (record.fSubmenu && s.drawsArrow) {
    const Metrics m = CurrentMetrics();
    PaintShape(hdc, kShapeArrow, SubmenuArrowAt(item, s.look.cxMenuCheck, s.look.cyMenuCheck, m.dpi), textColor);
    const RECT arrow = ToRECT(SubmenuArrowArea(item, m.dpi));
    ExcludeClipRect(hdc, arrow.left, arrow.top, arrow.right, arrow.bottom);
  }
}

}  // namespace bvrun
