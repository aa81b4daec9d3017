#include "quillam/core/report_command.h"

#include <ostream>

#include "quillam/core/instrument.h"
#include "quillam/core/report.h"
#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"

namespace quillam {

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) {
    err << kProgramName << ": " << error << '\n';
    return kReportFailed;
  }
  if (const std::optional<StartupProblem> problem = checkStartup(file->fields)) {
    err << kProgramName << ": " << path << ": cannot be scored: " << problem->reason() << '\n';
    return kReportFailed;
  }
  const ratingshell::Responses& responses = file->sets[0];
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    err << kProgramName << ": " << path << ": the answer to item " << *item << " is not empty or 0 to 5\n";
    return kReportFailed;
  }
  const Subject subject = *subjectOf(file->fields);
  const Score score = scoreTest(subject, responses, anyItemMissing(responses, subject.form));
  if (score.unscoreable) {
    err << kProgramName << ": " << path << ": unscoreable: " << score.unanswered << " items unanswered (at most "
        << kMaxUnanswered << " may be)\n";
    return kReportUnscoreable;
  }
  const std::string bytes = printerBytes(reportLines(file->fields, score, texts));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << kProgramName << ": cannot write the report to standard output\n";
    return kReportFailed;
  }
  return kReportDone;
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace quillam
