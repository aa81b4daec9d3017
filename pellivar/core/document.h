#pragma once
// The report of the drawing questionnaire as one document: the two printed
// pages and a profile of the T scores, for the printer, --report, the PDF
// and the viewer alike.
#include <string>

#include "kit/core/report_document.h"
#include "pellivar/core/records.h"
#include "pellivar/core/scoring.h"
#include "pellivar/core/texts.h"

namespace pellivar {

// The document of computed scores: the pages as layoutReport lays them out
// and the 27 entries of the score table, grouped by the titles they are
// listed under; an entry without norms is a raw average.
kit::ReportDocument reportDocument(const SubjectRecord& subject, const DrawingAnswers& answers, const Scores& scores,
                                   const InstrumentTexts& texts);

// The print command's document: selects the norms as printing does (an
// empty sex becomes "M" and an age of 0 becomes 7 in `data`).
kit::ReportDocument reportDocument(TestData& data, const InstrumentTexts& texts);

// A saved subject loaded as --report loads it (the answer file named
// inside, in the current directory).
kit::FileDocument documentOfFile(const std::string& subjectFile, const InstrumentTexts& texts);
// The same with the texts of the text file of the current directory (a
// file not used is a warning).
kit::FileDocument documentOfFile(const std::string& subjectFile);

}  // namespace pellivar
