#pragma once
// The two-page printed report, as lines and as the bytes the printer gets.
#include <string>
#include <vector>

#include "brunnel/core/scoring.h"
#include "common/lines.h"
#include "brunnel/core/texts.h"
#include "ratingshell/core/datafile.h"

namespace brunnel {

// Both pages, one string per printed line without its line end; each page
// ends with a line holding a form feed. The layout of the second page
// follows `scores.combined`.
std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const Scores& scores,
                                     const InstrumentTexts& texts);

using common::printerBytes;

}  // namespace brunnel
