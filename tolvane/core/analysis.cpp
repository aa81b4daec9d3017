#include "tolvane/core/analysis.h"

#include <cstdlib>
#include <string_view>

#include "tolvane/core/scoring.h"

namespace tolvane {
namespace {

bool among(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

// An empty or "z" code, as classifiedCode gives it.
constexpr char kBlankCode = 'Z';
// The codes that are letters of a class; "Z" is the blank.
constexpr char kFirstCodeLetter = 'A';
constexpr char kLastCodeLetter = 'Y';

// Character types 1 to 14 (0: a relationship code outside the table, which
// joins no column through its type).
constexpr int kNoType = 0;
// Types from here on have no sex of their own: the story tells it.
constexpr int kFirstTypeSexedByStory = 9;
// The type of every character of a one-character story, and of the
// relationship codes that name no relation.
constexpr int kUnrelatedType = 14;

// Every character of this story belongs to the Blacks column.
constexpr int kBlacksStory = 5;

// The poles of a seven-point rating (0 = not rated).
constexpr int kLowPole = 1;
constexpr int kHighPole = 7;

// One character's codes are tallied by themselves first, then added to each
// of the character's columns.
void countFeeling(char code, ColumnTally& counts, StoryTallies& story) {
  if (code == kBlankCode) {
    ++story.blankFeelings;
    return;
  }
  if (code < kFirstCodeLetter || code > kLastCodeLetter) return;
  ++counts.feelingBase;
  if (!among("PQR", code)) {
    ++counts.initFeelingBase;
    ++counts.strongFeelingBase;
  }
  if (inCodeClass(CodeClass::FeelingHostile, code)) ++counts.hostileFeelings;
  if (inCodeClass(CodeClass::FeelingInitiated, code)) ++counts.initiatedFeelings;
  if (inCodeClass(CodeClass::FeelingStrong, code)) ++counts.strongFeelings;
}

void countAction(char code, ColumnTally& counts, StoryTallies& story) {
  if (code == kBlankCode) {
    ++story.blankActions;
    return;
  }
  if (code < kFirstCodeLetter || code > kLastCodeLetter || code == 'R') return;
  ++counts.hostileActionBase;
  if (code != 'Q') ++counts.initActionBase;
  if (inCodeClass(CodeClass::ActionHostile, code)) ++counts.hostileActions;
  if (inCodeClass(CodeClass::ActionInitiated, code)) ++counts.initiatedActions;
  if (among("ACES", code)) ++counts.perpetratedActs;
  if (among("ABCDEFST", code)) ++counts.perpetrationBase;
}

// Character type of a relationship code.
int relationshipType(char code) {
  switch (code) {
    case 'A': return 1;
    case 'B': return 2;
    case 'C': return 3;
    case 'D': return 4;
    case 'E': return 5;
    case 'F': return 6;
    case 'G': return 7;
    case 'H': return 8;
    case 'O': return 9;
    case 'K': return 10;
    default: break;
  }
  if (among("1NRSU", code)) return 11;
  if (among("2MQV", code)) return 12;
  if (among("3LPW", code)) return 13;
  if (among("IJTXYZ", code)) return kUnrelatedType;
  return kNoType;
}

using Joined = std::array<bool, kColumnCount>;

// Sets a flag instead of counting, so a column joined twice still receives the character's tally
// once.
void join(Joined& joined, CharacterColumn c) { joined[static_cast<std::size_t>(columnIndex(c))] = true; }

// Types 1 to 8 settle the sex column here. Types 9 to 13 join no sex column, and type 14 joins
// nothing at all, which is why joinSexByStory follows for types from 9 up.
void joinTypeColumns(int type, Joined& joined) {
  using C = CharacterColumn;
  switch (type) {
    case 1: join(joined, C::Children); join(joined, C::Males); join(joined, C::Inferiors); break;
    case 2: join(joined, C::Children); join(joined, C::Females); join(joined, C::Inferiors); break;
    case 3: join(joined, C::Parents); join(joined, C::Females); join(joined, C::Superiors); break;
    case 4: join(joined, C::Parents); join(joined, C::Males); join(joined, C::Superiors); break;
    case 5: join(joined, C::Males); join(joined, C::Equals); join(joined, C::Spouses); break;
    case 6: join(joined, C::Females); join(joined, C::Equals); join(joined, C::Spouses); break;
    case 7: join(joined, C::Siblings); join(joined, C::Females); join(joined, C::Equals); break;
    case 8: join(joined, C::Siblings); join(joined, C::Males); join(joined, C::Equals); break;
    case 9: join(joined, C::Lovers); join(joined, C::Equals); break;
    case 10: join(joined, C::Friends); join(joined, C::Equals); break;
    case 11: join(joined, C::Superiors); break;
    case 12: join(joined, C::Inferiors); break;
    case 13: join(joined, C::Equals); break;
    default: break;
  }
}

// For types without a sex of their own the story tells it.
void joinSexByStory(int story, int character, Joined& joined) {
  if (character == 1) {
    bool female = story == 1 || story == 2 || story == 4 || story == 6;
    join(joined, female ? CharacterColumn::Females : CharacterColumn::Males);
  } else if (story == 1 || story == 5) {
    // Character 2 joins neither sex column in stories 2 and 8, as no branch names them.
    join(joined, CharacterColumn::Females);
  } else if (story == 3 || story == 4 || story == 6 || story == 7) {
    join(joined, CharacterColumn::Males);
  }
}

// Scales whose favourable pole is 1 are turned round so 7 is favourable on all.
bool reversedScale(int k) { return k != scaleIndex(RatingScale::Kind) && k != scaleIndex(RatingScale::Honest); }

bool evaluativeScale(int k) {
  return k == scaleIndex(RatingScale::Smart) || k == scaleIndex(RatingScale::Kind) ||
         k == scaleIndex(RatingScale::Capable) || k == scaleIndex(RatingScale::Caring) ||
         k == scaleIndex(RatingScale::Successful);
}

// Taking `part` as a double keeps the division from truncating when callers pass integer counts: 3
// of 4 gives 0.75. A zero base yields the missing mark, which later banding must be able to tell
// from a real value.
double share(double part, int base) { return base == 0 ? kMissingRaw : part / base; }

// Band limits are decimal figures; a value equal to a limit in decimal
// arithmetic (61/9 x 0.81 = 5.49) must land on the same side whatever the
// binary rounding of the product.
bool atMost(double x, double limit) { return x <= limit + 1e-9; }

// Upper limits of the low, average and hostile bands (3, 4, 5; 6 above).
struct HostilityLimits {
  double low, average, hostile;
};
constexpr HostilityLimits kFeelingsLimits{0.0749, 0.2549, 0.439};
constexpr HostilityLimits kActionsLimits{0.149, 0.399, 0.649};

// Real shares are small fractions, so a value above 9 can be told apart as missing. The missing
// mark has to stay above 9 even after groupAttitude has added its offset, which can be negative.
// Band 2 is not used.
int hostilityBand(double x, const HostilityLimits& limits) {
  if (x > 9) return 1;
  if (atMost(x, limits.low)) return 3;
  if (atMost(x, limits.average)) return 4;
  if (atMost(x, limits.hostile)) return 5;
  return 6;
}

// The mean is scaled before it is banded, so the same mean can fall differently by group and sex.
// A mean of 5.0 on scale 1 for heroes gives 5.0 x 0.72 = 3.6, category 4, with the male table, but
// 5.0 x 0.69 = 3.45, category 3, with the female one. Ratings end at 7, so a mean of 9 or more can
// stand for missing.
int scaleCategory(double mean, double factor) {
  if (mean >= 9) return 1;
  double p = mean * factor;
  if (atMost(p, 2.49)) return 2;
  if (atMost(p, 3.49)) return 3;
  if (atMost(p, 4.49)) return 4;
  if (atMost(p, 5.49)) return 5;
  return 6;
}

// [group-1][scale-1]; Honest (scale 5) has no factor.
using FactorTable = std::array<std::array<double, kScaleCount>, kGroupCount>;

constexpr FactorTable kMaleFactors{{
    {0.72, 0.74, 0.75, 0.69, 0, 0.82, 1.05, 0.74, 0.81},  // heroes
    {0.73, 0.77, 0.75, 0.74, 0, 0.81, 0.92, 0.78, 0.80},  // males
    {0.76, 0.74, 0.80, 0.69, 0, 0.91, 1.22, 0.77, 0.88},  // females
    {0.70, 0.69, 0.72, 0.67, 0, 0.78, 1.10, 0.69, 0.81},  // parents
    {0.76, 0.74, 0.84, 0.71, 0, 0.98, 1.16, 0.80, 0.89},  // children
}};

constexpr FactorTable kFemaleFactors{{
    {0.69, 0.68, 0.70, 0.66, 0, 0.79, 1.03, 0.68, 0.76},
    {0.71, 0.73, 0.73, 0.72, 0, 0.78, 0.89, 0.76, 0.77},
    {0.72, 0.69, 0.73, 0.66, 0, 0.84, 1.22, 0.71, 0.80},
    {0.68, 0.69, 0.71, 0.66, 0, 0.73, 1.03, 0.70, 0.75},
    {0.75, 0.70, 0.76, 0.69, 0, 0.90, 1.09, 0.74, 0.82},
}};

// This order must match the AttitudeGroup numbers, the rows of both factor tables and the offset
// arrays in groupAttitude, since one index selects from all of them.
constexpr std::array<CharacterColumn, kGroupCount> kGroupColumns{
    CharacterColumn::Heroes, CharacterColumn::Males, CharacterColumn::Females,
    CharacterColumn::Parents, CharacterColumn::Children};

// Works on sums over all stories, so each code weighs the same whichever story it came from. One
// hostile code of 1 in one story and 0 of 3 in another give 0.25, not the 0.5 that averaging the
// stories would give.
TypeProfile deriveProfile(const ColumnTally& t) {
  TypeProfile p;
  p.hostileFeelingShare = share(t.hostileFeelings, t.feelingBase);
  p.initiatesFeelingShare = share(t.initiatedFeelings, t.initFeelingBase);
  p.strongFeelingShare = share(t.strongFeelings, t.strongFeelingBase);
  p.hostileActionShare = share(t.hostileActions, t.hostileActionBase);
  p.initiatesActionShare = share(t.initiatedActions, t.initActionBase);
  p.perpetrationShare = share(t.perpetratedActs, t.perpetrationBase);
  for (std::size_t k = 0; k < kScaleCount; ++k) p.ratingMean[k] = share(t.ratingSum[k], t.ratingCount[k]);
  p.evaluativeMean = share(t.evaluativeSum, t.evaluativeCount);
  return p;
}

void deriveStoryValues(StoryTallies& s) {
  s.outcomeMean = share(s.outcomeSum, s.outcomeCount);
  s.outcomeShare1 = share(s.outcomeCount1, s.outcomeCount);
  s.outcomeShare5 = share(s.outcomeCount5, s.outcomeCount);
  s.outcomeShareExtreme = share(s.outcomeCount1 + s.outcomeCount5, s.outcomeCount);
  s.ratingShareUnfavourable = share(s.ratingCount1, s.ratingCount);
  s.ratingShareFavourable = share(s.ratingCount7, s.ratingCount);
  s.ratingShareExtreme = share(s.ratingCount1 + s.ratingCount7, s.ratingCount);
  s.ratingDistinctionMean = share(s.distinctionSum, s.distinctionCount);
}

// Adds field by field, so a new field in ColumnTally needs its own line here or its counts never
// reach the columns.
void addTally(ColumnTally& t, const ColumnTally& c) {
  t.feelingBase += c.feelingBase;
  t.initFeelingBase += c.initFeelingBase;
  t.strongFeelingBase += c.strongFeelingBase;
  t.hostileActionBase += c.hostileActionBase;
  t.initActionBase += c.initActionBase;
  t.perpetratedActs += c.perpetratedActs;
  t.perpetrationBase += c.perpetrationBase;
  t.hostileFeelings += c.hostileFeelings;
  t.initiatedFeelings += c.initiatedFeelings;
  t.strongFeelings += c.strongFeelings;
  t.hostileActions += c.hostileActions;
  t.initiatedActions += c.initiatedActions;
  for (std::size_t k = 0; k < kScaleCount; ++k) {
    t.ratingSum[k] += c.ratingSum[k];
    t.ratingCount[k] += c.ratingCount[k];
  }
  t.evaluativeSum += c.evaluativeSum;
  t.evaluativeCount += c.evaluativeCount;
}

// `group` is 0-based here, one less than the AttitudeGroup number.
GroupAttitude groupAttitude(const TypeProfile& p, int group, bool male) {
  // Offsets of the feelings and actions values, by group.
  static constexpr std::array<double, kGroupCount> kFeelingOffset{0, 0, 0, 0.045, 0.035};
  std::array<double, kGroupCount> actionOffset{0, 0.035, 0.05, 0.035, male ? 0.035 : -0.065};
  GroupAttitude g;
  auto gi = static_cast<std::size_t>(group);
  // The offset moves the value against fixed limits. For parents a feelings share of 0.22 becomes
  // 0.265 and falls in band 5, where 0.22 itself would fall in band 4.
  int feelings = hostilityBand(p.hostileFeelingShare + kFeelingOffset[gi], kFeelingsLimits);
  int actions = hostilityBand(p.hostileActionShare + actionOffset[gi], kActionsLimits);
  // The more hostile band wins. As missing is 1, the lowest value, a side without data gives way
  // to the other, and the result is 1 just when both are missing.
  g.hostility = feelings > actions ? feelings : actions;

  const FactorTable& factors = male ? kMaleFactors : kFemaleFactors;
  // The zero factor of scale 5 puts any rated mean in category 2, so that category tells nothing;
  // evaluativeScale leaves the scale out of the mean below.
  for (std::size_t k = 0; k < kScaleCount; ++k) g.scaleCategory[k] = scaleCategory(p.ratingMean[k], factors[gi][k]);

  int sum = 0;
  int count = 0;
  for (std::size_t k = 0; k < kScaleCount; ++k) {
    // Missing categories are left out of the divisor as well as the sum: 4, 5, missing, 4 and 3
    // give 16 / 4 = 4.0.
    if (!evaluativeScale(static_cast<int>(k)) || g.scaleCategory[k] == 1) continue;
    sum += g.scaleCategory[k];
    ++count;
  }
  g.evaluation = count == 0 ? 1.0 : static_cast<double>(sum) / count;
  return g;
}

}  // namespace

// A blank story adds 13 in all: one each for outcome, relationship, feelings and actions, and nine
// for ratings, one counted in the loop and eight here. Eight blank stories give 104. Blank heroes
// are not part of the total.
int totalBlankItems(const StoryTallies& t) {
  return t.blankOutcomes + t.blankRelationships + (t.blankFeelings + t.blankStories) +
         (t.blankActions + t.blankStories) + (t.blankRatings + 8 * t.blankStories);
}

namespace {

// The story's own counts: an uncoded or rejected story (n = 0) is blank
// throughout, a coded one adds its hero and outcome.
void tallyStory(const StoryRecord& story, int n, StoryTallies& st) {
  if (n == 0) {
    ++st.blankStories;
    ++st.blankOutcomes;
    ++st.blankHeroes;
    ++st.blankRelationships;
    ++st.blankRatings;
    return;
  }
  if (story.hero == 0) ++st.blankHeroes;
  st.outcomeSum += story.outcome;
  if (story.outcome == 0) {
    ++st.blankOutcomes;
  } else {
    ++st.outcomeCount;
    if (story.outcome == 1) ++st.outcomeCount1;
    if (story.outcome == 5) ++st.outcomeCount5;
  }
}

// The columns character c of story s (of n characters) belongs to; in a
// two-character story its feelings and actions codes are counted and its
// relationship code gives its type.
Joined columnsOf(const StoryRecord& story, int s, int c, int n, ColumnTally& counts, StoryTallies& st) {
  int type = kUnrelatedType;
  if (n == 2) {
    countFeeling(classifiedCode(c == 1 ? story.feeling12 : story.feeling21), counts, st);
    countAction(classifiedCode(c == 1 ? story.action12 : story.action21), counts, st);
    const char relation = classifiedCode(c == 1 ? story.relation12 : story.relation21);
    if (relation == kBlankCode) ++st.blankRelationships;
    type = relationshipType(relation);
  }
  Joined joined{};
  if (story.hero == c) join(joined, CharacterColumn::Heroes);
  if (s == kBlacksStory) join(joined, CharacterColumn::Blacks);
  joinTypeColumns(type, joined);
  if (type >= kFirstTypeSexedByStory) joinSexByStory(s, c, joined);
  join(joined, CharacterColumn::AllCharacters);
  return joined;
}

// The ratings turned so that 7 is the favourable pole on every scale.
std::array<int, kScaleCount> favourableRatings(const std::array<int, kScaleCount>& entered) {
  std::array<int, kScaleCount> r{};
  for (std::size_t k = 0; k < kScaleCount; ++k) {
    r[k] = entered[k];
    if (r[k] > 0 && reversedScale(static_cast<int>(k))) r[k] = kLowPole + kHighPole - r[k];
  }
  return r;
}

void tallyRatings(const std::array<int, kScaleCount>& r, ColumnTally& counts, StoryTallies& st) {
  for (std::size_t k = 0; k < kScaleCount; ++k) {
    if (r[k] == 0) {
      ++st.blankRatings;
      continue;
    }
    if (r[k] < 0) continue;
    ++st.ratingCount;
    if (r[k] == kLowPole) ++st.ratingCount1;
    if (r[k] == kHighPole) ++st.ratingCount7;
    counts.ratingSum[k] += r[k];
    ++counts.ratingCount[k];
    if (evaluativeScale(static_cast<int>(k))) {
      counts.evaluativeSum += r[k];
      ++counts.evaluativeCount;
    }
  }
}

// Character distinction: character 1's rating waits in `holding` for
// character 2's, and each pair adds its difference.
void tallyDistinction(const std::array<int, kScaleCount>& r, int c, std::array<int, kScaleCount>& holding,
                      StoryTallies& st) {
  for (std::size_t k = 0; k < kScaleCount; ++k) {
    if (r[k] <= 0) continue;
    if (c == 1) {
      holding[k] = r[k];
    } else {
      st.distinctionSum += std::abs(holding[k] - r[k]);
      ++st.distinctionCount;
      holding[k] = 0;
    }
  }
}

}  // namespace

CharacterAnalysis analyseCharacters(const Stories& stories, std::string_view sex) {
  CharacterAnalysis a;
  StoryTallies& st = a.story;
  const bool male = sex.empty() || isMale(sex);
  // Character 1's rating per scale, waiting for character 2's; a value not
  // taken up by a character 2 stays for the following stories.
  std::array<int, kScaleCount> holding{};

  for (int s = 1; s <= kStoryCount; ++s) {
    const StoryRecord& story = storyAt(stories, s);
    const int n = story.charCount == "1" ? 1 : story.charCount == "2" ? 2 : 0;
    tallyStory(story, n, st);
    for (int c = 1; c <= n; ++c) {
      ColumnTally counts;
      const Joined joined = columnsOf(story, s, c, n, counts, st);
      const std::array<int, kScaleCount> r = favourableRatings(c == 1 ? story.ratings1 : story.ratings2);
      tallyRatings(r, counts, st);
      for (std::size_t col = 0; col < kColumnCount; ++col)
        if (joined[col]) addTally(a.tallies[col], counts);
      if (n == 2) tallyDistinction(r, c, holding, st);
    }
  }

  for (std::size_t col = 0; col < kColumnCount; ++col) a.profiles[col] = deriveProfile(a.tallies[col]);
  deriveStoryValues(st);
  for (int g = 0; g < kGroupCount; ++g)
    a.groups[static_cast<std::size_t>(g)] =
        groupAttitude(a.profiles[static_cast<std::size_t>(columnIndex(kGroupColumns[static_cast<std::size_t>(g)]))], g, male);
  return a;
}

}  // namespace tolvane
