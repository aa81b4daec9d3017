#include "vorka/core/report_command.h"

#include <ostream>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"
#include "vorka/core/report.h"

namespace vorka {

std::optional<Scores> scoreLoadedFile(const ratingshell::RatingFile& file, std::string& error) {
  if (const std::optional<std::string> problem = startupProblem(file.fields)) {
    error = *problem;
    return std::nullopt;
  }
  const ratingshell::Responses& responses = file.sets.at(0);
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    error = "the answer to item " + std::to_string(*item) + " is not empty, 0, Y or N";
    return std::nullopt;
  }
  return scoreResponses(responses, *formOf(field(file.fields, kFieldForm)), anyItemMissing(responses));
}

std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error) {
  std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) return std::nullopt;
  std::optional<Scores> scores = scoreLoadedFile(*file, error);
  if (!scores) {
    error = "Damaged file " + path + ": " + error;
    return std::nullopt;
  }
  return ScoredFile{std::move(*file), std::move(*scores)};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ScoredFile> scored = loadAndScore(path, error);
  if (!scored) {
    kit::commandFailure(err, kProgramName, error);
    return kit::kExitFileFailed;
  }
  const ratingshell::RatingFile& file = scored->file;
  const Scores& scores = scored->scores;
  if (scores.unscoreable) {
    kit::commandFailure(err, kProgramName,
                        path + ": UNSCOREABLE: Too many items missing (" + std::to_string(scores.unanswered) + " of " +
                            std::to_string(kItemCount) + " unanswered, at most " + std::to_string(kMostUnanswered) +
                            " allowed); no report");
    return kit::kExitUnscoreable;
  }
  const std::string bytes = printerBytes(reportLines(file.fields, file.sets.at(0), scores, texts));
  return kit::writeReport(out, err, kProgramName, bytes);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace vorka
