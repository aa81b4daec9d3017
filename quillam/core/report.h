#pragma once
// The one-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "ratingshell/core/datafile.h"

namespace quillam {

// An item's report line: its text in 71 characters and its answer as scored;
// for an unanswered one (empty or "0") then "* " + the value it was scored
// with + " used".
std::string itemReportLine(const Score& score, const InstrumentTexts& texts, int item);

// The report of a scored test, without line ends; the last line holds a form
// feed. Only for a scoreable test: an unscoreable one is never printed.
std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const Score& score,
                                     const InstrumentTexts& texts);

// The printer stream: every line followed by CR LF.
std::string printerBytes(const std::vector<std::string>& lines);

}  // namespace quillam
