// How long the preview takes to show the current item's four states, per style
// and fill, against floors measured in the same run: the same four samples
// drawn as one FillRect, one DrawTextA and one image copy each, alone and
// inside the same rebuild (list emptied, bitmap, picture list, four rows). Then
// how long a colour change takes from the button to the repainted pane.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/win32/gdi_handles.h"
#include "editor/bench/bench_editor.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/preview_draw.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"
#include "editor/panes/strip_pixels.h"

namespace {

constexpr int kRounds = 300;
const char kText[] = "Export the current scheme as a resource.";
static_assert(sizeof(kText) == 41, "a 40-character item");

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Microseconds per round, best of three runs of `rounds`.
template <typename Work>
double BestOfThree(Work work, int rounds = kRounds) {
  double best = 1e9;
  for (int repeat = 0; repeat < 3; ++repeat) {
    LARGE_INTEGER t0, t1;
    QueryPerformanceCounter(&t0);
    for (int round = 0; round < rounds; ++round) work();
    GdiFlush();
    QueryPerformanceCounter(&t1);
    best = std::min(best, Seconds(t0, t1));
  }
  return best / rounds * 1e6;
}

void Fill(HDC dc, int left, int right, COLORREF color) {
  gdi::Brush brush(CreateSolidBrush(color));
  RECT rc{left, 0, right, 16};
  FillRect(dc, &rc, brush.get());
}

// Answers every colour dialog at once, with two plain colours in turn, and
// the start-up's association question with No.
class BenchUi final : public QuietUi {
 public:
  BOOL PickColor(HWND, COLORREF, COLORRESULT* result, const char*, DWORD) override {
    result->fSystem = 0;
    result->rgbColor = (flip_ = !flip_) ? RGB(200, 40, 90) : RGB(40, 90, 200);
    return TRUE;
  }

 private:
  bool flip_ = false;
};

}  // namespace

int main() {
  BenchUi ui;
  StartBenchEditor(ui, BenchTempFolder() + "preview_bench.ini");
  FrameState& f = Frame();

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
  Strip().stripImages.Reset(ImageList_Create(16, 16, ILC_MASK | ILC_COLOR24, 0, 4));
  ImageList_AddMasked(Strip().stripImages.get(), stripBitmap.get(), RGB(255, 0, 255));
  // AddMasked blackened the magenta; the floor copies the strip as it now is.
  gdi::MemoryDC stripDC(screen.get());
  gdi::SelectedObject selectStrip(stripDC.get(), stripBitmap.get());

  DocumentState& d = Document();
  Scheme& scheme = d.scheme.current;
  SetDefaultScheme(scheme);
  scheme.colors.menu2Color = RGB(90, 120, 200);
  scheme.colors.menuSel2Color = RGB(200, 90, 20);
  gdi::Bitmap pattern(CreateCompatibleBitmap(screen.get(), 8, 8));
  scheme.patternBitmapN = LoadedBitmap(pattern.get(), [](void*) {});
  scheme.patternBitmapS = scheme.patternBitmapN;
  d.currentItem.commandId = 101;
  d.currentItem.fValid = -1;
  d.currentItem.images = 0x04030201u;
  d.currentItem.szText = kText;

  SIZE extent{};
  {
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject font(dc.get(), f.menuFont.get());
    GetTextExtentPoint32A(dc.get(), kText, 40, &extent);
  }
  const int w = extent.cx + 56;
  gdi::Brush brush(CreateSolidBrush(RGB(224, 232, 240)));
  auto floorSamples = [&](HDC dc) {
    for (int s = 0; s < 4; ++s) {
      RECT rc{s * w, 0, s * w + w, 22};
      FillRect(dc, &rc, brush.get());
      RECT text{s * w + 33, 0, s * w + w, 22};
      DrawTextA(dc, kText, 40, &text, DT_SINGLELINE | DT_VCENTER);
      BitBlt(dc, s * w + 6, 3, 16, 16, stripDC.get(), 16 * s, 0, SRCCOPY);
    }
  };

  // Floor 1: the four samples alone, into a bitmap kept from round to round.
  gdi::MemoryDC canvasDC(screen.get());
  gdi::Bitmap canvas(CreateCompatibleBitmap(screen.get(), 4 * w, 22));
  gdi::SelectedObject selectCanvas(canvasDC.get(), canvas.get());
  gdi::SelectedObject selectCanvasFont(canvasDC.get(), f.menuFont.get());
  SetBkMode(canvasDC.get(), TRANSPARENT);
  auto floorDraw = [&] { floorSamples(canvasDC.get()); };
  // The preview's own samples into the same bitmap: the strip images read
  // once, then the four samples, as a rebuild does.
  PreviewSource source;
  source.header = &scheme.header;
  source.colors = &scheme.colors;
  source.patternN = source.patternS = pattern.get();
  source.strip = Strip().stripImages.get();
  source.images = d.currentItem.images;
  source.text = kText;
  auto previewDraw = [&] {
    const StripPixels pixels(source.strip, source.images);
    source.stripPixels = &pixels;
    gdi::Brush brushN, brushS;
    if (scheme.header.fillType == kFillPattern) {
      brushN.Reset(CreatePatternBrush(source.patternN));
      brushS.Reset(CreatePatternBrush(source.patternS));
    }
    source.patternBrushN = brushN.get();
    source.patternBrushS = brushS.get();
    for (int state = 1; state <= 4; ++state) DrawPreviewSample(canvasDC.get(), (state - 1) * w, w, state, source);
    source.stripPixels = nullptr;
    source.patternBrushN = source.patternBrushS = nullptr;
  };
  // Floor 2: a whole rebuild whose samples are the floor's.
  const HWND list = f.previewList.hwnd;
  auto floorRebuild = [&] {
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, 0);
    PreviewImages().Reset();
    gdi::MemoryDC dc(screen.get());
    gdi::SelectedObject selectFont(dc.get(), f.menuFont.get());
    SIZE e{};
    GetTextExtentPoint32A(dc.get(), kText, 40, &e);
    BITMAPINFO format{};
    format.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4 * w, 22, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    gdi::Bitmap samples(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
      gdi::SelectedObject selectBitmap(dc.get(), samples.get());
      SetBkMode(dc.get(), TRANSPARENT);
      floorSamples(dc.get());
    }
    PreviewImages().Reset(ImageList_Create(w, 22, ILC_COLOR24, 4, 4));
    ImageList_Add(PreviewImages().get(), samples.get(), nullptr);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(PreviewImages().get()));
    for (int i = 0; i < 4; ++i) {
      LVITEMA row{};
      row.mask = LVIF_TEXT | LVIF_IMAGE;
      row.iItem = i;
      row.pszText = const_cast<char*>("state");
      row.iImage = i;
      SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
    }
  };
  std::printf("preview: a 40-character item (%d px wide), images in all four states; each figure the best of\n"
              "7 runs of %d rounds, every case measured in turn with its floor (the machine is shared)\n",
              w, kRounds / 5);

  const std::uint32_t fills[] = {kFillNone, kFillHorizontal, kFillVertical, kFillPattern};
  const char* fillNames[] = {"solid", "horizontal", "vertical", "pattern"};
  double worstRebuild = 0, worstDraw = 0, sumRebuild = 0, sumDraw = 0;
  int count = 0;
  for (int fi = 0; fi < 4; ++fi) {
    for (std::uint32_t style = 1; style <= 6; ++style) {
      scheme.header.shapeSelection = style;
      scheme.header.fillType = fills[fi];
      double best[4] = {1e9, 1e9, 1e9, 1e9};
      for (int turn = 0; turn < 7; ++turn) {
        best[0] = std::min(best[0], BestOfThree(floorRebuild, kRounds / 15));
        best[1] = std::min(best[1], BestOfThree([] { RebuildPreview(); }, kRounds / 15));
        best[2] = std::min(best[2], BestOfThree(floorDraw, kRounds / 15));
        best[3] = std::min(best[3], BestOfThree(previewDraw, kRounds / 15));
      }
      const double rebuildRatio = best[1] / best[0], drawRatio = best[3] / best[2];
      std::printf("style %u %-10s RebuildPreview %7.1f us / floor %7.1f = %.2f   samples %6.1f us / floor %6.1f = %.2f\n",
                  style, fillNames[fi], best[1], best[0], rebuildRatio, best[3], best[2], drawRatio);
      worstRebuild = std::max(worstRebuild, rebuildRatio);
      worstDraw = std::max(worstDraw, drawRatio);
      sumRebuild += rebuildRatio;
      sumDraw += drawRatio;
      ++count;
    }
  }
  std::printf("RebuildPreview against its floor: mean %.2f, worst %.2f (target: at most 2)\n", sumRebuild / count,
              worstRebuild);
  std::printf("the samples alone against theirs:  mean %.2f, worst %.2f\n", sumDraw / count, worstDraw);

  // A colour change from the button: the dialog's answer, the swatches, the
  // preview and the command states (and for the mask colour, the strip).
  scheme.header.shapeSelection = 3;
  scheme.header.fillType = kFillHorizontal;
  AddShapeButtons();
  AddFillButtons();
  BuildColorSwatches();
  AddColorButtons();
  CheckSchemeButtons();
  const double colour = BestOfThree(
      [&] { SendMessageA(f.hwndSettings, WM_COMMAND, MAKEWPARAM(IDC_COLOR_FIRST + 2, BN_CLICKED), 0); }, 100);
  std::printf("colour change (Menu Sel): %8.1f us from the button to swatches, preview and commands\n", colour);

  scheme.patternBitmapN.reset();
  scheme.patternBitmapS.reset();
  DestroyWindow(f.hwndFrame);
  DeleteFileA(EditorSettings().iniPath.c_str());
  SetUiSeam(nullptr);
  return 0;
}
