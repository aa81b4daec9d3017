#pragma once
// `brunnel --report FILE`: the printed report of a saved subject, written to
// a stream instead of the printer, without any screen.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "brunnel/core/scoring.h"
#include "brunnel/core/texts.h"
#include "common/result.h"
#include "ratingshell/core/datafile.h"

namespace brunnel {

// Whether the start-up screen would let these fields go on to scoring, and
// why not: field 1 must be "1" or "2" and field 3 must not be empty; an age
// that is not all digits and a sex other than M or F are refused too.
common::Result<void> checkStartup(const ratingshell::StartupFields& fields);

// Whether the response blocks hold only what the grid could have stored
// ("0", "1", "2" or nothing), and what else they hold. Both raters' blocks
// are looked at, since either may be shown in the grid and saved again.
common::Result<void> checkResponses(const std::vector<ratingshell::Responses>& sets);

// A saved file read, checked and scored as the report command does it.
struct ScoredFile {
  ratingshell::RatingFile file;
  Scores scores;  // scores.unscoreable when the rules forbid a report
};

// Loads `path` as the load command does (refusing what checkStartup and
// checkResponses find) and scores it as after the item grid (each rater's
// missing-items flag set when any of its responses is empty); nothing and
// `error`, one line naming the file, when it is missing or refused.
std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error);

// Loads and scores `path` as loadAndScore does ("0" is a rating, only an
// empty response is missing) and writes the printer's bytes to `out`.
// Returns 0; 1 with one line on `err` and nothing on `out` for a missing or
// invalid file, 1 with one line on `err` for a failed write; 3 with one line
// on `err` and nothing on `out` when the test is unscoreable.
int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err);

// The same with the built-in texts.
int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace brunnel
