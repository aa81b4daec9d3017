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

namespace pellivar {

// Maximum lengths of the subject's texts (the file reserves exactly this many
// bytes after each length byte).
inline constexpr int kSexMax = 1;
inline constexpr int kNameMax = 8;
inline constexpr int kRaceMax = 20;
inline constexpr int kTestDateMax = 20;
inline constexpr int kExaminerMax = 20;
inline constexpr int kNotesMax = 40;

// Age limits of the start-up screen; 0 = not entered.
inline constexpr int kAgeMin = 4;
inline constexpr int kAgeMax = 99;

// The subject's particulars (start-up screen). A default-constructed record
// is the fresh / cleared one: every text empty, age 0. The numbers are the
// signed 16-bit variables the entry forms bind directly.
struct SubjectRecord {
  std::string sex;       // "M", "m", "F", "f" or empty (empty is scored and saved as male)
  std::int16_t age = 0;  // 4..99; 0 = not entered
  std::string name;      // name or ID code, at most 8; becomes the data file name
  std::string race;      // free text, at most 20
  std::string testDate;  // free text, at most 20, not checked as a date
  std::string examiner;  // free text, at most 20
  std::string notes1;    // free text, at most 40
  std::string notes2;    // free text, at most 40
  bool operator==(const SubjectRecord&) const = default;
};

// True for "M" and "m" only; every other sex is scored with the female norms.
bool isMale(std::string_view sex);
// True for "F" and "f": the report prints FEMALE.
bool isFemale(std::string_view sex);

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
