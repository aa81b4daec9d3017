#pragma once
// `tolvane --report FILE`: the printed report of a saved subject, written to a
// stream instead of the printer, without any screen.
#include <iosfwd>
#include <string>
#include <string_view>

namespace tolvane {

// The program's version, as the screens and --version show it.
inline constexpr std::string_view kVersion = "2.0";

// Loads `subjectFile` and the story file named after the name stored inside
// it (in the current directory, as the load command does), computes what the
// print command computes after that load, and writes the printer's bytes
// (CR LF line ends, form-feed page breaks) to `out`. The credits lines come
// from the text file of the current directory when there is one (a file not
// used is one line on `err`, and the report still goes out).
// Returns kit's kExitDone; a missing or invalid file, or a failed write to
// `out`, gives one line on `err` and kExitFileFailed, with nothing written to
// `out` for a bad file.
int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err);

}  // namespace tolvane
