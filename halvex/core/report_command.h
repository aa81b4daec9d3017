#pragma once
// `halvex --report FILE`: the printed report of a saved data file, written to
// a stream instead of the printer, without any screen.
#include <iosfwd>
#include <string>

#include "halvex/core/report.h"

namespace halvex {

// Reads `path` as the load command does, scores it, and writes the printer's
// bytes (CR LF line ends) dated `today` to `out`; the texts come from
// HALVEX.TXT in the current directory when it is there (a file not used is
// one line on `err`, and the report still goes out). A missing or refused
// file, or a failed write, gives one line on `err` and kit's
// kExitFileFailed; else kExitDone.
int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err, ReportDate today);

}  // namespace halvex
