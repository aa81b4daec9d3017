/*
 * Scores a loaded data file with the report's own scoredInput() and sets the result out as one
 * table row of text cells. A path that does not load still gives a row, marked Damaged, with the
 * loader's message and no cells.
 */
#include "halvex/core/score_columns.h"

#include "halvex/core/report.h"
#include "halvex/core/report_command.h"

namespace halvex {

std::string bandLabel(Band band) {
  switch (band) {
    case Band::Average: return "Average";
    case Band::Above: return "Above";
    case Band::High: return "High";
    case Band::VeryHigh: break;
  }
  return "Very High";
}

kit::ScoresRow scoresRow(const DataFile& data) {
  // The date is not a column; the scores are those the report prints.
  const ReportInput in = scoredInput(ReportDate{}, data.lastName, data.answers);
  kit::ScoresRow row;
  // The cells stand in the order of the headers in scoresTable(); change both together.
  row.particulars = {in.lastName};
  row.scores = {std::to_string(in.total), bandLabel(bandOf(in.total))};
  return row;
}

kit::ScoresTable scoresTable() {
  kit::ScoresTable t;
  t.extension = kDataFileExtension;
  t.particulars = {"name"};
  t.scores = {"total_raw", "band"};
  t.row = [](const std::string& path) {
    std::string message;
    const std::optional<DataFile> data = loadSaved(path, message);
    if (!data) return kit::ScoresRow{kit::RowStatus::Damaged, message, {}, {}};
    return scoresRow(*data);
  };
  return t;
}

}  // namespace halvex
