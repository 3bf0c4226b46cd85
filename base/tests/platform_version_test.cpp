#include "base/platform_version.h"

#include <gtest/gtest.h>

namespace {

// Only 4.0 itself: 4.10 (Windows 98) and 4.90 (Me) have gradients and the
// newer colours already.
TEST(PlatformVersion, OnlyFourZeroIsVersionFourZero) {
  const struct {
    unsigned major, minor;
    bool version40;
  } cases[] = {{4, 0, true}, {4, 10, false}, {4, 90, false}, {3, 51, false}, {5, 0, false}, {6, 1, false}, {10, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(IsVersion40(c.major, c.minor), c.version40) << c.major << "." << c.minor;
}

}  // namespace
