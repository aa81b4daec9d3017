#pragma once
// `pellivar --report FILE`: the printed report of a saved subject, written to
// a stream instead of the printer, without any screen.
#include <iosfwd>
#include <string>
#include <string_view>

#include "pellivar/core/texts.h"

namespace pellivar {

// The program's version, as --version, the screens and the PDF show it.
inline constexpr std::string_view kVersion = "1.1";

// Loads `subjectFile` and the answer file named after the name stored inside
// it (in the current directory, as the load command does), computes what the
// print command computes after that load, and writes the printer's bytes
// (CR LF line ends, form-feed page breaks) to `out`. `texts` are the
// instrument texts the caller loaded (the placeholders by default).
// Returns 0; a missing or invalid file, or a failed write to `out`, gives one
// line on `err` and 1, with nothing written to `out` for a bad file.
int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err,
                     const InstrumentTexts& texts = defaultTexts());

}  // namespace pellivar
