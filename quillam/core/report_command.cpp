/*
 * Reads a saved test, checks it, scores it and writes its report to a stream. The checks in
 * loadAndScore come before the scoring and each ends with its own message; runReportCommand gets
 * the result through documentOfFile.
 */
#include "quillam/core/report_command.h"

#include <ostream>

#include "quillam/core/instrument.h"
#include "quillam/core/document.h"
#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"

namespace quillam {

std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error) {
  std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) return std::nullopt;
  if (const std::optional<StartupProblem> problem = checkStartup(file->fields)) {
    error = path + ": cannot be scored: " + problem->reason();
    return std::nullopt;
  }
  const ratingshell::Responses& responses = file->sets[0];
  // Scoring would not stop at such a value: responseValue counts it as unanswered, so it would be
  // filled like a gap.
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    error = path + ": the answer to item " + std::to_string(*item) + " is not empty or 0 to 5";
    return std::nullopt;
  }
  // checkStartup found no problem, so subjectOf has a value to dereference.
  const Subject subject = *subjectOf(file->fields);
  Score score = scoreTest(subject, responses, anyItemMissing(responses, subject.form));
  // responses refers into the file, so the file is moved only after scoring.
  return ScoredFile{std::move(*file), std::move(score)};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  return kit::writeReportOf(kProgramName, path, documentOfFile(path, texts), out, err);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace quillam
