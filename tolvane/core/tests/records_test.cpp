/*
 * Fills story records by hand, then checks what rejectStory, makeOneCharacterStory and clearAll
 * wipe and what they keep, and that storyAt counts from 1 over arrays that count from 0.
 */
#include <gtest/gtest.h>

#include "tolvane/core/records.h"

namespace tolvane {
namespace {

TEST(Records, TypingZeroRejectsTheStoryAndClearsEverythingElse) {
  StoryRecord s;
  s.charCount = "2";
  s.hero = 2;
  s.outcome = 4;
  s.relation12 = "a";
  s.feeling21 = "c";
  s.ratings1[0] = 3;
  s.ratings2[8] = 7;
  rejectStory(s);
  EXPECT_EQ(s.charCount, "0");
  EXPECT_EQ(s.hero, 0);
  EXPECT_EQ(s.outcome, 0);
  EXPECT_TRUE(s.relation12.empty());
  EXPECT_TRUE(s.feeling21.empty());
  EXPECT_EQ(s.ratings1[0], 0);
  EXPECT_EQ(s.ratings2[8], 0);
}

TEST(Records, TypingOneKeepsOutcomeAndFirstCharactersRatings) {
  StoryRecord s;
  s.charCount = "2";
  s.hero = 2;
  s.outcome = 4;
  s.relation12 = "a";
  s.feeling12 = "b";
  s.action12 = "c";
  s.relation21 = "d";
  s.feeling21 = "e";
  s.action21 = "f";
  s.ratings1[0] = 3;
  s.ratings2[0] = 5;
  makeOneCharacterStory(s);
  // The hero was character 2, who no longer exists in the story, so the number has to move to 1.
  EXPECT_EQ(s.hero, 1);
  EXPECT_EQ(s.outcome, 4);
  EXPECT_EQ(s.ratings1[0], 3);
  EXPECT_EQ(s.ratings2[0], 0);
  // Character 1 loses the codes too and keeps only the ratings.
  for (const std::string* code : {&s.relation12, &s.feeling12, &s.action12, &s.relation21, &s.feeling21, &s.action21})
    EXPECT_TRUE(code->empty());
}

TEST(Records, StoryAndScaleNumbersAreOneBased) {
  TestData d;
  // Story 8 is array element 7, and scaleIndex gives 8 for the ninth scale.
  storyAt(d.stories, 8).ratings2[scaleIndex(RatingScale::Successful)] = 6;
  EXPECT_EQ(d.stories[7].ratings2[8], 6);
  EXPECT_EQ(rating(storyAt(d.stories, 8), 2, RatingScale::Successful), 6);
  d.subject.name = "X";
  clearAll(d);
  EXPECT_TRUE(d.subject.name.empty());
  EXPECT_EQ(d.stories[7].ratings2[8], 0);
}

}  // namespace
}  // namespace tolvane
