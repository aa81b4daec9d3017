#pragma once
// The report of the social-skills rating as one document: the printed page
// and a profile of the factors' T scores, for the printer, --report, the PDF
// and the viewer alike.
#include <string>

#include "kit/core/report_document.h"
#include "quillam/core/report_command.h"
#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "ratingshell/core/datafile.h"

namespace quillam {

// The document of a scored test: the page as reportLines lays it out and
// the form's factors and TOTAL with their T scores. An unscoreable test has
// no lines, only its reason.
kit::ReportDocument reportDocument(const ratingshell::StartupFields& fields, const Score& score,
                                   const InstrumentTexts& texts);

// A saved file read and scored as --report does it.
kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts);

}  // namespace quillam
