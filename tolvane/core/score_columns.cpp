#include "tolvane/core/score_columns.h"

#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/scoring.h"

namespace tolvane {
namespace {

// Measures 1..23 by number.
const char* const kMeasureKeys[kMeasureCount] = {
    "hostile_feelings",         "hostile_actions",         "strong_feelings",       "initiates_feelings",
    "initiates_actions",        "pos_extreme_outcomes",    "neg_extreme_outcomes",  "total_extreme_outcomes",
    "pos_extreme_ratings",      "neg_extreme_ratings",     "total_extreme_ratings", "average_outcome",
    "character_distinction",    "evaluative_style",        "smart",                 "kind",
    "capable",                  "caring",                  "successful",            "happy",
    "trustworthy",              "leader",                  "honest"};

// Entries 1..21 of the symptom review, named by their section.
const char* const kSymptomKeys[kSymptomEntryCount] = {
    "affective_anger",          "affective_sadness",         "affective_critical",     "affective_pessimism",
    "affective_unsuccessful",   "psychotic_ext_pos_outcomes", "psychotic_ext_pos_ratings", "psychotic_negativism",
    "psychotic_impulsivity",    "psychotic_hostility",       "paranoid_suspicious",    "paranoid_black_white",
    "paranoid_critical",        "paranoid_hostility",        "paranoid_demeaning",     "substance_denial",
    "substance_passivity",      "substance_weak_feelings",   "anxiety_total_blank",    "symptom_total_raw",
    "symptom_total_t"};

// The printed columns of the profile, in order.
const char* const kColumnKeys[kPrintedColumnCount] = {"heroes",  "males",   "females",   "parents",  "children",
                                                      "siblings", "spouses", "lovers",    "friends",  "superiors",
                                                      "inferiors", "equals", "blacks"};

// 22 measures raw and T, measure 23 raw, impulsivity raw and T, the
// symptom review, the profile and the seven blank counts.
constexpr std::size_t kScoreCellCount = 2 * kMeasureCount - 1 + 2 + kSymptomEntryCount + 11 * kPrintedColumnCount + 7;

// A measure's printed text, empty for the missing mark.
std::string measureCell(const std::string& text) { return text == kMissingText ? "" : text; }

// A profile cell as printed, without its leading space; empty for " ----".
std::string profileValueCell(double value) {
  std::string cell = profileCell(value);
  if (cell == " ----") return {};
  cell.erase(0, 1);  // in place: no second string
  return cell;
}

std::vector<std::string> scoreHeaders() {
  std::vector<std::string> h;
  for (int n = 1; n <= kMeasureCount; ++n) {
    const std::string key = kMeasureKeys[n - 1];
    h.push_back(key + "_raw");
    // Measure 23 has no T score, so the measures take 2 x 23 - 1 = 45 columns; the cell builder
    // skips the same one, or later cells would slide under the wrong headers.
    if (n != measureNumber(Measure::HonestScore)) h.push_back(key + "_t");
  }
  h.push_back("impulsivity_raw");
  h.push_back("impulsivity_t");
  for (const char* key : kSymptomKeys) h.push_back(key);
  // An empty analysis is enough here because only the row keys are read; each key is combined with
  // the thirteen columns, giving names such as "profile_hostile_feel_heroes".
  for (const ProfileValues& row : profileValues(CharacterAnalysis{}))
    for (const char* column : kColumnKeys) h.push_back("profile_" + row.key + "_" + column);
  for (const char* key : {"stories", "outcomes", "relationships", "heroes", "feelings", "actions", "ratings"})
    h.push_back(std::string("blank_") + key);
  return h;
}

// The row of `data`, which is scored as the print command scores it (an
// empty sex becomes "M") once its particulars are taken as stored.
kit::ScoresRow scoredRow(TestData& data) {
  kit::ScoresRow row;
  row.particulars = common::subjectCells(data.subject);

  const ReportInput in = computeReport(data, Wording::ValuesOnly);  // the row prints no first-page lines
  std::vector<std::string>& c = row.scores;
  c.reserve(kScoreCellCount);
  for (int n = 1; n <= kMeasureCount; ++n) {
    const MeasureValues& m = in.measures[static_cast<std::size_t>(n)];
    c.push_back(measureCell(m.rawText));
    if (n != measureNumber(Measure::HonestScore)) c.push_back(measureCell(m.tText));
  }
  c.push_back(measureCell(in.interpretation.impulsivity.rawText));
  c.push_back(measureCell(in.interpretation.impulsivity.tText));
  for (int i = 1; i <= kSymptomEntryCount; ++i)
    c.push_back(std::to_string(in.interpretation.symptomScores[static_cast<std::size_t>(i)]));
  for (const ProfileValues& p : profileValues(in.analysis))
    for (const double value : p.values) c.push_back(profileValueCell(value));
  const BlankCounts b = printedBlanks(in.analysis.story);
  for (const int n : {b.stories, b.outcomes, b.relationships, b.heroes, b.feelings, b.actions, b.ratings})
    c.push_back(std::to_string(n));
  return row;
}

}  // namespace

kit::ScoresRow scoresRow(const TestData& data) {
  TestData scored = data;
  return scoredRow(scored);
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = kSubjectExtension;
  t.particulars = common::subjectColumnHeaders();
  t.scores = scoreHeaders();
  t.row = [](const std::string& path) {
    TestData data;
    if (const common::Result<void> loaded = loadData(path, data); !loaded.ok())
      return kit::ScoresRow{kit::RowStatus::Damaged, loaded.error(), {}, {}};
    return scoredRow(data);  // loaded for the row alone: scored in place
  };
  return t;
}

}  // namespace tolvane
