#pragma once
// The subject's particulars and the coding of the eight stories, as typed on
// the two entry screens and as stored in the data files.
//
// Indexing: storage is 0-based everywhere (std::array). Things the examiner
// knows by number keep that number in the accessors below: stories 1..8
// (storyAt), rating scales 1..9 (RatingScale, rating index = scale - 1).
#include <array>
#include <string>
#include <string_view>

#include "common/subject.h"

namespace tolvane {

// The subject's particulars: the record and layout the drawing
// questionnaire shares (the age 12..99 here; 0 = not entered).
using common::isMale;
using common::kExaminerMax;
using common::kNameMax;
using common::kNotesMax;
using common::kRaceMax;
using common::kSexMax;
using common::kTestDateMax;
using common::SubjectRecord;

// Age limits of the start-up screen; 0 = not entered.
inline constexpr int kAgeMin = 12;
inline constexpr int kAgeMax = 99;

// The nine seven-point rating scales in record order. The number is the
// scale's number; its rating sits at index (number - 1) of ratings1/ratings2.
// Kind and Honest have their favourable end at 7, the others at 1.
enum class RatingScale {
  Smart = 1,
  Kind,
  Capable,
  Caring,
  Honest,
  Leader,
  Happy,
  Trustworthy,
  Successful
};
inline constexpr int kScaleCount = 9;
inline constexpr int scaleIndex(RatingScale scale) { return static_cast<int>(scale) - 1; }

// Every code field holds at most one character.
inline constexpr int kCodeMax = 1;

// What the story screen's one-character fields take, besides staying
// empty: the number of characters, a relationship code (1 to 3 standing for
// y1 to y3) and a feelings or actions code. The apostrophe is taken and
// stored like a letter.
inline constexpr std::string_view kCharCountKeys = "0129'";
inline constexpr std::string_view kRelationKeys = "123ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'";
inline constexpr std::string_view kCodeLetterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'";

// One story's coding. A default-constructed record is the fresh / cleared one.
// Code letters are kept as typed (either case); users upper-case them, and an
// empty code counts as "Z" wherever a code is classified.
struct StoryRecord {
  std::string charCount;  // empty = not coded, "0" = rejected, "1", "2" ("9" also accepted)
  int hero = 0;           // 0 = not entered, 1 or 2 = hero character, 9 = none or both (3..8 can occur)
  int outcome = 0;        // 0 = not entered, 1 very unhappy .. 5 very happy
  std::string relation12; // relationship of character 1 to 2: a letter (z = blank) or "1".."3" for y1..y3
  std::string feeling12;  // feelings of character 1 toward 2: a letter (z = blank)
  std::string action12;   // actions of character 1 toward 2: a letter (z = blank)
  std::array<int, kScaleCount> ratings1{};  // character 1's ratings, [scale-1], each 0 (not entered) or 1..7
  std::string relation21; // relationship of character 2 to 1
  std::string feeling21;  // feelings of character 2 toward 1
  std::string action21;   // actions of character 2 toward 1
  std::array<int, kScaleCount> ratings2{};  // character 2's ratings, [scale-1]
  bool operator==(const StoryRecord&) const = default;
};

inline constexpr int kStoryCount = 8;
using Stories = std::array<StoryRecord, kStoryCount>;  // [s-1] is story s

// Story s, 1..8.
inline StoryRecord& storyAt(Stories& stories, int s) { return stories.at(static_cast<std::size_t>(s - 1)); }
inline const StoryRecord& storyAt(const Stories& stories, int s) { return stories.at(static_cast<std::size_t>(s - 1)); }

// Rating of `character` (1 or 2) on `scale`.
int rating(const StoryRecord& story, int character, RatingScale scale);

// Everything one subject's data files hold: the particulars and the stories.
// A default-constructed value is the cleared state (all texts empty, all 0).
struct TestData {
  SubjectRecord subject;
  Stories stories{};
  bool operator==(const TestData&) const = default;
};

// Clears the subject and all stories (the F9 command).
void clearAll(TestData& data);

// The story clearings made when the number of characters is typed:
// "0" rejects the story (charCount "0", hero and outcome 0, all codes empty,
// all ratings 0); "1" keeps one character (hero 1, all six codes empty,
// character 2's ratings 0; outcome and character 1's ratings stay).
void rejectStory(StoryRecord& story);
void makeOneCharacterStory(StoryRecord& story);

}  // namespace tolvane
