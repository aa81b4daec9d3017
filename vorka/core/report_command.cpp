#include "vorka/core/report_command.h"

#include <ostream>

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

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  const std::string program = std::string(kProgramName) + ": ";
  std::string error;
  const std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) {
    err << program << error << '\n';
    return 1;
  }
  const std::optional<Scores> scores = scoreLoadedFile(*file, error);
  if (!scores) {
    err << program << path << ": not scored: " << error << '\n';
    return 1;
  }
  if (scores->unscoreable) {
    err << program << path << ": UNSCOREABLE: Too many items missing (" << scores->unanswered << " of "
        << kItemCount << " unanswered, at most " << kMostUnanswered << " allowed); no report\n";
    return 3;
  }
  const std::string bytes = printerBytes(reportLines(file->fields, file->sets.at(0), *scores, texts));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << program << "cannot write the report to standard output\n";
    return 1;
  }
  return 0;
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace vorka
