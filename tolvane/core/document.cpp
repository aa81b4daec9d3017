/*
 * Builds the report document from a computed report: the laid-out page lines, then a profile of
 * the measures followed by impulsivity and the total symptom score. The three entry points form a
 * chain. documentOfFile loads a saved subject and the texts, the TestData overload computes the
 * report, and the ReportInput overload fills the document. Missing results keep their missing text
 * and get no numeric value.
 */
#include "tolvane/core/document.h"

#include "tolvane/core/datafiles.h"
#include "tolvane/core/report_command.h"
#include "tolvane/core/scoring.h"

namespace tolvane {
namespace {

// The group each measure stands in on page 3: the headings of the extreme
// measures, and the ratings indented under the evaluative style.
const char* groupOf(int n) {
  // Measures outside these ranges get an empty group.
  if (n >= 6 && n <= 8) return "EXTREME OUTCOMES";
  if (n >= 9 && n <= 11) return "EXTREME RATINGS";
  if (n >= 15 && n <= 19) return "EVALUATIVE STYLE";
  return "";
}

kit::ProfileMeasure tMeasure(std::string label, std::string group, const std::string& tText, double t) {
  kit::ProfileMeasure m;
  m.label = std::move(label);
  m.group = std::move(group);
  m.text = tText;
  m.missingMark = kMissingText;
  // The text decides whether a value is missing, so the missing number itself never reaches the
  // profile as a value.
  if (tText != kMissingText) m.value = t;
  return m;
}

}  // namespace

kit::ReportDocument reportDocument(const ReportInput& in, const InstrumentTexts& texts) {
  kit::ReportDocument d;
  d.program = "tolvane";
  d.version = std::string(kVersion);
  d.title = in.subject.name.empty() ? "TOLVANE" : in.subject.name;
  d.particulars = kit::subjectParticulars(in.subject);
  d.lines = layoutReport(in, texts);
  for (int n = 1; n <= kMeasureCount; ++n) {  // page 3: the left column, then the right
    const MeasureValues& v = in.measures[static_cast<std::size_t>(n)];
    const std::string label = kit::trimmedLabel(in.captions[static_cast<std::size_t>(n)]);
    if (n == measureNumber(Measure::HonestScore)) {
      // Printed as a raw score only.
      kit::ProfileMeasure m;
      m.label = label;
      m.group = groupOf(n);
      m.kind = kit::MeasureKind::Raw;
      m.text = v.rawText;
      m.missingMark = kMissingText;
      if (v.rawText != kMissingText) m.value = v.raw;
      d.profile.measures.push_back(m);
      continue;
    }
    d.profile.measures.push_back(tMeasure(label, groupOf(n), v.tText, v.t));
  }
  const ImpulsivityResult& imp = in.interpretation.impulsivity;
  // The T score is available here only as text. std::stod throws on text that is not a number, so
  // the missing text is tested first.
  d.profile.measures.push_back(tMeasure("IMPULSIVITY", "SYMPTOM REVIEW", imp.tText,
                                        imp.tText == kMissingText ? 0 : std::stod(imp.tText)));
  const int symptomT = in.interpretation.symptomScores[kSymptomEntryCount];
  d.profile.measures.push_back(
      tMeasure("TOTAL SYMPTOM SCORE", "SYMPTOM REVIEW", std::to_string(symptomT), symptomT));
  return d;
}

kit::ReportDocument reportDocument(TestData& data, const InstrumentTexts& texts) {
  return reportDocument(computeReport(data), texts);
}

kit::FileDocument documentOfFile(const std::string& subjectFile) {
  kit::FileDocument file;
  TestData data;
  // A failed load ends here with an error and no report, while trouble with the text file below
  // only adds a warning.
  if (const common::Result<void> loaded = loadData(subjectFile, data); !loaded.ok()) {
    file.error = loaded.error();
    return file;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) file.warnings.push_back(textsError);
  file.document = reportDocument(data, texts);
  return file;
}

}  // namespace tolvane
