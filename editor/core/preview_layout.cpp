#include "editor/core/preview_layout.h"

namespace preview {

using menulook::OpKind;

namespace {

void Add(SamplePlan& plan, OpKind kind, const Rect& rect, int first, int second = 0) {
  plan.ops[plan.opCount++] = PaintOp{kind, rect, first, second};
}

}  // namespace

int SampleWidth(int textWidth) { return (textWidth > 0 ? textWidth : 0) + kSampleExtra; }

unsigned ImageOfState(std::uint32_t images, int state) {
  if (state < 1 || state > kStateCount) return 0;
  return (images >> (8 * (state - 1))) & 0xFFu;
}

SamplePlan PlanPreviewSample(const SampleInput& in) {
  SamplePlan plan{};
  const int style = menulook::NormalizeStyle(in.shapeSelection);
  const bool pattern = in.fillType == kFillPattern;
  const Rect sample{in.x, 0, in.x + in.width, kSampleHeight};
  const Rect column{in.x + kColumnOffset, 0, in.x + kColumnRight, kSampleHeight};
  Rect area = sample;

  Add(plan, OpKind::Solid, sample, menulook::kMenuColor);
  plan.corner = menulook::kInsetCorner;
  if (menulook::InsetsSelection(style)) {
    // As in a menu: the normal background, and on it the rounded selection.
    Add(plan, pattern ? OpKind::PatternN : OpKind::Area, sample, menulook::kMenuColor, menulook::kMenu2Color);
    if (IsSelectedState(in.state)) {
      const Rect selection = menulook::InsetSelectionArea(sample, menulook::MetricsForDpi(menulook::kBaseDpi));
      if (pattern) {
        Add(plan, OpKind::PatternS, selection, 0);
      } else {
        Add(plan, OpKind::RoundArea, selection, menulook::kMenuSelColor, menulook::kMenuSel2Color);
      }
      Add(plan, OpKind::RoundFrame, selection, menulook::kFrameColor);
    }
  } else if (!IsSelectedState(in.state)) {
    if (pattern) {
      // The pattern covers the whole sample; there is no separate image column.
      Add(plan, OpKind::PatternN, sample, 0);
    } else {
      if (menulook::HasOwnImageColumn(style)) area.left = column.right;
      Add(plan, OpKind::Area, area, menulook::kMenuColor, menulook::kMenu2Color);
      if (menulook::HasOwnImageColumn(style)) Add(plan, OpKind::Area, column, menulook::kImgBackColor, menulook::kImgBack2Color);
    }
  } else {
    bool occupied = false;
    if (menulook::SplitsSelection(style)) {
      // No check marks here: only an image of this very state fills the column.
      occupied = ImageOfState(in.images, in.state) != 0;
      if (occupied) area.left = column.right + menulook::kSelectionGap;
    } else if (style == 6) {
      // The selection fill keeps to the text part; the column gets its own.
      occupied = true;
      area.left = column.right;
    }
    if (pattern) {
      Add(plan, OpKind::PatternS, sample, 0);
    } else {
      Add(plan, OpKind::Area, area, menulook::kMenuSelColor, menulook::kMenuSel2Color);
      if (occupied) Add(plan, OpKind::Area, column, menulook::kImgBackSelColor, menulook::kImgBackSel2Color);
    }
    if (menulook::FramesSelection(style)) {
      Rect frame = area;
      if (style == 6) frame.left = column.left;  // one frame round column and text
      Add(plan, OpKind::Frame, frame, menulook::kFrameColor);
    }
    if (menulook::SplitsSelection(style) && occupied) Add(plan, OpKind::Frame, column, menulook::kImgFrameColor);
  }

  plan.text = Rect{in.x + kTextLeft, 0, in.x + in.width, kSampleHeight};
  plan.selectedText = IsSelectedState(in.state);
  plan.image = ImageOfState(in.images, in.state);
  plan.imageAt = Point{in.x + kImageLeft, kImageTop};
  // Pattern pixel (0, 0) on the image column's corner, as it lands on a menu
  // item's corner in the library: the tiling matches a real popup's, 3 pixels on.
  plan.patternOrigin = Point{column.left, 0};
  return plan;
}

}  // namespace preview
