// Painting the Preview pane's samples with GDI, from the plan of
// preview_layout.h. Nothing here reads the editor's frame: the caller hands
// in the scheme's values, the strip and the item, so tests can paint into a
// memory bitmap of their own.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "scheme/scheme_record.h"

class StripPixels;

struct PreviewSource {
  const SchemeHeader* header = nullptr;
  const SchemeColors* colors = nullptr;
  // The check mark's colours; null: the platform's, as a scheme without them has.
  const SchemeExtraColors* extra = nullptr;
  HBITMAP patternN = nullptr;  // fill type 51 only; null: the base fill shows
  HBITMAP patternS = nullptr;
  HIMAGELIST strip = nullptr;  // strip image n is list image n - 1
  const StripPixels* stripPixels = nullptr;  // the item's images read out of `strip`, if at hand
  HBRUSH patternBrushN = nullptr;  // brushes made once from the patterns for several samples, if at hand
  HBRUSH patternBrushS = nullptr;
  std::uint32_t images = 0;    // the item's images word
  const char* text = "";       // drawn in the font selected into the DC
};

// The pattern bitmaps of a scheme, as GDI handles (null when not loaded).
HBITMAP PatternHandle(const LoadedBitmap& bitmap);

// Paints sample `state` (1 to 4) at (x, 0, x + w, 22). A checked state
// without an image of its own shows the check mark the menu shows there, in
// the scheme's check mark colours. The DC's text colour,
// background mode and brush colour are put back afterwards.
void DrawPreviewSample(HDC hdc, int x, int w, int state, const PreviewSource& source);

// The four samples side by side in one new image list of w x 22 images
// (24-bit colour, no mask), w being the text's width in `font` + 56. Null when the
// platform refuses the bitmap or the list; the caller owns the list.
HIMAGELIST MakePreviewImages(const PreviewSource& source, HFONT font, int* sampleWidth = nullptr);
