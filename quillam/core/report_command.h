#pragma once
// `quillam --report FILE`: the printed report of a saved subject, written to
// a stream instead of the printer, without any screen.
#include <iosfwd>
#include <optional>
#include <string>

#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "ratingshell/core/datafile.h"

namespace quillam {

// A saved file read, checked and scored as the report command does it.
struct ScoredFile {
  ratingshell::RatingFile file;
  Score score;  // score.unscoreable when too many items are unanswered
};

// Loads `path` as the load command does and scores it as after the grid;
// nothing and `error`, one line naming the file, when it cannot be read,
// its start-up fields would not pass the start-up screen or a response is
// one the grid cannot store.
std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error);

// Loads `path` as the load command does, scores as after the grid (the
// missing-data flag from the loaded responses) and writes the printer's bytes
// to `out`. The report holds no date, so none is asked for. A file that
// cannot be read, whose start-up fields would not pass the start-up screen,
// or with a response the grid cannot store gives one line on `err` and 1;
// so does a failed write to `out`. An unscoreable test writes nothing to
// `out`, one line to `err`, and gives 3. The report uses `texts`, so that it
// matches the printed one when the instrument text file replaced placeholders.
int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err);
// The same with the built-in texts.
int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace quillam
