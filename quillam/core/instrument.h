#pragma once
// What the rating shell needs to know of this instrument: its constants, its
// two forms, the factor sets of each form, the norms, and the checks a subject
// must pass before the items can be scored.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ratingshell/core/datafile.h"

namespace quillam {

inline constexpr const char* kProgramName = "quillam";
inline constexpr const char* kVersion = "2.0";
inline constexpr const char* kHeaderStart = "QUILLAM Version 2.0";  // then the header credits
inline constexpr const char* kExtension = ".QLM";
inline constexpr const char* kFileMask = "*.QLM";
inline constexpr int kSelfItems = 62;
inline constexpr int kTeacherItems = 64;
inline constexpr int kGridItems = 64;  // the grid and the file always hold 64 cells
inline constexpr int kMinAge = 4;
inline constexpr int kMaxAge = 18;
inline constexpr ratingshell::FileLayout kFileLayout{1, kGridItems};

// Start-up fields by number (fields[n - 1]).
inline constexpr int kFormField = 1;
inline constexpr int kAgeField = 2;
inline constexpr int kNameField = 3;
inline constexpr int kSexField = 4;
inline constexpr int kReferralField = 5;
inline constexpr int kPrintField = 6;
inline constexpr int kDateField = 7;
inline constexpr int kComments1Field = 8;
inline constexpr int kComments2Field = 9;

enum class Form { Self, Teacher };

// "S" Self, "T" Teacher; anything else is no form.
std::optional<Form> formOf(std::string_view field1);
int itemCount(Form form);

// One factor set: its number, the name on its score line, the title of its
// report section and its items in item order. The last set of each form is
// the miscellaneous one: it takes part in filling and is printed last, and its
// score line is the TOTAL's.
struct FactorSet {
  int number;
  std::string_view name;
  std::string_view title;
  std::span<const int> items;
};

std::span<const FactorSet> factorSets(Form form);
// The set an item of the form belongs to (1-based), 0 for none.
int factorOf(Form form, int item);

// Self items whose answer counts as 6 minus itself in the TOTAL.
inline constexpr std::array<int, 4> kReversedSelfItems{1, 27, 47, 51};
// The Self item scored with the fixed value 3 whatever its answer.
inline constexpr int kFixedSelfItem = 59;
inline constexpr int kFixedSelfValue = 3;
// More unanswered items than this make the test unscoreable.
inline constexpr int kMaxUnanswered = 8;

// Age groups of the norms: below 9, 9 to 12, 13 and over.
int ageGroup(int age);

// Norms in tenths, as published with one decimal: the mean for one factor
// (1-based, the TOTAL last) of the form for the sex and age group, and the SD.
struct Norm {
  int meanTenths;
  int sdTenths;
};
Norm normFor(Form form, bool male, int ageGroup, int factor);

// The particulars scoring needs, read from the start-up fields.
struct Subject {
  Form form = Form::Self;
  int age = 0;
  bool male = false;  // field 4 "M"; "F" scores as female
};

// The first check that fails when the start-up screen is left with F2, with
// the message the screen shows at (column, row). A form other than S or T, a
// sex other than M or F, or an age that is not a number, can only come from a
// file written by hand, and fails as an empty field or an age out of range
// does, as the start-up screen's F2 refuses it.
struct StartupProblem {
  int column;
  int row;
  std::string message;  // "<< Error:  ..." as the screen shows it
  std::string reason() const;  // the same without the marker, for one line of text
};
std::optional<StartupProblem> checkStartup(const ratingshell::StartupFields& fields);

// The subject of fields that pass checkStartup, else nothing.
std::optional<Subject> subjectOf(const ratingshell::StartupFields& fields);

// A response the grid could have stored: empty or "0" to "5".
bool isValidResponse(std::string_view response);
// The value of an answered item, 1 to 5; 0 for an unanswered one (empty or
// "0"; a value the grid cannot store also counts as unanswered).
int responseValue(std::string_view response);

// The missing-data note's test when the grid is left: any of the form's items
// unanswered.
bool anyItemMissing(const ratingshell::Responses& responses, Form form);

// What a loaded file must hold beyond its layout: every one of the 64
// responses one the grid could have stored. The first bad item, else nothing.
std::optional<int> firstInvalidResponse(const ratingshell::Responses& responses);

}  // namespace quillam
