/*
 * Reads single ratings and resets story records, either wholly or down to one character.
 */
#include "tolvane/core/records.h"

namespace tolvane {

int rating(const StoryRecord& story, int character, RatingScale scale) {
  // Any number other than 1 selects the second character.
  const auto& ratings = character == 1 ? story.ratings1 : story.ratings2;
  return ratings[static_cast<std::size_t>(scaleIndex(scale))];
}

void clearAll(TestData& data) { data = TestData{}; }

void rejectStory(StoryRecord& story) {
  story = StoryRecord{};
  // A fresh record has an empty count, meaning not coded; "0" is what marks it as rejected.
  story.charCount.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) at -O2
}

void makeOneCharacterStory(StoryRecord& story) {
  story.hero = 1;
  story.relation12.clear();
  story.feeling12.clear();
  story.action12.clear();
  story.relation21.clear();
  story.feeling21.clear();
  story.action21.clear();
  story.ratings2.fill(0);
}

}  // namespace tolvane
