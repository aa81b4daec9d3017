/*
 * Builds the scores table's column names and the matching row for a scored file. scoresTable and
 * scoresRow fill their lists separately, so both must keep the same order: three columns for each
 * measure, then the cutoff flags, then the decision, 21 * 3 + 21 + 1 = 85 in all.
 */
#include "brunnel/core/score_columns.h"

#include "brunnel/core/instrument.h"
#include "brunnel/core/scoring.h"
#include "ratingshell/core/score_columns.h"

namespace brunnel {
namespace {

std::string key(int k) { return kit::headerKey(measure(k).scoreName); }

// The cutoff list's order: the scales, TOTAL SCORE, the other behaviours.
std::vector<int> cutoffOrder() {
  // Shared by the headings and the row values, so the two cannot drift apart in this part of the
  // table.
  std::vector<int> order;
  for (int k = 1; k <= kScaleCount; ++k) order.push_back(k);
  order.push_back(kTotal);
  for (int k = kScaleCount + 1; k < kTotal; ++k) order.push_back(k);
  return order;
}

// A dashed score becomes an empty cell, leaving only numbers in the raw and T columns.
std::string printed(const std::string& text) { return text == "---" ? "" : text; }

}  // namespace

kit::ScoresRow scoresRow(const ScoredFile& scored) {
  const Scores& s = scored.scores;
  kit::ScoresRow row = ratingshell::particularsRow(scored.file.fields, s.unscoreable);
  // An unscoreable test gets no score cells here, only what particularsRow supplied.
  if (s.unscoreable) return row;
  for (int k = 1; k <= kMeasureCount; ++k) {
    const MeasureScore& m = s.measure(k);
    row.scores.push_back(printed(m.rawText));
    row.scores.push_back(m.mark == '*' ? "*" : "");
    row.scores.push_back(printed(m.tText));
  }
  for (const int k : cutoffOrder()) row.scores.push_back(atCutoff(s, k) ? "yes" : "no");
  row.scores.push_back(cutoffList(s).positive ? "positive" : "negative");
  return row;
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = std::string(kExtension);
  t.particulars = {"raters", "age", "name", "sex", "race", "test_date", "facility", "retardation"};
  for (int k = 1; k <= kMeasureCount; ++k)
    for (const char* kind : {"_raw", "_mark", "_t"}) t.scores.push_back(key(k) + kind);
  for (const int k : cutoffOrder()) t.scores.push_back(key(k) + "_at_cutoff");
  t.scores.push_back("dual_diagnosis");
  t.row = ratingshell::rowOfFile<loadAndScore, scoresRow>;
  return t;
}

}  // namespace brunnel
