/*
 * Builds the report document of a test from its start-up fields, responses and scores, or straight
 * from a saved file. Both ways meet in reportDocument, so a file gives the same document as a test
 * just scored with the same data. Identification is filled in first, then either the reason for
 * not scoring or the printed lines and the profile.
 */
#include "vorka/core/document.h"

#include "vorka/core/instrument.h"
#include "vorka/core/report.h"

namespace vorka {

kit::ReportDocument reportDocument(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses,
                                   const Scores& scores, const InstrumentTexts& texts) {
  auto f = [&](Field which) { return field(fields, which); };
  kit::ReportDocument d;
  d.program = kProgramName;
  d.version = kVersion;
  d.title = f(Field::Name).empty() ? "VORKA" : f(Field::Name);
  d.particulars = {"Self /  Other: " + f(Field::Form),  "Age: " + f(Field::Age),
                   "Name or ID Code: " + f(Field::Name), "Sex: " + f(Field::Sex),
                   "Race: " + f(Field::Race),            "Test Date: " + f(Field::TestDate),
                   "Facility/Comments: " + f(Field::Facility), "Retardation Level: " + f(Field::Retardation)};
  // Returns before the lines and the profile are made, so both stay empty while title and
  // particulars are already set.
  if (scores.unscoreable) {
    d.unscoreable = true;
    d.reason = "UNSCOREABLE: Too many items missing (" + std::to_string(scores.unanswered) + " of " +
               std::to_string(kItemCount) + " unanswered, at most " + std::to_string(kMostUnanswered) +
               " allowed); no report";
    return d;
  }
  d.lines = reportLines(fields, responses, scores, texts);
  for (int i = 0; i < kScoreCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    kit::ProfileMeasure m;
    m.label = scoreName(i);
    m.group = i == kTotal ? "" : "Factors";
    m.kind = kit::MeasureKind::Raw;
    // A sum of 0 prints as the dashes; it is still a sum, drawn as an empty bar.
    m.value = scores.raw[at];
    m.text = scores.rawText[at];
    m.low = 0;
    // The TOTAL's bar runs to 8 * 7 = 56 and a factor's to 7, so each is drawn against its own
    // number of items.
    m.high = i == kTotal ? kFactorCount * kItemsPerFactor : kItemsPerFactor;
    d.profile.measures.push_back(m);
  }
  return d;
}

kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts) {
  kit::FileDocument file;
  const std::optional<ScoredFile> scored = loadAndScore(path, file.error);
  // When loading or scoring gives nothing, `document` is left unset and the reason is in `error`,
  // which loadAndScore fills.
  if (scored) file.document = reportDocument(scored->file.fields, scored->file.sets.at(0), scored->scores, texts);
  return file;
}

}  // namespace vorka
