/*
 * Pins down how a set of measures, each with a raw value, a T score and their printed texts,
 * becomes symptom scores, attitude categories and the numbered text lines of page one. The first
 * tests call the helpers directly: banding by scheme, combining two T scores, perpetrator and
 * victim codes, and the impulsivity difference. The later ones start from an input where
 * everything is average, move a few T scores or mark them missing, run interpret and compare whole
 * lines, line endings or scores. Much of the checking concerns limits and missing values, which
 * must never pass for high scores.
 */
#include "tolvane/core/interpretation.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace tolvane {
namespace {

// The margin is as wide as the label, raw and T columns of a measure line together, so a sentence
// continued on the next line starts under its first part.
const std::string k34(34, ' ');

// Every measure present with T 50 and texts "50"; tests change what they need.
InterpretationInput averageInput() {
  InterpretationInput in;
  // Measures are numbered from 1, so index 0 keeps its default and a test can use the measure
  // number as the index.
  for (int n = 1; n <= 23; ++n) {
    auto& m = in.measures[static_cast<std::size_t>(n)];
    m.raw = 0.2;
    m.t = 50;
    m.rawText = "20";
    m.tText = "50";
  }
  // A share of 0.5 lies between the two limits: 0.56 already perpetrates and 0.4 is already a
  // victim, so by default no group is either.
  in.perpetration = {0.5, 0.5, 0.5, 0.5};
  return in;
}

// Moves only the T score and its text; the raw value and its text stay at 0.2 and "20". The cast
// cuts off decimals, so 57.9 would print as "57"; pass whole numbers when the line text is
// checked.
void setT(InterpretationInput& in, int n, double t) {
  in.measures[static_cast<std::size_t>(n)].t = t;
  in.measures[static_cast<std::size_t>(n)].tText = std::to_string(static_cast<int>(t));
}

// Sets all four fields, because bands are taken from the numbers while the printed columns come
// from the texts. Changing only one side would give an input that contradicts itself.
void setMissing(InterpretationInput& in, int n) {
  auto& m = in.measures[static_cast<std::size_t>(n)];
  m.raw = 9.99;
  m.t = kMissingT;
  m.rawText = "---";
  m.tText = "---";
}

// The length test must come first: the sizes are unsigned, so for a tail longer than the string
// the subtraction would wrap to a huge position and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(BandSchemes, BoundariesFollowTheirComparisons) {
  struct Case {
    BandScheme scheme;
    double t;
    int band;
  };
  // Band numbers are labels, not a scale that rises with T in every scheme. In A they rise, but in
  // E a T of 60 gives 4, 62 gives 5 and the middle value 57 gives 6. Scheme F returns band 1 at
  // 400 already, not just at 999. Pairs such as 42.99 and 43 fix which side of a limit the limit
  // itself belongs to.
  const Case cases[] = {
      {BandScheme::A, 999, 1}, {BandScheme::A, 42.99, 2}, {BandScheme::A, 43, 3},  {BandScheme::A, 57.9, 3},
      {BandScheme::A, 58, 4},  {BandScheme::A, 61.9, 4},  {BandScheme::A, 62, 5},  {BandScheme::A, 0, 2},
      {BandScheme::B, 999, 1}, {BandScheme::B, 56.9, 2},  {BandScheme::B, 57, 3},  {BandScheme::B, 62, 4},
      {BandScheme::C, 38.9, 2}, {BandScheme::C, 39, 3},   {BandScheme::C, 43, 4},  {BandScheme::C, 62, 5},
      {BandScheme::D, 38, 2},  {BandScheme::D, 42, 3},    {BandScheme::D, 43, 4},  {BandScheme::D, 58, 5},
      {BandScheme::D, 62, 6},  {BandScheme::D, 999, 1},
      {BandScheme::E, 38, 2},  {BandScheme::E, 42, 3},    {BandScheme::E, 62, 5},  {BandScheme::E, 60, 4},
      {BandScheme::E, 57, 6},  {BandScheme::E, 43, 6},    {BandScheme::E, 999, 1},
      {BandScheme::F, 524.5, 1}, {BandScheme::F, 400, 1}, {BandScheme::F, 38, 2},  {BandScheme::F, 42, 3},
      {BandScheme::F, 61.5, 4}, {BandScheme::F, 58, 5},   {BandScheme::F, 57, 6},
      {BandScheme::G, 999, 1}, {BandScheme::G, 42, 2},    {BandScheme::G, 62, 3},  {BandScheme::G, 58, 4},
      {BandScheme::G, 57, 5},  {BandScheme::G, 43, 5},
      {BandScheme::H, 999, 1}, {BandScheme::H, 62, 2},    {BandScheme::H, 58, 3},  {BandScheme::H, 57, 4},
      {BandScheme::V, 999, 1}, {BandScheme::V, 38, 2},    {BandScheme::V, 42, 3},  {BandScheme::V, 62, 4},
      {BandScheme::V, 58, 5},  {BandScheme::V, 57, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bandOf(c.scheme, c.t), c.band) << "scheme " << static_cast<int>(c.scheme) << " T " << c.t;
}

TEST(BandSchemes, AttitudeBandAndCombinedT) {
  EXPECT_EQ(attitudeBand(999), 1);
  EXPECT_EQ(attitudeBand(9.5), 1);  // a whole part of 9 reads as missing
  // Just under the missing case: the whole part is 8, so this counts as a real, very low T.
  EXPECT_EQ(attitudeBand(8.9), 2);
  EXPECT_EQ(attitudeBand(34.9), 2);
  EXPECT_EQ(attitudeBand(35), 3);
  EXPECT_EQ(attitudeBand(45), 4);
  EXPECT_EQ(attitudeBand(55), 5);
  EXPECT_EQ(attitudeBand(64.9), 5);
  EXPECT_EQ(attitudeBand(65), 6);

  // The larger T wins unless one is missing. A plain maximum would return 999 for the pair 55 and
  // 999 and so lose the valid score.
  EXPECT_EQ(combinedT(50, 60), 60);
  EXPECT_EQ(combinedT(55, 999), 55);
  EXPECT_EQ(combinedT(999, 41), 41);
  EXPECT_EQ(combinedT(999, 999), 999);
}

TEST(PerpetratorsAndVictims, CodesSelectTheirTexts) {
  // Males 0.6 and parents 0.7, the others missing: code 2 + 5.
  PerpetrationShares s{0.6, 0.7, 9.99, 9.99};
  // The shares stand in the order males, parents, females, children and add 2, 5, 8 and 9 to the
  // code. Every subset of these weights has its own sum, so a code identifies one set of groups:
  // 15 is males, parents and females (2 + 5 + 8), 17 is females and children (8 + 9).
  EXPECT_EQ(perpetratorCode(s), 7);
  EXPECT_EQ(perpetratorText(7), "males & parents; ");
  EXPECT_EQ(victimCode(s), 0);
  EXPECT_EQ(victimText(0), "(cannot be determined).");

  // Males, parents and children perpetrate: 16 is not a listed set.
  s = {0.6, 0.9, 0.1, 1.0};
  EXPECT_EQ(perpetratorCode(s), 16);
  EXPECT_EQ(perpetratorText(16), "(cannot be determined); ");
  EXPECT_EQ(victimCode(s), 8);
  EXPECT_EQ(victimText(8), "females.");

  // The limits are strict: 0.559 does not perpetrate, 0.401 is no victim, 9.99 is neither.
  s = {0.559, 0.401, 9.99, 0.56};
  EXPECT_EQ(perpetratorCode(s), 9);
  // Parents at 0.401 stay just outside the victim limit, so the sum is 0, the same code as when no
  // share is known.
  EXPECT_EQ(victimCode(s), 0);

  s = {0.0, 0.4, 0.1, 0.2};
  EXPECT_EQ(victimCode(s), 24);
  EXPECT_EQ(victimText(24), "males,fem., par. & children");
  EXPECT_EQ(perpetratorText(24), "males,fem.,par. & child.; ");
  EXPECT_EQ(perpetratorText(15), "males, females & parents; ");
  EXPECT_EQ(victimText(17), "females & children.");
  // 19 is males, females and children (2 + 8 + 9), another sum without a text of its own.
  EXPECT_EQ(perpetratorText(19), "(cannot be determined); ");
}

TEST(Impulsivity, DifferenceBandsAndTexts) {
  struct Case {
    const char* what;
    double feelingsRaw, feelingsT, actionsRaw, actionsT, normMean, normSd;
    int band;
    const char* rawText;
    const char* tText;
  };
  // T is (|d| - mean) / sd x 10 + 50, where d is the difference of the raw shares; for 0.3 that is
  // (0.3 - 0.08) / 0.2 x 10 + 50 = 61. The sign of d is absent from both texts and shows only in
  // the band: 2 when actions are larger, 4 when feelings are. Either side missing gives band 1 and
  // dashes.
  const Case cases[] = {
      // Male norm 0.08 / 0.2. Actions above feelings by 0.3: T = 61.
      {"actions above", 0.2, 50, 0.5, 50, 0.08, 0.2, 2, "0.3", "61"},
      {"feelings above by the same", 0.5, 50, 0.2, 50, 0.08, 0.2, 4, "0.3", "61"},
      // A small difference is average whichever is larger: 0.1 gives T 51.
      {"small difference", 0.3, 50, 0.4, 50, 0.08, 0.2, 3, "0.1", "51"},
      // Equal shares: d = 0, T = 46, band 3.
      {"equal shares", 0.25, 50, 0.25, 50, 0.08, 0.2, 3, "0.0", "46"},
      // Female norm 0.1 / 0.2 and d = 0.15: T = 52.5 rounds up; the raw 0.15 rounds to 0.2.
      {"female norm", 0.35, 50, 0.5, 50, 0.1, 0.2, 3, "0.2", "53"},
      {"feelings missing", 9.99, 999, 0.5, 50, 0.08, 0.2, 1, "---", "---"},
      {"actions missing", 0.2, 50, 9.99, 999, 0.08, 0.2, 1, "---", "---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImpulsivityResult r =
        impulsivity(c.feelingsRaw, c.feelingsT, c.actionsRaw, c.actionsT, c.normMean, c.normSd);
    EXPECT_EQ(r.band, c.band);
    EXPECT_EQ(r.rawText, c.rawText);
    EXPECT_EQ(r.tText, c.tText);
  }
}

TEST(PageOneLines, LayoutOfTitleMeasureAndBlankLines) {
  InterpretationInput in = averageInput();
  in.measures[1].rawText = "18";
  in.measures[1].tText = "50";
  in.measures[12].rawText = "3.2";
  in.measures[12].tText = "50";
  // Males and parents lie above the upper limit, females below the lower one, and children are
  // missing, so one input fills both halves of the perpetrator sentence.
  in.perpetration = {0.6, 0.7, 0.2, 9.99};
  const Interpretation out = interpret(in);
  // Lines are addressed by their number on the page, starting at 1.
  const auto& l = out.pageOneLines;
  EXPECT_EQ(l[1], "HOSTILITY           ");
  EXPECT_EQ(l[2], " Feelings              18%   50   Projects average hostility.");
  EXPECT_EQ(l[3], " Actions               20%   50   Perpetrators of hostile actions tend to be");
  EXPECT_EQ(l[4], k34 + "males & parents; victims tend to be");
  EXPECT_EQ(l[5], k34 + "females.");
  EXPECT_EQ(l[6], std::string(20, ' '));
  // A measure line without a sentence keeps its three spaces.
  EXPECT_EQ(l[9], " Total Ratings         20%   50   ");
  // Measures from 12 on carry a space for the unit mark.
  EXPECT_EQ(l[16], " Av. Outcome          3.2    50   No evidence of pessimism or optimism.");
  // Only the columns are compared, not the sentence. All raw values are 0.2 here, so the
  // difference is 0.0, yet T is 46 rather than 50 because the norm mean is above zero.
  EXPECT_EQ(l[20].substr(0, 34), " Impulsivity          0.0    46   ");
  EXPECT_EQ(l[42], "EVALUATIVE STYLE    ");
  for (int n : {6, 10, 13, 14, 17, 21, 22, 26, 34, 37, 41, 44}) EXPECT_EQ(l[static_cast<std::size_t>(n)], std::string(20, ' ')) << n;
  // No black/white tendency at T 50: line 30 holds its 34 spaces only.
  // Measure 13 is no share, so its unit mark is a space.
  EXPECT_EQ(l[29], " Black/White think.    20    50   ");
  EXPECT_EQ(l[30], k34);
}

TEST(PageOneLines, ValuesOnlyLeavesTheLinesOutAndEveryValueAsItWas) {
  InterpretationInput high = averageInput();
  for (int n : {1, 3, 6, 9, 13, 21}) setT(high, n, 66);
  // Puts actions 0.4 above feelings, so the impulsivity comparison also covers a difference other
  // than zero.
  high.measures[2].raw = 0.6;
  InterpretationInput missing = averageInput();
  for (int n : {1, 2, 14, 20}) setMissing(missing, n);
  for (const InterpretationInput& in : {averageInput(), high, missing}) {
    const Interpretation worded = interpret(in);
    const Interpretation bare = interpret(in, Wording::ValuesOnly);
    // The lines remain in the array as empty strings.
    for (const std::string& line : bare.pageOneLines) EXPECT_EQ(line, "");
    EXPECT_EQ(bare.symptomScores, worded.symptomScores);
    EXPECT_EQ(bare.impulsivity.band, worded.impulsivity.band);
    EXPECT_EQ(bare.impulsivity.rawText, worded.impulsivity.rawText);
    EXPECT_EQ(bare.impulsivity.tText, worded.impulsivity.tText);
    const OthersAttitude& a = bare.othersAttitude;
    const OthersAttitude& b = worded.othersAttitude;
    EXPECT_EQ(std::tie(a.evaluation, a.hostility, a.leadership, a.sadness, a.trust),
              std::tie(b.evaluation, b.hostility, b.leadership, b.sadness, b.trust));
  }
}

TEST(PageOneLines, HostilityUsesTheCombinedT) {
  InterpretationInput in = averageInput();
  setMissing(in, 1);
  setMissing(in, 2);
  Interpretation out = interpret(in);
  EXPECT_TRUE(endsWith(out.pageOneLines[2], "   Missing data."));
  EXPECT_EQ(out.pageOneLines[2], " Feelings             ---%  ---   Missing data.");
  // Both hostility scores are missing here. The missing mark is a large number, so any entry that
  // compared it with a high limit without checking first would report a symptom.
  EXPECT_EQ(out.symptomScores[1], 0);
  EXPECT_EQ(out.symptomScores[10], 0);
  EXPECT_EQ(out.symptomScores[14], 0);
  EXPECT_TRUE(endsWith(out.pageOneLines[20], "---   Missing data."));

  in = averageInput();
  // With T(2) missing, the sentence rests on T(1) alone: 55 is average.
  setT(in, 1, 55);
  setMissing(in, 2);
  out = interpret(in);
  EXPECT_TRUE(endsWith(out.pageOneLines[2], "Projects average hostility."));

  in = averageInput();
  // The larger of 50 and 60 decides the sentence and entries 10 and 14, whereas entry 1 sees only
  // the 50.
  setT(in, 1, 50);
  setT(in, 2, 60);
  out = interpret(in);
  EXPECT_TRUE(endsWith(out.pageOneLines[2], "Projects above average hostility."));
  EXPECT_EQ(out.symptomScores[10], 1);
  EXPECT_EQ(out.symptomScores[14], 1);
  EXPECT_EQ(out.symptomScores[1], 0);  // Anger reads T(1) only
}

TEST(PageOneLines, SentencesOfTheOtherMeasures) {
  InterpretationInput in = averageInput();
  setT(in, 8, 40);
  setT(in, 11, 58);   // extreme thinking on the larger: band 3
  setT(in, 20, 38);   // much sadness
  setT(in, 3, 62);    // strong impulses very high
  setT(in, 6, 58);
  setMissing(in, 9);  // denial on T(6) alone
  setT(in, 21, 62);   // much basic trust
  setT(in, 13, 62);
  setT(in, 4, 50);
  // Unlike hostility and denial, which fall back on the one score they have, activity needs both
  // T(4) and T(5): T(4) is a valid 50, but the line still reads as missing.
  setMissing(in, 5);  // activity missing
  setT(in, 22, 58);
  setT(in, 7, 62);
  setT(in, 10, 58);
  setT(in, 14, 65);
  const Interpretation out = interpret(in);
  const auto& l = out.pageOneLines;
  EXPECT_TRUE(endsWith(l[8], "   Some tendency toward extreme thinking."));
  EXPECT_TRUE(endsWith(l[12], "   Projects much sadness."));
  EXPECT_TRUE(endsWith(l[19], "   Very high score for strong impulses."));
  EXPECT_TRUE(endsWith(l[24], "   Above average score for use of denial."));
  EXPECT_TRUE(endsWith(l[28], "   Projects much basic trust in others."));
  EXPECT_TRUE(endsWith(l[29], "   Strong tendency to view others in"));
  EXPECT_EQ(l[30], k34 + "  black/white, good/bad extremes.");
  EXPECT_TRUE(endsWith(l[32], "   Missing data."));
  EXPECT_TRUE(endsWith(l[36], "   Projects some leadership."));
  EXPECT_TRUE(endsWith(l[39], "   Projects much negativism."));
  EXPECT_TRUE(endsWith(l[40], "   Evidences a tendency to demean others."));
  EXPECT_EQ(l[43], " Gen. Attitude         20    65   Projects a very accepting attitude toward others.");
  // The columns take 34 characters and the sentence 49.
  EXPECT_EQ(l[43].size(), 83u);  // the longest measure line

  // Entries are graded 0, 1 or 2, and each looks in one direction only: a score at the opposite
  // extreme gives 0, as for trust, criticism and weak feelings below.
  const auto& s = out.symptomScores;
  EXPECT_EQ(s[2], 2);   // sadness band 2
  EXPECT_EQ(s[3], 0);   // a very accepting style is no criticism
  EXPECT_EQ(s[13], 0);
  EXPECT_EQ(s[6], 1);   // T(6) 58
  EXPECT_EQ(s[7], 0);   // T(9) missing
  EXPECT_EQ(s[8], 2);   // negativism band 2
  EXPECT_EQ(s[9], 2);   // strong impulses band 4
  EXPECT_EQ(s[11], 0);  // trust is no suspicion
  EXPECT_EQ(s[12], 2);  // T(13) 62
  EXPECT_EQ(s[15], 1);  // demeaning band 3
  EXPECT_EQ(s[16], 1);  // denial band 3
  EXPECT_EQ(s[17], 0);  // activity missing
  EXPECT_EQ(s[18], 0);  // T(3) is high, not weak
  EXPECT_EQ(out.othersAttitude.evaluation, 6);
}

TEST(PageOneLines, SomeBlackWhiteTendencyOnlyAbove57) {
  InterpretationInput in = averageInput();
  setT(in, 13, 58);
  Interpretation out = interpret(in);
  EXPECT_TRUE(endsWith(out.pageOneLines[29], "   Some tendency to view others in"));
  EXPECT_EQ(out.pageOneLines[30], k34 + "  black/white, good/bad extremes.");
  EXPECT_EQ(out.symptomScores[12], 1);
  // Moves one point down on the same input. The second line must then go back to bare margin, not
  // keep the continuation of a sentence that is no longer there.
  setT(in, 13, 57);
  out = interpret(in);
  EXPECT_EQ(out.pageOneLines[30], k34);
  EXPECT_EQ(out.symptomScores[12], 0);
  setMissing(in, 13);
  out = interpret(in);
  EXPECT_EQ(out.pageOneLines[29], " Black/White think.   ---   ---   ");
  EXPECT_EQ(out.pageOneLines[30], k34);
}

TEST(SymptomScores, LowScoresCriticismAndTotals) {
  InterpretationInput in = averageInput();
  setT(in, 1, 62);   // anger 2; hostility band 5 gives entries 10 and 14 = 2
  setT(in, 20, 40);  // sadness 1
  setT(in, 14, 38);  // critical 2 (entries 3 and 13)
  setT(in, 12, 40);  // pessimism 1
  setT(in, 19, 38);  // unsuccessful 2
  setT(in, 6, 62);
  setT(in, 9, 62);   // denial band 4: entry 16 = 2
  setT(in, 3, 40);   // weak feelings 1
  // Both activity scores are set low, since one missing would give no passivity at all.
  setT(in, 4, 38);
  setT(in, 5, 38);   // passivity 2
  setT(in, 21, 40);  // suspicious 1
  // Mean and deviation against which the symptom total in entry 20 is turned into the T score in
  // entry 21.
  in.symptomNormMean = 4.86;
  in.symptomNormSd = 3.46;
  const Interpretation out = interpret(in);
  const auto& s = out.symptomScores;
  EXPECT_EQ(s[1], 2);
  EXPECT_EQ(s[2], 1);
  EXPECT_EQ(s[3], 2);
  EXPECT_EQ(s[4], 1);
  EXPECT_EQ(s[5], 2);
  EXPECT_EQ(s[6], 2);
  EXPECT_EQ(s[7], 2);
  EXPECT_EQ(s[10], 2);
  EXPECT_EQ(s[11], 1);
  EXPECT_EQ(s[13], 2);
  EXPECT_EQ(s[14], 2);
  EXPECT_EQ(s[16], 2);
  EXPECT_EQ(s[17], 2);
  EXPECT_EQ(s[18], 1);
  // Sum of 1..18 is 2+1+2+1+2+2+2+0+0+2+1+0+2+2+0+2+2+1 = 24, less entries 3, 10, 16 (6): 18.
  EXPECT_EQ(s[20], 18);
  // (18 - 4.86) / 3.46 x 10 + 50 = 87.98 -> 88.
  EXPECT_EQ(s[21], 88);
  // The attitude paragraphs read T(1) and T(2) for hostility.
  EXPECT_EQ(out.othersAttitude.hostility, 5);
}

TEST(SymptomScores, AllStoriesBlank) {
  InterpretationInput in;  // every measure missing
  in.totalBlank = 104;  // eight blank stories, as the analysis counts them
  in.symptomNormMean = 4.86;
  in.symptomNormSd = 3.46;
  const Interpretation out = interpret(in);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(out.symptomScores[static_cast<std::size_t>(i)], 0) << i;
  // The terms add up to the 104 set above: entry 19 carries the blank count through, and the total
  // in entry 20 leaves it out.
  EXPECT_EQ(out.symptomScores[19], 8 + 8 + (0 + 8) + (0 + 8) + (8 + 64));
  EXPECT_EQ(out.symptomScores[20], 0);
  // (0 - 4.86) / 3.46 x 10 + 50 = 35.95 -> 36.
  EXPECT_EQ(out.symptomScores[21], 36);
  const OthersAttitude& o = out.othersAttitude;
  EXPECT_EQ(o.evaluation, 1);
  EXPECT_EQ(o.hostility, 1);
  EXPECT_EQ(o.leadership, 1);
  EXPECT_EQ(o.sadness, 1);
  EXPECT_EQ(o.trust, 1);
}

TEST(OthersAttitude, CategoriesFromTheFourTScores) {
  struct Case {
    double t14;
    int evaluation;
  };
  // Evaluation does not follow the limits of attitudeBand: 62 gives 6 here but 5 there, and 38
  // gives 2 here but 3 there. The expected values agree with scheme D.
  for (const Case& c : {Case{999, 1}, Case{38, 2}, Case{40, 3}, Case{50, 4}, Case{58, 5}, Case{62, 6}}) {
    InterpretationInput in = averageInput();
    setT(in, 14, c.t14);
    EXPECT_EQ(interpret(in).othersAttitude.evaluation, c.evaluation) << c.t14;
  }
  InterpretationInput in = averageInput();
  setT(in, 1, 50);
  // By attitudeBand, T(1) of 50 would give category 4; the 34 for actions brings it down to 2.
  setT(in, 2, 34);
  setT(in, 22, 66);
  setT(in, 20, 30);
  setMissing(in, 21);
  OthersAttitude o = interpret(in).othersAttitude;
  EXPECT_EQ(o.hostility, 2);  // hostile actions below 35 override
  EXPECT_EQ(o.leadership, 6);
  EXPECT_EQ(o.sadness, 2);
  EXPECT_EQ(o.trust, 1);

  setMissing(in, 1);
  o = interpret(in).othersAttitude;
  EXPECT_EQ(o.hostility, 2);  // still overridden by T(2)
  // The steps build on one input: T(1) is already missing, so removing T(2) takes away the last
  // source and hostility becomes missing.
  setMissing(in, 2);
  EXPECT_EQ(interpret(in).othersAttitude.hostility, 1);
}

TEST(AttitudeParagraph, JoinsNotableCategories) {
  // The numbers after the group name are evaluation, hostility, leadership, sadness and trust.
  // Category 4 is average and 1 is missing; neither adds a phrase. The phrases found are joined
  // with commas and a final "and", so leaving out leadership in the next case also removes the
  // comma.
  EXPECT_EQ(attitudeParagraph("males", 5, 5, 5, 4, 5),
            "Global evaluation of males is generally positive. They are seen as hostile, leaders and trustworthy. ");
  EXPECT_EQ(attitudeParagraph("males", 5, 5, 4, 4, 5),
            "Global evaluation of males is generally positive. They are seen as hostile and trustworthy. ");
  EXPECT_EQ(attitudeParagraph("parents", 3, 5, 6, 4, 4),
            "Global evaluation of parents is generally negative. They are seen as hostile and strong leaders. ");
  EXPECT_EQ(attitudeParagraph("children", 4, 4, 3, 4, 2),
            "Global evaluation of children is generally in accordance with norms. They are seen as lacking in "
            "leadership and very untrustworthy. ");
  // Sadness gets a sentence of its own and runs the other way: 6 means very little and 2 means
  // much. The missing leadership category is passed over without remark.
  EXPECT_EQ(attitudeParagraph("heroes", 6, 3, 1, 6, 4),
            "Global evaluation of heroes is generally very positive. They are seen as low in hostility. "
            "Very little sadness is associated with heroes. ");
  EXPECT_EQ(attitudeParagraph("females", 2, 4, 4, 2, 4),
            "Global evaluation of females is generally very negative. Much sadness is associated with females. ");
  // Nothing notable: the global sentence only, missing categories included.
  EXPECT_EQ(attitudeParagraph("others", 4, 4, 4, 4, 4), "Global evaluation of others is generally in accordance with norms. ");
  // Only a missing evaluation is stated; the four other missing categories leave no trace in the
  // text.
  EXPECT_EQ(attitudeParagraph("others", 1, 1, 1, 1, 1), "Global evaluation of others is generally (missing data).");
}

}  // namespace
}  // namespace tolvane
