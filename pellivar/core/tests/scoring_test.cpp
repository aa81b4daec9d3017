#include "pellivar/core/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellivar {
namespace {

constexpr int F = kFemaleDrawing;
constexpr int M = kMaleDrawing;

// Answers given as (drawing, item, answer) triples.
struct Given {
  int drawing;
  int item;
  int answer;
};
DrawingAnswers answersOf(const std::vector<Given>& given) {
  DrawingAnswers a{};
  for (const Given& g : given) answerAt(a, g.drawing, g.item) = g.answer;
  return a;
}

Norms norms(const char* sex, int age) {
  SubjectRecord s;
  s.sex = sex;
  s.age = age;
  return selectNorms(s);
}

TEST(FractionText, RoundsDecimalHalvesAwayFromZeroAndNeverPrintsMinusZero) {
  struct Case {
    Fraction value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {{1, 8}, 2, "0.13"},        // 0.125: doubles print 0.12
      {{-1, 8}, 2, "-0.13"},
      {{191, 2}, 0, "96"},        // 95.5
      {{-191, 2}, 0, "-96"},
      {{-2, 5}, 0, "0"},          // -0.4
      {{-1, 1000}, 2, "0.00"},
      {{9, 2}, 2, "4.50"},
      {{2, 3}, 2, "0.67"},
      {{19, 1}, 2, "19.00"},
      {{-107, 10}, 0, "-11"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fractionText(c.value, c.decimals), c.text) << c.value.num << "/" << c.value.den;
}

TEST(SelectNorms, ChoosesTheColumnsBySexAndAgeBandAndWritesTheDefaultsBack) {
  struct Case {
    const char* sex;
    int age;
    const char* sexAfter;
    int ageAfter;
    int acceptanceMean;  // hundredths, the first row of the norm table
    int acceptanceSd;
  };
  const Case cases[] = {
      {"", 0, "M", 7, 400, 96},    // nothing entered: a male of 7
      {"M", 4, "M", 4, 400, 96},   {"m", 7, "m", 7, 400, 96},  {"M", 8, "M", 8, 359, 81},
      {"M", 13, "M", 13, 359, 81}, {"m", 14, "m", 14, 389, 64}, {"M", 99, "M", 99, 389, 64},
      {"f", 0, "f", 7, 440, 56},   {"F", 7, "F", 7, 440, 56},  {"F", 8, "F", 8, 382, 67},
      {"f", 13, "f", 13, 382, 67}, {"F", 14, "F", 14, 403, 61},
      {"X", 30, "X", 30, 403, 61},  // anything but M and m is female
  };
  for (const Case& c : cases) {
    SubjectRecord s;
    s.sex = c.sex;
    s.age = c.age;
    const Norms n = selectNorms(s);
    EXPECT_EQ(s.sex, c.sexAfter) << c.sex << c.age;
    EXPECT_EQ(s.age, c.ageAfter) << c.sex << c.age;
    EXPECT_EQ(n.meanHundredths[1], c.acceptanceMean) << c.sex << c.age;
    EXPECT_EQ(n.sdHundredths[1], c.acceptanceSd) << c.sex << c.age;
  }
}

TEST(SelectNorms, CopiesAWholeColumn) {
  // Item 17 (row 24) and DEMEANING (row 20) of two groups.
  const Norms female14 = normsFor(false, AgeBand::From14);
  EXPECT_EQ(female14.meanHundredths[24], 191);
  EXPECT_EQ(female14.sdHundredths[24], 76);
  EXPECT_EQ(female14.meanHundredths[20], 2);
  EXPECT_EQ(female14.sdHundredths[20], 5);
  const Norms male8 = normsFor(true, AgeBand::From8To13);
  EXPECT_EQ(male8.meanHundredths[12], 323);
  EXPECT_EQ(male8.sdHundredths[12], 127);
  EXPECT_DOUBLE_EQ(male8.normMean(12), 3.23);
}

TEST(ScoreDrawings, ItemAveragesOverOneOrBothDrawings) {
  struct Case {
    int female;
    int male;
    const char* average;
  };
  const Case cases[] = {{4, 0, "4.00"}, {4, 5, "4.50"}, {0, 3, "3.00"}, {1, 2, "1.50"}, {0, 0, "----"}};
  for (const Case& c : cases) {
    const Scores s = scoreDrawings(answersOf({{F, 6, c.female}, {M, 6, c.male}}), norms("M", 14));
    EXPECT_EQ(s.entry(1).averageText, c.average) << c.female << " " << c.male;
  }
}

TEST(ScoreDrawings, AScaleNeedsAllButOneOfItsItems) {
  struct Case {
    std::vector<Given> given;
    int entry;
    const char* average;
    const char* t;  // female aged 7 or younger
  };
  const Case cases[] = {
      // Items 6 and 7 answered, 8 and 9 in neither drawing: two missing.
      {{{F, 6, 4}, {M, 7, 2}}, kAcceptanceEntry, "----", "----"},
      // Only item 9 missing: (4 + 2 + 3) / 3 = 3.00, T = (3 - 4.40) / 0.56 x 10 + 50 = 25.
      {{{F, 6, 4}, {M, 7, 2}, {F, 8, 3}, {M, 8, 3}}, kAcceptanceEntry, "3.00", "25"},
      // Item 22 missing: (4.5 + 3.5 + 4 + 2.5 + 3.5) / 5 = 3.60, T = (3.6 - 4.33) / 0.55 x 10 + 50 = 36.73.
      {{{F, 11, 5}, {M, 11, 4}, {F, 13, 3}, {M, 13, 4}, {F, 14, 4}, {F, 18, 3}, {M, 18, 2}, {M, 21, 4},
        {F, 21, 3}},
       kMasteryEntry, "3.60", "37"},
      // Item 23 missing: (5 + 4) / 2 = 4.50, T = (4.5 - 4.64) / 0.53 x 10 + 50 = 47.36.
      {{{F, 15, 5}, {M, 19, 4}}, kBasicTrustEntry, "4.50", "47"},
      {{{F, 15, 5}}, kBasicTrustEntry, "----", "----"},
  };
  for (const Case& c : cases) {
    const Scores s = scoreDrawings(answersOf(c.given), norms("F", 7));
    EXPECT_EQ(s.entry(c.entry).averageText, c.average) << "entry " << c.entry;
    EXPECT_EQ(s.entry(c.entry).tText, c.t) << "entry " << c.entry;
  }
}

TEST(ScoreDrawings, NothingAnsweredIsMissingEverywhere) {
  const Scores s = scoreDrawings(DrawingAnswers{}, norms("M", 7));
  for (int e = 1; e <= kScoreCount; ++e) {
    EXPECT_TRUE(s.entry(e).missing()) << "entry " << e;
    EXPECT_EQ(s.entry(e).averageText, "----") << "entry " << e;
    EXPECT_EQ(s.entry(e).tText, "----") << "entry " << e;
  }
  for (int d : {F, M}) {
    EXPECT_EQ(s.denialCountOf(d), kMissingScore);
    EXPECT_EQ(s.demeaningCountOf(d), kMissingScore);
  }
}

// All 19 counted items of one drawing: favourable ones answered `fav`,
// unfavourable ones `unfav`.
std::vector<Given> counted(int drawing, int fav, int unfav) {
  std::vector<Given> g;
  for (int item = 6; item <= 24; ++item) g.push_back({drawing, item, isFavourableItem(item) ? fav : unfav});
  return g;
}

TEST(ScoreDrawings, NoExtremeAnswersLeavesTheCountMeasuresMissing) {
  std::vector<Given> given = counted(F, 3, 3);
  for (const Given& g : counted(M, 3, 3)) given.push_back(g);
  const Scores s = scoreDrawings(answersOf(given), norms("M", 10));
  for (int e : {kDenialEntry, kDemeaningEntry, kExtremeThinkingEntry}) {
    EXPECT_EQ(s.entry(e).averageText, "----") << "entry " << e;
    EXPECT_EQ(s.entry(e).tText, "----") << "entry " << e;
  }
  EXPECT_EQ(s.denialCountOf(F), 0);
  EXPECT_EQ(s.demeaningCountOf(M), 0);
}

TEST(ScoreDrawings, DenialFromOneDrawingAlone) {
  // Item 20 is unfavourable but not normed: 5 on the 13 favourable items, 1
  // on the 6 unfavourable ones.
  const Scores s = scoreDrawings(answersOf(counted(F, 5, 1)), norms("M", 14));
  EXPECT_EQ(s.denialCountOf(F), 19);
  EXPECT_EQ(s.denialCountOf(M), kMissingScore);
  EXPECT_EQ(s.demeaningCountOf(F), 0);
  EXPECT_EQ(s.demeaningCountOf(M), kMissingScore);
  EXPECT_EQ(s.entry(kDenialEntry).averageText, "1.00");
  // (1.00 - 0.32) / 0.20 x 10 + 50 = 84.
  EXPECT_EQ(s.entry(kDenialEntry).tText, "84");
  EXPECT_EQ(s.entry(kDemeaningEntry).averageText, "----");
  EXPECT_EQ(s.entry(kExtremeThinkingEntry).averageText, "1.00");
  // (1.00 - 0.37) / 0.26 x 10 + 50 = 74.23.
  EXPECT_EQ(s.entry(kExtremeThinkingEntry).tText, "74");
}

TEST(ScoreDrawings, DenialOfOneEighthPrintsAsAHalfRoundedUp) {
  // Eight items answered, one of them 5 on a favourable item.
  const Scores s = scoreDrawings(
      answersOf({{F, 6, 5}, {F, 7, 3}, {F, 8, 3}, {M, 9, 3}, {M, 11, 3}, {M, 13, 2}, {F, 14, 4}, {F, 15, 2}}),
      norms("m", 20));
  EXPECT_EQ(s.denialCountOf(F), 1);
  EXPECT_EQ(s.denialCountOf(M), 0);
  EXPECT_EQ(s.entry(kDenialEntry).exactAverage, (Fraction{1, 8}));
  EXPECT_EQ(s.entry(kDenialEntry).averageText, "0.13");
  // (0.125 - 0.32) / 0.20 x 10 + 50 = 40.25.
  EXPECT_EQ(s.entry(kDenialEntry).tText, "40");
  EXPECT_EQ(s.entry(kExtremeThinkingEntry).averageText, "0.13");
}

TEST(ScoreDrawings, DemeaningOf24In25ForAnOlderMaleIsTExactly95AndAHalf) {
  // Female drawing: 1 on every favourable and 5 on every unfavourable item
  // (19 demeaning answers in 19). Male drawing: 1 on items 6, 7, 8, 9, 11 and
  // 3 on item 13 (5 in 6).
  std::vector<Given> given = counted(F, 1, 5);
  for (int item : {6, 7, 8, 9, 11}) given.push_back({M, item, 1});
  given.push_back({M, 13, 3});
  const Scores s = scoreDrawings(answersOf(given), norms("M", 14));
  EXPECT_EQ(s.demeaningCountOf(F), 19);
  EXPECT_EQ(s.demeaningCountOf(M), 5);
  EXPECT_EQ(s.denialCountOf(F), 0);
  EXPECT_EQ(s.denialCountOf(M), 0);
  const ScoreEntry& demeaning = s.entry(kDemeaningEntry);
  EXPECT_EQ(demeaning.averageText, "0.96");
  // (0.96 - 0.05) / 0.20 x 10 + 50 = 95.5 exactly.
  EXPECT_EQ(demeaning.exactT, (Fraction{191, 2}));
  EXPECT_EQ(demeaning.tText, "96");
  EXPECT_EQ(s.entry(kDenialEntry).averageText, "----");
  // EXTREME THINKING 0.96: (0.96 - 0.37) / 0.26 x 10 + 50 = 72.69.
  EXPECT_EQ(s.entry(kExtremeThinkingEntry).averageText, "0.96");
  EXPECT_EQ(s.entry(kExtremeThinkingEntry).tText, "73");
}

TEST(ScoreDrawings, LowTScoresKeepTheirSignButNeverMinusZero) {
  // A young girl answering 1 to the four acceptance items, female drawing only.
  const Scores s = scoreDrawings(answersOf({{F, 6, 1}, {F, 7, 1}, {F, 8, 1}, {F, 9, 1}}), norms("F", 6));
  struct Case {
    int entry;
    const char* t;
  };
  const Case cases[] = {
      {1, "0"},                  // item 6: (1 - 4.61) / 0.72 x 10 + 50 = -0.14
      {2, "10"},                 // item 7: (1 - 4.24) / 0.82 x 10 + 50 = 10.49
      {3, "9"},                  // item 8: (1 - 4.36) / 0.82 x 10 + 50 = 9.02
      {4, "12"},                 // item 9: (1 - 4.38) / 0.90 x 10 + 50 = 12.44
      {kAcceptanceEntry, "-11"}, // (1 - 4.40) / 0.56 x 10 + 50 = -10.71
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.entry(c.entry).averageText, "1.00") << "entry " << c.entry;
    EXPECT_EQ(s.entry(c.entry).tText, c.t) << "entry " << c.entry;
  }
  EXPECT_LT(s.entry(1).tScore, 0.0);
}

TEST(ScoreDrawings, ItemsWithoutNormsShowTheirAverageOnly) {
  const Scores s = scoreDrawings(answersOf({{F, 20, 2}, {M, 25, 4}, {F, 26, 3}, {M, 26, 4}}), norms("M", 7));
  struct Case {
    int entry;
    const char* average;
  };
  const Case cases[] = {{19, "2.00"}, {26, "4.00"}, {27, "3.50"}};
  for (const Case& c : cases) {
    EXPECT_EQ(s.entry(c.entry).averageText, c.average) << "entry " << c.entry;
    EXPECT_EQ(s.entry(c.entry).tText, "----") << "entry " << c.entry;
  }
}

TEST(ScoreDrawings, EveryEntryTakesItsOwnNormRow) {
  // Each scored item answered 5 in the female drawing only; a male of 10.
  // T = (5 - mean) / sd x 10 + 50 with the M 8-13 row of the entry's norm.
  std::vector<Given> given;
  for (int item = 6; item <= 26; ++item) given.push_back({F, item, 5});
  const Scores s = scoreDrawings(answersOf(given), norms("M", 10));
  struct Case {
    int entry;
    const char* t;
  };
  const Case cases[] = {
      {1, "61"},   // item 6, row 2: 3.69 1.22 -> 60.74
      {6, "62"},   // item 11, row 7: 3.73 1.03 -> 62.33
      {7, "62"},   // item 13, row 10: 3.64 1.18 -> 61.53
      {8, "62"},   // item 14, row 8: 3.70 1.10 -> 61.82
      {9, "64"},   // item 18, row 12: 3.23 1.27 -> 63.94
      {10, "64"},  // item 21, row 11: 3.57 1.03 -> 63.88
      {11, "61"},  // item 22, row 9: 3.69 1.24 -> 60.56
      {13, "60"},  // item 15, row 15: 3.79 1.26 -> 59.60
      {14, "60"},  // item 19, row 16: 3.83 1.19 -> 59.83
      {15, "61"},  // item 23, row 14: 3.65 1.25 -> 60.80
      {17, "74"},  // item 10, row 17: 2.01 1.27 -> 73.54
      {18, "68"},  // item 16, row 18: 2.67 1.30 -> 67.92
      {20, "74"},  // item 12, row 22: 1.97 1.24 -> 74.44
      {21, "77"},  // item 17, row 24: 1.94 1.13 -> 77.08
      {22, "70"},  // item 24, row 23: 2.25 1.37 -> 70.07
  };
  for (const Case& c : cases) EXPECT_EQ(s.entry(c.entry).tText, c.t) << "entry " << c.entry;
}

}  // namespace
}  // namespace pellivar
