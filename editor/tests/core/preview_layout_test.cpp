// The preview samples' layout: which areas are filled and framed in which
// colours, per style, state and fill, written as short readable op lists.
#include "editor/core/preview_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using menulook::OpKind;

const char* const kColorNames[] = {"mask",   "menu",     "menuSel",  "text",    "textSel",
                                   "menu2",  "menuSel2", "frame",    "imgFrame", "imgBack",
                                   "imgBack2", "imgBackSel", "imgBackSel2"};

// "Solid 0-100 menu | Area 25-100 menu/menu2 | ..." (areas of the full 22
// rows; any other rows are written after the columns: "4-96 rows 1-21").
std::string Describe(const preview::SamplePlan& plan) {
  std::string out;
  for (int i = 0; i < plan.opCount; ++i) {
    const menulook::PaintOp& op = plan.ops[i];
    if (!out.empty()) out += " | ";
    switch (op.kind) {
      case OpKind::Solid: out += "Solid"; break;
      case OpKind::Area: out += "Area"; break;
      case OpKind::PatternN: out += "PatternN"; break;
      case OpKind::PatternS: out += "PatternS"; break;
      case OpKind::Frame: out += "Frame"; break;
      case OpKind::RoundArea: out += "RoundArea"; break;
      case OpKind::RoundFrame: out += "RoundFrame"; break;
    }
    out += " " + std::to_string(op.rect.left) + "-" + std::to_string(op.rect.right);
    if (op.rect.top != 0 || op.rect.bottom != 22)
      out += " rows " + std::to_string(op.rect.top) + "-" + std::to_string(op.rect.bottom);
    if (op.kind == OpKind::Solid || op.kind == OpKind::Frame || op.kind == OpKind::RoundFrame) out += std::string(" ") + kColorNames[op.first];
    if (op.kind == OpKind::Area || op.kind == OpKind::RoundArea)
      out += std::string(" ") + kColorNames[op.first] + "/" + kColorNames[op.second];
  }
  return out;
}

preview::SamplePlan Plan(std::uint32_t style, std::uint32_t fill, int state, std::uint32_t images = 0,
                         int x = 0, int width = 100) {
  return preview::PlanPreviewSample(preview::SampleInput{x, width, state, style, fill, images});
}

struct Case {
  std::uint32_t style, fill;
  int state;
  std::uint32_t images;
  const char* ops;
};

class PreviewLayout : public ::testing::TestWithParam<Case> {};

TEST_P(PreviewLayout, PaintsTheAreasInOrder) {
  const Case& c = GetParam();
  EXPECT_EQ(Describe(Plan(c.style, c.fill, c.state, c.images)), c.ops);
}

constexpr std::uint32_t kNone = kFillNone;
constexpr std::uint32_t kH = kFillHorizontal;
constexpr std::uint32_t kPat = kFillPattern;
constexpr std::uint32_t kImages12 = 0x00000201u;  // images (1, 2, 0, 0)

INSTANTIATE_TEST_SUITE_P(
    Styles, PreviewLayout,
    ::testing::Values(
        // Style 1: fill only.
        Case{1, kNone, 1, kImages12, "Solid 0-100 menu | Area 0-100 menu/menu2"},
        Case{1, kNone, 2, kImages12, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2"},
        // Style 2: the selection framed whole.
        Case{2, kNone, 4, 0, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2 | Frame 0-100 frame"},
        // Style 3 with images (1, 2, 0, 0): state 2 has its own image, so a framed
        // column and a separately framed selection from x + 27; state 4 has none.
        Case{3, kNone, 2, kImages12,
             "Solid 0-100 menu | Area 27-100 menuSel/menuSel2 | Area 3-25 imgBackSel/imgBackSel2 | "
             "Frame 27-100 frame | Frame 3-25 imgFrame"},
        Case{3, kNone, 4, kImages12, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2 | Frame 0-100 frame"},
        // Only the state's own image counts: an image in state 1 leaves state 2 unoccupied,
        // and a checked state without an image gets no column (there are no check marks).
        Case{3, kNone, 2, 0x00000001u, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2 | Frame 0-100 frame"},
        Case{4, kNone, 4, 0x00050000u, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2"},
        Case{4, kNone, 4, 0x05000000u,
             "Solid 0-100 menu | Area 27-100 menuSel/menuSel2 | Area 3-25 imgBackSel/imgBackSel2 | "
             "Frame 3-25 imgFrame"},
        // Style 5: the unselected column in its own colours from x + 3 to x + 25;
        // selected, filled and framed whole.
        Case{5, kNone, 1, 0, "Solid 0-100 menu | Area 25-100 menu/menu2 | Area 3-25 imgBack/imgBack2"},
        Case{5, kNone, 3, 0, "Solid 0-100 menu | Area 25-100 menu/menu2 | Area 3-25 imgBack/imgBack2"},
        Case{5, kNone, 2, 0, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2 | Frame 0-100 frame"},
        // Style 6: the selection fill narrowed to the text part, one frame from the column's left edge.
        Case{6, kH, 2, 0,
             "Solid 0-100 menu | Area 25-100 menuSel/menuSel2 | Area 3-25 imgBackSel/imgBackSel2 | "
             "Frame 3-100 frame"},
        Case{6, kH, 3, 0, "Solid 0-100 menu | Area 25-100 menu/menu2 | Area 3-25 imgBack/imgBack2"},
        // Pattern fill: tiled over the whole sample, no column; frames per style on top.
        Case{5, kPat, 1, 0, "Solid 0-100 menu | PatternN 0-100"},
        Case{2, kPat, 2, 0, "Solid 0-100 menu | PatternS 0-100 | Frame 0-100 frame"},
        Case{3, kPat, 2, kImages12, "Solid 0-100 menu | PatternS 0-100 | Frame 27-100 frame | Frame 3-25 imgFrame"},
        Case{6, kPat, 4, 0, "Solid 0-100 menu | PatternS 0-100 | Frame 3-100 frame"},
        // Style 7: the normal background, and on it a rounded selection 4 pixels
        // in from the sample's left and right edges and 1 from its top and bottom.
        Case{7, kNone, 1, kImages12, "Solid 0-100 menu | Area 0-100 menu/menu2"},
        Case{7, kH, 2, kImages12,
             "Solid 0-100 menu | Area 0-100 menu/menu2 | RoundArea 4-96 rows 1-21 menuSel/menuSel2 | "
             "RoundFrame 4-96 rows 1-21 frame"},
        Case{7, kPat, 4, 0, "Solid 0-100 menu | PatternN 0-100 | PatternS 4-96 rows 1-21 | RoundFrame 4-96 rows 1-21 frame"},
        // A style outside 1 to 7 draws as style 1.
        Case{0, kNone, 2, 0, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2"},
        Case{8, kNone, 2, 0, "Solid 0-100 menu | Area 0-100 menuSel/menuSel2"},
        Case{0xFFFFFFFFu, kNone, 1, 0, "Solid 0-100 menu | Area 0-100 menu/menu2"}));

TEST(PreviewLayoutPlaces, TextImageAndPatternOriginFollowTheSample) {
  preview::SamplePlan plan = Plan(3, kPat, 3, 0x00070000u, 240, 80);
  EXPECT_EQ(plan.text.left, 273);
  EXPECT_EQ(plan.text.right, 320);
  EXPECT_EQ(plan.text.top, 0);
  EXPECT_EQ(plan.text.bottom, 22);
  EXPECT_FALSE(plan.selectedText);
  EXPECT_EQ(plan.image, 7u);
  EXPECT_EQ(plan.imageAt.x, 246);
  EXPECT_EQ(plan.imageAt.y, 3);
  EXPECT_EQ(plan.patternOrigin.x, 243);
  EXPECT_EQ(plan.patternOrigin.y, 0);
  EXPECT_EQ(Describe(plan), "Solid 240-320 menu | PatternN 240-320");
  EXPECT_TRUE(Plan(1, kNone, 4, 0, 240, 80).selectedText);
}

TEST(PreviewLayoutPlaces, ImageOfEachStateIsItsOwnByte) {
  const std::uint32_t images = 0x04030201u;
  for (int state = 1; state <= 4; ++state) {
    EXPECT_EQ(preview::ImageOfState(images, state), static_cast<unsigned>(state));
    EXPECT_EQ(Plan(1, kNone, state, images).image, static_cast<unsigned>(state));
  }
  EXPECT_EQ(preview::ImageOfState(images, 0), 0u);
  EXPECT_EQ(preview::ImageOfState(images, 5), 0u);
  EXPECT_EQ(preview::ImageOfState(0xFF000000u, 4), 255u);
}

TEST(PreviewLayoutPlaces, EmptyTextGivesFiftySixPixels) {
  EXPECT_EQ(preview::SampleWidth(0), 56);
  EXPECT_EQ(preview::SampleWidth(-5), 56);
  EXPECT_EQ(preview::SampleWidth(44), 100);
}

}  // namespace
