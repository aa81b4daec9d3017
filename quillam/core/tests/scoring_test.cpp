#include "quillam/core/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillam/core/tests/answers.h"

namespace quillam {
namespace {

using test_answers::everyAnswer;
using test_answers::self;
using test_answers::setItems;
using test_answers::teacher;

// Scores as the grid leaves them: the missing-data flag from the responses.
Score scored(const Subject& subject, const ratingshell::Responses& r) {
  // The flag must come from the same responses and form that are scored; with it false, unanswered
  // items would be neither filled nor counted.
  return scoreTest(subject, r, anyItemMissing(r, subject.form));
}

// Gives the texts in the order of the factors, with the TOTAL last.
std::vector<std::string> rawTexts(const Score& s) {
  std::vector<std::string> v;
  for (const FactorScore& f : s.factors) v.push_back(f.rawText);
  return v;
}
std::vector<std::string> tTexts(const Score& s) {
  std::vector<std::string> v;
  for (const FactorScore& f : s.factors) v.push_back(f.tText);
  return v;
}

TEST(Tables, EveryItemOfAFormIsInExactlyOneSet) {
  for (auto [form, sizes] : {std::pair{Form::Self, std::vector<std::size_t>{23, 16, 5, 5, 4, 9}},
                             std::pair{Form::Teacher, std::vector<std::size_t>{42, 20, 2}}}) {
    // One slot more than there are items, so item numbers index it directly and slot 0 stays
    // unused.
    std::vector<int> seen(kGridItems + 1, 0);
    std::vector<std::size_t> got;
    for (const FactorSet& set : factorSets(form)) {
      got.push_back(set.items.size());
      for (int item : set.items) ++seen[item];
    }
    // The last size of each form is its miscellaneous set, which has no score line. The sizes add
    // up to the form's items: 62 for Self and 64 for Teacher.
    EXPECT_EQ(got, sizes);
    for (int item = 1; item <= itemCount(form); ++item) EXPECT_EQ(seen[item], 1) << "item " << item;
  }
}

// T = (raw - mean) / SD x 10 + 50, each worked by hand.
TEST(Scoring, TScoresRoundDecimalHalvesUpAndNeverGoBelowZero) {
  struct Case {
    Form form;
    bool male;
    int age, factor, raw;
    const char* t;
  } cases[] = {
      {Form::Teacher, true, 6, 2, 44, "32"},     // (44 - 66.2) / 12.0 x 10 + 50 = 31.5 exactly
      {Form::Teacher, true, 8, 2, 44, "32"},     // the same norm up to age 8
      {Form::Self, true, 10, 1, 69, "36"},       // 36.43
      {Form::Self, true, 10, 6, 186, "69"},      // 68.80
      {Form::Teacher, false, 15, 2, 100, "74"},  // 73.67
      {Form::Self, true, 10, 4, 15, "62"},       // 62.00 exactly
      {Form::Self, false, 10, 1, 25, "0"},       // -3.33
      {Form::Self, true, 10, 5, -3, "0"},        // a raw below 0
      {Form::Self, true, 10, 1, 0, "--"},
  };
  // The factor number counts from 1, with 6 standing for the Self TOTAL. The last rows keep two
  // results apart: a raw of 0 shows dashes, while a T that falls below 0, or a negative raw, shows
  // "0".
  for (const Case& c : cases) {
    const FactorScore f = scoreLine("x", c.raw, normFor(c.form, c.male, ageGroup(c.age), c.factor));
    EXPECT_EQ(f.tText, c.t) << "raw " << c.raw;
  }
  // Age group 0 is passed directly; it is the group of ages 6 and 8 in the cases above.
  const FactorScore half = scoreLine("x", 44, normFor(Form::Teacher, true, 0, 2));
  // Cross-multiplied to compare the fraction with 63/2 without dividing, so the check itself can't
  // round.
  EXPECT_EQ(half.tNumerator * 2, half.tDenominator * 63);  // exactly 31.5
  EXPECT_EQ(half.t, 32);
}

TEST(Scoring, SelfAllThreesMaleTen) {
  const Score s = scored(self(10), everyAnswer(Form::Self, "3"));
  // No item is missing, yet item 59 still scores a fixed 3: that rule doesn't depend on filling.
  EXPECT_FALSE(s.itemsMissing);
  EXPECT_FALSE(s.unscoreable);
  // 22 x 3 + item 59's 3; 16 x 3; 5 x 3; 5 x 3; 4 x 3; 186 - 2 x 69 + 138.
  EXPECT_EQ(rawTexts(s), (std::vector<std::string>{"69", "48", "15", "15", "12", "186"}));
  // 36.43, 62.14, 56.86, 62.00, 60.67, 68.80
  EXPECT_EQ(tTexts(s), (std::vector<std::string>{"36", "62", "57", "62", "61", "69"}));
  EXPECT_EQ(s.factors[0].line, "Appropriate Social Skills                  69        36");
  EXPECT_EQ(s.factors[5].line, "TOTAL SCORE                               186        69");
}

// The TOTAL turns the appropriate factor round: taking away twice its raw and adding 6 for each of
// its items counts each answer as 6 minus itself. That is why the constant is 120 for the 20
// Teacher items and 138 for the 23 Self items.
TEST(Scoring, TeacherFemaleFifteenAppropriateAllFives) {
  ratingshell::Responses r = everyAnswer(Form::Teacher, "3");
  for (const int item : factorSets(Form::Teacher)[1].items) r[item - 1] = "5";
  const Score s = scored(teacher(15, false), r);
  // 42 x 3; 20 x 5; s = 126 + 100 + 6 = 232, TOTAL = 232 - 200 + 120: the
  // twenty 5s add 20 x (6 - 5).
  EXPECT_EQ(rawTexts(s), (std::vector<std::string>{"126", "100", "152"}));
  // 63.88, 73.67, 54.21
  EXPECT_EQ(tTexts(s), (std::vector<std::string>{"64", "74", "54"}));
  EXPECT_EQ(s.factors[1].line, "Appropriate Social Skills                 100        74");
}

TEST(Scoring, AgeGroupsAndSexChooseTheMeans) {
  // Self Overconfident, all 3s: raw 15 against means 12.4, 10.8, 9.2 (male)
  // and 10.5 (female 9-12), SD 3.5.
  struct Case {
    int age;
    bool male;
    const char* t;
  } cases[] = {{8, true, "57"}, {9, true, "62"}, {12, true, "62"}, {13, true, "67"}, {18, true, "67"},
               {4, true, "57"}, {9, false, "63"}};
  // Ages 8, 9, 12 and 13 sit on both sides of each group boundary. For boys, (15 - 12.4) / 3.5 x
  // 10 + 50 = 57.43 gives 57 at age 8, and the mean 10.8 gives 62 from age 9.
  for (const Case& c : cases) {
    const Score s = scored(self(c.age, c.male), everyAnswer(Form::Self, "3"));
    EXPECT_EQ(s.factors[3].tText, c.t) << "age " << c.age << (c.male ? " male" : " female");
  }
}

TEST(Scoring, UnansweredItemsTakeTheirSetsRoundedMean) {
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  // Items 3, 4, 5, 6 and 35 make up the Impulsive set, so two of its five are left to be filled
  // from 5, 4 and 4.
  setItems(r, {3}, "5");
  setItems(r, {4, 5}, "4");
  setItems(r, {6}, "0");
  setItems(r, {35}, "");  // Impulsive: 13 over 3 answers, 4.33 -> 4
  setItems(r, {38}, "4");
  setItems(r, {49}, "0");
  setItems(r, {54}, "");  // Jealous: 7 over 2 answers, 3.5 -> 4
  const Score s = scored(self(10), r);
  ASSERT_TRUE(s.itemsMissing);
  EXPECT_EQ(s.unanswered, 4);
  EXPECT_FALSE(s.unscoreable);
  EXPECT_EQ(s.fill[6], 4);
  EXPECT_EQ(s.fill[35], 4);
  EXPECT_EQ(s.fill[49], 4);
  EXPECT_EQ(s.fill[54], 4);
  // An answered item keeps a fill of 0, which is how the two kinds are told apart.
  EXPECT_EQ(s.fill[3], 0);
  EXPECT_EQ(s.factors[2].raw, 21);  // 13 + 4 + 4
  EXPECT_EQ(s.factors[4].raw, 15);  // 7 + 4 + 4
  // s = 186 - 15 (Impulsive's 3s) + 21 - 12 (Jealous's) + 15; TOTAL = s - 138 + 138.
  EXPECT_EQ(s.factors[5].raw, 195);
}

TEST(Scoring, NineUnansweredAreUnscoreableEight) {
  for (auto [count, unscoreable] : {std::pair{8, false}, std::pair{9, true}}) {
    ratingshell::Responses r = everyAnswer(Form::Teacher, "3");
    // Spreads the gaps over items 7, 14, 21 and so on, alternating "0" and empty. None of them is
    // miscellaneous, and each takes the mean 3 of its factor.
    for (int item = 1; item <= count; ++item) r[item * 7 - 1] = item % 2 ? "0" : "";
    const Score s = scored(teacher(10), r);
    EXPECT_EQ(s.unscoreable, unscoreable) << count;
    if (unscoreable) {
      // An unscoreable test has raws of 0, and a raw of 0 is shown as dashes in both columns.
      EXPECT_EQ(rawTexts(s), (std::vector<std::string>{"--", "--", "--"}));
      EXPECT_EQ(tTexts(s), (std::vector<std::string>{"--", "--", "--"}));
      EXPECT_EQ(s.factors[2].line, "TOTAL SCORE                                --        --");
    } else {
      EXPECT_EQ(s.factors[0].rawText, "126");  // filled with the mean 3
    }
  }
}

TEST(Scoring, SelfItem59CountsAsUnansweredWhenEmptyAndTheFormsCellsOnly) {
  // Eight unanswered elsewhere and item 59 empty make nine.
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  setItems(r, {1, 2, 3, 8, 15, 18, 25, 26}, "0");
  // Item 59 has an answer here, so it doesn't count as unanswered even though the score sets that
  // answer aside.
  EXPECT_FALSE(scored(self(10), r).unscoreable);
  setItems(r, {59}, "");
  EXPECT_TRUE(scored(self(10), r).unscoreable);
  // Cells 63 and 64 are no items of the Self form.
  EXPECT_FALSE(anyItemMissing(everyAnswer(Form::Self, "3"), Form::Self));
  // The same responses lack two items for the Teacher form, whose items run to 64.
  EXPECT_TRUE(anyItemMissing(everyAnswer(Form::Self, "3"), Form::Teacher));
}

TEST(Scoring, RatingsLeftInCells63And64FromTheTeacherFormLeaveTheSelfScoreAlone) {
  // The form switched from T to S after cells 63 and 64 were rated: the
  // cells are kept (and saved), but are no items of the Self form.
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  setItems(r, {63, 64}, "5");
  const Score s = scored(self(10), r);
  EXPECT_FALSE(s.itemsMissing);
  EXPECT_EQ(s.factors[0].raw, 69);
  EXPECT_EQ(s.factors[0].tText, "36");
  EXPECT_EQ(s.factors[5].raw, 186);
  EXPECT_EQ(s.factors[5].tText, "69");
  EXPECT_EQ(r[63], "5");
}

TEST(Scoring, SelfItem59ScoresThreeOnACopy) {
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  setItems(r, {59}, "5");
  // Kept to show that scoring leaves the caller's responses as they were.
  const ratingshell::Responses before = r;
  const Score s = scored(self(10), r);
  EXPECT_EQ(r, before);
  EXPECT_EQ(s.setAside, "5");
  // scored is indexed from 0 and fill by item number, so both this line and the next concern item
  // 59.
  EXPECT_EQ(s.scored[58], "");
  EXPECT_EQ(s.fill[59], 3);
  // 22 x 3 + 3; with its own answer of 5 the factor would have reached 71.
  EXPECT_EQ(s.factors[0].raw, 69);
  EXPECT_EQ(s.factors[5].raw, 186);
}

// The mean is taken over 22 answers, the 21 others and item 59's own. The answer "1" is the
// telling case: 75 / 22 rounds to 3, whereas leaving item 59 out (74 / 21 = 3.52) or counting it
// as 3 (77 / 22 = 3.5) would give 4.
TEST(Scoring, Item59sOwnAnswerStillEntersItsFactorsMeanWhenFilling) {
  // Factor 1 with item 9 unanswered: ten 3s and eleven 4s (74) and item 59.
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  const int fours[] = {10, 12, 13, 16, 20, 23, 24, 28, 31, 32, 34};
  for (int item : fours) r[item - 1] = "4";
  setItems(r, {9}, "0");
  for (auto [answer, fill] : {std::pair{"1", 3}, std::pair{"5", 4}}) {  // 75 / 22 = 3.41, 79 / 22 = 3.59
    setItems(r, {59}, answer);
    const Score s = scored(self(10), r);
    EXPECT_EQ(s.fill[9], fill) << answer;
    // Item 59 adds its fixed 3 whatever it was answered, so the raws are 80 and 81.
    EXPECT_EQ(s.factors[0].raw, 74 + fill + 3) << answer;
  }
}

TEST(Scoring, ASetWithoutAnswersShowsDashesAndCountsStandardizationValuesInTheTotal) {
  struct Case {
    Form form;
    std::vector<int> items;
    const char* allTwos;  // TOTAL of every other item answered 2
  };
  // Self, all 2s: raw 1 = 22 x 2 + 3 = 47, s = 61 x 2 + 3, but the four
  // reversed items count 6 - 2 = 4: s = 125 + 8 = 133, TOTAL = 133 - 94 + 138 = 177.
  // Teacher, all 2s: s = 128, TOTAL = 128 - 80 + 120 = 168.
  const Case cases[] = {
      {Form::Self, {15, 38, 49, 54}, "177"},      // Jealous: 2 each, as answered 2s
      {Form::Self, {3, 4, 5, 6, 35}, "182"},      // Impulsive: 3 each, 5 more
      {Form::Self, {8, 33, 36, 57, 58}, "177"},   // Overconfident: 2 each
      {Form::Teacher, {20, 46}, "170"},           // miscellaneous: 3 each, 2 more
  };
  for (const Case& c : cases) {
    ratingshell::Responses r = everyAnswer(c.form, "2");
    // Empties a whole set, so there is no mean to take and each item falls back on its
    // standardization value.
    for (int item : c.items) r[item - 1] = "0";
    const Score s = scored(Subject{c.form, 10, true}, r);
    EXPECT_EQ(s.factors.back().rawText, c.allTwos) << c.items[0];
    const int set = factorOf(c.form, c.items[0]);
    // A miscellaneous set has no score line, and its number is the TOTAL's position (3 on the
    // Teacher form), so it must be left out here.
    if (set < static_cast<int>(s.factors.size())) {
      EXPECT_EQ(s.factors[set - 1].rawText, "--");
      EXPECT_EQ(s.factors[set - 1].tText, "--");
    }
  }
}

TEST(Scoring, AllJealousUnansweredAddTwoEachToTheTotal) {
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  setItems(r, {15, 38, 49, 54}, "");
  const Score s = scored(self(10), r);
  // The line shows dashes although the fills of this set still count in the TOTAL below.
  EXPECT_EQ(s.factors[4].line, "Jealous                                    --        --");
  for (int item : {15, 38, 49, 54}) EXPECT_EQ(s.fill[item], 2);
  EXPECT_EQ(s.factors[5].raw, 182);  // 186 - 4 x 3 + 4 x 2
  EXPECT_EQ(s.factors[5].tText, "67");  // 67.25
}

TEST(Scoring, ReversedItemsCountSixMinusTheirAnswerOrTheirFill) {
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  // Item 1 is reversed: its 5 counts as 1 where a 3 counted as 3, which lowers the TOTAL by 2.
  setItems(r, {1}, "5");
  EXPECT_EQ(scored(self(10), r).factors[5].raw, 184);  // 186 - 3 + (6 - 5)
  // Miscellaneous: 18, 25, 26, 45, 48 answered 5, the reversed 27, 47, 51
  // answered 3, item 1 unanswered: mean 34 / 8 = 4.25 -> 4, counting 6 - 4.
  setItems(r, {18, 25, 26, 45, 48}, "5");
  // Replaces the 5 set above, so item 1 now takes the mean of its set.
  setItems(r, {1}, "0");
  const Score s = scored(self(10), r);
  // The fill is stored as the plain mean; the turn to 6 - 4 = 2 happens when it is added to the
  // TOTAL.
  EXPECT_EQ(s.fill[1], 4);
  // 53 other items x 3 + 2 + 5 x 5 + 3 x 3 = 195; TOTAL = 195 - 138 + 138.
  EXPECT_EQ(s.factors[5].raw, 195);
  EXPECT_EQ(s.factors[5].tText, "72");  // 72.29
}

}  // namespace
}  // namespace quillam
