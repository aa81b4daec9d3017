#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tolvane/core/analysis.h"
#include "tolvane/core/scoring.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace tolvane {
namespace {

constexpr double kEps = 1e-9;

using test_fixtures::handFixture;
using test_fixtures::ratings;

StoryRecord twoCharacters(std::string f12, std::string f21, std::string a12, std::string a21) {
  StoryRecord s;
  s.charCount = "2";
  s.relation12 = "a";
  s.relation21 = "b";
  s.feeling12 = std::move(f12);
  s.feeling21 = std::move(f21);
  s.action12 = std::move(a12);
  s.action21 = std::move(a21);
  return s;
}

// The report run's order: norms, analysis, measures.
MeasureResults score(const Stories& stories, std::string sex) {
  SubjectRecord subject;
  subject.sex = std::move(sex);
  const Norms norms = selectNorms(subject);
  return scoreMeasures(stories, norms, analyseCharacters(stories, subject.sex));
}

void expectMissing(const MeasureResults& r, int n) {
  SCOPED_TRACE(n);
  EXPECT_EQ(r.score(n).raw, 9.99);
  EXPECT_EQ(r.score(n).t, 999);
  EXPECT_EQ(r.text(n).raw, "---");
  EXPECT_EQ(r.text(n).t, "---");
  EXPECT_TRUE(r.missing(n));
}

// --- Norms --------------------------------------------------------------------

TEST(Scoring, SelectNormsBySex) {
  struct Row {
    const char* sex;
    const char* after;
    double mean1, sd1, mean24, sd24;
  };
  const Row rows[] = {
      {"", "M", 0.1785, 0.1397, 4.86, 3.46}, {"M", "M", 0.1785, 0.1397, 4.86, 3.46},
      {"m", "m", 0.1785, 0.1397, 4.86, 3.46}, {"F", "F", 0.1554, 0.1350, 5.47, 3.90},
      {"f", "f", 0.1554, 0.1350, 5.47, 3.90}, {"x", "x", 0.1554, 0.1350, 5.47, 3.90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sex);
    SubjectRecord subject;
    subject.sex = row.sex;
    const Norms norms = selectNorms(subject);
    EXPECT_EQ(subject.sex, row.after);
    EXPECT_EQ(norms.mean(1), row.mean1);
    EXPECT_EQ(norms.sd(1), row.sd1);
    EXPECT_EQ(norms.mean(24), row.mean24);
    EXPECT_EQ(norms.sd(24), row.sd24);
  }
  SubjectRecord male;
  const Norms m = selectNorms(male);
  EXPECT_EQ(m.mean(12), 3.2395);
  EXPECT_EQ(m.sd(20), 0.9843);
  EXPECT_EQ(m.mean(23), 0.08);
  SubjectRecord female;
  female.sex = "F";
  const Norms f = selectNorms(female);
  EXPECT_EQ(f.mean(22), 4.8133);
  EXPECT_EQ(f.sd(13), 0.7367);
  EXPECT_EQ(f.mean(23), 0.10);
}

TEST(Scoring, TFormulaAtTheMaleMean) {
  SubjectRecord subject;
  const Norms norms = selectNorms(subject);
  EXPECT_EQ(tFromRaw(0.1785, norms.mean(1), norms.sd(1)), 50);
  EXPECT_NEAR(tFromRaw(0, norms.mean(1), norms.sd(1)), 37.2226, 1e-4);
}

// --- Captions -----------------------------------------------------------------

TEST(Scoring, Captions) {
  const char* expected[] = {
      "HOSTILE FEELINGS      ", "HOSTILE ACTIONS       ", "STRONG FEELINGS       ", "INITIATES FEELINGS    ",
      "INITIATES ACTIONS     ", "  POSITIVE            ", "  NEGATIVE            ", "  TOTAL               ",
      "  POSITIVE            ", "  NEGATIVE            ", "  TOTAL               ", "AVERAGE OUTCOME       ",
      "CHARACTER DISTINCTION ", "EVALUATIVE STYLE      ", "  SMART               ", "  KIND                ",
      "  CAPABLE             ", "  CARING              ", "  SUCCESSFUL          ", "HAPPY                 ",
      "TRUSTWORTHY           ", "A LEADER              ", "HONEST (Experimental) "};
  const MeasureResults r = score(Stories{}, "M");
  for (int n = 1; n <= kMeasureCount; ++n) {
    EXPECT_EQ(r.caption(n), expected[n - 1]) << n;
    EXPECT_EQ(r.caption(n).size(), 22u) << n;
  }
}

// --- Missing data -------------------------------------------------------------

TEST(Scoring, NoCodedStoryMakesEveryMeasureMissing) {
  // Outcomes and ratings in uncoded stories count in the raw scores but the
  // analysis has nothing, so every measure is marked missing.
  Stories stories{};
  storyAt(stories, 1).outcome = 4;
  storyAt(stories, 1).ratings1[0] = 3;
  storyAt(stories, 2).charCount = "0";
  const MeasureResults r = score(stories, "");
  for (int n = 1; n <= kMeasureCount; ++n) expectMissing(r, n);
}

TEST(Scoring, CodesTheAnalysisDoesNotCountMakeTheirMeasuresMissing) {
  // Feelings all blank, actions "r" and "q": the raw formulas count them
  // (as "Z" and in the other classes), the analysis has no feelings base at
  // all, a hostile-actions base of 1 (q) and no initiated-actions base.
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("", "z", "r", "q");
  const MeasureResults r = score(stories, "M");
  for (int n : {1, 3, 4, 5}) expectMissing(r, n);
  // Measure 2: r and q both in the denominator, raw 0;
  // T (0 - 0.2592) / 0.1878 x 10 + 50 = 36.198.
  EXPECT_EQ(r.score(2).raw, 0);
  EXPECT_NEAR(r.score(2).t, 36.198, 1e-3);
  EXPECT_EQ(r.text(2).raw, "0");
  EXPECT_EQ(r.text(2).t, "36");
  // No rating and no outcome anywhere.
  for (int n = 6; n <= kMeasureCount; ++n) expectMissing(r, n);
}

TEST(Scoring, CharacterDistinctionMissingWithoutARatedSecondCharacter) {
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("a", "a", "g", "g");
  storyAt(stories, 1).ratings1 = ratings({3, 3});
  const MeasureResults r = score(stories, "M");
  expectMissing(r, 13);
  EXPECT_FALSE(r.missing(15));
  EXPECT_FALSE(r.missing(16));
  expectMissing(r, 17);
}

TEST(Scoring, CharacterDistinctionUsesTheAnalysisOnlyToDecideMissing) {
  // The analysis pairs a held rating from story 1 with story 2; the raw
  // score takes each two-character story by itself: story 1 |2 - 0| = 2,
  // story 2 |0 - 3| = 3, story 3 |0 - 4| = 4, story 5 |0 - 6| = 6 (Smart);
  // (15 / 4) / 9.
  Stories stories{};
  for (int s : {1, 2, 3, 5}) storyAt(stories, s) = twoCharacters("a", "a", "g", "g");
  storyAt(stories, 1).ratings1[0] = 2;
  storyAt(stories, 2).ratings2[0] = 3;
  storyAt(stories, 3).ratings2[0] = 4;
  storyAt(stories, 4).charCount = "1";
  storyAt(stories, 4).ratings1[0] = 1;
  storyAt(stories, 5).ratings2[0] = 6;
  const MeasureResults r = score(stories, "M");
  EXPECT_NEAR(r.score(13).raw, 15.0 / 36, kEps);
  EXPECT_EQ(r.text(13).raw, "0.4");  // 0.42 cut to 3 characters
}

// --- Worked examples ----------------------------------------------------------

TEST(Scoring, EmptyFeelingsCodesCountAsNonHostileZ) {
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("", "", "g", "g");
  storyAt(stories, 2) = twoCharacters("c", "", "g", "g");
  const MeasureResults r = score(stories, "M");
  EXPECT_NEAR(r.score(1).raw, 0.25, kEps);
  EXPECT_EQ(r.text(1).raw, "25");
  // C is strong and initiated; the three empty codes count nowhere.
  EXPECT_NEAR(r.score(3).raw, 1.0, kEps);
  EXPECT_EQ(r.text(3).raw, "100");
  EXPECT_NEAR(r.score(4).raw, 1.0, kEps);
}

TEST(Scoring, ApostropheCodesCountNowhere) {
  // Feelings ' and c, actions ' and e: each share has one code, the letter.
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("'", "c", "'", "e");
  const MeasureResults r = score(stories, "M");
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(r.score(n).raw, 1.0, kEps);
    EXPECT_EQ(r.text(n).raw, "100");
  }
}

TEST(Scoring, OutcomeMeasures) {
  // Outcomes 5, 1, 3 in one-character stories, five stories without outcome.
  Stories stories{};
  const int outcomes[] = {5, 1, 3};
  for (int s = 1; s <= 3; ++s) {
    storyAt(stories, s).charCount = "1";
    storyAt(stories, s).outcome = outcomes[s - 1];
  }
  const MeasureResults r = score(stories, "M");
  EXPECT_NEAR(r.score(12).raw, 3.0, kEps);
  EXPECT_NEAR(r.score(6).raw, 1.0 / 3, kEps);
  EXPECT_NEAR(r.score(7).raw, 1.0 / 3, kEps);
  EXPECT_NEAR(r.score(8).raw, 2.0 / 3, kEps);
  EXPECT_EQ(r.text(12).raw, "3.0");
  EXPECT_EQ(r.text(6).raw, "33");
  EXPECT_EQ(r.text(7).raw, "33");
  EXPECT_EQ(r.text(8).raw, "67");
  // (3 - 3.2395) / 0.6445 x 10 + 50 = 46.284
  EXPECT_NEAR(r.score(12).t, 46.2840, 1e-3);
  EXPECT_EQ(r.text(12).t, "46");
  // No two-character story, no rating.
  for (int n : {1, 2, 3, 4, 5, 9, 10, 11, 13, 14, 15, 23}) expectMissing(r, n);
}

TEST(Scoring, SingleSmartRating) {
  Stories stories{};
  storyAt(stories, 1).charCount = "1";
  storyAt(stories, 1).ratings1[0] = 1;
  const MeasureResults r = score(stories, "M");
  EXPECT_EQ(r.score(15).raw, 7);
  EXPECT_EQ(r.text(15).raw, "7.0");
  // (7 - 5.2469) / 0.7688 x 10 + 50 = 72.803
  EXPECT_EQ(r.text(15).t, "73");
  EXPECT_NEAR(r.score(9).raw, 1.0, kEps);
  EXPECT_EQ(r.score(10).raw, 0);
  EXPECT_EQ(r.text(10).raw, "0");
  EXPECT_NEAR(r.score(11).raw, 1.0, kEps);
  // Kind has no rating (raw 0) and is then missing through its counterpart;
  // the unrated Capable, Caring and Successful count as 8 in the style:
  // (7 + 0 + 8 + 8 + 8) / 5 = 6.2, T (6.2 - 5.1625) / 0.686 x 10 + 50 = 65.12.
  expectMissing(r, 16);
  EXPECT_NEAR(r.score(14).raw, 6.2, kEps);
  EXPECT_EQ(r.text(14).raw, "6.2");
  EXPECT_EQ(r.text(14).t, "65");
}

TEST(Scoring, TBelowZeroBecomesZero) {
  // Smart 7 and Kind 1 everywhere rated: Smart raw 8 - 7 = 1,
  // T (1 - 5.2469) / 0.7688 x 10 + 50 = -5.24 -> 0; Kind raw 1,
  // T (1 - 5.2454) / 0.852 x 10 + 50 = 0.171, kept.
  Stories stories{};
  storyAt(stories, 1).charCount = "1";
  storyAt(stories, 1).ratings1 = ratings({7, 1, 0, 0, 1});
  const MeasureResults r = score(stories, "M");
  EXPECT_EQ(r.score(15).t, 0);
  EXPECT_EQ(r.text(15).t, "0");
  EXPECT_NEAR(r.score(16).t, 0.1714, 1e-3);
  EXPECT_EQ(r.text(16).t, "0");
  // Honest has no T score.
  EXPECT_EQ(r.score(23).raw, 1);
  EXPECT_EQ(r.text(23).raw, "1.0");
  EXPECT_EQ(r.score(23).t, 0);
  EXPECT_EQ(r.text(23).t, "0");
}

TEST(Scoring, RawPercentHalvesRoundAwayFromZero) {
  // One hostile feelings code among eight: 12.5 % -> "13".
  Stories stories{};
  for (int s = 1; s <= 4; ++s) storyAt(stories, s) = twoCharacters("e", "e", "g", "g");
  storyAt(stories, 3).feeling21 = "c";
  const MeasureResults r = score(stories, "M");
  EXPECT_NEAR(r.score(1).raw, 0.125, kEps);
  EXPECT_EQ(r.text(1).raw, "13");
}

TEST(Scoring, SexChoosesTheNorms) {
  // Measure 1 raw 0: male T 37.2 -> "37"; female (0 - 0.1554) / 0.135 x 10 + 50
  // = 38.49 -> "38".
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("a", "a", "g", "g");
  EXPECT_EQ(score(stories, "M").text(1).t, "37");
  EXPECT_EQ(score(stories, "").text(1).t, "37");
  EXPECT_EQ(score(stories, "f").text(1).t, "38");
}

// --- A whole subject worked by hand ------------------------------------------
//
// The stories of the character-analysis tests (handFixture, hand_fixture.h):
// story 1 (two characters, outcome 4): c/f feelings, a/b actions,
//   ratings 2 6 3 0 5 4 1 2 3 and 4 2 4 5 0 0 6 7 4;
// story 2 (one character, outcome 5): ratings 1 7 2 2 6 3 2 1 1;
// story 3 rejected;
// story 4 (two characters, outcome 1): q/empty feelings, h/r actions,
//   ratings 4 0 4 4 4 4 4 4 4 and 7 0 0 0 0 0 0 0 0.

TEST(Scoring, HandFixtureMaleSubject) {
  struct Row {
    int n;
    double raw;
    const char* rawText;
    double t;
    const char* tText;
  };
  // Feelings c f q Z; actions a b h r; outcomes 4 5 1; 33 ratings of which
  // 5 at the favourable and 2 at the unfavourable pole; scale means Smart
  // 18/5, Kind 15/3, Capable 13/4, Caring 11/3, Honest 15/3, Leader 11/3,
  // Happy 13/4, Trustworthy 14/4, Successful 12/4; differences 32 and 31.
  const Row rows[] = {
      {1, 1.0 / 4, "25", 55.1181, "55"},   // N c; D f q Z
      {2, 2.0 / 4, "50", 62.8222, "63"},   // N a b; D h r
      {3, 1.0 / 2, "50", 41.1349, "41"},   // N c; D f
      {4, 1.0 / 2, "50", 29.8306, "30"},   // N c; D f
      {5, 1.0 / 3, "33", 32.7585, "33"},   // N a; D b h
      {6, 1.0 / 3, "33", 59.3891, "59"},
      {7, 1.0 / 3, "33", 67.3024, "67"},
      {8, 2.0 / 3, "67", 69.7350, "70"},
      {9, 5.0 / 33, "15", 46.2855, "46"},
      {10, 2.0 / 33, "6", 50.0008, "50"},
      {11, 7.0 / 33, "21", 46.7153, "47"},
      {12, 10.0 / 3, "3.3", 51.4559, "51"},
      {13, 63.0 / 2 / 9, "3.5", 77.8151, "78"},
      {14, (4.4 + 5 + 4.75 + (8 - 11.0 / 3) + 5) / 5, "4.7", 43.2094, "43"},
      {15, 8 - 18.0 / 5, "4.4", 38.9841, "39"},
      {16, 5, "5.0", 47.1197, "47"},
      {17, 8 - 13.0 / 4, "4.7", 45.8567, "46"},  // 4.75 written 4.75, cut
      {18, 8 - 11.0 / 3, "4.3", 35.2487, "35"},
      {19, 8 - 12.0 / 4, "5.0", 52.7186, "53"},
      {20, 8 - 13.0 / 4, "4.7", 58.8388, "59"},
      {21, 8 - 14.0 / 4, "4.5", 43.1782, "43"},
      {22, 8 - 11.0 / 3, "4.3", 45.7783, "46"},
      {23, 5, "5.0", 0, "0"},
  };
  const MeasureResults r = score(handFixture(), "M");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    EXPECT_NEAR(r.score(row.n).raw, row.raw, kEps);
    EXPECT_EQ(r.text(row.n).raw, row.rawText);
    EXPECT_NEAR(r.score(row.n).t, row.t, 1e-4);
    EXPECT_EQ(r.text(row.n).t, row.tText);
    EXPECT_FALSE(r.missing(row.n));
  }
}

TEST(Scoring, HandFixtureFemaleSubject) {
  struct Row {
    int n;
    double t;
    const char* tText;
  };
  const Row rows[] = {
      {1, 57.0074, "57"}, {7, 73.1562, "73"}, {12, 49.1517, "49"}, {14, 38.5466, "39"},
      {18, 30.3181, "30"}, {19, 49.8505, "50"}, {23, 0, "0"},
  };
  const MeasureResults r = score(handFixture(), "F");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    EXPECT_NEAR(r.score(row.n).t, row.t, 1e-4);
    EXPECT_EQ(r.text(row.n).t, row.tText);
  }
  EXPECT_EQ(r.text(12).raw, "3.3");  // raw scores do not depend on the sex
}

// --- Code classes -------------------------------------------------------------

TEST(Scoring, CodeClassesCoverTheAlphabetAsStated) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  auto countIn = [&](std::initializer_list<CodeClass> classes, char c) {
    int n = 0;
    for (CodeClass cls : classes) n += inCodeClass(cls, c) ? 1 : 0;
    return n;
  };
  for (char c : letters) {
    SCOPED_TRACE(std::string(1, c));
    // Measures 1 and 2: every letter in exactly one class.
    EXPECT_EQ(countIn({CodeClass::FeelingHostile, CodeClass::FeelingOtherA, CodeClass::FeelingOtherB}, c), 1);
    EXPECT_EQ(countIn({CodeClass::ActionHostile, CodeClass::ActionOtherA, CodeClass::ActionOtherB}, c), 1);
    // Measures 3 to 5: the letters named as counting nowhere, and the others once.
    EXPECT_EQ(countIn({CodeClass::FeelingStrong, CodeClass::FeelingWeak}, c),
              std::string("QRZ").find(c) == std::string::npos ? 1 : 0);
    EXPECT_EQ(countIn({CodeClass::FeelingInitiated, CodeClass::FeelingReceived}, c),
              std::string("PQRZ").find(c) == std::string::npos ? 1 : 0);
    EXPECT_EQ(countIn({CodeClass::ActionInitiated, CodeClass::ActionReceived}, c),
              std::string("QRZ").find(c) == std::string::npos ? 1 : 0);
  }
  EXPECT_EQ(classifiedCode(""), 'Z');
  EXPECT_EQ(classifiedCode("c"), 'C');
  EXPECT_EQ(classifiedCode("'"), '\'');
  EXPECT_FALSE(inCodeClass(CodeClass::FeelingOtherA, '\''));
  EXPECT_FALSE(inCodeClass(CodeClass::ActionOtherA, '1'));
}

}  // namespace
}  // namespace tolvane
