#pragma once
// The subject's particulars and the answers about the two drawings, as typed
// on the two entry screens and as stored in the data files.
//
// Indexing: storage is 0-based (std::array); the accessors take the numbers
// the examiner knows: drawing 1 (female) or 2 (male), item 1..26.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/subject.h"

namespace pellivar {

// The subject's particulars: the record and layout the story test shares.
using common::isFemale;
using common::isMale;
using common::kExaminerMax;
using common::kNameMax;
using common::kNotesMax;
using common::kRaceMax;
using common::kSexMax;
using common::kTestDateMax;
using common::SubjectRecord;

// Age limits of the start-up screen; 0 = not entered.
inline constexpr int kAgeMin = 4;
inline constexpr int kAgeMax = 99;

// The two drawings and their 26 items.
inline constexpr int kFemaleDrawing = 1;
inline constexpr int kMaleDrawing = 2;
inline constexpr int kDrawingCount = 2;
inline constexpr int kItemCount = 26;

// Items 1..5 describe the drawn figure; 6..26 are ratings.
enum class Particular { Age = 1, Weight, School, Race, Marital };
inline constexpr int kFirstRating = 6;
inline constexpr int kRatingMax = 5;  // 5 very much .. 1 very little, 0 not answered

// The highest answer the entry form takes for item n (the lowest is 0).
int itemMaximum(int item);

// Answers to items 1..26 of one drawing, [n-1]; 0 = not answered. Signed
// 16-bit, as stored and as the entry form's integer fields bind them.
using ItemAnswers = std::array<std::int16_t, kItemCount>;
// Both drawings, [d-1]: female first, then male.
using DrawingAnswers = std::array<ItemAnswers, kDrawingCount>;

// Answer of drawing d (1 or 2) to item n (1..26).
inline std::int16_t& answerAt(DrawingAnswers& a, int d, int n) {
  return a.at(static_cast<std::size_t>(d - 1)).at(static_cast<std::size_t>(n - 1));
}
inline int answerAt(const DrawingAnswers& a, int d, int n) {
  return a.at(static_cast<std::size_t>(d - 1)).at(static_cast<std::size_t>(n - 1));
}

// The entry form's 52 fields: field f is item f of the female drawing for
// f <= 26, item f - 26 of the male drawing for f >= 27.
inline constexpr int kFieldCount = kDrawingCount * kItemCount;
inline std::int16_t& answerForField(DrawingAnswers& a, int field) {
  return field <= kItemCount ? answerAt(a, kFemaleDrawing, field) : answerAt(a, kMaleDrawing, field - kItemCount);
}

// Everything one subject's data files hold. A default-constructed value is
// the cleared state (all texts empty, all 0).
struct TestData {
  SubjectRecord subject;
  DrawingAnswers drawingAnswers{};
  bool operator==(const TestData&) const = default;
};

// Clears the subject and both drawings (the F9 command).
void clearAll(TestData& data);

// The words for the figure's race (item 4) and marital status (item 5),
// codes 1..5 at [code-1].
inline constexpr int kCodeCount = 5;
inline constexpr std::array<std::string_view, kCodeCount> raceWords = {"black", "hispanic", "oriental", "white",
                                                                       "other"};
inline constexpr std::array<std::string_view, kCodeCount> maritalWords = {"single", "married", "divorced", "separated",
                                                                          "other"};
// The word for a code; a code outside 1..5 has none: the empty text.
std::string_view raceWord(int code);
std::string_view maritalWord(int code);

}  // namespace pellivar
