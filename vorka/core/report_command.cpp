#include "vorka/core/report_command.h"

#include <ostream>

#include "vorka/core/report.h"

namespace vorka {

std::optional<Scores> scoreLoadedFile(const ratingshell::RatingFile& file, std::string& error) {
  const std::string& code = field(file.fields, kFieldForm);
  const std::optional<Form> form = formOf(code);
  if (!form) {
    error = "the form (first line) is \"" + code + "\", not O or S";
    return std::nullopt;
  }
  const ratingshell::Responses& responses = file.sets.at(0);
  return scoreResponses(responses, *form, anyItemMissing(responses));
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
    err << program << "Damaged file " << path << ": " << error << '\n';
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
