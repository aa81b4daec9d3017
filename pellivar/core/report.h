#pragma once
// The two-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/subject.h"
#include "kit/core/report_document.h"

#include "pellivar/core/records.h"
#include "pellivar/core/scoring.h"
#include "pellivar/core/texts.h"

namespace pellivar {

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

// Where entry e (1..27) stands in the score table: the title it is listed
// under ("MASTERY"; empty for a line of its own) and its caption without
// the padding ("6.  caption", "MASTERY SCALE").
struct EntryLabel {
  std::string group, label;
};
EntryLabel entryLabel(const InstrumentTexts& texts, int entry);

// The two pages laid out from computed scores, page breaks included: one
// function per page.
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
