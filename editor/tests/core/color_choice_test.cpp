/*
 * Runs a table of old colour values and newly picked choices through ColorChoiceChanges and
 * ColorValueOf. The first judges whether the pick differs from the old value, looking system
 * colours up through Desktop, so the verdicts do not depend on the colours of the machine running
 * the test.
 */
#include "editor/core/color_choice.h"

#include <gtest/gtest.h>

namespace {

// COLOR_WINDOW (5) looks white here, COLOR_MENU (4) light grey.
std::uint32_t Desktop(std::uint32_t index) { return index == 5 ? 0xFFFFFFu : index == 4 ? 0xC0C0C0u : 0; }

constexpr ColorValue kWindow = kSystemColorBase + 5;

struct Case {
  const char* what;
  ColorValue old;
  ColorChoice choice;
  bool changes;
  ColorValue stored;
};

class ColorChoiceRule : public ::testing::TestWithParam<Case> {};

// The two answers are checked separately because they can disagree: plain white picked over
// kWindow counts as no change, yet its stored value is 0xFFFFFF, not kWindow.
TEST_P(ColorChoiceRule, DecidesAndStores) {
  const Case& c = GetParam();
  EXPECT_EQ(ColorChoiceChanges(c.old, c.choice, &Desktop), c.changes) << c.what;
  EXPECT_EQ(ColorValueOf(c.choice), c.stored) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ColorChoiceRule,
    ::testing::Values(
        Case{"the same system colour again", kWindow, {true, 5, 0xFFFFFF}, false, kWindow},
        Case{"another system colour", kWindow, {true, 4, 0xC0C0C0}, true, kSystemColorBase + 4},
        Case{"a system colour for an equal-looking plain one", 0xFFFFFF, {true, 5, 0xFFFFFF}, true, kWindow},
        Case{"the plain colour a system colour shows", kWindow, {false, 0, 0xFFFFFF}, false, 0xFFFFFF},
        Case{"another plain colour", kWindow, {false, 0, 0x123456}, true, 0x123456},
        Case{"the same plain colour", 0x123456, {false, 0xFFFF, 0x123456}, false, 0x123456},
        Case{"system index 0 for a plain colour", 0x000000, {true, 0, 0}, true, kSystemColorBase}));

}  // namespace
