#pragma once
// The three-page printed report: its lines, and the bytes the printer receives.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/lines.h"
#include "common/subject.h"
#include "kit/core/report_document.h"

#include "tolvane/core/analysis.h"
#include "tolvane/core/interpretation.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace tolvane {

// The "Subject:" and "Examiner:" lines and the printer stream (every line
// followed by CR LF) are the ones the drawing questionnaire prints too.
using common::examinerLine;
using common::printerBytes;
using common::subjectLine;

// The paragraph printer: pieces of at most 60 characters, broken after the
// last space among characters 2 to 60, each printed after 20 spaces.
std::vector<std::string> paragraphLines(std::string_view text);

// The 20 lines of the diagnostic symptom review with the 21 entries placed
// (`scores`[1..21]).
std::vector<std::string> symptomLines(const std::array<int, 22>& scores);

// One cell of the interpersonal profile: a space and the value with two
// decimals, " ----" for the missing mark.
std::string profileCell(double value);

// One row of the interpersonal profile: its label, a short key naming it
// ("hostile_feel") and its value in each of the thirteen printed columns.
struct ProfileValues {
  std::string label;  // 14 characters
  std::string key;
  std::array<double, kPrintedColumnCount> values{};
};
std::vector<ProfileValues> profileValues(const CharacterAnalysis& analysis);

// The eleven profile rows of the third page.
std::vector<std::string> profileRows(const CharacterAnalysis& analysis);

// The counts the two blank-items lines print: feelings and actions count
// the blank stories too.
struct BlankCounts {
  int stories = 0, outcomes = 0, relationships = 0, heroes = 0, feelings = 0, actions = 0, ratings = 0;
};
BlankCounts printedBlanks(const StoryTallies& tallies);

// Everything the layout needs, computed beforehand.
struct ReportInput {
  SubjectRecord subject;
  std::array<std::string, 24> captions;     // [1..23], 22 characters each
  std::array<MeasureValues, 24> measures;   // [1..23]
  CharacterAnalysis analysis;
  Interpretation interpretation;
};

// The report laid out from computed values, page breaks included: one
// function per page.
std::vector<std::string> layoutReport(const ReportInput& input, const InstrumentTexts& texts);

// What the print command computes before the layout: chooses the norms by
// sex (an empty sex becomes "M" in `data`), runs the character-type
// analysis, the measures and the interpretation (its first-page lines and
// the captions left empty for Wording::ValuesOnly: nothing is laid out).
ReportInput computeReport(TestData& data, Wording wording = Wording::Lines);

// The print command: chooses the norms by sex (an empty sex becomes "M" in
// `data`, as printing does), runs the character-type analysis, the measures
// and the interpretation, and lays out the three pages.
std::vector<std::string> reportLines(TestData& data, const InstrumentTexts& texts);

}  // namespace tolvane
