// Geometry of the docking library: how bands are cut from the frame, where the
// content window of a dock window goes, where its sizing edge lies, and what a
// drag step offers as drop target. No platform types here, so all of it is
// tested natively; the window code converts to and from RECT.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace panelry {

// Side codes, the same numbers as in the public header.
enum : int32_t { kSideNone = 0, kSideLeft = 1, kSideRight = 2, kSideTop = 3, kSideBottom = 4 };

// Drop kinds of a drag step.
enum : int32_t { kDropNone = 0, kDropFloat = 1, kDropHorz = 2, kDropVert = 3 };

using geometry::Point;
using geometry::Rect;

// Multiply then divide with a 64-bit intermediate, rounding half away from zero;
// -1 for a zero divisor or a quotient that does not fit, as the platform's MulDiv.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

// One band cut off the remaining area A.
struct BandCut {
  bool placed = false;  // false for a window with no side: nothing moves
  Rect window;          // where the dock window goes
  Rect rcDock;          // the band as recorded
  Rect remaining;       // A after the cut
};
// The band's extent is cxDock (left, right) or cyDock (top, bottom), kept
// within 0 and what the area has: a band never reaches outside the area.
BandCut CutBand(int32_t side, const Rect& area, int32_t cxDock, int32_t cyDock);

// The sizes the bands of one layout pass are cut with. Along each axis, when
// the bands' sizes (negative ones counting as none) add up to more than the
// area has, every band gets its share of the area in proportion to its size,
// so that each stays in sight instead of the later ones vanishing; otherwise
// each keeps its own size. Bands come in list order, as {side, cxDock, cyDock};
// the result holds the same, fitted.
struct BandSize {
  int32_t side = kSideNone;
  int32_t cxDock = 0;
  int32_t cyDock = 0;
};
void FitBands(const Rect& area, BandSize* bands, int32_t count);

// Sizes for a window move never go below zero, whatever the layout computed.
inline int32_t NonNegative(int32_t v) { return v < 0 ? 0 : v; }

// Metrics a dock window's layout depends on: the dialog frame sizes and the caption height.
struct FrameMetrics {
  int32_t cx = 0;
  int32_t cy = 0;
  int32_t captionHeight = 0;
};

// Rectangle of the content window inside a W x H dock window.
Rect ContentRect(bool docked, int32_t side, bool hasCaption, int32_t width, int32_t height,
                 const FrameMetrics& m);
// Caption and close box of a docked window (the close box is relative to the caption).
Rect CaptionRect(int32_t width, const FrameMetrics& m);
Rect CloseBoxRect(const Rect& caption, const FrameMetrics& m);

// Whether a point in a docked, captioned window's client area lies on the edge
// that faces the remaining area.
bool OnSizingEdge(int32_t side, Point p, int32_t cxDock, int32_t cyDock, const FrameMetrics& m);
// True for sides whose band is resized vertically (top and bottom).
inline bool IsHorizontalSide(int32_t side) { return side == kSideTop || side == kSideBottom; }

// New band size after the user released the sizing edge at p (frame client
// coordinates). The result is the raw difference; see MinBandSize.
int32_t ResizedBandSize(int32_t side, const Rect& rcDock, Point p);
// Smallest band a user's resize leaves: room for the caption, the gap below it
// and the sizing edge, so that the band can always be grabbed again.
int32_t MinBandSize(int32_t side, const FrameMetrics& m);

// The four drop bands that straddle the edges of the remaining area M.
enum class Edge { None, Left, Right, Top, Bottom };
Rect DropBand(Edge edge, const Rect& m);

// What one drag step offers: the kind and side of the drop, the outline in frame
// client coordinates (not for kDropFloat), and the edge whose neighbour becomes
// the anchor (Edge::None keeps the anchor as it was).
struct DropOffer {
  int32_t kind = kDropNone;
  int32_t side = kSideNone;
  Rect outline;
  Edge anchorEdge = Edge::None;
};
DropOffer ClassifyDrop(Point p, const Rect& m, int32_t side, const Rect& rcDock, int32_t cxDock,
                       int32_t cyDock);

// Outline of a window being dragged out into a float, in screen coordinates, placed
// so that the grabbed point keeps its relative place across the width and its
// distance from the top.
Rect FloatOutline(Point cursor, Point grab, const Rect& rcDock, int32_t cxFloat, int32_t cyFloat);

// Whether a band touches M on the given edge (the anchor test).
bool TouchesEdge(const Rect& rcDock, Edge edge, const Rect& m);

}  // namespace panelry
