#pragma once
// The report of the anxiety index as one document: the printed page and the
// total on the band ruler, for the printer, --report, the PDF and the
// viewer alike.
#include <string>

#include "halvex/core/report.h"
#include "halvex/core/texts.h"
#include "kit/core/report_document.h"

namespace halvex {

// The highest total: sixteen answers of at most 4.
inline constexpr int kHighestTotal = 64;

// The document of a report input: the page as reportLines lays it out, the
// total (0 to 64) with its band, and the ruler's four bands.
kit::ReportDocument reportDocument(const ReportInput& in, const InstrumentTexts& texts);

// A saved file read as --report reads it, dated `today`, with the texts of
// HALVEX.TXT in the current directory when it is there.
kit::FileDocument documentOfFile(const std::string& path, ReportDate today);

}  // namespace halvex
