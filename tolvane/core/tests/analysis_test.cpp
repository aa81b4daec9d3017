/*
 * Checks analyseCharacters, which turns eight story records and the subject's sex into story
 * tallies, column tallies, profiles of shares and means, and group results. Each test fills a
 * zeroed Stories, numbered from 1 through storyAt, or takes handFixture, runs the analysis and
 * compares one layer of the result with hand-worked figures. Tallies feed the profiles, and the
 * profiles, weighted or shifted by group and by the subject's sex, feed the hostility bands and
 * scale categories. A wrong tally can therefore fail tests of the later layers too. Tests share no
 * state, since each builds its own stories.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tolvane/core/analysis.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace tolvane {
namespace {

using C = CharacterColumn;
using G = AttitudeGroup;
using test_fixtures::handFixture;
using test_fixtures::ratings;

// Only quotients are compared with this tolerance. Counts, categories and the kMissingRaw marker
// are compared exactly, so a missing value cannot pass as a number that happens to lie near it.
constexpr double kEps = 1e-9;

// Gives a coded record with two relationship codes and everything else at its default, so no hero,
// outcome, feelings, actions or ratings. Callers assign it over a whole record, which wipes
// earlier contents. Set the other fields after that assignment, not before it.
StoryRecord twoCharacters(std::string rel12, std::string rel21) {
  StoryRecord s;
  s.charCount = "2";
  s.relation12 = std::move(rel12);
  s.relation21 = std::move(rel21);
  return s;
}

// Reads a column's mean for one scale, computed from ratings after reversal. It is kMissingRaw
// when nobody in the column was rated on that scale, so tests of absent data compare it exactly.
double mean(const CharacterAnalysis& a, C column, RatingScale scale) {
  return a.profile(column).ratingMean[static_cast<std::size_t>(scaleIndex(scale))];
}

// Reads the category a group reaches on one scale, after its mean was multiplied by the factor for
// that group and sex. The value 1 stands for no data, not for a low mean.
int category(const CharacterAnalysis& a, G group, RatingScale scale) {
  return a.group(group).scaleCategory[static_cast<std::size_t>(scaleIndex(scale))];
}

// A column nobody contributed to must show the marker in every share and mean. A zero here would
// be wrong: it would read as a measured share of none, which the hostility bands treat as 3
// instead of 1.
void expectProfileMissing(const TypeProfile& p) {
  EXPECT_EQ(p.hostileFeelingShare, kMissingRaw);
  EXPECT_EQ(p.initiatesFeelingShare, kMissingRaw);
  EXPECT_EQ(p.strongFeelingShare, kMissingRaw);
  EXPECT_EQ(p.hostileActionShare, kMissingRaw);
  EXPECT_EQ(p.initiatesActionShare, kMissingRaw);
  EXPECT_EQ(p.perpetrationShare, kMissingRaw);
  for (double m : p.ratingMean) EXPECT_EQ(m, kMissingRaw);
  EXPECT_EQ(p.evaluativeMean, kMissingRaw);
}

// --- No data -------------------------------------------------------------

TEST(Analysis, NoCodedStoryLeavesEverythingMissingAndEveryItemBlank) {
  // Outcomes and ratings typed into uncoded or rejected stories are not read.
  Stories stories{};
  // Both "0" and "9" leave a story blank, so all eight count as blank. Story 3 carries an outcome,
  // a hero, a rating and a feeling to prove that charCount is looked at before any of them;
  // reading them would raise outcomeCount and ratingCount above 0.
  storyAt(stories, 2).charCount = "0";
  storyAt(stories, 3).charCount = "9";
  storyAt(stories, 3).outcome = 5;
  storyAt(stories, 3).hero = 1;
  storyAt(stories, 3).ratings1[0] = 4;
  storyAt(stories, 3).feeling12 = "c";
  const CharacterAnalysis a = analyseCharacters(stories, "M");

  const StoryTallies& t = a.story;
  EXPECT_EQ(t.blankStories, 8);
  EXPECT_EQ(t.blankOutcomes, 8);
  EXPECT_EQ(t.blankHeroes, 8);
  EXPECT_EQ(t.blankRelationships, 8);
  EXPECT_EQ(t.blankRatings, 8);
  EXPECT_EQ(t.blankFeelings, 0);
  EXPECT_EQ(t.blankActions, 0);
  EXPECT_EQ(t.outcomeCount, 0);
  EXPECT_EQ(t.outcomeSum, 0);
  EXPECT_EQ(t.ratingCount, 0);
  // A blank story weighs 13 items here: one each for relationship, feeling and action, nine
  // ratings, and one more for the story itself, so 8 x 13 = 104. The separate counters hold less,
  // with one rating and no feeling or action per blank story, and the total adds the rest.
  EXPECT_EQ(totalBlankItems(t), 104);

  EXPECT_EQ(t.outcomeMean, kMissingRaw);
  EXPECT_EQ(t.outcomeShare1, kMissingRaw);
  EXPECT_EQ(t.outcomeShare5, kMissingRaw);
  EXPECT_EQ(t.outcomeShareExtreme, kMissingRaw);
  EXPECT_EQ(t.ratingShareUnfavourable, kMissingRaw);
  EXPECT_EQ(t.ratingShareFavourable, kMissingRaw);
  EXPECT_EQ(t.ratingShareExtreme, kMissingRaw);
  EXPECT_EQ(t.ratingDistinctionMean, kMissingRaw);

  for (const TypeProfile& p : a.profiles) expectProfileMissing(p);
  for (const GroupAttitude& g : a.groups) {
    // With no shares and no means, each group falls to 1 for hostility, for every scale and for
    // the evaluation. Measured values start at 2 for a category and at 3 for hostility in these
    // tests, so 1 stays free to mean missing.
    EXPECT_EQ(g.hostility, 1);
    for (int c : g.scaleCategory) EXPECT_EQ(c, 1);
    EXPECT_EQ(g.evaluation, 1.0);
  }
  // The female children's offset (-0.065) keeps a missing value above 9.
  const CharacterAnalysis f = analyseCharacters(stories, "F");
  EXPECT_EQ(f.group(G::Children).hostility, 1);
}

// --- A small subject worked through by hand ------------------------------
// handFixture (hand_fixture.h): stories 1, 2 and 4 coded, story 3 rejected.

TEST(Analysis, HandFixtureStoryTallies) {
  const StoryTallies t = analyseCharacters(handFixture(), "M").story;
  EXPECT_EQ(t.blankStories, 5);
  EXPECT_EQ(t.blankOutcomes, 5);
  EXPECT_EQ(t.blankHeroes, 5);
  EXPECT_EQ(t.blankRelationships, 6);  // five blank stories and story 4's character 2
  EXPECT_EQ(t.blankFeelings, 1);
  EXPECT_EQ(t.blankActions, 0);        // "r" counts nowhere but is not blank
  // The terms are the five blank stories, then the unrated scales of story 1's two characters,
  // story 2's one and story 4's two. They tie in with ratingCount below: five characters on nine
  // scales make 45, less the 12 blanks among them, which leaves 33.
  EXPECT_EQ(t.blankRatings, 5 + 1 + 2 + 0 + 1 + 8);
  // Each bracket pairs a counter with what the five blank stories still owe it: one feeling, one
  // action and eight further ratings apiece. That gives 5 + 6 + 6 + 5 + 57 = 79.
  EXPECT_EQ(totalBlankItems(t), 5 + 6 + (1 + 5) + (0 + 5) + (17 + 40));

  EXPECT_EQ(t.outcomeCount, 3);
  // The three outcomes are a 1, a 5 and, to reach 10, a 4. Only the 1 and the 5 count as extreme,
  // hence two thirds below.
  EXPECT_EQ(t.outcomeSum, 10);
  EXPECT_EQ(t.outcomeCount1, 1);
  EXPECT_EQ(t.outcomeCount5, 1);
  EXPECT_NEAR(t.outcomeMean, 10.0 / 3, kEps);
  EXPECT_NEAR(t.outcomeShare1, 1.0 / 3, kEps);
  EXPECT_NEAR(t.outcomeShare5, 1.0 / 3, kEps);
  EXPECT_NEAR(t.outcomeShareExtreme, 2.0 / 3, kEps);

  // After reversal: 1s are story 1 char 2 Trustworthy (7) and story 4 char 2
  // Smart (7); 7s are story 1 char 1 Happy (1) and story 2 Smart, Kind,
  // Trustworthy and Successful.
  EXPECT_EQ(t.ratingCount, 33);
  EXPECT_EQ(t.ratingCount1, 2);
  EXPECT_EQ(t.ratingCount7, 5);
  EXPECT_NEAR(t.ratingShareUnfavourable, 2.0 / 33, kEps);
  EXPECT_NEAR(t.ratingShareFavourable, 5.0 / 33, kEps);
  EXPECT_NEAR(t.ratingShareExtreme, 7.0 / 33, kEps);

  // Reversed ratings, story 1: Smart 6/4, Kind 6/2, Capable 5/4, Caring -/3
  // (holding 0), Happy 7/2, Trustworthy 6/1, Successful 5/4 -> 21 over 7;
  // story 4: Smart 4/1 -> 3. Honest and Leader of story 1 wait unused.
  EXPECT_EQ(t.distinctionSum, 24);
  EXPECT_EQ(t.distinctionCount, 8);
  EXPECT_NEAR(t.ratingDistinctionMean, 3.0, kEps);
}

TEST(Analysis, HandFixtureColumnShares) {
  const CharacterAnalysis a = analyseCharacters(handFixture(), "M");

  // All characters: feelings c f q (and a blank), actions a b h r.
  const ColumnTally& all = a.tally(C::AllCharacters);
  // The bases differ because a code may count for one question and not for another. "q" says
  // whether the feeling is hostile but not who starts it or how strong it is, so it enters
  // feelingBase (3) and stays out of the other two (2). "h" likewise enters the hostile and
  // initiated action bases but not perpetrationBase, which holds only "a" and "b".
  EXPECT_EQ(all.feelingBase, 3);
  EXPECT_EQ(all.initFeelingBase, 2);
  EXPECT_EQ(all.strongFeelingBase, 2);
  EXPECT_EQ(all.hostileActionBase, 3);
  EXPECT_EQ(all.initActionBase, 3);
  EXPECT_EQ(all.perpetratedActs, 1);
  EXPECT_EQ(all.perpetrationBase, 2);
  const TypeProfile& p = a.profile(C::AllCharacters);
  EXPECT_NEAR(p.hostileFeelingShare, 1.0 / 3, kEps);
  EXPECT_NEAR(p.initiatesFeelingShare, 0.5, kEps);
  EXPECT_NEAR(p.strongFeelingShare, 0.5, kEps);
  EXPECT_NEAR(p.hostileActionShare, 2.0 / 3, kEps);
  EXPECT_NEAR(p.initiatesActionShare, 1.0 / 3, kEps);
  EXPECT_NEAR(p.perpetrationShare, 0.5, kEps);
  // Smart after reversal is 6 and 4 in story 1, 7 in story 2, and 4 and 1 in story 4: 22 over five
  // characters. Kind has only three ratings, 6, 2 and 7, so each scale divides by its own count.
  EXPECT_NEAR(mean(a, C::AllCharacters, RatingScale::Smart), 22.0 / 5, kEps);
  EXPECT_NEAR(mean(a, C::AllCharacters, RatingScale::Kind), 5.0, kEps);
  EXPECT_NEAR(p.evaluativeMean, 89.0 / 19, kEps);

  // Heroes: story 1 char 1, story 2 char 1, story 4 char 2.
  const TypeProfile& heroes = a.profile(C::Heroes);
  EXPECT_NEAR(heroes.hostileFeelingShare, 1.0, kEps);
  EXPECT_NEAR(heroes.perpetrationShare, 1.0, kEps);
  EXPECT_NEAR(mean(a, C::Heroes, RatingScale::Smart), 14.0 / 3, kEps);
  EXPECT_NEAR(mean(a, C::Heroes, RatingScale::Caring), 6.0, kEps);
  // Pools the single ratings of Smart, Kind, Capable, Caring and Successful and does not average
  // the five means. For the heroes that is 14 + 13 + 11 + 6 + 12 = 56 over 10 ratings, or 5.6;
  // averaging the means would give about 5.73.
  EXPECT_NEAR(heroes.evaluativeMean, 5.6, kEps);

  // Males: story 1 both characters, story 4 char 2.
  const TypeProfile& males = a.profile(C::Males);
  // Story 4's character 2 has no relationship code and is male through its place in the story
  // alone. It adds a Smart rating of 1 to the column, (6 + 4 + 1) / 3, but nothing to the shares,
  // as its feeling is blank and its action is "r".
  EXPECT_NEAR(males.hostileFeelingShare, 0.5, kEps);
  EXPECT_NEAR(males.hostileActionShare, 1.0, kEps);
  EXPECT_NEAR(males.initiatesActionShare, 0.5, kEps);
  EXPECT_NEAR(males.perpetrationShare, 0.5, kEps);
  EXPECT_NEAR(mean(a, C::Males, RatingScale::Smart), 11.0 / 3, kEps);

  // Females: story 2 char 1 (ratings only) and story 4 char 1.
  const TypeProfile& females = a.profile(C::Females);
  // A zero share and a missing one must stay apart. "q" and "h" are known not to be hostile,
  // giving 0.0, while neither has a base for the share that is expected to be missing beneath it.
  EXPECT_NEAR(females.hostileFeelingShare, 0.0, kEps);
  EXPECT_EQ(females.initiatesFeelingShare, kMissingRaw);  // "q" only
  EXPECT_NEAR(females.hostileActionShare, 0.0, kEps);
  EXPECT_EQ(females.perpetrationShare, kMissingRaw);
  EXPECT_NEAR(mean(a, C::Females, RatingScale::Kind), 7.0, kEps);

  // From here on most columns hold one character, so their values are that character's own. The
  // parent is story 1's character 2 with codes "f" and "b" and no Leader rating; the child is
  // character 1 with "c" and "a" and no Caring rating. The friend is story 4's character 1.
  EXPECT_NEAR(a.profile(C::Parents).hostileActionShare, 1.0, kEps);
  EXPECT_NEAR(a.profile(C::Parents).perpetrationShare, 0.0, kEps);
  EXPECT_EQ(mean(a, C::Parents, RatingScale::Leader), kMissingRaw);
  EXPECT_NEAR(a.profile(C::Children).hostileFeelingShare, 1.0, kEps);
  EXPECT_EQ(mean(a, C::Children, RatingScale::Caring), kMissingRaw);
  EXPECT_NEAR(mean(a, C::Superiors, RatingScale::Trustworthy), 1.0, kEps);
  EXPECT_NEAR(mean(a, C::Inferiors, RatingScale::Happy), 7.0, kEps);
  EXPECT_NEAR(mean(a, C::Friends, RatingScale::Smart), 4.0, kEps);
  EXPECT_NEAR(mean(a, C::Equals, RatingScale::Smart), 4.0, kEps);
  // No coded story of the fixture gives these four columns a member, so their profiles have to
  // stay missing as a whole.
  expectProfileMissing(a.profile(C::Blacks));
  expectProfileMissing(a.profile(C::Lovers));
  expectProfileMissing(a.profile(C::Siblings));
  expectProfileMissing(a.profile(C::Spouses));
}

TEST(Analysis, HandFixtureGroupsForAMaleSubject) {
  const CharacterAnalysis a = analyseCharacters(handFixture(), "m");
  // Feelings / actions values: heroes 1.0 / 1.0; males 0.5 / 1.035;
  // females 0 / 0.05; parents 0.045 / 1.035; children 1.035 / 1.035.
  EXPECT_EQ(a.group(G::Heroes).hostility, 6);
  EXPECT_EQ(a.group(G::Males).hostility, 6);
  EXPECT_EQ(a.group(G::Females).hostility, 3);
  EXPECT_EQ(a.group(G::Parents).hostility, 6);
  EXPECT_EQ(a.group(G::Children).hostility, 6);

  // Categories stand in scaleIndex order. The evaluation averages the categories of Smart, Kind,
  // Capable, Caring and Successful, leaving out a missing one: males give (3 + 3 + 3 + 2 + 4) / 5,
  // while the children's Caring is 1 and drops out, so (5 + 4 + 4 + 4) / 4 = 17 / 4.
  struct Row {
    G group;
    std::array<int, kScaleCount> categories;
    double evaluation;
  };
  // m x factor, e.g. heroes Smart 14/3 x 0.72 = 3.36 -> 3; Honest has no
  // factor (2, or 1 when missing).
  const Row rows[] = {
      {G::Heroes, {3, 5, 4, 4, 2, 4, 6, 5, 5}, 21.0 / 5},
      {G::Males, {3, 3, 3, 2, 2, 3, 4, 3, 4}, 15.0 / 5},
      {G::Females, {4, 5, 4, 3, 2, 4, 6, 4, 5}, 21.0 / 5},
      {G::Parents, {3, 2, 3, 2, 1, 1, 2, 2, 3}, 13.0 / 5},
      {G::Children, {5, 4, 4, 1, 2, 4, 6, 5, 4}, 17.0 / 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.group));
    EXPECT_EQ(a.group(row.group).scaleCategory, row.categories);
    EXPECT_NEAR(a.group(row.group).evaluation, row.evaluation, kEps);
  }
}

TEST(Analysis, FemaleSubjectUsesTheOtherFactors) {
  const CharacterAnalysis a = analyseCharacters(handFixture(), "F");
  // Heroes: 14/3 x 0.69 = 3.22, 6.5 x 0.68 = 4.42, 5.5 x 0.70 = 3.85,
  // 6 x 0.66 = 3.96, 4.5 x 0.79 = 3.555, 6.5 x 1.03 = 6.695,
  // 6.5 x 0.68 = 4.42, 6 x 0.76 = 4.56.
  std::array<int, kScaleCount> expected{3, 4, 4, 4, 2, 4, 6, 4, 5};
  EXPECT_EQ(a.group(G::Heroes).scaleCategory, expected);
  // The five evaluative categories are 3, 4, 4, 4 and 5, which sum to 20. The same means gave a
  // male subject 21, since Kind reached 5 there with his factor and only 4 here.
  EXPECT_NEAR(a.group(G::Heroes).evaluation, 4.0, kEps);
  // Tallies do not depend on the sex.
  EXPECT_EQ(a.story.ratingCount, 33);
}

TEST(Analysis, EmptySexCountsAsMale) {
  const CharacterAnalysis empty = analyseCharacters(handFixture(), "");
  const CharacterAnalysis male = analyseCharacters(handFixture(), "M");
  const CharacterAnalysis female = analyseCharacters(handFixture(), "f");
  // Groups are numbered from 1, so the loop runs up to and including kGroupCount. Evaluations can
  // be compared exactly because an empty sex has to take the same factors and so the same
  // arithmetic.
  for (int g = 1; g <= kGroupCount; ++g) {
    EXPECT_EQ(empty.group(static_cast<G>(g)).scaleCategory, male.group(static_cast<G>(g)).scaleCategory);
    EXPECT_EQ(empty.group(static_cast<G>(g)).evaluation, male.group(static_cast<G>(g)).evaluation);
  }
  // Guards the loop above against passing for nothing: if the sex made no difference, the
  // equalities would hold whatever an empty sex meant. Heroes differ on Kind, 5 for a male and 4
  // for a female subject.
  EXPECT_NE(empty.group(G::Heroes).scaleCategory, female.group(G::Heroes).scaleCategory);
}

// --- Code tables ---------------------------------------------------------

// One two-character story whose character 1 carries `feeling` and `action`;
// character 2's codes are blank.
CharacterAnalysis oneCode(const std::string& feeling, const std::string& action) {
  Stories stories{};
  StoryRecord& s = storyAt(stories, 1);
  s = twoCharacters("a", "b");
  s.feeling12 = feeling;
  s.action12 = action;
  return analyseCharacters(stories, "M");
}

TEST(Analysis, FeelingCodeTable) {
  // Each letter of `codes` is tried alone and must give the same counts. One base serves both
  // initiated and strong, since no code here has the one without the other. "Pp" and "QR" have a
  // feelingBase but not that one, and the apostrophe enters no base at all.
  struct Row {
    const char* codes;
    int base, initStrongBase;
    double hostile, initiated, strong;
  };
  const Row rows[] = {
      {"AIai", 1, 1, 0, 1, 1}, {"BJ", 1, 1, 0, 0, 1},   {"COU", 1, 1, 1, 1, 1},
      {"DV", 1, 1, 1, 0, 1},   {"EKSWY", 1, 1, 0, 1, 0}, {"FLTX", 1, 1, 0, 0, 0},
      {"GM", 1, 1, 1, 1, 0},   {"HN", 1, 1, 1, 0, 0},   {"Pp", 1, 0, 1, 0, 0},
      {"QR", 1, 0, 0, 0, 0},   {"'", 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    for (const char* c = row.codes; *c; ++c) {
      SCOPED_TRACE(std::string(1, *c));
      const CharacterAnalysis a = oneCode(std::string(1, *c), "h");
      const ColumnTally& t = a.tally(C::AllCharacters);
      EXPECT_EQ(t.feelingBase, row.base);
      EXPECT_EQ(t.initFeelingBase, row.initStrongBase);
      EXPECT_EQ(t.strongFeelingBase, row.initStrongBase);
      EXPECT_EQ(t.hostileFeelings, row.hostile);
      EXPECT_EQ(t.initiatedFeelings, row.initiated);
      EXPECT_EQ(t.strongFeelings, row.strong);
      EXPECT_EQ(a.story.blankFeelings, 1);  // character 2's empty code only
      // Character 1 is a child (a): the counts reach its columns too.
      EXPECT_EQ(a.tally(C::Children).feelingBase, row.base);
      EXPECT_EQ(a.tally(C::Inferiors).hostileFeelings, row.hostile);
    }
  }
  // "z" in either case equals an empty code, so both characters count as blank. That differs from
  // the apostrophe above, which also enters no base but is not counted as blank.
  for (const char* blank : {"", "z", "Z"}) {
    const CharacterAnalysis a = oneCode(blank, "h");
    EXPECT_EQ(a.story.blankFeelings, 2);
    EXPECT_EQ(a.tally(C::AllCharacters).feelingBase, 0);
  }
}

TEST(Analysis, ActionCodeTable) {
  // A code can be hostile and still say nothing about perpetration: "O" and "P" count as hostile
  // and initiated with a perpetrationBase of 0. "B", "D", "F" and "T" are the counterpart, in the
  // base but not perpetrated. "Q" enters only the hostile base, and "R" enters none without being
  // blank.
  struct Row {
    const char* codes;
    double hostile, initiated;
    int hostileBase, initBase, perpetrated, perpetrationBase;
  };
  const Row rows[] = {
      {"ACESs", 1, 1, 1, 1, 1, 1}, {"BDFT", 1, 0, 1, 1, 0, 1}, {"GIKMUX", 0, 1, 1, 1, 0, 0},
      {"HJLNVWY", 0, 0, 1, 1, 0, 0}, {"OP", 1, 1, 1, 1, 0, 0}, {"Qq", 0, 0, 1, 0, 0, 0},
      {"R'", 0, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    for (const char* c = row.codes; *c; ++c) {
      SCOPED_TRACE(std::string(1, *c));
      const CharacterAnalysis a = oneCode("e", std::string(1, *c));
      const ColumnTally& t = a.tally(C::AllCharacters);
      EXPECT_EQ(t.hostileActions, row.hostile);
      EXPECT_EQ(t.initiatedActions, row.initiated);
      EXPECT_EQ(t.hostileActionBase, row.hostileBase);
      EXPECT_EQ(t.initActionBase, row.initBase);
      EXPECT_EQ(t.perpetratedActs, row.perpetrated);
      EXPECT_EQ(t.perpetrationBase, row.perpetrationBase);
      EXPECT_EQ(a.story.blankActions, 1);
    }
  }
  EXPECT_EQ(oneCode("e", "").story.blankActions, 2);
  EXPECT_EQ(oneCode("e", "z").story.blankActions, 2);
}

// Which columns (besides AllCharacters) a lone rated character joins.
std::array<bool, kColumnCount> columnsOf(const CharacterAnalysis& a) {
  std::array<bool, kColumnCount> in{};
  for (std::size_t c = 0; c < kColumnCount; ++c) in[c] = a.tallies[c].ratingCount[0] > 0;
  return in;
}

TEST(Analysis, RelationshipCodesJoinTheirColumns) {
  struct Row {
    const char* codes;
    std::initializer_list<C> columns;
  };
  // Character 2 of story 8 (no sex by story), not the hero.
  const Row rows[] = {
      {"Aa", {C::Children, C::Males, C::Inferiors}},
      {"B", {C::Children, C::Females, C::Inferiors}},
      {"C", {C::Parents, C::Females, C::Superiors}},
      {"D", {C::Parents, C::Males, C::Superiors}},
      {"E", {C::Males, C::Equals, C::Spouses}},
      {"F", {C::Females, C::Equals, C::Spouses}},
      {"G", {C::Siblings, C::Females, C::Equals}},
      {"H", {C::Siblings, C::Males, C::Equals}},
      {"O", {C::Lovers, C::Equals}},
      {"K", {C::Friends, C::Equals}},
      {"1NRSU", {C::Superiors}},
      {"2MQV", {C::Inferiors}},
      {"3LPW", {C::Equals}},
      {"IJTXY", {}},
  };
  for (const Row& row : rows) {
    for (const char* c = row.codes; *c; ++c) {
      SCOPED_TRACE(std::string(1, *c));
      // Fresh stories for each code keep the previous letter's columns from leaking in. Story 8 is
      // used because its character 2 gets no sex from the story, so Males or Females appear only
      // when the code itself brings them, as with "a" but not with "o".
      Stories stories{};
      StoryRecord& s = storyAt(stories, 8);
      s = twoCharacters("", std::string(1, *c));
      s.ratings2[0] = 4;
      const CharacterAnalysis a = analyseCharacters(stories, "M");
      std::array<bool, kColumnCount> expected{};
      for (C col : row.columns) expected[static_cast<std::size_t>(columnIndex(col))] = true;
      expected[static_cast<std::size_t>(columnIndex(C::AllCharacters))] = true;
      EXPECT_EQ(columnsOf(a), expected);
      EXPECT_EQ(a.story.blankRelationships, 7 + 1);  // seven blank stories, character 1's empty code
    }
  }
}

TEST(Analysis, SexByStoryForTypesWithoutASexOfTheirOwn) {
  // Code "o" (type 9) in every story for both characters; Blacks for story 5.
  struct Row {
    int story, character;
    bool female, male;
  };
  const Row rows[] = {
      {1, 1, true, false}, {2, 1, true, false}, {3, 1, false, true}, {4, 1, true, false},
      {5, 1, false, true}, {6, 1, true, false}, {7, 1, false, true}, {8, 1, false, true},
      {1, 2, true, false}, {2, 2, false, false}, {3, 2, false, true}, {4, 2, false, true},
      {5, 2, true, false}, {6, 2, false, true}, {7, 2, false, true}, {8, 2, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "story " << row.story << " character " << row.character);
    Stories stories{};
    StoryRecord& s = storyAt(stories, row.story);
    // The other character gets an empty code and no rating, so whatever shows up in the columns
    // comes from the one under test. Its sex depends on story and position together: in story 5
    // character 1 is male and character 2 female.
    s = twoCharacters(row.character == 1 ? "o" : "", row.character == 2 ? "o" : "");
    (row.character == 1 ? s.ratings1 : s.ratings2)[0] = 4;
    const CharacterAnalysis a = analyseCharacters(stories, "M");
    EXPECT_EQ(a.tally(C::Females).ratingCount[0], row.female ? 1 : 0);
    EXPECT_EQ(a.tally(C::Males).ratingCount[0], row.male ? 1 : 0);
    EXPECT_EQ(a.tally(C::Lovers).ratingCount[0], 1);
    EXPECT_EQ(a.tally(C::Equals).ratingCount[0], 1);
    EXPECT_EQ(a.tally(C::Blacks).ratingCount[0], row.story == 5 ? 1 : 0);
  }
}

TEST(Analysis, OneCharacterStoryGivesRatingsHeroStoryFiveAndSexByStoryOnly) {
  Stories stories{};
  StoryRecord& s = storyAt(stories, 5);
  // With one character the relationship, feeling and action fields are skipped. Reading "b" would
  // put the character among the females, children and inferiors, the three columns checked as
  // missing below. Nothing skipped counts as blank either, so the relationship blanks are just the
  // seven empty stories.
  s.charCount = "1";
  s.hero = 1;
  s.outcome = 4;
  s.relation12 = "b";  // not read: the single character has type 14
  s.feeling12 = "c";
  s.action12 = "a";
  s.ratings1 = ratings({2, 3});
  const CharacterAnalysis a = analyseCharacters(stories, "M");
  for (C col : {C::Heroes, C::Blacks, C::Males, C::AllCharacters}) {
    EXPECT_NEAR(mean(a, col, RatingScale::Smart), 6.0, kEps);
    EXPECT_NEAR(mean(a, col, RatingScale::Kind), 3.0, kEps);
  }
  for (C col : {C::Females, C::Children, C::Inferiors}) expectProfileMissing(a.profile(col));
  EXPECT_EQ(a.tally(C::AllCharacters).feelingBase, 0);
  EXPECT_EQ(a.tally(C::AllCharacters).hostileActionBase, 0);
  EXPECT_EQ(a.story.blankFeelings, 0);
  EXPECT_EQ(a.story.blankActions, 0);
  EXPECT_EQ(a.story.blankRelationships, 7);
  EXPECT_EQ(a.story.blankRatings, 7 + 7);
  EXPECT_EQ(a.story.blankHeroes, 7);
  EXPECT_EQ(a.story.distinctionCount, 0);
  EXPECT_EQ(a.story.ratingDistinctionMean, kMissingRaw);
}

TEST(Analysis, ReversalDecidesWhichPoleIsCounted) {
  Stories stories{};
  StoryRecord& s = storyAt(stories, 1);
  s.charCount = "1";
  // A reversed scale turns r into 8 - r, so which end was typed does not tell which pole is
  // counted. The two zeros in between are unrated: they enter neither ratingCount nor a pole, and
  // reversal must not make an 8 of them.
  s.ratings1 = ratings({1, 1, 0, 0, 7, 7});  // Smart 1, Kind 1, Honest 7, Leader 7
  const StoryTallies t = analyseCharacters(stories, "M").story;
  EXPECT_EQ(t.ratingCount, 4);
  EXPECT_EQ(t.ratingCount1, 2);  // Kind 1, Leader 7 -> 1
  EXPECT_EQ(t.ratingCount7, 2);  // Smart 1 -> 7, Honest 7
  EXPECT_EQ(t.blankHeroes, 8);   // hero 0 in the coded story as well
}

// --- Character distinction --------------------------------------------------

TEST(Analysis, DistinctionHoldingValuesCarryOverBetweenStories) {
  Stories stories{};
  // Story 1: character 1 Smart 2 (reversed 6), character 2 none: 6 waits.
  storyAt(stories, 1) = twoCharacters("a", "b");
  storyAt(stories, 1).ratings1[0] = 2;
  // Story 2: character 2 Smart 3 (reversed 5) takes it up: |6 - 5| = 1.
  storyAt(stories, 2) = twoCharacters("a", "b");
  storyAt(stories, 2).ratings2[0] = 3;
  // Story 3: the holding value was cleared: |0 - 4| = 4.
  storyAt(stories, 3) = twoCharacters("a", "b");
  storyAt(stories, 3).ratings2[0] = 4;
  // Story 4: one character; its rating is held for nobody.
  storyAt(stories, 4).charCount = "1";
  // The reversed value is 7. Had it been kept for story 5, the difference there would be |7 - 2| =
  // 5 instead of 2 and the sum 10 instead of 7.
  storyAt(stories, 4).ratings1[0] = 1;
  // Story 5: character 2 Smart 6 (reversed 2) against 0: 2.
  storyAt(stories, 5) = twoCharacters("a", "b");
  storyAt(stories, 5).ratings2[0] = 6;
  const StoryTallies t = analyseCharacters(stories, "M").story;
  EXPECT_EQ(t.distinctionSum, 7);
  EXPECT_EQ(t.distinctionCount, 3);
  EXPECT_NEAR(t.ratingDistinctionMean, 7.0 / 3, kEps);
}

TEST(Analysis, DistinctionNeedsARatedSecondCharacter) {
  Stories stories{};
  storyAt(stories, 1) = twoCharacters("a", "b");
  // A difference is taken only when the second character has a rating on the scale. Nine ratings
  // for the first alone therefore count nothing, and the mean is missing and not 0.
  storyAt(stories, 1).ratings1 = ratings({3, 3, 3, 3, 3, 3, 3, 3, 3});
  const StoryTallies t = analyseCharacters(stories, "M").story;
  EXPECT_EQ(t.distinctionCount, 0);
  EXPECT_EQ(t.ratingDistinctionMean, kMissingRaw);
}

// --- Group hostility --------------------------------------------------------

TEST(Analysis, QuarterHostileFeelingsBandsByGroupOffset) {
  // Four stories, character 1 a mother (c), character 2 a father (d); one
  // hostile feelings code ("c") among the four of each of heroes, females and
  // males, two among the parents' eight. Actions all "h" (share 0).
  Stories stories{};
  // Story 1's mother and story 2's father carry the two hostile codes. Females and males thus get
  // one in four each. Heroes are the mothers of stories 1 and 2 and the fathers of stories 3 and
  // 4, so only story 1's "c" reaches them, again one in four.
  const char* feelings12[] = {"c", "a", "a", "a"};
  const char* feelings21[] = {"a", "c", "a", "a"};
  const int heroes[] = {1, 1, 2, 2};
  for (int i = 0; i < 4; ++i) {
    StoryRecord& s = storyAt(stories, i + 1);
    s = twoCharacters("c", "d");
    s.feeling12 = feelings12[i];
    s.feeling21 = feelings21[i];
    s.action12 = "h";
    s.action21 = "h";
    s.hero = heroes[i];
  }
  const CharacterAnalysis a = analyseCharacters(stories, "M");
  for (C col : {C::Heroes, C::Males, C::Females, C::Parents})
    EXPECT_NEAR(a.profile(col).hostileFeelingShare, 0.25, kEps);
  EXPECT_EQ(a.group(G::Heroes).hostility, 4);
  EXPECT_EQ(a.group(G::Males).hostility, 4);
  EXPECT_EQ(a.group(G::Females).hostility, 4);
  EXPECT_EQ(a.group(G::Parents).hostility, 5);  // 0.25 + 0.045 = 0.295
  EXPECT_EQ(a.group(G::Children).hostility, 1);
}

TEST(Analysis, ChildrensActionsOffsetDependsOnTheSubjectsSex) {
  // Five child characters, one hostile action among them: share 0.2.
  // Male: 0.2 + 0.035 = 0.235 -> 4; female: 0.2 - 0.065 = 0.135 -> 3.
  Stories stories{};
  // Codes "a" and "b" are both children, so the first two stories bring four and the third one
  // more, its "d" being a father. Changing story 1's action to "a" gives 1 / 5 = 0.2. Feelings are
  // all "e", a share of 0, which leaves the actions to decide the higher band.
  storyAt(stories, 1) = twoCharacters("a", "b");
  storyAt(stories, 2) = twoCharacters("a", "b");
  storyAt(stories, 3) = twoCharacters("a", "d");
  for (int s = 1; s <= 3; ++s) {
    StoryRecord& st = storyAt(stories, s);
    st.feeling12 = st.feeling21 = "e";
    st.action12 = st.action21 = "h";
  }
  storyAt(stories, 1).action12 = "a";
  EXPECT_EQ(analyseCharacters(stories, "M").group(G::Children).hostility, 4);
  EXPECT_EQ(analyseCharacters(stories, "F").group(G::Children).hostility, 3);

  // No hostile action at all: the female value falls below zero, still 3.
  storyAt(stories, 1).action12 = "h";
  EXPECT_EQ(analyseCharacters(stories, "F").group(G::Children).hostility, 3);
}

TEST(Analysis, HostilityBandLimits) {
  // Heroes get no offset: hero character 1 in n stories, k hostile codes.
  struct Row {
    // The first number is the base of both shares, the next two their hostile counts. The result
    // is the higher of two bands with separate limits: 0.4 gives 5 on either side, but 0.5 is
    // already 6 for feelings while actions need more than 0.649.
    int stories, hostileFeelings, hostileActions, hostility;
  };
  const Row rows[] = {
      {1, 0, 0, 3},  // 0 / 0
      {4, 1, 0, 4},  // feelings 0.25 (4), actions 0 (3)
      {2, 1, 0, 6},  // 0.5 > 0.439
      {5, 2, 0, 5},  // 0.4
      {5, 0, 2, 5},  // actions 0.4 > 0.399
      {8, 0, 3, 4},  // actions 0.375
      {3, 0, 2, 6},  // actions 0.667 > 0.649
      {7, 0, 1, 3},  // actions 0.143 <= 0.149
      {6, 0, 1, 4},  // actions 0.167
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.stories << " " << row.hostileFeelings << " " << row.hostileActions);
    Stories stories{};
    for (int s = 1; s <= row.stories; ++s) {
      StoryRecord& st = storyAt(stories, s);
      st = twoCharacters("e", "f");
      st.hero = 1;
      st.feeling12 = s <= row.hostileFeelings ? "c" : "e";
      st.action12 = s <= row.hostileActions ? "a" : "h";
    }
    EXPECT_EQ(analyseCharacters(stories, "M").group(G::Heroes).hostility, row.hostility);
  }
}

// --- Scale categories -------------------------------------------------------

TEST(Analysis, ScaleCategoryLimitsTakeTheDecimalProduct) {
  // Two female characters (story 1 and 2, character 1, code "o") rated on
  // Happy: reversed 4 and 5, mean 4.5; x 1.22 = 5.49 exactly -> 5.
  Stories stories{};
  for (int s = 1; s <= 2; ++s) {
    storyAt(stories, s) = twoCharacters("o", "");
  }
  // Happy is reversed, so the typed 4 and 3 become 4 and 5. Both characters are female by their
  // place in stories 1 and 2, as "o" carries no sex, and no other group is looked at here.
  storyAt(stories, 1).ratings1[static_cast<std::size_t>(scaleIndex(RatingScale::Happy))] = 4;
  storyAt(stories, 2).ratings1[static_cast<std::size_t>(scaleIndex(RatingScale::Happy))] = 3;
  EXPECT_EQ(category(analyseCharacters(stories, "M"), G::Females, RatingScale::Happy), 5);
  // Reversed 5 and 5: 5 x 1.22 = 6.1 -> 6.
  storyAt(stories, 1).ratings1[static_cast<std::size_t>(scaleIndex(RatingScale::Happy))] = 3;
  EXPECT_EQ(category(analyseCharacters(stories, "M"), G::Females, RatingScale::Happy), 6);
  // Reversed 1 and 2: 1.5 x 1.22 = 1.83 -> 2.
  storyAt(stories, 1).ratings1[static_cast<std::size_t>(scaleIndex(RatingScale::Happy))] = 7;
  storyAt(stories, 2).ratings1[static_cast<std::size_t>(scaleIndex(RatingScale::Happy))] = 6;
  const CharacterAnalysis a = analyseCharacters(stories, "M");
  EXPECT_EQ(category(a, G::Females, RatingScale::Happy), 2);
  // Happy is not an evaluative scale: no evaluative category, evaluation 1.0.
  EXPECT_EQ(a.group(G::Females).evaluation, 1.0);
}

}  // namespace
}  // namespace tolvane
