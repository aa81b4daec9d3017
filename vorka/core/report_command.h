#pragma once
// `vorka --report NAME.VRK`: the printed report of a saved subject, written
// to a stream instead of the printer, without any screen.
#include <iosfwd>
#include <optional>
#include <string>

#include "ratingshell/core/datafile.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {

// What the print command computes after a load: the form from field 1 and
// the missing-items flag from the loaded responses, as leaving the grid
// would set it. Nothing, and `error`, when the fields would not pass the
// start-up screen or a response is one the grid cannot store.
std::optional<Scores> scoreLoadedFile(const ratingshell::RatingFile& file, std::string& error);

// A saved file read and scored as the report command does it.
struct ScoredFile {
  ratingshell::RatingFile file;
  Scores scores;  // scores.unscoreable when too many items are unanswered
};

// Loads `path` and scores it as above; nothing and `error`, one line naming
// the file, when it is missing or damaged.
std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error);

// Loads `path`, scores it as above and writes the printer's bytes (CR LF
// line ends, a form-feed line at the end) to `out`.
// Returns 0 when written; 1 with one line on `err` for a missing or damaged
// file or a failed write to `out`; 3 with one line on `err` and nothing on
// `out` when the test is unscoreable (it is never printed).
int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err);
// The same with the built-in texts.
int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vorka
