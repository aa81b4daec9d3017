#pragma once
// Character-type analysis: every character of every coded story is placed in
// character columns (heroes, males, parents, ...), whose feelings, actions and
// ratings are tallied; from these come the interpersonal profiles, the group
// attitudes of the second report page and the counts of items left blank.
//
// Indexing: arrays are 0-based. Columns are indexed by CharacterColumn's
// value (0..13); groups by (AttitudeGroup number - 1); scales by
// (RatingScale number - 1). Use the accessors where possible.
#include <array>
#include <string_view>

#include "tolvane/core/missing.h"
#include "tolvane/core/records.h"

namespace tolvane {

// The thirteen printed columns in report order, then the column of all
// characters (not printed).
enum class CharacterColumn {
  Heroes,     // HEROS: the story's hero
  Males,      // MALES: by relationship type, or by story for types 9..14
  Females,    // FEMALES: same rules
  Parents,    // PARENTS: types 3, 4
  Children,   // CHILD'N: types 1, 2
  Siblings,   // SIBS: types 7, 8
  Spouses,    // SPOUSES: types 5, 6
  Lovers,     // LOVERS: type 9
  Friends,    // FRIENDS: type 10
  Superiors,  // SUPER'S: types 3, 4, 11
  Inferiors,  // INFER'S: types 1, 2, 12
  Equals,     // EQUALS: types 5..10, 13
  Blacks,     // BLACKS: every character of story 5
  AllCharacters
};
inline constexpr int kPrintedColumnCount = 13;
inline constexpr int kColumnCount = 14;
inline constexpr int columnIndex(CharacterColumn c) { return static_cast<int>(c); }

// What one column gathered over the stories.
struct ColumnTally {
  int feelingBase = 0;        // feeling codes counted (A..Y)
  int initFeelingBase = 0;    // feeling codes for the initiated share (A..Y but P, Q, R)
  int strongFeelingBase = 0;  // the same codes, for the strong share
  int hostileActionBase = 0;  // action codes for the hostile share (A..Y but R)
  int initActionBase = 0;     // action codes for the initiated share (A..Y but Q, R)
  int perpetratedActs = 0;    // hostile acts perpetrated (A, C, E, S)
  int perpetrationBase = 0;   // hostile acts perpetrated or suffered (A..F, S, T)
  double hostileFeelings = 0;
  double initiatedFeelings = 0;
  double strongFeelings = 0;
  double hostileActions = 0;
  double initiatedActions = 0;
  std::array<double, kScaleCount> ratingSum{};  // per scale, entered ratings after reversal
  std::array<int, kScaleCount> ratingCount{};   // per scale, number of entered ratings
  double evaluativeSum = 0;   // entered ratings of scales 1, 2, 3, 4, 9
  int evaluativeCount = 0;
};

// Shares and means of one column; kMissingRaw where the denominator is 0.
// Ratings are reversed where needed so that 7 is the favourable pole.
struct TypeProfile {
  double hostileFeelingShare = kMissingRaw;    // hostileFeelings / feelingBase
  double initiatesFeelingShare = kMissingRaw;  // initiatedFeelings / initFeelingBase
  double strongFeelingShare = kMissingRaw;     // strongFeelings / strongFeelingBase
  double hostileActionShare = kMissingRaw;     // hostileActions / hostileActionBase
  double initiatesActionShare = kMissingRaw;   // initiatedActions / initActionBase
  double perpetrationShare = kMissingRaw;      // perpetratedActs / perpetrationBase
  std::array<double, kScaleCount> ratingMean{  // per scale [k-1]: ratingSum / ratingCount
      kMissingRaw, kMissingRaw, kMissingRaw, kMissingRaw, kMissingRaw,
      kMissingRaw, kMissingRaw, kMissingRaw, kMissingRaw};
  double evaluativeMean = kMissingRaw;         // evaluativeSum / evaluativeCount
};

// Counts over the stories, and the values derived from them.
struct StoryTallies {
  int blankStories = 0;        // stories whose charCount is not "1" or "2"
  int blankOutcomes = 0;       // outcome 0 (blank stories included)
  int blankHeroes = 0;         // hero 0 (blank stories included)
  int blankRelationships = 0;  // empty / "Z" relationship codes (one per blank story)
  int blankFeelings = 0;       // empty / "Z" feelings codes (blank stories not counted)
  int blankActions = 0;        // empty / "Z" actions codes (blank stories not counted)
  int blankRatings = 0;        // unentered ratings (one per blank story)
  int outcomeCount = 0;        // coded stories with an outcome 1..5
  int outcomeCount1 = 0;       // ... equal to 1
  int outcomeCount5 = 0;       // ... equal to 5
  int outcomeSum = 0;
  int ratingCount = 0;         // entered ratings of all characters
  int ratingCount1 = 0;        // ... equal to 1 after reversal (unfavourable pole)
  int ratingCount7 = 0;        // ... equal to 7 after reversal (favourable pole)
  double distinctionSum = 0;   // |character 1 - character 2| per scale, see the analysis
  int distinctionCount = 0;
  // Derived; kMissingRaw when the denominator is 0.
  double outcomeMean = kMissingRaw;              // outcomeSum / outcomeCount
  double outcomeShare1 = kMissingRaw;            // outcomeCount1 / outcomeCount
  double outcomeShare5 = kMissingRaw;            // outcomeCount5 / outcomeCount
  double outcomeShareExtreme = kMissingRaw;      // (outcomeCount1 + outcomeCount5) / outcomeCount
  double ratingShareUnfavourable = kMissingRaw;  // ratingCount1 / ratingCount
  double ratingShareFavourable = kMissingRaw;    // ratingCount7 / ratingCount
  double ratingShareExtreme = kMissingRaw;       // (ratingCount1 + ratingCount7) / ratingCount
  double ratingDistinctionMean = kMissingRaw;    // distinctionSum / distinctionCount
};

// "Total Blank" of the symptom review: outcomes + relationships
// + (feelings + stories) + (actions + stories) + (ratings + 8 x stories).
int totalBlankItems(const StoryTallies& tallies);

// The five groups of the attitude paragraphs, by their number.
enum class AttitudeGroup { Heroes = 1, Males, Females, Parents, Children };
inline constexpr int kGroupCount = 5;

// Categories of one group.
struct GroupAttitude {
  int hostility = 1;  // 1 missing, 3 low, 4 average, 5 hostile, 6 very hostile
  std::array<int, kScaleCount> scaleCategory{1, 1, 1, 1, 1, 1, 1, 1, 1};  // [k-1]: 1 missing,
                      // 2 very low, 3 low, 4 average, 5 high, 6 very high (scale 5 never used)
  double evaluation = 1.0;  // mean of the categories of scales 1, 2, 3, 4, 9 that are not 1; 1.0 if none
};

// Everything one analysis run produces.
struct CharacterAnalysis {
  std::array<ColumnTally, kColumnCount> tallies{};    // [columnIndex(c)]
  std::array<TypeProfile, kColumnCount> profiles{};   // [columnIndex(c)]
  StoryTallies story;
  std::array<GroupAttitude, kGroupCount> groups{};    // [group number - 1]

  const ColumnTally& tally(CharacterColumn c) const { return tallies[static_cast<std::size_t>(columnIndex(c))]; }
  const TypeProfile& profile(CharacterColumn c) const { return profiles[static_cast<std::size_t>(columnIndex(c))]; }
  const GroupAttitude& group(AttitudeGroup g) const { return groups[static_cast<std::size_t>(static_cast<int>(g) - 1)]; }
};

// Runs the analysis over the eight stories. `sex` chooses the scale factors and
// the children's actions offset: "M", "m" and empty count as male, anything
// else as female. Reads nothing else and changes nothing.
CharacterAnalysis analyseCharacters(const Stories& stories, std::string_view sex);

}  // namespace tolvane
