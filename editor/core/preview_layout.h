// The four samples of the Preview pane, worked out without touching the
// platform. A sample follows the run-time library's background and frame
// rules (menulook/menu_layout.h holds the style rules and the paint operations),
// and differs from a real menu item only where the editor wants it to:
//
//  - kColumnOffset: the sample is drawn 3 pixels further right than a menu
//    item, so the image column, the image and the selection of styles 3 and 4
//    sit 3 pixels in; the text starts at kTextLeft and runs to the right edge.
//  - the occupied test of styles 3 and 4 looks only at this state's own image
//    (there are no check marks in the preview, and no disabled state);
//  - style 6 narrows the selection fill to the part right of the column, and
//    its frame then reaches back to the column's left edge;
//  - pattern fill is shown (the library has no pattern bitmaps to tile);
//  - gradients are drawn whatever the platform's version;
//  - the text is not split at a tab, and it is measured in the menu font;
//  - style 7's rounded selection is inset from the sample's own edges (not
//    moved by kColumnOffset), always at the sizes of 96 DPI, and the text
//    keeps running to the sample's right edge.
#pragma once

#include <cstdint>

#include "menulook/menu_layout.h"

namespace preview {

using menulook::PaintOp;
using menulook::Point;
using menulook::Rect;

constexpr int kSampleHeight = 22;
constexpr int kSampleExtra = 56;    // sample width = text width in the menu font + 56
constexpr int kColumnOffset = 3;    // the image column starts this far into the sample
constexpr int kColumnRight = kColumnOffset + menulook::kImageColumnWidth;  // 25
constexpr int kImageLeft = kColumnOffset + menulook::kImageInset;          // 6
constexpr int kImageTop = menulook::kImageInset;                           // 3
constexpr int kTextLeft = 33;
constexpr int kStateCount = 4;

// State numbers 1 to 4: unchecked, unchecked selected, checked, checked selected.
constexpr bool IsSelectedState(int state) { return state == 2 || state == 4; }

// How wide each sample is for a text this wide; negative widths count as 0.
int SampleWidth(int textWidth);

struct SampleInput {
  int x;       // the sample's left edge in the preview bitmap
  int width;   // SampleWidth of the text
  int state;   // 1 to 4
  std::uint32_t shapeSelection;
  std::uint32_t fillType;
  std::uint32_t images;  // the item's images word, 0 when it has no entry
};

struct SamplePlan {
  PaintOp ops[6];
  int opCount;
  Rect text;
  bool selectedText;  // textSelColor rather than textColor
  unsigned image;     // strip image number for this state, 0 for none
  Point imageAt;
  Point patternOrigin;  // where pattern pixel (0, 0) lands
  int corner;           // across the ellipse that rounds RoundArea and RoundFrame
};

// The image number that state 1 to 4 shows: byte state - 1 of the word.
unsigned ImageOfState(std::uint32_t images, int state);

// What to paint, in order. For fill type 51 the plan holds a pattern
// operation whatever bitmaps are loaded; a missing bitmap paints nothing, so
// the base fill in the menu colour shows through.
SamplePlan PlanPreviewSample(const SampleInput& in);

}  // namespace preview
