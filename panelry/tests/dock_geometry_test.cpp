// Layout and drop geometry of the docking library, checked against worked
// examples: bands cut in list order, content and caption rectangles, the sizing
// edge, the drop bands with their corner rule, the float outline, the anchor
// search and the list reordering.
#include "dock_geometry.h"
#include "dock_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

namespace panelry {

// Found by argument-dependent lookup, so failures print rectangles readably.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

// The expected rectangles below are worked out by hand from these three numbers, so changing one
// of them means recalculating the content, caption, close box, sizing edge and minimum size cases.
const FrameMetrics kMetrics{3, 3, 16};  // cx, cy, caption height

TEST(MulDiv, RoundsHalfAwayFromZeroAndFlagsBadDivisors) {
  struct Case { int32_t a, b, c, want; };
  // The two rows with 2000000000 belong together. Both products are 4000000000, beyond 32 bits;
  // divided by 1 the result doesn't fit and gives -1, while divided by 4 it must come out exact,
  // so the product has to be held in a wider type.
  const Case cases[] = {
      {10, 100, 40, 25},  {1, 1, 2, 1},           {-1, 1, 2, -1},   {1, -1, 2, -1},
      {-1, -1, 2, 1},     {3, 1, -2, -2},         {5, 100, 0, -1},  {0, 7, 0, -1},
      {250, 33, 100, 83}, {2000000000, 2, 1, -1}, {2000000000, 2, 4, 1000000000},
      {7, 1, 3, 2},       {8, 1, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
  }
}

// Cutting several bands in list order, carrying the remaining area along, as a
// layout pass does.
Rect CutAll(Rect area, const std::vector<std::vector<int32_t>>& bands, std::vector<Rect>* out) {
  // Each inner vector holds side, cxDock and cyDock, in that order. A left or right band uses only
  // the width and a top or bottom band only the height, which is why callers pass 0 for the other
  // one.
  for (const auto& b : bands) {
    BandCut cut = CutBand(b[0], area, b[1], b[2]);
    out->push_back(cut.rcDock);
    // The next band is cut from what this one left. Without this step every band would be cut from
    // the full area and they would overlap.
    area = cut.remaining;
  }
  return area;
}

TEST(CutBand, EarlierBandsTakeTheOuterPlaces) {
  // X left 100, Y top 50, Z left 80 in a 600 x 400 client area.
  std::vector<Rect> docks;
  // X leaves (100,0,600,400), so Y starts at 100 instead of 0. Y leaves (100,50,600,400), so Z
  // starts at y 50 and ends at x 180.
  Rect rest = CutAll({0, 0, 600, 400}, {{kSideLeft, 100, 0}, {kSideTop, 0, 50}, {kSideLeft, 80, 0}},
                     &docks);
  // This has to stop the test on failure, since the lines below index the vector.
  ASSERT_EQ(docks.size(), 3u);
  EXPECT_EQ(docks[0], (Rect{0, 0, 100, 400}));
  EXPECT_EQ(docks[1], (Rect{100, 0, 600, 50}));
  EXPECT_EQ(docks[2], (Rect{100, 50, 180, 400}));
  EXPECT_EQ(rest, (Rect{180, 50, 600, 400}));
}

TEST(CutBand, EachSideAndNoSide) {
  // The area starts away from the origin, so that a cut which mistook a width or height for a
  // right or bottom coordinate would show up.
  const Rect a{10, 20, 310, 220};
  struct Case { int32_t side; Rect dock; Rect rest; };
  // The cut below is 30 wide and 40 high. Left and right bands take the 30 and keep the full
  // height, top and bottom bands take the 40 and keep the full width: the right band starts at 310
  // - 30 = 280, the bottom band at 220 - 40 = 180.
  const Case cases[] = {
      {kSideLeft, {10, 20, 40, 220}, {40, 20, 310, 220}},
      {kSideRight, {280, 20, 310, 220}, {10, 20, 280, 220}},
      {kSideTop, {10, 20, 310, 60}, {10, 60, 310, 220}},
      {kSideBottom, {10, 180, 310, 220}, {10, 20, 310, 180}},
  };
  for (const Case& c : cases) {
    BandCut cut = CutBand(c.side, a, 30, 40);
    EXPECT_TRUE(cut.placed);
    EXPECT_EQ(cut.rcDock, c.dock) << "side " << c.side;
    EXPECT_EQ(cut.window, c.dock) << "side " << c.side;
    EXPECT_EQ(cut.remaining, c.rest) << "side " << c.side;
  }
  // With no side nothing is cut, so the whole area must pass on to the next band.
  BandCut none = CutBand(kSideNone, a, 30, 40);
  EXPECT_FALSE(none.placed);
  EXPECT_EQ(none.remaining, a);
}

// A frame smaller than its bands (a small window, or a stored placement too
// large for it): each band takes what earlier bands left, down to nothing, and
// neither a band nor the remaining area ever reaches outside the client area.
TEST(CutBand, BandsLargerThanTheFrameShrinkToWhatIsLeft) {
  const Rect client{0, 0, 612, 383};
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> bands;  // side, cxDock, cyDock
    std::vector<Rect> docks;
    Rect rest;
  };
  // In the first case the left band asks for 900 and gets the 612 there are, which leaves an area
  // of zero width at x = 612. The bottom band still takes its 100 from the height there, so the
  // rest ends at 283. In the second case 612 - 300 - 150 leaves 162 for the third band and nothing
  // for the fourth. Exhausting one axis doesn't stop cuts along the other.
  const Case cases[] = {
      {"left bands wider than the frame",
       {{kSideTop, 0, 35}, {kSideLeft, 900, 0}, {kSideRight, 480, 0}, {kSideBottom, 0, 100}},
       {{0, 0, 612, 35}, {0, 35, 612, 383}, {612, 35, 612, 383}, {612, 283, 612, 383}},
       {612, 35, 612, 283}},
      {"right bands wider than the frame",
       {{kSideRight, 300, 0}, {kSideRight, 150, 0}, {kSideRight, 300, 0}, {kSideLeft, 100, 0}},
       {{312, 0, 612, 383}, {162, 0, 312, 383}, {0, 0, 162, 383}, {0, 0, 0, 383}},
       {0, 0, 0, 383}},
      {"a bottom band higher than the frame, then a top band",
       {{kSideBottom, 0, 500}, {kSideTop, 0, 35}, {kSideLeft, 100, 0}},
       {{0, 0, 612, 383}, {0, 0, 612, 0}, {0, 0, 100, 0}},
       {100, 0, 612, 0}},
      {"negative sizes take nothing",
       {{kSideLeft, -50, 0}, {kSideTop, 0, -20}, {kSideRight, 100, 0}},
       {{0, 0, 0, 383}, {0, 0, 612, 0}, {512, 0, 612, 383}},
       {0, 0, 512, 383}},
  };
  for (const Case& c : cases) {
    std::vector<Rect> docks;
    const Rect rest = CutAll(client, c.bands, &docks);
    EXPECT_EQ(docks, c.docks) << c.what;
    EXPECT_EQ(rest, c.rest) << c.what;
    // These bounds are checked apart from the expected values, so a wrong rectangle added to the
    // table would fail too. Left must not pass right, nor top pass bottom: an empty band is
    // allowed, an inverted one is not.
    for (const Rect& r : docks) {
      EXPECT_TRUE(r.left >= client.left && r.right <= client.right && r.left <= r.right) << c.what << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
      EXPECT_TRUE(r.top >= client.top && r.bottom <= client.bottom && r.top <= r.bottom) << c.what << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
  }
}

TEST(ContentRect, CaptionedAndPlainBandsOfEverySide) {
  // W 200, H 100; h + 2 cy = 22.
  struct Case { bool docked; int32_t side; bool caption; Rect want; };
  // A plain docked band gives up only the 3 pixels of the edge facing the remaining area, such as
  // the bottom of a top band (100 - 3 = 97). With a caption the content starts at y 22 and is also
  // inset at the sides, by 1 on a side without the sizing edge. A captioned bottom band loses
  // nothing more, as its sizing edge lies above the caption. Docked with no side it loses just the
  // caption's 16, and a window that isn't docked keeps its whole client area.
  const Case cases[] = {
      {true, kSideTop, true, {1, 22, 197, 97}},     {true, kSideBottom, true, {1, 22, 197, 100}},
      {true, kSideLeft, true, {1, 22, 197, 100}},   {true, kSideRight, true, {3, 22, 199, 100}},
      {true, kSideNone, true, {0, 16, 200, 100}},   {true, kSideTop, false, {0, 0, 200, 97}},
      {true, kSideBottom, false, {0, 3, 200, 100}}, {true, kSideLeft, false, {0, 0, 197, 100}},
      {true, kSideRight, false, {3, 0, 200, 100}},  {true, kSideNone, false, {0, 0, 200, 100}},
      {false, kSideLeft, true, {0, 0, 200, 100}},   {false, kSideTop, false, {0, 0, 200, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentRect(c.docked, c.side, c.caption, 200, 100, kMetrics), c.want)
        << "docked " << c.docked << " side " << c.side << " caption " << c.caption;
  }
}

TEST(CaptionRect, CaptionAndCloseBoxOfADockedWindow) {
  // The caption is inset by 3 on the left, right and top and is 16 high, so it ends at y 19. The
  // close box is a square of 16 - 2 = 14, set 1 below the caption's top and 2 in from its right
  // end: 197 - 2 = 195 and 195 - 14 = 181.
  const Rect caption = CaptionRect(200, kMetrics);
  EXPECT_EQ(caption, (Rect{3, 3, 197, 19}));
  const Rect close = CloseBoxRect(caption, kMetrics);
  EXPECT_EQ(close, (Rect{181, 4, 195, 18}));
  EXPECT_EQ(close.Width(), kMetrics.captionHeight - 2);
  EXPECT_EQ(close.Height(), kMetrics.captionHeight - 2);
}

TEST(SizingEdge, OnlyTheEdgeThatFacesTheRemainingArea) {
  // cxDock 120, cyDock 80, cx = cy = 3.
  struct Case { int32_t side; Point p; bool want; };
  // Points are relative to the band's own window, and each pair brackets the limit. For a bottom
  // or right band coordinate 3 still counts and 4 doesn't; for a top band the limit is 80 - 3 =
  // 77, for a left band 120 - 3 = 117.
  const Case cases[] = {
      {kSideBottom, {50, 3}, true},  {kSideBottom, {50, 4}, false}, {kSideBottom, {50, 79}, false},
      {kSideTop, {50, 77}, true},    {kSideTop, {50, 76}, false},   {kSideTop, {50, 0}, false},
      {kSideLeft, {117, 40}, true},  {kSideLeft, {116, 40}, false}, {kSideLeft, {0, 40}, false},
      {kSideRight, {3, 40}, true},   {kSideRight, {4, 40}, false},  {kSideRight, {119, 40}, false},
      {kSideNone, {0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnSizingEdge(c.side, c.p, 120, 80, kMetrics), c.want)
        << "side " << c.side << " at " << c.p.x << "," << c.p.y;
  }
}

TEST(ResizedBandSize, DistanceFromTheOuterEdgeIncludingBeyondIt) {
  const Rect dock{0, 300, 600, 400};  // a bottom band
  // The size is measured from the edge that stays fixed, here the bottom: 400 - 250 = 150. Past
  // that edge it turns negative, 400 - 420 = -20, and is returned unclamped, so applying a minimum
  // is left to the caller.
  EXPECT_EQ(ResizedBandSize(kSideBottom, dock, {10, 250}), 150);
  EXPECT_EQ(ResizedBandSize(kSideBottom, dock, {10, 420}), -20);
  EXPECT_EQ(ResizedBandSize(kSideTop, {0, 0, 600, 50}, {10, 90}), 90);
  EXPECT_EQ(ResizedBandSize(kSideLeft, {20, 0, 120, 400}, {70, 5}), 50);
  EXPECT_EQ(ResizedBandSize(kSideRight, {500, 0, 600, 400}, {430, 5}), 170);
  // The user's minimum holds the caption, the gap and the edge.
  EXPECT_EQ(MinBandSize(kSideBottom, kMetrics), 25);
  // The different cx shows which metric counts for a side band: 16 + 3 * 4 = 28, where the bottom
  // band above has 16 + 3 * 3 = 25.
  EXPECT_EQ(MinBandSize(kSideLeft, FrameMetrics{4, 3, 16}), 28);
  // A band at its minimum must still be resizable: its last row, 24, lies on the sizing edge,
  // which starts at 25 - 3 = 22.
  EXPECT_TRUE(OnSizingEdge(kSideTop, {0, MinBandSize(kSideTop, kMetrics) - 1}, 0,
                           MinBandSize(kSideTop, kMetrics), kMetrics));
}

TEST(DropBand, FortyEightPixelsStraddlingEachEdge) {
  const Rect m{100, 50, 500, 350};
  // Each band reaches 24 pixels to either side of its edge, 100 - 24 to 100 + 24 here, and along
  // the edge it is exactly as long as the area. Right and bottom are exclusive, as the Contains
  // checks below show.
  EXPECT_EQ(DropBand(Edge::Left, m), (Rect{76, 50, 124, 350}));
  EXPECT_EQ(DropBand(Edge::Right, m), (Rect{476, 50, 524, 350}));
  EXPECT_EQ(DropBand(Edge::Top, m), (Rect{100, 26, 500, 74}));
  EXPECT_EQ(DropBand(Edge::Bottom, m), (Rect{100, 326, 500, 374}));
  EXPECT_TRUE(DropBand(Edge::Left, m).Contains({76, 50}));
  EXPECT_FALSE(DropBand(Edge::Left, m).Contains({124, 50}));
  EXPECT_FALSE(DropBand(Edge::Left, m).Contains({100, 350}));
}

TEST(ClassifyDrop, BandsCornersOwnBandAndFloat) {
  // M after a left band (0,0,100,400), a bottom band (100,300,600,400): M = (100,0,600,300).
  const Rect m{100, 0, 600, 300};
  const Rect leftDock{0, 0, 100, 400};
  const Rect bottomDock{100, 300, 600, 400};
  struct Case {
    const char* what;
    Point p;
    int32_t side;
    Rect rcDock;
    int32_t kind, dropSide;
    Rect outline;
    Edge edge;
  };
  // The last two arguments of the call below are 60 and 70: an offer at the left or right is 60
  // wide, one at the top or bottom 70 high, measured inwards from the edge of M. The point
  // (110,10) lies in both the left and the top band, and left wins. A drop that changes nothing,
  // on the window's own band or on its own side, still reports that side and the current band as
  // outline, but no anchor edge.
  const Case cases[] = {
      {"bottom window into L", {110, 150}, kSideBottom, bottomDock, kDropVert, kSideLeft,
       {100, 0, 160, 300}, Edge::Left},
      {"bottom window into R", {590, 150}, kSideBottom, bottomDock, kDropVert, kSideRight,
       {540, 0, 600, 300}, Edge::Right},
      {"bottom window into T", {300, 10}, kSideBottom, bottomDock, kDropHorz, kSideTop,
       {100, 0, 600, 70}, Edge::Top},
      {"left window into B", {300, 290}, kSideLeft, leftDock, kDropHorz, kSideBottom,
       {100, 230, 600, 300}, Edge::Bottom},
      {"corner of L and T goes left", {110, 10}, kSideBottom, bottomDock, kDropVert, kSideLeft,
       {100, 0, 160, 300}, Edge::Left},
      {"own band", {300, 350}, kSideBottom, bottomDock, kDropNone, kSideBottom, bottomDock,
       Edge::None},
      {"L reaching into own left band", {90, 150}, kSideLeft, leftDock, kDropNone, kSideLeft,
       leftDock, Edge::None},
      {"own side's band L beyond own band", {110, 150}, kSideLeft, leftDock, kDropNone, kSideLeft,
       leftDock, Edge::None},
      {"own side's band B beyond own band", {300, 290}, kSideBottom, bottomDock, kDropNone,
       kSideBottom, bottomDock, Edge::None},
      {"middle floats", {300, 150}, kSideBottom, bottomDock, kDropFloat, kSideNone, {}, Edge::None},
      {"far outside floats", {900, 900}, kSideLeft, leftDock, kDropFloat, kSideNone, {},
       Edge::None},
  };
  for (const Case& c : cases) {
    DropOffer offer = ClassifyDrop(c.p, m, c.side, c.rcDock, 60, 70);
    EXPECT_EQ(offer.kind, c.kind) << c.what;
    EXPECT_EQ(offer.side, c.dropSide) << c.what;
    // The table gives no outline for a floating drop, so its {} is a filler and not an expected
    // value. The outline of a floating window is covered by FloatOutline below.
    if (c.kind != kDropFloat) {
      EXPECT_EQ(offer.outline, c.outline) << c.what;
    }
    EXPECT_EQ(offer.anchorEdge, c.edge) << c.what;
  }
}

// Only the horizontal offset is scaled to the floating width: 50 of 200 is 25 percent, 25 percent
// of 250 is 62.5, rounded to 63, and 400 - 63 = 337. The vertical 5 is used as it is. The second
// result fits the same two steps: a percentage of -1 makes MulDiv(250, -1, 100) = -3, hence 403
// and not 401.
TEST(FloatOutline, GrabbedPointKeepsItsPlace) {
  // Grabbed a quarter of the way across a 200-wide band, 5 below its top.
  EXPECT_EQ(FloatOutline({400, 300}, {50, 5}, {0, 0, 200, 100}, 250, 100),
            (Rect{337, 295, 587, 395}));
  // Never docked: an empty band makes MulDiv give -1, and the outline sits just
  // right of the cursor.
  EXPECT_EQ(FloatOutline({400, 300}, {0, 0}, {}, 250, 100), (Rect{403, 300, 653, 400}));
}

using Rec = DockRecord<int>;

Rec MakeRec(int handle, int32_t caption, Rect dock = {}) {
  Rec r{};
  r.hwndDock = handle;
  r.fCaption = caption;
  r.rcDock = dock;
  return r;
}

// Besides listing the handles this checks that nOrder runs from 1 without gaps, so each test that
// moves records also tests their renumbering.
std::vector<int> Handles(const std::vector<Rec>& list) {
  std::vector<int> out;
  for (size_t k = 0; k < list.size(); ++k) {
    EXPECT_EQ(list[k].nOrder, static_cast<int32_t>(k + 1)) << "record " << list[k].hwndDock;
    out.push_back(list[k].hwndDock);
  }
  return out;
}

// MakeRec leaves nOrder at 0, so a list needs this step before it is handed to the functions under
// test.
std::vector<Rec> Numbered(std::vector<Rec> list) {
  for (size_t k = 0; k < list.size(); ++k) list[k].nOrder = static_cast<int32_t>(k + 1);
  return list;
}

TEST(MoveDockRec, LandsNextToTheAnchorOrAStaticRecord) {
  struct Case {
    const char* what;
    std::vector<int32_t> captions;  // handle k+1 has captions[k]
    int from, anchor;
    std::vector<int> want;
  };
  // from and anchor are indices from 0, while handles count from 1. Moving index 0 to anchor 3
  // puts handle 1 just before handle 4. A record with caption 0 is static and can't be passed: on
  // the way from 0 to 4 handle 1 stops before handle 3, and with a static record directly next to
  // it it doesn't move at all. Neighbours already stand where the rule would put them, so their
  // order stays the same in both directions.
  const Case cases[] = {
      {"same place", {1, 1, 1}, 1, 1, {1, 2, 3}},
      {"forward lands before the anchor", {1, 1, 1, 1}, 0, 3, {2, 3, 1, 4}},
      {"backward lands after the anchor", {1, 1, 1, 1}, 3, 0, {1, 4, 2, 3}},
      {"forward stops before a static record", {1, 1, 0, 1, 1}, 0, 4, {2, 1, 3, 4, 5}},
      {"backward stops after a static record", {1, 1, 0, 1, 1}, 4, 0, {1, 2, 3, 5, 4}},
      {"static record right after the dragged one", {1, 0, 1}, 0, 2, {1, 2, 3}},
      {"neighbours swap", {1, 1}, 1, 0, {1, 2}},
      {"neighbours forward", {1, 1}, 0, 1, {1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<Rec> list;
    for (size_t k = 0; k < c.captions.size(); ++k) list.push_back(MakeRec(int(k + 1), c.captions[k]));
    list = Numbered(list);
    MoveDockRec(list.data(), int(list.size()), c.from, c.anchor);
    EXPECT_EQ(Handles(list), c.want) << c.what;
  }
}

TEST(MoveDockRec, RecordsTravelWithAllTheirFields) {
  std::vector<Rec> list = Numbered({MakeRec(1, 1, {0, 0, 10, 10}), MakeRec(2, 1, {5, 5, 6, 6}),
                                    MakeRec(3, 1, {1, 2, 3, 4})});
  std::strcpy(list[2].szTitle, "Output");
  list[2].cyDock = 123;
  MoveDockRec(list.data(), 3, 2, 0);
  EXPECT_EQ(Handles(list), (std::vector<int>{1, 3, 2}));
  EXPECT_STREQ(list[1].szTitle, "Output");
  EXPECT_EQ(list[1].cyDock, 123);
  EXPECT_EQ(list[1].rcDock, (Rect{1, 2, 3, 4}));
  // The record that was shifted to make room must keep its own fields as well, not just the one
  // that was moved.
  EXPECT_EQ(list[2].rcDock, (Rect{5, 5, 6, 6}));
}

TEST(FindAnchor, FirstOtherRecordTouchingTheEdge) {
  const Rect m{100, 0, 500, 300};
  // A record touches an edge when its facing side has the same coordinate: right 100 equals m.left
  // for handles 2 and 3. Handles and list positions agree here, and 0 means that no record touches
  // the edge. Handle 9 isn't in the list, so nothing is skipped for it.
  std::vector<Rec> list = Numbered({
      MakeRec(1, 0, {0, 0, 600, 30}),     // touches nothing
      MakeRec(2, 1, {0, 0, 100, 400}),    // right edge on m.left
      MakeRec(3, 1, {40, 0, 100, 400}),   // also on m.left, later in the list
      MakeRec(4, 1, {100, 300, 500, 400}),  // top edge on m.bottom
      MakeRec(5, 1, {500, 0, 600, 300}),  // left edge on m.right
  });
  EXPECT_EQ(FindAnchor(list.data(), 5, 9, Edge::Left, m), 2);
  EXPECT_EQ(FindAnchor(list.data(), 5, 2, Edge::Left, m), 3);  // itself is skipped
  EXPECT_EQ(FindAnchor(list.data(), 5, 9, Edge::Bottom, m), 4);
  EXPECT_EQ(FindAnchor(list.data(), 5, 9, Edge::Right, m), 5);
  EXPECT_EQ(FindAnchor(list.data(), 5, 9, Edge::Top, m), 0);
}

TEST(MoveDockRec, DroppingOnTheBottomBandPutsTheWindowInsideItsAnchor) {
  // X docked at the bottom touching M, earlier than Y docked at the right.
  const Rect m{0, 0, 450, 300};
  std::vector<Rec> list = Numbered({MakeRec(1, 1, {0, 300, 600, 400}), MakeRec(2, 1, {450, 0, 600, 300})});
  // The point is within 24 of M's bottom at 300, and the dragged window's own side is right, so
  // this is a real offer and not a drop on its own side.
  DropOffer offer = ClassifyDrop({200, 290}, m, kSideRight, list[1].rcDock, 150, 80);
  ASSERT_EQ(offer.kind, kDropHorz);
  ASSERT_EQ(offer.side, kSideBottom);
  const int anchor = FindAnchor(list.data(), 2, 2, offer.anchorEdge, m);
  EXPECT_EQ(anchor, 1);
  // FindAnchor counts from 1 and MoveDockRec from 0, so anchor 1 becomes index 0. Y already
  // follows X, and the order stays.
  MoveDockRec(list.data(), 2, 1, 0);
  EXPECT_EQ(Handles(list), (std::vector<int>{1, 2}));
  // Re-laid out, Y is now the bottom band right above X.
  std::vector<Rect> docks;
  // X takes 300 to 400 first, then Y with its new height of 80 takes 220 to 300. Had Y come first
  // in the list, it would lie outside X.
  CutAll({0, 0, 600, 400}, {{kSideBottom, 0, 100}, {kSideBottom, 0, 80}}, &docks);
  EXPECT_EQ(docks[1], (Rect{0, 220, 600, 300}));
}

// Bands that add up to more than the frame has share it in proportion to their
// sizes, so every one of them stays in sight; bands that fit keep their sizes.
TEST(FitBands, BandsTooLargeForTheAreaShareItInProportion) {
  const Rect area{0, 0, 600, 400};
  struct Case {
    const char* what;
    std::vector<BandSize> bands;
    std::vector<BandSize> fitted;
  };
  // Shares are rounded down. In the third case 35 + 500 + 265 = 800 must fit into 400, and the
  // halves 17.5 and 132.5 become 17 and 132, 399 in total; rounded up they would make 401 and
  // overflow. A negative size must count as 0 in the sum too: with -50 added in, the right band
  // would get 626 instead of 600. The 7s and 9s are sizes across the unused axis and must stay
  // untouched.
  const Case cases[] = {
      {"bands that fit keep their sizes",
       {{kSideLeft, 300, 7}, {kSideRight, 300, 7}, {kSideTop, 9, 200}, {kSideBottom, 9, 200}},
       {{kSideLeft, 300, 7}, {kSideRight, 300, 7}, {kSideTop, 9, 200}, {kSideBottom, 9, 200}}},
      {"left and right, twice too wide: each gets half its width",
       {{kSideLeft, 900, 0}, {kSideRight, 300, 0}, {kSideTop, 0, 35}},
       {{kSideLeft, 450, 0}, {kSideRight, 150, 0}, {kSideTop, 0, 35}}},
      {"top and bottom shrink apart from left and right",
       {{kSideTop, 0, 35}, {kSideBottom, 0, 500}, {kSideLeft, 100, 0}, {kSideBottom, 0, 265}},
       {{kSideTop, 0, 17}, {kSideBottom, 0, 250}, {kSideLeft, 100, 0}, {kSideBottom, 0, 132}}},
      {"negative sizes count as none and take nothing",
       {{kSideLeft, -50, 0}, {kSideRight, 1200, 0}},
       {{kSideLeft, 0, 0}, {kSideRight, 600, 0}}},
      {"a window with no side is left alone", {{kSideNone, 5000, 5000}}, {{kSideNone, 5000, 5000}}},
  };
  for (const Case& c : cases) {
    // FitBands changes the sizes in place, so it works on a copy and the table stays as written.
    std::vector<BandSize> bands = c.bands;
    FitBands(area, bands.data(), static_cast<int32_t>(bands.size()));
    ASSERT_EQ(bands.size(), c.fitted.size());
    int32_t across = 0, down = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i].cxDock, c.fitted[i].cxDock) << c.what << ", band " << i;
      EXPECT_EQ(bands[i].cyDock, c.fitted[i].cyDock) << c.what << ", band " << i;
      if (bands[i].side == kSideLeft || bands[i].side == kSideRight) across += bands[i].cxDock;
      if (bands[i].side == kSideTop || bands[i].side == kSideBottom) down += bands[i].cyDock;
    }
    // The sum may fall short of the area because of the rounding down, but must never exceed it.
    EXPECT_LE(across, area.Width()) << c.what;
    EXPECT_LE(down, area.Height()) << c.what;
  }
  // An area of no size gives every band nothing.
  BandSize one{kSideLeft, 80, 0};
  // The total of 80 exceeds an area of 0, so the band's share is 0.
  FitBands({0, 0, 0, 0}, &one, 1);
  EXPECT_EQ(one.cxDock, 0);
}

}  // namespace
}  // namespace panelry
