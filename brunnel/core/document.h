#pragma once
// The report of the dual-diagnosis scales as one document: the two printed
// pages and a profile of the T scores with each measure's cutoff and the
// screen's decision, for the printer, --report, the PDF and the viewer alike.
#include <string>

#include "brunnel/core/report_command.h"
#include "brunnel/core/scoring.h"
#include "brunnel/core/texts.h"
#include "kit/core/report_document.h"
#include "ratingshell/core/datafile.h"

namespace brunnel {

// Measure k's cutoff on the T scale of its norms.
double cutoffT(int k);

// The document of computed scores: the pages as reportLines lays them out;
// the scales, the other behaviours and the TOTAL with their T scores and
// cutoffs; the dual-diagnosis sentence of page 1 as the profile's note. An
// unscoreable test has no lines, only its reason.
kit::ReportDocument reportDocument(const ratingshell::StartupFields& fields, const Scores& scores,
                                   const InstrumentTexts& texts);

// A saved file read and scored as --report does it.
kit::FileDocument documentOfFile(const std::string& path, const InstrumentTexts& texts);

}  // namespace brunnel
