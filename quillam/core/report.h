#pragma once
// The one-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "common/lines.h"

#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "ratingshell/core/datafile.h"

namespace quillam {

// True when the report notes the item's fill ("* N used"): an item of a
// factor (not of the miscellaneous set) whose answer as scored is empty or
// "0"; on the Self form item 59 always.
bool reportsFill(const Score& score, int item);
// How many items the report notes so.
int reportedFillCount(const Score& score);

// An item's report line: its text in 71 characters and its answer as scored;
// for an unanswered one (empty or "0") then "* " + the value it was scored
// with + " used".
std::string itemReportLine(const Score& score, const InstrumentTexts& texts, int item);

// The report of a scored test, without line ends; the last line holds a form
// feed. Only for a scoreable test: an unscoreable one is never printed.
std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const Score& score,
                                     const InstrumentTexts& texts);

using common::printerBytes;

}  // namespace quillam
