// brunnel: scores the dual-diagnosis rating scales on the screen, or prints
// the report of a saved data file with --report.
#include "brunnel/app/description.h"
#include "brunnel/core/report_command.h"
#include "ratingshell/app/entry.h"

int main(int argc, char** argv) {
  std::string textsError;
  const brunnel::InstrumentTexts texts = brunnel::loadInstrumentTexts(textsError);
  ratingshell::ProgramEntry entry;
  entry.program = "brunnel";
  entry.version = std::string(brunnel::kVersion);
  entry.extension = std::string(brunnel::kExtension);
  entry.describe = [&] {
    ratingshell::InstrumentDescription d = brunnel::description(texts);
    d.textsProblem = textsError;
    return d;
  };
  entry.report = [&texts](const std::string& path, std::ostream& out, std::ostream& err) {
    return brunnel::runReportCommand(path, texts, out, err);
  };
  return ratingshell::runRatingMain(entry, argc, argv);
}
