#pragma once
// The two entry forms as data: the start-up form (8 fields) and the story
// form (216 fields, 27 per story), with the record member each field is bound to.
#include <cstdint>
#include <string>
#include <vector>

#include "textkit/form.h"
#include "tolvane/core/records.h"

namespace tolvane {

inline constexpr int kStartupFieldCount = 8;
inline constexpr int kStoryFieldsPerStory = 27;
inline constexpr int kStoryFieldCount = kStoryFieldsPerStory * kStoryCount;  // 216

using textkit::FieldKind;

struct FieldDef {
  int id = 0;
  int up = 0, down = 0, left = 0, right = 0;
  int col = 0, row = 0;
  FieldKind kind = FieldKind::Text;
  std::string tmpl;
  int low = 0, high = 0;         // integer fields
  bool ownRules = false;         // rules and key sets below replace the defaults
  int rules = 0;                 // textkit rule bits
  textkit::KeySet allowedKeys;   // empty: every key
  textkit::KeySet refused;
  int msgCol = 0, msgRow = 0;
  std::string message;
};

// Where a field's value lives: exactly one of the two is set.
struct FieldBinding {
  std::string* text = nullptr;
  int* number = nullptr;
  std::int16_t* shortNumber = nullptr;  // the subject's age, 16-bit as stored
};

// The fields of each form, in field order (built on first use).
const std::vector<FieldDef>& startupFieldDefs();
const std::vector<FieldDef>& storyFieldDefs();

FieldBinding bindStartupField(SubjectRecord& subject, int id);
FieldBinding bindStoryField(Stories& stories, int id);

// The positions k (1..27) of a story row, left to right.
namespace pos {
inline constexpr int CharCount = 1;  // number of characters
inline constexpr int Hero = 2;
inline constexpr int Outcome = 3;
inline constexpr int Relation12 = 4;  // character 1's codes toward character 2
inline constexpr int Feeling12 = 5;
inline constexpr int Action12 = 6;
inline constexpr int Relation21 = 16;  // character 2's codes toward character 1
inline constexpr int Feeling21 = 17;
inline constexpr int Action21 = 18;
// Character 1's nine ratings follow its codes, character 2's follow its own.
inline constexpr int rating(int character, int scale) { return (character == 1 ? Action12 : Action21) + scale; }
// The character a position rates (1 or 2), or 0 when it is no rating.
inline constexpr int ratedCharacter(int k) {
  if (k >= rating(1, 1) && k <= rating(1, kScaleCount)) return 1;
  if (k >= rating(2, 1) && k <= rating(2, kScaleCount)) return 2;
  return 0;
}
// The scale (1..9) of a rating position.
inline constexpr int ratedScale(int k) { return k - rating(ratedCharacter(k), 1) + 1; }
// Character 1's codes toward character 2 and all of character 2's fields.
inline constexpr bool concernsSecondCharacter(int k) {
  return (k >= Relation12 && k <= Action12) || k >= Relation21;
}
}  // namespace pos

// Story s (1..8) and position k (1..27) of a story-form field id.
inline int storyOfField(int id) { return (id + kStoryFieldsPerStory - 1) / kStoryFieldsPerStory; }
inline int positionOfField(int id) { return id - kStoryFieldsPerStory * (storyOfField(id) - 1); }
inline int storyFieldId(int story, int k) { return kStoryFieldsPerStory * (story - 1) + k; }

// Columns of the 27 positions on a story row.
int storyFieldColumn(int k);

// The rating help line of scale 1..9.
const std::string& ratingHelpLine(int scale);

}  // namespace tolvane
