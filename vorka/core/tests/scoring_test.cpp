/*
 * Checks scoreResponses against answer sheets whose results can be worked out by hand. The helpers
 * build a sheet, a test scores it for one form with filling on or off, then compares raws, fills
 * and the unscoreable mark. Uniform sheets pin down the key, and later ones blank items to show
 * when a fill is made from the factor's answered items.
 */
#include "vorka/core/scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

using ratingshell::Responses;

// Raw texts of the eight factors and the TOTAL.
using RawTexts = std::array<std::string, kScoreCount>;

RawTexts rawTextsOf(const Scores& s) { return s.rawText; }

Responses every(const std::string& answer) { return Responses(kItemCount, answer); }

// Items count from 1 and the sheet from 0, so an item outside 1 to kItemCount would write out of
// bounds. The sheet is taken by value, so the caller's own stays as it was.
Responses with(Responses r, const std::vector<int>& items, const std::string& answer) {
  for (int item : items) r[item - 1] = answer;
  return r;
}

TEST(Scoring, EveryItemAnsweredAlike) {
  struct Case {
    Form form;
    const char* answer;
    RawTexts raws;
  };
  // The two Others rows complement each other, since an item counts for either "Y" or "N": factor
  // 1 gives 4 and 3, the totals 30 and 26, together 56.
  const Case cases[] = {
      {Form::Self, "Y", {"7", "7", "7", "7", "7", "7", "7", "--", "49"}},
      {Form::Self, "N", {"--", "--", "--", "--", "--", "--", "--", "7", "7"}},
      {Form::Others, "Y", {"4", "4", "4", "4", "3", "3", "4", "4", "30"}},
      {Form::Others, "N", {"3", "3", "3", "3", "4", "4", "3", "3", "26"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form == Form::Self ? "Self " : "Others ") + c.answer);
    const Scores s = scoreResponses(every(c.answer), c.form, false);
    EXPECT_EQ(rawTextsOf(s), c.raws);
    EXPECT_FALSE(s.unscoreable);
    EXPECT_EQ(s.unanswered, 0);
  }
}

TEST(Scoring, ScoreLinesPadTheNameTo42AndRightAlignTheRawIn3) {
  const Scores s = scoreResponses(every("Y"), Form::Self, false);
  EXPECT_EQ(s.scoreLine[0], "Schizophrenia                               7");
  EXPECT_EQ(s.scoreLine[7], "Inappropriate Adjustment                   --");
  EXPECT_EQ(s.scoreLine[8], "TOTAL SCORE                                49");
  // A zero raw is shown as "--", but the number itself stays 0.
  EXPECT_EQ(s.raw[7], 0);
  EXPECT_EQ(s.raw[8], 49);
}

TEST(Scoring, OthersFormKeysEachItemAsItsFactorSays) {
  // Exactly the items the Rating-by-Others key counts "Y" for answered "Y":
  // every factor full; the complement answered "Y" scores nothing.
  const std::vector<int> yes = {8,  11, 31, 56, 15, 25, 30, 54, 10, 14, 34, 43, 16, 19, 32, 39,
                                3,  5,  40, 20, 33, 46, 13, 18, 28, 42, 1,  2,  44, 52};
  const Scores keyed = scoreResponses(with(every("N"), yes, "Y"), Form::Others, false);
  EXPECT_EQ(rawTextsOf(keyed), (RawTexts{"7", "7", "7", "7", "7", "7", "7", "7", "56"}));
  const Scores opposite = scoreResponses(with(every("Y"), yes, "N"), Form::Others, false);
  EXPECT_EQ(rawTextsOf(opposite), (RawTexts{"--", "--", "--", "--", "--", "--", "--", "--", "--"}));
}

TEST(Scoring, EveryItemBelongsToExactlyOneFactor) {
  // The extra slot lets the 1-based item number index directly; slot 0 stays unused.
  std::array<int, kItemCount + 1> seen{};
  for (const Factor& f : factors())
    for (int item : f.items) ++seen[item];
  for (int item = 1; item <= kItemCount; ++item) EXPECT_EQ(seen[item], 1) << "item " << item;
}

TEST(Scoring, OneUnansweredItemFilledFromItsFactorsMean) {
  // Factor 1 is items 6, 8, 11, 31, 35, 38, 56; item 6 is left unanswered
  // and every other item is "N", so the other factors add 7 on the Self
  // form (factor 8) and 23 on the Others form.
  struct Case {
    const char* what;
    Form form;
    const char* blank;
    std::vector<int> yes;  // items of factor 1 answered "Y"
    int fill;
    const char* raw;
    const char* total;
  };
  // In the first row 3 keyed of 6 answered is a mean of 0.5, which rounds up to a fill of 1: raw 3
  // + 1 = 4, total 4 + 7 = 11. With 2 of 6 the fill is 0 and the total 2 + 7 = 9.
  const Case cases[] = {
      {"three of six keyed: mean 0.5", Form::Self, "", {8, 11, 31}, 1, "4", "11"},
      {"two of six keyed: mean 0.33", Form::Self, "", {8, 11}, 0, "2", "9"},
      {"none keyed: no fill", Form::Self, "", {}, 0, "--", "7"},
      {"the blank mark counts as unanswered", Form::Self, "0", {8, 11, 31}, 1, "4", "11"},
      // Others: 8 11 keyed "Y", 35 keyed "N", 31 56 38 answered against the key.
      {"Others, three of six keyed", Form::Others, "", {8, 11, 38}, 1, "4", "27"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Responses r = with(every("N"), c.yes, "Y");
    r[6 - 1] = c.blank;
    const Scores s = scoreResponses(r, c.form, true);
    EXPECT_EQ(s.unanswered, 1);
    EXPECT_EQ(s.fill[6 - 1], c.fill);
    EXPECT_EQ(s.rawText[0], c.raw);
    EXPECT_EQ(s.rawText[kTotal], c.total);
    EXPECT_FALSE(s.unscoreable);
  }
}

TEST(Scoring, HandWorkedSubjectFillsEachFactorOnItsOwn) {
  const Scores s = scoreResponses(test_subject::responses(), Form::Self, true);
  EXPECT_EQ(s.raw, (std::array<int, kScoreCount>{4, 2, 0, 7, 3, 0, 1, 4, 21}));
  EXPECT_EQ(s.unanswered, 6);
  // Factors 1 and 8 reach a mean of one half with an item open; the blanks 10, 12, 13 and 15
  // belong to factors with lower means and stay at 0.
  const int filled[] = {6, 52};
  for (int item = 1; item <= kItemCount; ++item) {
    const bool one = item == filled[0] || item == filled[1];
    EXPECT_EQ(s.fill[item - 1], one ? 1 : 0) << "item " << item;
  }
}

// Factor 1 has no answer to take a mean from and stays at zero, while six full factors still give
// 6 x 7 = 42. Seven blanks are under the limit of nine.
TEST(Scoring, AFactorWithNoItemAnsweredGetsNoFill) {
  const Scores s = scoreResponses(with(every("Y"), {6, 8, 11, 31, 35, 38, 56}, ""), Form::Self, true);
  EXPECT_EQ(rawTextsOf(s), (RawTexts{"--", "7", "7", "7", "7", "7", "7", "--", "42"}));
  EXPECT_EQ(s.fill[6 - 1], 0);
  EXPECT_FALSE(s.unscoreable);
}

TEST(Scoring, NineUnansweredItemsAreUnscoreableEightAreScored) {
  // Items 1 to 9 touch factors 1, 5, 6, 7 and 8; every other item is "Y".
  const Responses nine = with(every("Y"), {1, 2, 3, 4, 5, 6, 7, 8, 9}, "");
  const Scores unscoreable = scoreResponses(nine, Form::Self, true);
  EXPECT_TRUE(unscoreable.unscoreable);
  EXPECT_EQ(unscoreable.unanswered, 9);
  EXPECT_EQ(rawTextsOf(unscoreable), (RawTexts{"--", "--", "--", "--", "--", "--", "--", "--", "--"}));
  // Factor 1 lacks items 6 and 8; its five other items are all keyed, so the mean 5/5 fills 1 even
  // though no raw is shown.
  EXPECT_EQ(unscoreable.fill[6 - 1], 1) << "the filling still runs";

  const Scores eight = scoreResponses(with(every("Y"), {1, 2, 3, 4, 5, 6, 7, 8}, "0"), Form::Self, true);
  EXPECT_FALSE(eight.unscoreable);
  EXPECT_EQ(eight.unanswered, 8);
  // Factor 8's remaining answers are all "Y" against its "N" key, so its blanks fill with 0 and it
  // stays "--".
  EXPECT_EQ(rawTextsOf(eight), (RawTexts{"7", "7", "7", "7", "7", "7", "7", "--", "49"}));
}

TEST(Scoring, WithoutTheMissingItemsFlagNothingIsFilled) {
  const Scores s = scoreResponses(with(every("Y"), {6}, ""), Form::Self, false);
  EXPECT_EQ(s.rawText[0], "6");
  EXPECT_EQ(s.fill[6 - 1], 0);
}

}  // namespace
}  // namespace vorka
