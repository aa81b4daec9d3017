/*
 * Gives the scores table its column names and turns a scored file into a row. Both functions walk
 * kForms and the factors in the same order, and the cells match the names by position alone, so a
 * change to one needs the same change in the other.
 */
#include "quillam/core/score_columns.h"

#include "quillam/core/instrument.h"
#include "quillam/core/report.h"
#include "ratingshell/core/score_columns.h"

namespace quillam {
namespace {

// The factors of each form, the TOTAL left out: their own columns.
struct FormColumns {
  Form form;
  const char* prefix;
};
// This order is the column order: ten Self columns for five factors, four Teacher columns for two,
// then the three shared ones.
constexpr FormColumns kForms[] = {{Form::Self, "self_"}, {Form::Teacher, "teacher_"}};

std::size_t factorCount(Form form) { return factorSets(form).size() - 1; }

std::string printed(const std::string& text) { return text == "--" ? "" : text; }

}  // namespace

kit::ScoresRow scoresRow(const ScoredFile& scored) {
  const Score& s = scored.score;
  kit::ScoresRow row = ratingshell::particularsRow(scored.file.fields, s.unscoreable);
  // No score cells are added here for an unscoreable test.
  if (s.unscoreable) return row;
  for (const FormColumns& f : kForms) {
    for (std::size_t k = 0; k < factorCount(f.form); ++k) {
      // The other form's factors get empty cells instead of being skipped. A Teacher row thus
      // starts with ten empty cells, which keeps its own scores under the teacher_ names.
      const bool shown = f.form == s.subject.form && k < s.factors.size();
      row.scores.push_back(shown ? printed(s.factors[k].rawText) : "");
      row.scores.push_back(shown ? printed(s.factors[k].tText) : "");
    }
  }
  const FactorScore& total = s.factors.back();
  row.scores.push_back(printed(total.rawText));
  row.scores.push_back(printed(total.tText));
  row.scores.push_back(std::to_string(reportedFillCount(s)));
  return row;
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = kExtension;
  t.particulars = {"form", "age", "name", "sex", "referral", "test_date", "comments1", "comments2"};
  for (const FormColumns& f : kForms) {
    const std::span<const FactorSet> sets = factorSets(f.form);
    for (std::size_t k = 0; k < factorCount(f.form); ++k) {
      const std::string key = f.prefix + kit::headerKey(sets[k].name);
      t.scores.push_back(key + "_raw");
      t.scores.push_back(key + "_t");
    }
  }
  t.scores.insert(t.scores.end(), {"total_raw", "total_t", "filled_items"});
  t.row = ratingshell::rowOfFile<loadAndScore, scoresRow>;
  return t;
}

}  // namespace quillam
