/*
 * Reads a saved rating file, refuses unusable contents and scores the rest, for the report command
 * and other callers. runReportCommand goes through documentOfFile, which calls back into
 * loadAndScore here, so the checks and the scoring rules are the same on each of these paths.
 */
#include "brunnel/core/report_command.h"

#include <algorithm>
#include <ostream>

#include "brunnel/core/instrument.h"
#include "brunnel/core/document.h"
#include "brunnel/core/scoring.h"
#include "kit/core/messages.h"

namespace brunnel {
namespace {

// True for an empty string too, which is how a blank age passes checkStartup.
bool allDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A set shorter than 60 responses counts as having empty ones; the size is tested first so that no
// index runs past the end.
bool anyEmpty(const Responses& responses) {
  for (int i = 0; i < kItemCount; ++i)
    if (static_cast<std::size_t>(i) >= responses.size() || responses[i].empty()) return true;
  return false;
}

}  // namespace

common::Result<void> checkStartup(const ratingshell::StartupFields& fields) {
  using common::failure;
  if (fields[0] != "1" && fields[0] != "2") return failure("the number of raters (field 1) is not 1 or 2");
  if (!allDigits(fields[1])) return failure("the age (field 2) is not a number");
  if (fields[2].empty()) return failure("no name or ID code (field 3)");
  if (!fields[3].empty() && fields[3] != "M" && fields[3] != "F") return failure("the sex (field 4) is not M or F");
  return common::success();
}

common::Result<void> checkResponses(const std::vector<Responses>& sets) {
  for (std::size_t set = 0; set < sets.size(); ++set)
    for (std::size_t i = 0; i < sets[set].size(); ++i) {
      const std::string& r = sets[set][i];
      // Empty responses pass, because a missing rating is dealt with in scoring and is not an
      // error.
      if (r.empty() || r == "0" || r == "1" || r == "2") continue;
      return common::failure("rater " + std::to_string(set + 1) + ", item " + std::to_string(i + 1) + " holds \"" +
                             kit::printable(r) + "\", not 0, 1 or 2");
    }
  return common::success();
}

std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error) {
  std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) return std::nullopt;
  common::Result<void> usable = checkStartup(file->fields);
  // The responses are checked only once the fields have passed, so the error names the first
  // problem found.
  if (usable.ok()) usable = checkResponses(file->sets);
  if (!usable.ok()) {
    error = path + ": " + usable.error();
    return std::nullopt;
  }
  const std::string& raters = file->fields[0];
  const Responses& rater1 = file->sets[0];
  const Responses& rater2 = file->sets[1];
  // Rater 2's responses count only when there are two raters.
  const Scores scores = scoreRaters(raters, rater1, rater2, anyEmpty(rater1), raters == "2" && anyEmpty(rater2));
  // The references above point into *file, so scoring has to be finished before the file is moved
  // out.
  return ScoredFile{std::move(*file), scores};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  return kit::writeReportOf("brunnel", path, documentOfFile(path, texts), out, err);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace brunnel
