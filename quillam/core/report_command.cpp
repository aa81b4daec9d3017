/*
 * Loads a saved file, checks it, scores it and hands the report's bytes to the shared
 * file-to-stream routine. loadAndScore must check before it scores, since the later steps rely on
 * valid fields and answers. A test with too many gaps still loads successfully, so callers have to
 * look at score.unscoreable.
 */
#include "quillam/core/report_command.h"

#include <ostream>

#include "quillam/core/instrument.h"
#include "quillam/core/report.h"
#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "ratingshell/core/report_of_file.h"

namespace quillam {

std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error) {
  std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) return std::nullopt;
  if (const std::optional<StartupProblem> problem = checkStartup(file->fields)) {
    error = path + ": cannot be scored: " + problem->reason();
    return std::nullopt;
  }
  const ratingshell::Responses& responses = file->sets[0];
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    error = path + ": the answer to item " + std::to_string(*item) + " is not empty or 0 to 5";
    return std::nullopt;
  }
  // The dereference relies on the checkStartup call above having found no problem.
  const Subject subject = *subjectOf(file->fields);
  Score score = scoreTest(subject, responses, anyItemMissing(responses, subject.form));
  // The responses reference points into file, so scoring has to finish before the file is moved
  // out.
  return ScoredFile{std::move(*file), std::move(score)};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  return ratingshell::reportOfFile(
      kProgramName, path, loadAndScore,
      [](const ScoredFile& f) -> std::optional<std::string> {
        // With 9 gaps the line reads "unscoreable: 9 items unanswered (at most 8 may be)".
        if (!f.score.unscoreable) return std::nullopt;
        return "unscoreable: " + std::to_string(f.score.unanswered) + " items unanswered (at most " +
               std::to_string(kMaxUnanswered) + " may be)";
      },
      [&texts](const ScoredFile& f) { return printerBytes(reportLines(f.file.fields, f.score, texts)); }, out, err);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace quillam
