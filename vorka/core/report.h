#pragma once
// The one-page printed report: its lines, and the bytes the printer receives.
#include <string>
#include <vector>

#include "ratingshell/core/datafile.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {

inline const std::string kPageBreak = "\f";

// The report's lines without line ends: the particulars, the nine score
// lines, each factor's items with their answers (an unanswered item noted
// with the value it was filled with, " * N used"), the caution and the
// credits, and a last line holding a form feed.
std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses,
                                     const Scores& scores, const InstrumentTexts& texts);

// Each line followed by carriage return and line feed.
std::string printerBytes(const std::vector<std::string>& lines);

}  // namespace vorka
