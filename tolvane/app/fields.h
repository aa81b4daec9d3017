#pragma once
// The two entry forms as data: the start-up form (8 fields) and the story
// form (216 fields, 27 per story), with the record member each field is bound to.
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
};

// The fields of each form, in field order (built on first use).
const std::vector<FieldDef>& startupFieldDefs();
const std::vector<FieldDef>& storyFieldDefs();

FieldBinding bindStartupField(SubjectRecord& subject, int id);
FieldBinding bindStoryField(Stories& stories, int id);

// Story s (1..8) and position k (1..27) of a story-form field id.
inline int storyOfField(int id) { return (id + kStoryFieldsPerStory - 1) / kStoryFieldsPerStory; }
inline int positionOfField(int id) { return id - kStoryFieldsPerStory * (storyOfField(id) - 1); }
inline int storyFieldId(int story, int k) { return kStoryFieldsPerStory * (story - 1) + k; }

// Columns of the 27 positions on a story row.
int storyFieldColumn(int k);

// The rating help line of scale 1..9.
const std::string& ratingHelpLine(int scale);

}  // namespace tolvane
