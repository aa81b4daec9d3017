#pragma once
// The two-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/subject.h"

#include "pellivar/core/records.h"
#include "pellivar/core/scoring.h"
#include "pellivar/core/texts.h"

namespace pellivar {

// The line that holds only a form feed; it ends every page.
inline const std::string kPageBreak = "\f";

inline constexpr int kTableLines = 45;
inline constexpr int kCaptionWidth = 34;

// The "Subject:" and "Examiner:" lines and the printer stream (every line
// followed by CR LF) are the ones the story test prints too.
using common::examinerLine;
using common::printerBytes;
using common::subjectLine;

// The 34-character report caption of item n (6..26): the number and its
// point, the caption from column 6.
std::string itemCaption(const InstrumentTexts& texts, int item);

// What the score table prints for entry e (1..27): the female and male
// drawings' cells (a value, or "---" for 0 and the missing mark; empty for a
// scale, which shows no drawings), the average and the T text.
struct EntryCells {
  std::string female, male, average, t;
};
EntryCells entryCells(const DrawingAnswers& answers, const Scores& scores, int entry);

// The 45 lines of the score table, without the page's 10-space indent.
std::vector<std::string> reportTable(const DrawingAnswers& answers, const Scores& scores, const InstrumentTexts& texts);

// The two pages laid out from computed scores, page breaks included.
std::vector<std::string> layoutReport(const SubjectRecord& subject, const DrawingAnswers& answers, const Scores& scores,
                                      const InstrumentTexts& texts);

// The scores the print command computes: selects the norms (writing "M"
// into an empty sex and 7 into an age of 0 of `data`, as printing does) and
// scores both drawings.
Scores computeScores(TestData& data);

// The print command: selects the norms (writing "M" into an empty sex and 7
// into an age of 0 of `data`, as printing does), scores both drawings and
// lays out the two pages.
std::vector<std::string> reportLines(TestData& data, const InstrumentTexts& texts);

}  // namespace pellivar
