/*
 * Pins down how numbers become report text: rounding to a set count of decimals, rounding to whole
 * numbers, and fitting text to a width. Fixed formatting is checked both as a returned string and
 * as text written into a caller's buffer. The tables pair a value and its decimals with the exact
 * text expected.
 */
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
  // 2.675 and 1.005 are stored slightly below the half, so rounding the exact binary value would
  // give 2.67 and 1.00; the decimal reading must win.
  const FixedCase cases[] = {
      {0.125, 2, "0.13"},   {12.5, 0, "13"},     {-12.5, 0, "-13"},  {2.5, 0, "3"},
      {0.5, 0, "1"},        {-0.125, 2, "-0.13"}, {2.675, 2, "2.68"}, {1.005, 2, "1.01"},
      {37.2, 0, "37"},      {9.99, 2, "9.99"},   {9.995, 2, "10.00"}, {99.95, 1, "100.0"},
      {0, 2, "0.00"},       {7, 0, "7"},         {123.456, 1, "123.5"}, {0.004, 2, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::formatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, NeverPrintsNegativeZero) {
  // -0.004 rounds to zero at two decimals, so its sign has to go as well.
  EXPECT_EQ(common::formatFixed(-0.004, 2), "0.00");
  EXPECT_EQ(common::formatFixed(-0.4, 0), "0");
  EXPECT_EQ(common::formatFixed(-0.0, 1), "0.0");
}

TEST(FormatFixed, ComputedHalvesStillRoundUp) {
  // 0.1 * 3 is 0.30000000000000004 and 37.5 from arithmetic may miss by a bit.
  EXPECT_EQ(common::formatFixed(0.1 * 3 + 0.05, 1), "0.4");
  EXPECT_EQ(common::formatFixed(75.0 / 2.0, 0), "38");
  EXPECT_EQ(common::formatFixed(1.0 / 3.0, 2), "0.33");
}

TEST(FormatFixed, IntoABufferWritesTheSameTextOrNothing) {
  char buf[8];
  std::memset(buf, '#', sizeof buf);
  // "-123.46" is 7 characters: it fits in 7, not in 6.
  char* end = common::formatFixed(buf, buf + 7, -123.455, 2);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(std::string(buf, end), "-123.46");
  // The byte after the text keeps its filler: the returned end marks the length, and no terminator
  // is written.
  EXPECT_EQ(buf[7], '#');
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(common::formatFixed(buf, buf + 6, -123.455, 2), nullptr);
  // Intact filler shows that a text that does not fit leaves no partial digits behind.
  EXPECT_EQ(std::string(buf, 6), "######");
  end = common::formatFixed(buf, buf + sizeof buf, 99.95, 1);
  EXPECT_EQ(std::string(buf, end), "100.0");
}

TEST(FormatFixed, LargeValuesAndManyDecimals) {
  // This value is beyond the range of a 64-bit integer, so the digits cannot come from a plain
  // integer conversion.
  EXPECT_EQ(common::formatFixed(1e20, 0), "100000000000000000000");
  EXPECT_EQ(common::formatFixed(0.5, 25), "0.5000000000000000000000000");
  EXPECT_EQ(common::formatFixed(-0.00000000001, 3), "0.000");
}

TEST(FormatFixed, TwelveDigitsAtEveryMagnitude) {
  // The twelfth significant digit decides, whatever the size of the value.
  const FixedCase cases[] = {
      {999999.9999996, 2, "1000000.00"}, {0.000123456789, 9, "0.000123457"}, {1234567.891234, 3, "1234567.891"},
      {3.14159e14, 0, "314159000000000"}, {5e-16, 2, "0.00"},           {0.0999999999996, 3, "0.100"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::formatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Rounding, WholeNumbers) {
  EXPECT_EQ(common::roundHalfAway(12.5), 13);
  EXPECT_EQ(common::roundHalfAway(-12.5), -13);
  EXPECT_EQ(common::roundHalfAway(-0.4), 0);
  EXPECT_EQ(common::roundHalfUp(12.5), 13);
  // The two roundings part only at negative halves: -12.5 goes to -13 away from zero but to -12
  // upwards, while -12.6 is nearer -13 either way.
  EXPECT_EQ(common::roundHalfUp(-12.5), -12);
  EXPECT_EQ(common::roundHalfUp(-12.6), -13);
  EXPECT_EQ(common::roundHalfUp(-0.5), 0);
  EXPECT_EQ(common::roundHalfUp(37.2), 37);
}

TEST(Justify, PadsOrCuts) {
  EXPECT_EQ(common::rightJustify("42", 5), "   42");
  // Text that is too long loses its right end even when right-justified, so a number would lose
  // its low digits.
  EXPECT_EQ(common::rightJustify("123456", 4), "1234");
  EXPECT_EQ(common::leftJustify("ab", 4), "ab  ");
  EXPECT_EQ(common::leftJustify("abcdef", 3), "abc");
  EXPECT_EQ(common::rightJustify("", 0), "");
}

}  // namespace
