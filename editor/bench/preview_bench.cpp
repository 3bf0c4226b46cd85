// How long the preview takes to draw the current item's four states, per style
// and fill, against the floor of the same four samples drawn as one FillRect,
// one DrawTextA and one image copy each, measured in the same run.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "base/win32/gdi_handles.h"
#include "editor/preview_draw.h"
#include "editor/strip_pixels.h"

namespace {

constexpr int kRounds = 400;
const char kText[] = "Export the current scheme as a resource.";  // 40 characters
static_assert(sizeof(kText) == 41, "a 40-character item");

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Work>
double BestOfThree(Work work) {
  double best = 1e9;
  for (int repeat = 0; repeat < 3; ++repeat) {
    LARGE_INTEGER t0, t1;
    QueryPerformanceCounter(&t0);
    for (int round = 0; round < kRounds; ++round) work();
    GdiFlush();
    QueryPerformanceCounter(&t1);
    if (Seconds(t0, t1) < best) best = Seconds(t0, t1);
  }
  return best / kRounds;
}

void Fill(HDC dc, int left, int right, COLORREF color) {
  gdi::Brush brush(CreateSolidBrush(color));
  RECT rc{left, 0, right, 16};
  FillRect(dc, &rc, brush.get());
}

}  // namespace

int main() {
  InitCommonControls();
  gdi::WindowDC screen;
  gdi::Bitmap stripBitmap(CreateCompatibleBitmap(screen.get(), 64, 16));
  {
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject select(dc.get(), stripBitmap.get());
    for (int n = 0; n < 4; ++n) {
      Fill(dc.get(), 16 * n, 16 * n + 16, RGB(40 * n, 200 - 30 * n, 90));
      Fill(dc.get(), 16 * n, 16 * n + 5, RGB(255, 0, 255));
    }
  }
  HIMAGELIST strip = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR24, 0, 4);
  ImageList_AddMasked(strip, stripBitmap.get(), RGB(255, 0, 255));
  gdi::Bitmap patternN(CreateCompatibleBitmap(screen.get(), 8, 8));
  gdi::Bitmap patternS(CreateCompatibleBitmap(screen.get(), 8, 8));

  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  gdi::Font menuFont(CreateFontIndirectA(&metrics.lfMenuFont));

  Scheme scheme;
  SetDefaultScheme(scheme);
  scheme.colors.menu2Color = RGB(90, 120, 200);
  scheme.colors.menuSel2Color = RGB(200, 90, 20);
  PreviewSource source;
  source.header = &scheme.header;
  source.colors = &scheme.colors;
  source.strip = strip;
  source.images = 0x04030201u;
  source.text = kText;
  source.patternN = patternN.get();
  source.patternS = patternS.get();

  const StripPixels pixels(strip, source.images);
  std::printf("parts: StripPixels read %8.2f us\n", BestOfThree([&] { StripPixels again(strip, source.images); }) * 1e6);
  // Drawing only: the four samples into one memory bitmap.
  int w = 0;
  ImageList_Destroy(MakePreviewImages(source, menuFont.get(), &w));
  gdi::MemoryDC dc(screen.get());
  gdi::Bitmap canvas(CreateCompatibleBitmap(screen.get(), 4 * w, 22));
  gdi::SelectedObject selectCanvas(dc.get(), canvas.get());
  gdi::SelectedObject selectFont(dc.get(), menuFont.get());
  SetBkMode(dc.get(), TRANSPARENT);
  gdi::MemoryDC stripDC(screen.get());
  gdi::SelectedObject selectStrip(stripDC.get(), stripBitmap.get());
  gdi::Brush brush(CreateSolidBrush(RGB(224, 232, 240)));

  const double floor = BestOfThree([&] {
    for (int s = 0; s < 4; ++s) {
      RECT rc{s * w, 0, s * w + w, 22};
      FillRect(dc.get(), &rc, brush.get());
      RECT text{s * w + 33, 0, s * w + w, 22};
      DrawTextA(dc.get(), kText, -1, &text, DT_SINGLELINE | DT_VCENTER);
      BitBlt(dc.get(), s * w + 6, 3, 16, 16, stripDC.get(), 16 * s, 0, SRCCOPY);
    }
  });
  std::printf("floor: 4 x (FillRect + DrawTextA + BitBlt)  %8.2f us\n", floor * 1e6);

  std::printf("parts: ImageList_Draw x4 %8.2f us\n", BestOfThree([&] {
    for (int s = 0; s < 4; ++s) ImageList_Draw(strip, s, dc.get(), s * w + 6, 3, ILD_TRANSPARENT);
  }) * 1e6);
  std::printf("parts: DrawTextA x4 %8.2f us\n", BestOfThree([&] {
    for (int s = 0; s < 4; ++s) { RECT text{s * w + 33, 0, s * w + w, 22};
      DrawTextA(dc.get(), kText, -1, &text, DT_SINGLELINE | DT_VCENTER); }
  }) * 1e6);
  std::printf("parts: FillRect x4 %8.2f us\n", BestOfThree([&] {
    for (int s = 0; s < 4; ++s) { RECT rc{s * w, 0, s * w + w, 22}; FillRect(dc.get(), &rc, brush.get()); }
  }) * 1e6);
  std::printf("parts: FrameRect DC brush x4 %8.2f us\n", BestOfThree([&] {
    for (int s = 0; s < 4; ++s) { RECT rc{s * w, 0, s * w + w, 22}; SetDCBrushColor(dc.get(), RGB(s,0,0)); FrameRect(dc.get(), &rc, (HBRUSH)GetStockObject(DC_BRUSH)); }
  }) * 1e6);
  std::printf("parts: BitBlt x4 %8.2f us\n", BestOfThree([&] {
    for (int s = 0; s < 4; ++s) BitBlt(dc.get(), s * w + 6, 3, 16, 16, stripDC.get(), 16 * s, 0, SRCCOPY);
  }) * 1e6);
  std::printf("parts: memory DC + bitmap %8.2f us\n", BestOfThree([&] {
    gdi::MemoryDC m(screen.get()); gdi::Bitmap b(CreateCompatibleBitmap(screen.get(), 4 * w, 22));
    gdi::SelectedObject sel(m.get(), b.get());
  }) * 1e6);
  std::printf("parts: ImageList_Create+Destroy %8.2f us\n", BestOfThree([&] {
    ImageList_Destroy(ImageList_Create(w, 22, ILC_COLOR24, 4, 4));
  }) * 1e6);
  gdi::Bitmap four(CreateCompatibleBitmap(screen.get(), 4 * w, 22));
  std::printf("parts: ImageList_Create+Add+Destroy %8.2f us\n", BestOfThree([&] {
    HIMAGELIST l = ImageList_Create(w, 22, ILC_COLOR24, 4, 4); ImageList_Add(l, four.get(), nullptr); ImageList_Destroy(l);
  }) * 1e6);
  std::printf("parts: GetTextExtent %8.2f us\n", BestOfThree([&] {
    SIZE e; GetTextExtentPoint32A(dc.get(), kText, 40, &e);
  }) * 1e6);
  const std::uint32_t fills[] = {kFillNone, kFillHorizontal, kFillVertical, kFillPattern};
  const char* fillNames[] = {"solid", "horizontal", "vertical", "pattern"};
  for (int f = 0; f < 4; ++f) {
    for (std::uint32_t style = 1; style <= 6; ++style) {
      scheme.header.shapeSelection = style;
      scheme.header.fillType = fills[f];
      source.stripPixels = &pixels;
      const double draw = BestOfThree([&] {
        for (int s = 1; s <= 4; ++s) DrawPreviewSample(dc.get(), (s - 1) * w, w, s, source);
      });
      source.stripPixels = nullptr;
      const double whole = BestOfThree([&] { ImageList_Destroy(MakePreviewImages(source, menuFont.get())); });
      std::printf("style %u %-10s  draw %8.2f us (ratio %.2f)   images built %8.2f us (ratio %.2f)\n", style,
                  fillNames[f], draw * 1e6, draw / floor, whole * 1e6, whole / floor);
    }
  }
  ImageList_Destroy(strip);
  return 0;
}
