#include "quillam/core/report_command.h"

#include <ostream>

#include "kit/core/command_output.h"
#include "quillam/core/instrument.h"
#include "quillam/core/report.h"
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
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    error = path + ": the answer to item " + std::to_string(*item) + " is not empty or 0 to 5";
    return std::nullopt;
  }
  const Subject subject = *subjectOf(file->fields);
  Score score = scoreTest(subject, responses, anyItemMissing(responses, subject.form));
  return ScoredFile{std::move(*file), std::move(score)};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ScoredFile> scored = loadAndScore(path, error);
  if (!scored) {
    kit::commandFailure(err, kProgramName, error);
    return kReportFailed;
  }
  const Score& score = scored->score;
  if (score.unscoreable) {
    kit::commandFailure(err, kProgramName,
                        path + ": unscoreable: " + std::to_string(score.unanswered) + " items unanswered (at most " +
                            std::to_string(kMaxUnanswered) + " may be)");
    return kReportUnscoreable;
  }
  const std::string bytes = printerBytes(reportLines(scored->file.fields, score, texts));
  return kit::writeReport(out, err, kProgramName, bytes);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace quillam
