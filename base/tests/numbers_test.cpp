/*
 * Checks conversions between 32-bit numbers and text against literal results. DecimalToInt takes
 * any text and wraps, while ParseCInteger refuses what is not a C integer.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <climits>

// Each character multiplies the value by 10 and adds its code minus 48, so "0x65" goes 0, 72, 726,
// 7265.
TEST(DecimalToInt, TakesEveryCharacterAsADigit) {
  struct Case {
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {"", 0},
      {"0", 0},
      {"101", 101},
      {"00042", 42},
      {"4294967295", 4294967295u},
      {"4294967296", 0},                 // wraps modulo 2^32
      {"0x65", 7265},                    // 'x' counts as 120 - 48 = 72
      {"-1", static_cast<std::uint32_t>(-29)},  // '-' is 45 - 48 = -3, then -30 + 1
      {"1a", 59},                        // 'a' is 97 - 48 = 49
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntToDecimal, ShortestFormWithSign) {
  EXPECT_EQ(IntToDecimal(0), "0");
  EXPECT_EQ(IntToDecimal(7), "7");
  EXPECT_EQ(IntToDecimal(10002), "10002");
  EXPECT_EQ(IntToDecimal(-1), "-1");
  EXPECT_EQ(IntToDecimal(INT_MAX), "2147483647");
  // The magnitude of INT_MIN does not fit into an int, so simply negating it would overflow.
  EXPECT_EQ(IntToDecimal(INT_MIN), "-2147483648");
}

TEST(IsAllDigits, OnlyZeroToNine) {
  // Empty text passes, so a caller that needs a digit must check for that itself.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_FALSE(IsAllDigits("0x10"));
  EXPECT_FALSE(IsAllDigits(" 1"));
}

// The "u" may stand before or after the "l" part but not inside it, and "lL" in mixed case is
// refused.
TEST(ParseCInteger, DecimalHexAndSuffixes) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t value;
  } cases[] = {
      {"101", true, 101},       {"0x65", true, 101},       {"0X65", true, 101},
      {"0xFFFF", true, 65535},  {"0xffffffff", true, 0xFFFFFFFFu},
      {"0x100000001", true, 1},  // wraps like a 32-bit store
      {"101L", true, 101},      {"101u", true, 101},       {"101UL", true, 101},
      {"0x65lu", true, 101},    {"7ull", true, 7},         {"0", true, 0},
      {"", false, 0},           {"0x", false, 0},          {"x65", false, 0},
      {"0x6G", false, 0},       {"101LUL", false, 0},      {"101lL", false, 0},
      {"-1", false, 0},         {"(101)", false, 0},       {"IDM_OPEN", false, 0},
      {"10 ", false, 0},
  };
  for (const Case& c : cases) {
    // No case yields 12345, so a refused parse that still writes is noticed.
    std::uint32_t value = 12345;
    EXPECT_EQ(ParseCInteger(c.text, &value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 12345u) << '"' << c.text << '"';
  }
}
