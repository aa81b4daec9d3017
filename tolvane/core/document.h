#pragma once
// The report of the story test as one document: the three printed pages and
// a profile of the T scores, for the printer, --report, the PDF and the
// viewer alike.
#include <string>

#include "kit/core/report_document.h"
#include "tolvane/core/records.h"
#include "tolvane/core/report.h"
#include "tolvane/core/texts.h"

namespace tolvane {

// The document of computed values: the pages as layoutReport lays them out,
// the 23 measures grouped as page 3's table groups them, then impulsivity
// and the total symptom score.
kit::ReportDocument reportDocument(const ReportInput& input, const InstrumentTexts& texts);

// The print command's document: computes what printing computes (an empty
// sex becomes "M" in `data`).
kit::ReportDocument reportDocument(TestData& data, const InstrumentTexts& texts);

// A saved subject loaded as --report loads it (the story file named inside,
// in the current directory), with the credits lines of the text file of the
// current directory when there is one.
kit::FileDocument documentOfFile(const std::string& subjectFile);

}  // namespace tolvane
