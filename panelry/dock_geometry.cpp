#include "dock_geometry.h"

namespace panelry {

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  int64_t a = number;
  int64_t d = denominator;
  // With the sign moved to the dividend, the rounding needs only the product's sign: 5 * 1 / 2
  // gives (5 + 1) / 2 = 3, and -5 gives (-5 - 1) / 2 = -3.
  if (d < 0) {
    a = -a;
    d = -d;
  }
  const int64_t product = a * numerator;
  const int64_t q = product >= 0 ? (product + d / 2) / d : (product - d / 2) / d;
  // INT32_MIN counts as not fitting. A true quotient can be -1 too, so the result alone does not
  // prove a failure.
  if (q > INT32_MAX || q < -INT32_MAX) return -1;
  return static_cast<int32_t>(q);
}

void FitBands(const Rect& area, BandSize* bands, int32_t count) {
  const auto positive = [](int32_t v) { return v < 0 ? 0 : v; };
  int64_t across = 0, down = 0;  // left and right widths, top and bottom heights
  for (int32_t i = 0; i < count; ++i) {
    if (bands[i].side == kSideLeft || bands[i].side == kSideRight) across += positive(bands[i].cxDock);
    if (IsHorizontalSide(bands[i].side)) down += positive(bands[i].cyDock);
  }
  const int32_t width = positive(area.Width());
  const int32_t height = positive(area.Height());
  // Floor division keeps the sum of the shares within the area.
  const auto share = [](int32_t size, int32_t room, int64_t total) {
    return static_cast<int32_t>(static_cast<int64_t>(size) * room / total);
  };
  for (int32_t i = 0; i < count; ++i) {
    BandSize& b = bands[i];
    if ((b.side == kSideLeft || b.side == kSideRight) && across > width)
      b.cxDock = share(positive(b.cxDock), width, across);
    if (IsHorizontalSide(b.side) && down > height) b.cyDock = share(positive(b.cyDock), height, down);
  }
}

BandCut CutBand(int32_t side, const Rect& a, int32_t cxDock, int32_t cyDock) {
  // A band takes at most what is left of the area, and nothing for a size
  // below zero: however large the bands, every one of them and the area left
  // for the MDI client stay inside the frame's client area.
  const auto within = [](int32_t size, int32_t room) {
    if (room < 0) room = 0;
    return size < 0 ? 0 : (size > room ? room : size);
  };
  const int32_t cx = within(cxDock, a.Width());
  const int32_t cy = within(cyDock, a.Height());
  BandCut cut;
  cut.remaining = a;
  switch (side) {
    case kSideLeft:
      cut.rcDock = {a.left, a.top, a.left + cx, a.bottom};
      cut.remaining.left = a.left + cx;
      break;
    case kSideRight:
      cut.rcDock = {a.right - cx, a.top, a.right, a.bottom};
      cut.remaining.right = a.right - cx;
      break;
    case kSideTop:
      cut.rcDock = {a.left, a.top, a.right, a.top + cy};
      cut.remaining.top = a.top + cy;
      break;
    case kSideBottom:
      cut.rcDock = {a.left, a.bottom - cy, a.right, a.bottom};
      cut.remaining.bottom = a.bottom - cy;
      break;
    default:
      return cut;
  }
  cut.placed = true;
  cut.window = cut.rcDock;
  return cut;
}

Rect ContentRect(bool docked, int32_t side, bool hasCaption, int32_t w, int32_t h,
                 const FrameMetrics& m) {
  if (!docked) return {0, 0, w, h};
  if (hasCaption) {
    // With a caption height of 18 and cy of 3 the content starts at 24: the caption fills 3 to 21,
    // and PaintDockCaption etches its lines at 22 and 23.
    const int32_t top = m.captionHeight + 2 * m.cy;
    switch (side) {
      case kSideTop: return {1, top, w - m.cx, h - m.cy};
      case kSideBottom:
      case kSideLeft: return {1, top, w - m.cx, h};
      case kSideRight: return {m.cx, top, w - 1, h};
      default: return {0, m.captionHeight, w, h};
    }
  }
  // Without a caption only the edge facing the remaining area is kept free, where the edge lines
  // are painted.
  switch (side) {
    case kSideTop: return {0, 0, w, h - m.cy};
    case kSideBottom: return {0, m.cy, w, h};
    case kSideLeft: return {0, 0, w - m.cx, h};
    case kSideRight: return {m.cx, 0, w, h};
    default: return {0, 0, w, h};
  }
}

Rect CaptionRect(int32_t w, const FrameMetrics& m) {
  return {m.cx, m.cy, w - m.cx, m.cy + m.captionHeight};
}

// A square two pixels smaller than the caption height, in the same coordinates as the caption: {3,
// 3, 197, 21} with height 18 gives {179, 4, 195, 20}.
Rect CloseBoxRect(const Rect& c, const FrameMetrics& m) {
  return {c.right - m.captionHeight, c.top + 1, c.right - 2, c.top + m.captionHeight - 1};
}

bool OnSizingEdge(int32_t side, Point p, int32_t cxDock, int32_t cyDock, const FrameMetrics& m) {
  switch (side) {
    case kSideBottom: return p.y <= m.cy;
    case kSideTop: return p.y >= cyDock - m.cy;
    case kSideLeft: return p.x >= cxDock - m.cx;
    case kSideRight: return p.x <= m.cx;
    default: return false;
  }
}

// Measured from the outer edge, which stays put. A point beyond that edge gives a negative size,
// which EndResize raises to MinBandSize.
int32_t ResizedBandSize(int32_t side, const Rect& rcDock, Point p) {
  switch (side) {
    case kSideBottom: return rcDock.bottom - p.y;
    case kSideTop: return p.y - rcDock.top;
    case kSideLeft: return p.x - rcDock.left;
    case kSideRight: return rcDock.right - p.x;
    default: return 0;
  }
}

int32_t MinBandSize(int32_t side, const FrameMetrics& m) {
  // Across a top or bottom band: caption, the gap under it and the sizing edge.
  // Across a left or right band: the close box, the frame on both sides and the edge.
  return IsHorizontalSide(side) ? m.captionHeight + 3 * m.cy : m.captionHeight + 3 * m.cx;
}

Rect DropBand(Edge edge, const Rect& m) {
  constexpr int32_t kHalf = 24;
  switch (edge) {
    case Edge::Left: return {m.left - kHalf, m.top, m.left + kHalf, m.bottom};
    case Edge::Right: return {m.right - kHalf, m.top, m.right + kHalf, m.bottom};
    case Edge::Top: return {m.left, m.top - kHalf, m.right, m.top + kHalf};
    case Edge::Bottom: return {m.left, m.bottom - kHalf, m.right, m.bottom + kHalf};
    default: return {};
  }
}

DropOffer ClassifyDrop(Point p, const Rect& m, int32_t s, const Rect& rcDock, int32_t cxDock,
                       int32_t cyDock) {
  const bool inL = DropBand(Edge::Left, m).Contains(p);
  const bool inR = DropBand(Edge::Right, m).Contains(p);
  const bool inT = DropBand(Edge::Top, m).Contains(p);
  const bool inB = DropBand(Edge::Bottom, m).Contains(p);
  const bool inOwn = rcDock.Contains(p);

  DropOffer offer;
  // The first rule that holds wins, so the corners where bands overlap go to the
  // left or right band.
  if (inL || (s == kSideLeft && inOwn)) {
    offer.kind = kDropVert;
    offer.side = kSideLeft;
  } else if (inR || (s == kSideRight && inOwn)) {
    offer.kind = kDropVert;
    offer.side = kSideRight;
  } else if (inT || (s == kSideTop && inOwn)) {
    offer.kind = kDropHorz;
    offer.side = kSideTop;
  } else if (inB || (s == kSideBottom && inOwn)) {
    offer.kind = kDropHorz;
    offer.side = kSideBottom;
  } else {
    offer.kind = kDropFloat;
    return offer;
  }

  // Pointing at the window's own band, or at the band of its own side, offers the
  // place where it already is: nothing changes on the drop.
  const auto ownBand = [&] {
    // The side chosen above stays set, because DropFloating docks a floating window there for
    // every kind except kDropFloat.
    offer.outline = rcDock;
    offer.kind = kDropNone;
  };
  if (offer.kind == kDropVert) {
    if (inOwn || (inL && s == kSideLeft)) {
      ownBand();
    } else if (inL) {
      // The new band is shown inside the existing ones: with m.left at 200 and cxDock 150 it spans
      // 200 to 350, even if the cursor is at 190.
      offer.outline = {m.left, m.top, m.left + cxDock, m.bottom};
      offer.anchorEdge = Edge::Left;
    } else if (inR && s == kSideRight) {
      ownBand();
    } else {
      offer.outline = {m.right - cxDock, m.top, m.right, m.bottom};
      offer.anchorEdge = Edge::Right;
    }
  } else {
    if (inOwn || (inT && s == kSideTop)) {
      ownBand();
    } else if (inT) {
      offer.outline = {m.left, m.top, m.right, m.top + cyDock};
      offer.anchorEdge = Edge::Top;
    } else if (inB && s == kSideBottom) {
      ownBand();
    } else {
      offer.outline = {m.left, m.bottom - cyDock, m.right, m.bottom};
      offer.anchorEdge = Edge::Bottom;
    }
  }
  return offer;
}

Rect FloatOutline(Point cursor, Point grab, const Rect& rcDock, int32_t cxFloat, int32_t cyFloat) {
  // Grabbed at 50 of 200, the window gets 25 percent; a float 300 wide then starts 75 left of the
  // cursor. A band of zero width makes this -1.
  const int32_t percent = MulDiv(grab.x, 100, rcDock.Width());
  const int32_t offset = MulDiv(cxFloat, percent, 100);
  const int32_t left = cursor.x - offset;
  const int32_t top = cursor.y - grab.y;
  return {left, top, left + cxFloat, top + cyFloat};
}

// Exact equality works because CutBand gives the band and the remainder the same coordinate. After
// left bands of 100 and 150, m.left is 250 and only the second one touches it.
bool TouchesEdge(const Rect& r, Edge edge, const Rect& m) {
  switch (edge) {
    case Edge::Left: return r.right == m.left;
    case Edge::Right: return r.left == m.right;
    case Edge::Top: return r.bottom == m.top;
    case Edge::Bottom: return r.top == m.bottom;
    default: return false;
  }
}

}  // namespace panelry
