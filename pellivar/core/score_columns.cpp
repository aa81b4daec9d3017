/*
 * Turns saved subjects into rows of a score table, one row for each subject file, with headers to
 * match. Headers and rows are built by separate loops over the same entries, and both ask
 * columnsOf whether an entry has drawing columns. Their order must stay alike, or values would
 * land under the wrong header.
 */
#include "pellivar/core/score_columns.h"

#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"
#include "pellivar/core/scoring.h"

namespace pellivar {
namespace {

// The key of entry e, and whether its line shows the two drawings.
struct EntryColumns {
  std::string key;
  bool drawings;
};

EntryColumns columnsOf(int entry) {
  const EntryDefinition& d = entryDefinition(entry);
  switch (d.kind) {
    case EntryKind::Item: return {"item" + std::to_string(d.item), true};
    case EntryKind::Denial: return {"denial", true};
    case EntryKind::Demeaning: return {"demeaning", true};
    case EntryKind::ExtremeThinking: return {"extreme_thinking", false};
    case EntryKind::Scale: break;
  }
  // The scales share one kind, so the entry number tells them apart; a scale matching neither test
  // is taken as basic trust.
  if (entry == kAcceptanceEntry) return {"acceptance", false};
  if (entry == kMasteryEntry) return {"mastery", false};
  return {"basic_trust", false};
}

// A cell as printed, empty for the dashes of a missing value.
std::string printed(const std::string& text) { return text == "---" || text == "----" ? "" : text; }

}  // namespace

kit::ScoresRow scoresRow(const TestData& data) {
  kit::ScoresRow row;
  // Taken from the data as loaded, before scoring, so an empty sex or age is not shown as the
  // value filled in for the norms.
  row.particulars = common::subjectCells(data.subject);
  TestData scored = data;  // the print command fills in an empty sex and age
  const Scores scores = computeScores(scored);
  for (int e = 1; e <= kScoreCount; ++e) {
    const EntryCells c = entryCells(scored.drawingAnswers, scores, e);
    if (columnsOf(e).drawings) row.scores.insert(row.scores.end(), {printed(c.female), printed(c.male)});
    row.scores.insert(row.scores.end(), {printed(c.average), printed(c.t)});
  }
  return row;
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = kSubjectExtension;
  t.particulars = common::subjectColumnHeaders();
  for (int e = 1; e <= kScoreCount; ++e) {
    const EntryColumns c = columnsOf(e);
    // Denial gives four columns, denial_female, denial_male, denial_avg and denial_t; acceptance
    // gives only acceptance_avg and acceptance_t.
    if (c.drawings) t.scores.insert(t.scores.end(), {c.key + "_female", c.key + "_male"});
    t.scores.insert(t.scores.end(), {c.key + "_avg", c.key + "_t"});
  }
  t.row = [](const std::string& path) {
    TestData data;
    // A file that fails to load still gives a row, marked damaged and carrying the reason, with no
    // cells.
    if (const common::Result<void> loaded = loadData(path, data); !loaded.ok())
      return kit::ScoresRow{kit::RowStatus::Damaged, loaded.error(), {}, {}};
    return scoresRow(data);
  };
  return t;
}

}  // namespace pellivar
