/*
 * Turns computed scores into one report document: particulars, printed lines and a profile of T
 * scores against cutoffs. documentOfFile gets its scores from loadAndScore and passes them to
 * reportDocument, which takes scores from the result screens in the same way.
 */
#include "brunnel/core/document.h"

#include "brunnel/core/instrument.h"
#include "brunnel/core/report.h"

namespace brunnel {
namespace {

// TOTAL is neither a scale nor a behaviour, so its group is empty.
const char* groupOf(int k) {
  if (isScale(k)) return "Scales";
  if (isBehaviour(k)) return "Other Behaviors";
  return "";
}

}  // namespace

// Uses the same integer arithmetic as setT in scoring, so a raw score exactly at the cutoff gets
// exactly this T. With a cutoff of 6.0, mean 2.50 and SD 2.00, num is 10 * (600 - 250) + 50 * 200
// = 13500, and 13500 / 200 gives 67.5.
double cutoffT(int k) {
  const Measure& m = measure(k);
  // As the T of a raw score: (raw - mean) / SD * 10 + 50, in hundredths.
  const long long num = 10LL * (m.cutoffTenths * 10LL - m.meanHundredths) + 50LL * m.sdHundredths;
  return static_cast<double>(num) / m.sdHundredths;
}

kit::ReportDocument reportDocument(const ratingshell::StartupFields& f, const Scores& scores,
                                   const InstrumentTexts& texts) {
  kit::ReportDocument d;
  d.program = "brunnel";
  d.version = std::string(kVersion);
  d.title = f[2].empty() ? "BRUNNEL" : f[2];
  d.particulars = {"Raters: " + f[0],         "Age: " + f[1],     "Name or ID Code: " + f[2],
                   "Sex: " + f[3],            "Race: " + f[4],    "Test Date: " + f[6],
                   "Facility/Comments: " + f[7], "Retardation Level: " + f[8]};
  if (scores.unscoreable) {
    d.unscoreable = true;
    d.reason = "UNSCOREABLE: Too many items missing.";
    return d;
  }
  d.lines = reportLines(f, scores, texts);
  for (int k = 1; k <= kMeasureCount; ++k) {
    const MeasureScore& s = scores.measure(k);
    kit::ProfileMeasure m;
    m.label = kit::trimmedLabel(measure(k).scoreName);
    m.group = groupOf(k);
    m.text = s.tText;
    m.missingMark = "---";
    // A dashed measure has its raw score set to 0, so s.t would be a misleading number; the value
    // is left unset instead.
    if (s.tText != m.missingMark) m.value = s.t;
    m.cutoff = cutoffT(k);
    m.atCutoff = atCutoff(scores, k);
    d.profile.measures.push_back(m);
  }
  d.profile.notes.push_back(cutoffList(scores).positive
                                ? "The subject tests positive for dual diagnosis based on these scores."
                                : "The subject tests negative for dual diagnosis on all scoring criteria.");
  return d;
}

kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts) {
  kit::FileDocument file;
  // On failure file.error holds the reason and the document stays as constructed.
  const std::optional<ScoredFile> scored = loadAndScore(path, file.error);
  if (scored) file.document = reportDocument(scored->file.fields, scored->scores, texts);
  return file;
}

}  // namespace brunnel
