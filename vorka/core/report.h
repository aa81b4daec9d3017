#pragma once
// The one-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "common/lines.h"
#include "kit/core/report_document.h"

#include "ratingshell/core/datafile.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {

// The report's lines without line ends: the particulars, the nine score
// lines, each factor's items with their answers (an unanswered item noted
// with the value it was filled with, " * N used"), the caution and the
// credits, and a last line holding a form feed.
std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses,
                                     const Scores& scores, const InstrumentTexts& texts);

// How many items the report notes with the value they were filled with:
// those its factors list whose answer is unanswered.
int reportedFillCount(const ratingshell::Responses& responses);

using common::printerBytes;

}  // namespace vorka
