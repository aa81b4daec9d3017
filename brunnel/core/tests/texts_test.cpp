/*
 * Checks the padding of item labels and the limits setText puts on keys and lengths, starting each
 * test from fresh defaults.
 */
#include "brunnel/core/texts.h"

#include <gtest/gtest.h>

namespace brunnel {
namespace {

TEST(Texts, LabelsAreThirtyTwoCharactersWithTheNumberInFour) {
  InstrumentTexts t = defaultTexts();
  EXPECT_EQ(itemLabel(t, 1), "1.  Item 1 (placeholder)        ");
  EXPECT_EQ(itemLabel(t, 60), "60. Item 60 (placeholder)       ");
  ASSERT_TRUE(setText(t, "item12", std::string(28, 'x')));
  EXPECT_EQ(itemLabel(t, 12), "12. " + std::string(28, 'x'));
}

TEST(Texts, SetTextRefusesUnknownKeysAndLongValues) {
  InstrumentTexts t = defaultTexts();
  EXPECT_FALSE(setText(t, "item12", std::string(29, 'x')));
  EXPECT_FALSE(setText(t, "item61", "x"));
  EXPECT_FALSE(setText(t, "credits.screen", std::string(79, 'x')));
  // item12 sits at index 11, and the refused 29 characters left it alone.
  EXPECT_EQ(t.itemNames[11], "Item 12 (placeholder)");
  EXPECT_TRUE(setText(t, "credits.report", "Printed under licence"));
  EXPECT_EQ(t.reportCredits, "Printed under licence");
  // 60 item names plus 4 credits lines.
  EXPECT_EQ(textEntries(t).size(), 64u);
}

}  // namespace
}  // namespace brunnel
