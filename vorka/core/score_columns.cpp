/*
 * Supplies the column names and the row values of the score table. The names listed by scoresTable
 * and the values pushed by scoresRow have to stay in step by position: nine raw scores, then the
 * fill count.
 */
#include "vorka/core/score_columns.h"

#include "ratingshell/core/score_columns.h"
#include "vorka/core/instrument.h"
#include "vorka/core/report.h"

namespace vorka {

kit::ScoresRow scoresRow(const ScoredFile& scored) {
  const Scores& s = scored.scores;
  kit::ScoresRow row = ratingshell::particularsRow(scored.file.fields, s.unscoreable);
  // An unscoreable test leaves with its particulars alone, before a score or a fill count is
  // added.
  if (s.unscoreable) return row;
  // The factors in the report's order, then the TOTAL.
  for (int i = 0; i < kScoreCount; ++i) {
    const std::string& text = s.rawText[static_cast<std::size_t>(i)];
    row.scores.push_back(text == "--" ? "" : text);
  }
  row.scores.push_back(std::to_string(reportedFillCount(scored.file.sets.at(0))));
  return row;
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = kExtension;
  t.particulars = {"form", "age", "name", "sex", "race", "test_date", "facility", "retardation"};
  for (int i = 0; i < kScoreCount; ++i) t.scores.push_back(kit::headerKey(scoreName(i)) + "_raw");
  t.scores.push_back("filled_items");
  t.row = ratingshell::rowOfFile<loadAndScore, scoresRow>;
  return t;
}

}  // namespace vorka
