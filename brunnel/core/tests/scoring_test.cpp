/*
 * Checks the scoring rules with small sets of ratings whose results can be worked out by hand.
 * Responses are built from a default rating plus exceptions, scored for one rater or two, and read
 * back as raw texts, T scores, marks and cutoff lines. Items and measures are numbered from 1
 * while the arrays start at 0, hence the many "- 1" indexes. Measures 1 to 10 are scales, 11 to 20
 * behaviours, and kTotal is the sum. The flags passed with the ratings matter as much as the empty
 * strings, because they switch on the handling of missing items.
 */
#include "brunnel/core/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brunnel/core/tests/fixture.h"

namespace brunnel {
namespace {

using test::ratings;

// T texts with every item rated 0: 50 - 10 x mean / SD, by hand from the norms.
const char* const kZeroT[kMeasureCount] = {"42", "44", "39", "43", "43", "45", "45", "40", "46", "42", "44",
                                           "44", "47", "44", "47", "47", "46", "48", "46", "46", "38"};

// Two raters who agree get the same T as one rater; the difference is in the raw text, which has
// one decimal for combined ratings. Measure 1 gives (0 - 2.23) / 2.73 x 10 + 50 = 41.83, printed
// as 42.
TEST(Scoring, AllZerosOneRaterAndTwo) {
  const Scores one = scoreSingleRater(ratings({}), false);
  const Scores two = scoreCombined(ratings({}), ratings({}), false, false);
  for (int k = 1; k <= kMeasureCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(one.measure(k).rawText, "0");
    EXPECT_EQ(two.measure(k).rawText, "0.0");
    EXPECT_EQ(one.measure(k).tText, kZeroT[k - 1]);
    EXPECT_EQ(two.measure(k).tText, kZeroT[k - 1]);
    EXPECT_EQ(one.measure(k).mark, ' ');
    EXPECT_EQ(two.measure(k).mark, ' ');
  }
  EXPECT_NEAR(one.measure(1).t, 41.83, 0.005);
  EXPECT_FALSE(one.unscoreable || two.unscoreable || one.itemsMissing || two.itemsMissing);
  EXPECT_EQ(scoreLine(one, 1), "Anger/Self-Control      0   42  ");
  EXPECT_EQ(scoreLine(two, 20), "Verbally Abusive      0.0   46  ");
  EXPECT_EQ(scoreLine(one, kTotal), "TOTAL SCORE      0   38  ");
  EXPECT_EQ(scoreLine(two, kTotal), "TOTAL SCORE    0.0   38  ");

  const CutoffList list = cutoffList(one);
  EXPECT_FALSE(list.positive);
  EXPECT_EQ(list.lines[0], "(none)" + std::string(18 + 8, ' ') + "(none)");
  for (int n = 1; n < kCutoffLines; ++n) EXPECT_EQ(list.lines[n], std::string(24, ' '));
}

// One rater, scale 1 (items 2, 26, 27, 30, 56) with empty items, its flag set.
struct ScaleCase {
  const char* what;
  // Item number and rating; items not listed are rated 0. An empty item must come first, because
  // the last check in the loop reads the first entry and expects it to be still empty.
  std::vector<std::pair<int, const char*>> items;
  const char* rawText;
  std::vector<int> substitutes;  // for the empty items, in item order
};

TEST(Scoring, OneRaterFillsAnEmptyScaleItemWithTheRoundedMean) {
  // Halves go up, so 0.5 gives 1 and not the even 0. A mean that rounds to 0 differs from a mean
  // of 0: a single 1 among four rated items gives 0.25, a substitute of 0 and a raw score of 1,
  // while four zeros give dashes. At least three of the five items must be rated.
  const std::vector<ScaleCase> cases = {
      {"6 / 4 = 1.5 goes up to 2", {{2, ""}, {26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}}, "8", {2}},
      {"2 / 4 = 0.5 goes up to 1", {{2, ""}, {26, "1"}, {27, "1"}}, "3", {1}},
      {"2 / 3 rounds to 1", {{2, ""}, {26, ""}, {27, "1"}, {30, "1"}}, "4", {1, 1}},
      {"1 / 4 is above 0 and rounds to 0", {{2, ""}, {26, "1"}}, "1", {0}},
      {"three rated items are enough", {{2, ""}, {26, ""}, {27, "2"}, {30, "2"}, {56, "2"}}, "10", {2, 2}},
      {"three empty items leave no mean", {{2, ""}, {26, ""}, {27, ""}, {30, "2"}, {56, "2"}}, "---", {0, 0, 0}},
      {"mean 0 with two empty items", {{2, ""}, {26, ""}}, "---", {0, 0}},
      {"mean 0 with one empty item", {{56, ""}}, "---", {0}},
      {"all five empty", {{2, ""}, {26, ""}, {27, ""}, {30, ""}, {56, ""}}, "---", {0, 0, 0, 0, 0}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Responses r = ratings({});
    for (const auto& [item, value] : c.items) r[item - 1] = value;
    const Scores s = scoreSingleRater(r, true);
    const MeasureScore& scale = s.measure(1);
    EXPECT_EQ(scale.rawText, c.rawText);
    EXPECT_EQ(scale.mark, '*');
    if (std::string(c.rawText) == "---") {
      EXPECT_EQ(scale.tText, "---");
      // The dashes are just the text; the number behind them is 0, so such a scale adds nothing to
      // TOTAL.
      EXPECT_EQ(scale.rawTenths, 0);
    }
    std::vector<int> substitutes;
    // The items are visited in scale order, which is the order of the expected substitutes.
    for (int item : {2, 26, 27, 30, 56})
      if (s.item(item).missing) substitutes.push_back(s.item(item).substitute);
    EXPECT_EQ(substitutes, c.substitutes);
    EXPECT_FALSE(s.unscoreable);
    // The ratings themselves are not changed (each case empties its first item).
    EXPECT_EQ(s.item(c.items[0].first).rating, "");
  }
}

TEST(Scoring, OneRaterSubstituteGivesTheWorkedT) {
  const Scores s = scoreSingleRater(ratings({{2, ""}, {26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}}), true);
  EXPECT_NEAR(s.measure(1).t, 71.1355, 0.0001);  // (8 - 2.23) / 2.73 x 10 + 50
  EXPECT_EQ(scoreLine(s, 1), "Anger/Self-Control      8 * 71  ");
  EXPECT_EQ(s.measure(kTotal).rawText, "8");
  // TOTAL includes the filled-in 2 but has no star of its own; the mark stays on the scale.
  EXPECT_EQ(s.measure(kTotal).mark, ' ');
  EXPECT_TRUE(s.itemsMissing);
}

// The first `scales` scales each left without a mean, the other items rated
// 1: either one item empty and the other four rated 0 (the mean is 0), or
// three items empty (only two rated).
Responses dashedScales(int scales, bool threeEmpty) {
  // Starting from 1 gives the untouched scales a raw score of 5 and the behaviours 1, so the
  // expected TOTAL is easy to count.
  Responses r = ratings({}, "1");
  for (int k = 1; k <= scales; ++k) {
    const auto& items = measure(k).items;
    for (int j = 0; j < kScaleItems; ++j) {
      const bool emptied = threeEmpty ? j < 3 : j == 0;
      // With three items emptied, the other two keep a rating of 1, so the lack of rated items is
      // what prevents a mean. With one emptied, the other four are set to 0 to bring the mean to
      // 0.
      r[items[j] - 1] = emptied ? "" : threeEmpty ? "1" : "0";
    }
  }
  return r;
}

TEST(Scoring, OneRaterUnscoreableBeyondThreeScalesWithoutAMean) {
  for (const bool threeEmpty : {false, true}) {
    SCOPED_TRACE(threeEmpty ? "three items empty" : "mean 0");
    // Three scales without a mean are still accepted and the fourth is too many. TOTAL then drops
    // to raw 0 and T 0, while a scale that was fully rated, such as scale 5, keeps its score.
    const Scores three = scoreSingleRater(dashedScales(3, threeEmpty), true);
    EXPECT_FALSE(three.unscoreable);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(three.measure(k).rawText, "---");
    // Seven scales of 5 and ten behaviours of 1; the three dashed scales add nothing.
    EXPECT_EQ(three.measure(kTotal).rawText, "45");
    EXPECT_EQ(three.measure(kTotal).tText, "71");  // (45 - 15.96) / 13.63 x 10 + 50 = 71.3

    const Scores four = scoreSingleRater(dashedScales(4, threeEmpty), true);
    EXPECT_TRUE(four.unscoreable);
    EXPECT_EQ(scoreLine(four, kTotal), "TOTAL SCORE      0    0  ");
    EXPECT_EQ(four.measure(kTotal).t, 0);
    EXPECT_EQ(four.measure(5).rawText, "5");
  }
}

TEST(Scoring, OneRaterEmptyBehaviourShowsDashesAndIsNotAtCutoff) {
  const Scores s = scoreSingleRater(ratings({{14, ""}}, "2"), true);
  EXPECT_EQ(scoreLine(s, 11), "Crying Spells         --- *---  ");
  EXPECT_EQ(s.measure(11).rawTenths, 0);
  EXPECT_EQ(s.measure(12).rawText, "2");
  // Ten scales of 10 and nine behaviours of 2 make 118; the empty behaviour adds nothing.
  EXPECT_EQ(s.measure(kTotal).rawText, "118");
  const CutoffList list = cutoffList(s);
  // The behaviour column starts at 32, after a 24-character scale name and a gap of 8.
  EXPECT_EQ(list.lines[0].substr(32), "Enuresis/Encopresis     ");  // Crying Spells is left out
}

TEST(Scoring, OneRaterWithoutTheFlagNeitherFillsNorMarks) {
  // The flag comes from the grid's check; without it an empty item simply adds nothing.
  const Scores s = scoreSingleRater(ratings({{2, ""}, {14, ""}}, "1"), false);
  // Four items rated 1 give 4. With the flag set, the mean of 1 would have filled item 2 and made
  // it 5.
  EXPECT_EQ(scoreLine(s, 1), "Anger/Self-Control      4   56  ");  // (4 - 2.23) / 2.73 x 10 + 50 = 56.48
  EXPECT_EQ(s.measure(11).rawText, "0");
  EXPECT_EQ(s.measure(11).mark, ' ');
  EXPECT_FALSE(s.itemsMissing);
}

TEST(Scoring, TwoRatersExactHalves) {
  // Psychosis 0.5: (0.5 - 1.91) / 1.88 x 10 + 50 is exactly 42.5.
  const Scores psychosis = scoreCombined(ratings({{6, "1"}}), ratings({}), false, false);
  EXPECT_EQ(psychosis.measure(8).rawText, "0.5");
  EXPECT_EQ(psychosis.measure(8).tText, "43");
  // Compared exactly, since this value lies on the rounding boundary: anything slightly below 42.5
  // would print as 42 instead of 43.
  EXPECT_EQ(psychosis.measure(8).t, 42.5);

  // Crying spells rated 2 and 1: 1.5, exactly at its cutoff.
  const Scores crying = scoreCombined(ratings({{14, "2"}}), ratings({{14, "1"}}), false, false);
  EXPECT_EQ(scoreLine(crying, 11), "Crying Spells         1.5   72  ");  // 72.2
  // A score equal to the cutoff counts as reaching it.
  EXPECT_EQ(cutoffList(crying).lines[0], "(none)" + std::string(26, ' ') + "Crying Spells           ");
  EXPECT_EQ(scoreLine(crying, kTotal), "TOTAL SCORE    1.5   39  ");  // (1.5 - 15.96) / 13.63 x 10 + 50 = 39.4
}

TEST(Scoring, TwoRatersAnItemOneRaterLeftEmptyTakesTheOthersRating) {
  const Responses first = ratings({{2, ""}});
  const Responses second = ratings({{2, "2"}});
  const Scores s = scoreCombined(first, second, true, false);
  // The first index is the rater and the second the scale, both from 0. Rater 1's raw score
  // already includes the rating borrowed from rater 2, so the average is (2 + 2) / 2 and not (0 +
  // 2) / 2.
  EXPECT_EQ(s.raterRaw[0][0], 2);
  EXPECT_EQ(s.raterRaw[1][0], 2);
  EXPECT_EQ(scoreLine(s, 1), "Anger/Self-Control    2.0 * 49  ");  // (2 - 2.23) / 2.73 x 10 + 50 = 49.2
  EXPECT_TRUE(s.item(2).missing);
  // Means are kept in tenths, so 20 stands for 2.0.
  EXPECT_EQ(s.item(2).meanTenths, 20);
  EXPECT_FALSE(s.item(26).missing);
  EXPECT_EQ(s.measure(2).mark, ' ');
  EXPECT_TRUE(s.itemsMissing);
  EXPECT_EQ(first[1], "");  // the rater's array is left as entered
}

TEST(Scoring, TwoRatersFillAnItemBothLeftEmptyFromTheScaleMean) {
  struct Case {
    const char* what;
    std::vector<int> bothEmpty;  // items of scale 1 that neither rater rated
    std::vector<std::pair<int, const char*>> rater1, rater2;
    const char* rawText;
  };
  // The mean is taken over the ratings of both raters together, and the rounded result is added to
  // each rater's sum before averaging. In the second case the raters have 3 and 2, so 5 / 8 rounds
  // to 1, the sums become 4 and 3, and the raw score is 3.5.
  const std::vector<Case> cases = {
      {"12 / 8 = 1.5 goes up to 2", {2}, {{26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}},
       {{26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}}, "8.0"},
      {"5 / 8 rounds to 1", {2}, {{26, "2"}, {27, "1"}}, {{26, "2"}}, "3.5"},
      {"7 / 6 rounds to 1, for two items", {2, 26}, {{27, "2"}, {30, "2"}}, {{27, "2"}, {56, "1"}}, "5.5"},
      {"three items neither rated leave no mean", {2, 26, 27}, {{30, "2"}, {56, "2"}}, {{30, "2"}, {56, "2"}},
       "---"},
      {"mean 0", {2}, {}, {}, "---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Responses r1 = ratings({}), r2 = ratings({});
    for (const auto& [item, v] : c.rater1) r1[item - 1] = v;
    for (const auto& [item, v] : c.rater2) r2[item - 1] = v;
    // Emptied after the ratings are entered, so an item listed here is empty for both raters
    // whatever the case gave it.
    for (int item : c.bothEmpty) r1[item - 1] = r2[item - 1] = "";
    const Scores s = scoreCombined(r1, r2, true, true);
    EXPECT_EQ(s.measure(1).rawText, c.rawText);
    EXPECT_EQ(s.measure(1).mark, '*');
    EXPECT_FALSE(s.unscoreable);  // one scale counts twice, not beyond 3
  }
}

TEST(Scoring, TwoRatersUnscoreableWithTwoScalesNeitherRated) {
  Responses one = ratings({{2, ""}}), two = ratings({{2, ""}, {1, ""}});
  // A scale without a mean counts once for each rater. One scale makes 2, within the limit of 3;
  // two scales make 4 and go beyond it.
  EXPECT_FALSE(scoreCombined(one, one, true, true).unscoreable);
  const Scores s = scoreCombined(two, two, true, true);
  EXPECT_TRUE(s.unscoreable);
  EXPECT_EQ(s.measure(2).rawText, "---");
  EXPECT_EQ(scoreLine(s, kTotal), "TOTAL SCORE    0.0    0  ");
}

TEST(Scoring, TwoRatersBehaviourNeitherRatedIsMarkedAndScoredZero) {
  const Scores s = scoreCombined(ratings({{14, ""}}), ratings({{14, ""}}), true, true);
  // Unlike the single-rater case, which shows dashes, an empty behaviour here gets a numeric 0.0
  // with its T, and just the star tells that nobody rated it.
  EXPECT_EQ(scoreLine(s, 11), "Crying Spells         0.0 * 44  ");
  EXPECT_FALSE(s.unscoreable);
}

TEST(Scoring, FieldOneChoosesTheScoring) {
  const Responses r1 = ratings({{14, "2"}}), r2 = ratings({{14, "1"}});
  EXPECT_FALSE(scoreRaters("1", r1, r2, false, false).combined);
  // With "1" the second rater's 1 is ignored; with "2" the ratings 2 and 1 average to 1.5.
  EXPECT_EQ(scoreRaters("1", r1, r2, false, false).measure(11).rawText, "2");
  EXPECT_EQ(scoreRaters("2", r1, r2, false, false).measure(11).rawText, "1.5");
}

// Raw scores per scale for the cutoff cases: scale k gets `raw` points by
// rating its items 2, 2, ... and a last 1 for an odd raw.
Responses withScaleRaws(std::initializer_list<std::pair<int, int>> raws) {
  Responses r = ratings({});
  for (const auto& [k, raw] : raws) {
    int left = raw;
    for (int item : measure(k).items) {
      // A raw of 7 becomes 2, 2, 2, 1, 0. Five items hold at most 10 points, so the cases must
      // stay between 0 and 10 for the scale to get the raw score asked for.
      const int v = left >= 2 ? 2 : left;
      r[item - 1] = std::to_string(v);
      left -= v;
    }
  }
  return r;
}

TEST(Scoring, CutoffListAndDecision) {
  const std::string blank(24, ' ');
  {
    // Two scales at cutoff, TOTAL 11: positive.
    const CutoffList list = cutoffList(scoreSingleRater(withScaleRaws({{1, 6}, {2, 5}}), false));
    // Two scales at their cutoffs are enough for a positive decision, even with TOTAL far below
    // its cutoff of 29.
    EXPECT_TRUE(list.positive);
    EXPECT_EQ(list.lines[0], "Anger/Self-Control      " + std::string(8, ' ') + "(none)");
    EXPECT_EQ(list.lines[1], "Anxiety Disorder        ");
    EXPECT_EQ(list.lines[2], blank);
  }
  {
    // One scale at cutoff and TOTAL 28: negative.
    const Scores s = scoreSingleRater(withScaleRaws({{1, 6}, {2, 4}, {3, 5}, {4, 4}, {5, 4}, {6, 4}, {7, 1}}), false);
    // The sum is 6 + 4 + 5 + 4 + 4 + 4 + 1, one point short of the TOTAL cutoff. Scale 3 has 5
    // points and is still below its own cutoff, so scale 1 is the only one listed.
    EXPECT_EQ(s.measure(kTotal).rawText, "28");
    const CutoffList list = cutoffList(s);
    EXPECT_FALSE(list.positive);
    EXPECT_EQ(list.lines[1], blank);
  }
  {
    // One scale at cutoff and TOTAL 29: positive, TOTAL SCORE under the scale.
    const Scores s = scoreSingleRater(withScaleRaws({{1, 6}, {2, 4}, {3, 5}, {4, 4}, {5, 4}, {6, 4}, {7, 2}}), false);
    EXPECT_EQ(s.measure(kTotal).rawText, "29");
    const CutoffList list = cutoffList(s);
    EXPECT_TRUE(list.positive);
    EXPECT_EQ(list.lines[0], "Anger/Self-Control      " + std::string(8, ' ') + "(none)");
    // TOTAL SCORE goes in the scale column, directly after the last scale listed.
    EXPECT_EQ(list.lines[1], "TOTAL SCORE             ");
    EXPECT_EQ(list.lines[2], blank);
  }
  {
    // TOTAL 29 with no scale at cutoff stands in line 1; behaviours fill lines from the top.
    Responses r = withScaleRaws({{2, 4}, {4, 4}, {5, 4}, {6, 4}, {8, 4}, {9, 4}});
    // The scales give 24 points, these two behaviours 4, and item 24 the last one. Its rating of 1
    // brings TOTAL to 29 without adding a name to the list.
    r[14 - 1] = r[59 - 1] = "2";
    r[24 - 1] = "1";
    const CutoffList list = cutoffList(scoreSingleRater(r, false));
    EXPECT_TRUE(list.positive);
    EXPECT_EQ(list.lines[0], "TOTAL SCORE             " + std::string(8, ' ') + "Crying Spells           ");
    // When a behaviour has no scale beside it, the scale column is filled with 24 spaces so that
    // the name stays in its own column.
    EXPECT_EQ(list.lines[1], blank + std::string(8, ' ') + "Verbally Abusive        ");
    EXPECT_EQ(list.lines[2], blank);
  }
}

TEST(Scoring, TwoRatersCombinedRawAgainstTheCutoff) {
  struct Case {
    int raw1, raw2;
    bool listed;
  };
  // Scale 1, cutoff 6.
  for (const Case& c : std::vector<Case>{{6, 5, false}, {6, 6, true}, {7, 5, true}, {10, 1, false}, {3, 9, true}}) {
    // The average decides, not either rater alone: 10 and 1 give 5.5 and are not listed, although
    // one rater is far above 6, while 3 and 9 give 6.0 and are. The 5.5 must not be rounded up
    // before the comparison.
    SCOPED_TRACE(std::to_string(c.raw1) + " and " + std::to_string(c.raw2));
    const Scores s = scoreCombined(withScaleRaws({{1, c.raw1}}), withScaleRaws({{1, c.raw2}}), false, false);
    EXPECT_EQ(cutoffList(s).lines[0].substr(0, 24), c.listed ? "Anger/Self-Control      " : "(none)                  ");
  }
}

}  // namespace
}  // namespace brunnel
