#pragma once
// The report of the adult psychopathology instrument as one document: the
// printed page and a profile of the raw sums, each against the number of
// its items, for the printer, --report, the PDF and the viewer alike.
#include <string>

#include "kit/core/report_document.h"
#include "ratingshell/core/datafile.h"
#include "vorka/core/report_command.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {

// The document of a scored test: the page as reportLines lays it out, the
// eight factors' raw sums (0 to 7) and the TOTAL (0 to 56). An unscoreable
// test has no lines, only its reason.
kit::ReportDocument reportDocument(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses,
                                   const Scores& scores, const InstrumentTexts& texts);

// A saved file read and scored as --report does it.
kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts);

}  // namespace vorka
