/*
 * Builds the report document from a subject, answers and scores: the laid-out pages plus one
 * profile measure for each score entry. The overloads form a chain: a file is loaded into fresh
 * data, the data are scored, and the scored data become the document. A failed load ends the chain
 * with an error and no document filled in.
 */
#include "pellivar/core/document.h"

#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"
#include "pellivar/core/report_command.h"

namespace pellivar {
namespace {

const std::string kMissingText = "----";

}  // namespace

kit::ReportDocument reportDocument(const SubjectRecord& subject, const DrawingAnswers& answers, const Scores& scores,
                                   const InstrumentTexts& texts) {
  kit::ReportDocument d;
  d.program = "pellivar";
  d.version = std::string(kVersion);
  d.title = subject.name.empty() ? "PELLIVAR" : subject.name;
  d.particulars = kit::subjectParticulars(subject);
  d.lines = layoutReport(subject, answers, scores, texts);
  for (int e = 1; e <= kScoreCount; ++e) {
    const ScoreEntry& entry = scores.entry(e);
    const EntryLabel where = entryLabel(texts, e);
    kit::ProfileMeasure m;
    m.label = where.label;
    m.group = where.group;
    m.missingMark = kMissingText;
    // Norm 0 marks an entry without norms: it is shown by its average, the others by their T
    // score.
    if (entryDefinition(e).norm == 0) {
      m.kind = kit::MeasureKind::Raw;
      m.text = entry.averageText;
      // The value is set only when there is a score; otherwise the dashes in the text tell that it
      // is missing.
      if (entry.averageText != kMissingText) m.value = entry.average;
    } else {
      m.text = entry.tText;
      if (entry.tText != kMissingText) m.value = entry.tScore;
    }
    d.profile.measures.push_back(m);
  }
  return d;
}

kit::ReportDocument reportDocument(TestData& data, const InstrumentTexts& texts) {
  // Must come before the call below, because scoring may fill in the sex and age that the document
  // then shows.
  const Scores scores = computeScores(data);
  return reportDocument(data.subject, data.drawingAnswers, scores, texts);
}

kit::FileDocument documentOfFile(const std::string& subjectFile, const InstrumentTexts& texts) {
  kit::FileDocument file;
  TestData data;
  if (const common::Result<void> loaded = loadData(subjectFile, data); !loaded.ok()) {
    // A name stored in a damaged file reaches the message: shown, never obeyed.
    file.error = loaded.error();
    return file;
  }
  file.document = reportDocument(data, texts);
  return file;
}

kit::FileDocument documentOfFile(const std::string& subjectFile) {
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  kit::FileDocument file = documentOfFile(subjectFile, texts);
  // Put in front of the warnings already there; a failed load keeps its error beside it.
  if (!textsError.empty()) file.warnings.insert(file.warnings.begin(), textsError);
  return file;
}

}  // namespace pellivar
