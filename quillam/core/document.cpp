/*
 * Turns a scored test into the one document that holds both the page and the factor profile.
 * documentOfFile loads and scores through loadAndScore, then reportDocument copies the particulars
 * and either stops at a reason or adds the page lines and one measure per score line.
 */
#include "quillam/core/document.h"

#include "quillam/core/instrument.h"
#include "quillam/core/report.h"

namespace quillam {

kit::ReportDocument reportDocument(const ratingshell::StartupFields& fields, const Score& score,
                                   const InstrumentTexts& texts) {
  auto field = [&fields](int n) { return fields[static_cast<std::size_t>(n - 1)]; };
  kit::ReportDocument d;
  d.program = kProgramName;
  d.version = kVersion;
  d.title = field(kNameField).empty() ? "QUILLAM" : field(kNameField);
  d.particulars = {"Self /  Teacher: " + field(kFormField), "Age: " + field(kAgeField),
                   "Name or ID Code: " + field(kNameField), "Sex: " + field(kSexField),
                   "Referral Reason: " + field(kReferralField), "Test Date: " + field(kDateField)};
  if (score.unscoreable) {
    d.unscoreable = true;
    d.reason = "unscoreable: " + std::to_string(score.unanswered) + " items unanswered (at most " +
               std::to_string(kMaxUnanswered) + " may be)";
    return d;
  }
  d.lines = reportLines(fields, score, texts);
  for (const FactorScore& f : score.factors) {
    kit::ProfileMeasure m;
    m.label = kit::trimmedLabel(f.name);
    m.group = "Factors";
    m.text = f.tText;
    m.missingMark = "--";
    // A raw of 0 has "--" as its T text and leaves the value unset. A raw above 0 whose T came out
    // at 0 or less still gets the value 0.
    if (f.tText != m.missingMark) m.value = f.t;
    d.profile.measures.push_back(m);
  }
  return d;
}

kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts) {
  kit::FileDocument file;
  // On failure the message is in file.error and the document stays as constructed.
  const std::optional<ScoredFile> scored = loadAndScore(path, file.error);
  if (scored) file.document = reportDocument(scored->file.fields, scored->score, texts);
  return file;
}

}  // namespace quillam
