/*
 * Builds the structured report from a scored input: the printed lines plus the total as a measure
 * on a banded ruler. A saved file takes the same path after being loaded and scored.
 */
#include "halvex/core/document.h"

#include "halvex/core/report_command.h"
#include "halvex/core/score_columns.h"
#include "halvex/core/scoring.h"

namespace halvex {

kit::ReportDocument reportDocument(const ReportInput& in, const InstrumentTexts& texts) {
  kit::ReportDocument d;
  d.program = "halvex";
  d.version = std::string(kVersion);
  d.title = in.lastName.empty() ? "HALVEX" : in.lastName;
  d.particulars = {"Client: " + in.lastName, "Report Date: " + dateText(in.date)};
  d.lines = reportLines(in, texts);
  kit::ProfileMeasure m;
  m.label = "Score";
  m.kind = kit::MeasureKind::Raw;
  m.value = in.total;
  m.text = std::to_string(in.total);
  m.low = 0;
  m.high = kHighestTotal;
  m.band = bandLabel(bandOf(in.total));
  d.profile.measures.push_back(m);
  // The ruler's stretches, as bandOf draws the lines between them.
  d.profile.bands = {{bandLabel(Band::Average), 0, 25},
                     {bandLabel(Band::Above), 25, 31},
                     {bandLabel(Band::High), 31, 36},
                     {bandLabel(Band::VeryHigh), 36, kHighestTotal + 1}};
  d.profile.notes.push_back(in.interpretation);
  return d;
}

kit::FileDocument documentOfFile(const std::string& path, ReportDate today) {
  kit::FileDocument file;
  const std::optional<DataFile> data = loadSaved(path, file.error);
  if (!data) return file;
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  // A problem with the texts is just a warning and the report is still built, whereas an
  // unreadable data file ends with file.error set and no document.
  if (!textsError.empty()) file.warnings.push_back(textsError);
  file.document = reportDocument(scoredInput(today, data->lastName, data->answers), texts);
  return file;
}

}  // namespace halvex
