#pragma once
// `tolvane --report FILE`: the printed report of a saved subject, written to a
// stream instead of the printer, without any screen.
#include <iosfwd>
#include <string>

namespace tolvane {

// Loads `subjectFile` and the story file named after the name stored inside
// it (in the current directory, as the load command does), computes what the
// print command computes after that load, and writes the printer's bytes
// (CR LF line ends, form-feed page breaks) to `out`. The credits lines come
// from the text file of the current directory when there is one.
// Returns 0; a missing or invalid file, or a failed write to `out`, gives one
// line on `err` and 1, with nothing written to `out` for a bad file.
int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err);

}  // namespace tolvane
