/*
 * Holds the item lists and norms of the Self and Teacher forms, and the checks that stand between
 * stored text and scoring. Items and factors are numbered from 1, while the arrays beneath start
 * at 0, so lookups subtract one. checkStartup judges the start-up fields, and subjectOf converts
 * them only once that check passes; the response helpers then decide what counts as an answer.
 * Nothing here keeps state between calls.
 */
#include "quillam/core/instrument.h"

#include <algorithm>

namespace quillam {
namespace {

// The six Self lists together place each item from 1 to 62 in exactly one set. The 23 entries of
// this one are tied to totalRaw, which adds 138 = 6 x 23 to reverse the factor, so a change in
// length needs a new constant there.
constexpr int kSelf1[] = {9, 10, 12, 13, 16, 20, 23, 24, 28, 31, 32, 34, 37, 40, 42, 43, 44, 46, 50, 52, 55, 56, 59};
constexpr int kSelf2[] = {2, 7, 11, 14, 17, 19, 21, 22, 29, 30, 39, 41, 53, 60, 61, 62};
constexpr int kSelf3[] = {3, 4, 5, 6, 35};
constexpr int kSelf4[] = {8, 33, 36, 57, 58};
constexpr int kSelf5[] = {15, 38, 49, 54};
constexpr int kSelf6[] = {1, 18, 25, 26, 27, 45, 47, 48, 51};

constexpr int kTeacher1[] = {2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 27, 29,
                             30, 31, 32, 35, 36, 38, 42, 43, 44, 48, 49, 52, 53, 55, 57, 58, 60, 61, 62, 63, 64};
// Its 20 entries match the 120 = 6 x 20 that totalRaw adds when it reverses this factor.
constexpr int kTeacher2[] = {1, 10, 18, 19, 25, 26, 28, 33, 34, 37, 39, 40, 41, 45, 47, 50, 51, 54, 56, 59};
constexpr int kTeacher3[] = {20, 46};

// A set's number must be its position plus one: scoreTest picks norms by position, while factorOf
// hands out the number.
const FactorSet kSelfSets[] = {
    {1, "Appropriate Social Skills", "Appropriate Social Skill", kSelf1},
    {2, "Inappropriate Assertiveness", "Inappropriate Assertiveness", kSelf2},
    {3, "Impulsive", "Impulsive", kSelf3},
    {4, "Overconfident", "Overconfident", kSelf4},
    {5, "Jealous", "Jealous", kSelf5},
    {6, "TOTAL SCORE", "Miscellaneous", kSelf6},
};
const FactorSet kTeacherSets[] = {
    {1, "Inappropriate Social Skills", "Inappropriate Social Skills", kTeacher1},
    {2, "Appropriate Social Skills", "Appropriate Social Skills", kTeacher2},
    {3, "TOTAL SCORE", "Miscellaneous", kTeacher3},
};

// [male, female][age group][factor 1..5, TOTAL]
constexpr int kSelfMeans[2][3][6] = {
    {{861, 361, 126, 124, 88, 1390}, {861, 361, 126, 108, 88, 1375}, {861, 322, 126, 92, 88, 1358}},
    {{922, 336, 126, 110, 88, 1326}, {922, 336, 126, 105, 88, 1300}, {922, 309, 126, 94, 88, 1284}},
};
// The SDs vary by factor only, not by sex or age group as the means do.
constexpr int kSelfSds[6] = {126, 98, 35, 35, 30, 258};
// [male, female][age group][factor 1, 2, TOTAL]
constexpr int kTeacherMeans[2][3][3] = {
    {{889, 662, 1446}, {850, 682, 1408}, {811, 703, 1371}},
    {{860, 676, 1425}, {821, 696, 1387}, {781, 716, 1350}},
};
constexpr int kTeacherSds[3] = {345, 120, 404};

// The field's digits as a number; nothing for an empty text or any other
// character, and for numbers far beyond any age.
std::optional<int> ageNumber(std::string_view text) {
  // At most three characters keeps n within 999, so it cannot overflow; signs and spaces are
  // refused below.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

const std::string& field(const ratingshell::StartupFields& fields, int number) { return fields[number - 1]; }

}  // namespace

std::optional<Form> formOf(std::string_view field1) {
  if (field1 == "S") return Form::Self;
  if (field1 == "T") return Form::Teacher;
  return std::nullopt;
}

int itemCount(Form form) { return form == Form::Self ? kSelfItems : kTeacherItems; }

std::span<const FactorSet> factorSets(Form form) {
  if (form == Form::Self) return kSelfSets;
  return kTeacherSets;
}

int factorOf(Form form, int item) {
  for (const FactorSet& set : factorSets(form))
    if (std::find(set.items.begin(), set.items.end(), item) != set.items.end()) return set.number;
  return 0;
}

// The result indexes the norm tables: 8 gives 0, 9 and 12 give 1, 13 gives 2.
int ageGroup(int age) { return age < 9 ? 0 : age <= 12 ? 1 : 2; }

// The factor must lie within the form's sets, 1 to 6 for Self and 1 to 3 for Teacher. A Self girl
// of 10 on factor 2 gets {336, 98}, a mean of 33.6 and an SD of 9.8.
Norm normFor(Form form, bool male, int group, int factor) {
  const int sex = male ? 0 : 1;
  if (form == Form::Self) return {kSelfMeans[sex][group][factor - 1], kSelfSds[factor - 1]};
  return {kTeacherMeans[sex][group][factor - 1], kTeacherSds[factor - 1]};
}

std::string StartupProblem::reason() const {
  std::string_view text = message;
  const std::string_view marker = "<< Error:  ";
  if (text.substr(0, marker.size()) == marker) text.remove_prefix(marker.size());
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::optional<StartupProblem> checkStartup(const ratingshell::StartupFields& fields) {
  if (!formOf(field(fields, kFormField))) return StartupProblem{34, 6, "<< Error:  a T or S is needed to continue.    "};
  if (field(fields, kAgeField).empty())
    return StartupProblem{34, 7, "<< Error:  Student Age is needed to continue. "};
  if (field(fields, kNameField).empty())
    return StartupProblem{34, 8, "<< Error:  Name or ID Code needed to continue."};
  const std::string& sex = field(fields, kSexField);
  if (sex != "M" && sex != "F") return StartupProblem{34, 9, "<< Error:  an M or F is needed to continue.   "};
  const std::optional<int> age = ageNumber(field(fields, kAgeField));
  // The range is tested last, so an age of 30 with an empty name is reported as the missing name
  // first.
  if (!age || *age < kMinAge || *age > kMaxAge)
    return StartupProblem{34, 7, "<< Error:  Age must be in range 4 through 18. "};
  return std::nullopt;
}

std::optional<Subject> subjectOf(const ratingshell::StartupFields& fields) {
  if (checkStartup(fields)) return std::nullopt;
  // Both optionals can be dereferenced because checkStartup has already parsed the same form and
  // age.
  return Subject{*formOf(field(fields, kFormField)), *ageNumber(field(fields, kAgeField)),
                 field(fields, kSexField) == "M"};
}

bool isValidResponse(std::string_view response) {
  return response.empty() || (response.size() == 1 && response[0] >= '0' && response[0] <= '5');
}

int responseValue(std::string_view response) {
  // "0" passes isValidResponse yet yields 0 here, the same as an empty answer.
  if (response.size() == 1 && response[0] >= '1' && response[0] <= '5') return response[0] - '0';
  return 0;
}

bool anyItemMissing(const ratingshell::Responses& responses, Form form) {
  for (int item = 1; item <= itemCount(form); ++item) {
    const std::size_t i = static_cast<std::size_t>(item - 1);
    // A list shorter than the form counts as missing answers; on the Self form, cells 63 and 64
    // are not looked at.
    if (i >= responses.size() || responseValue(responses[i]) == 0) return true;
  }
  return false;
}

std::optional<int> firstInvalidResponse(const ratingshell::Responses& responses) {
  return ratingshell::firstResponseNot(responses, isValidResponse);
}

}  // namespace quillam
