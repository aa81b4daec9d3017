// vorka: scores the adult psychopathology instrument on the screen, or
// prints the report of a saved data file with --report.
#include <ostream>

#include "ratingshell/app/entry.h"
#include "vorka/app/description.h"
#include "vorka/core/report_command.h"

int main(int argc, char** argv) {
  std::string textsError;
  const vorka::InstrumentTexts texts = vorka::loadInstrumentTexts(textsError);
  ratingshell::ProgramEntry entry;
  entry.program = vorka::kProgramName;
  entry.version = vorka::kVersion;
  entry.extension = vorka::kExtension;
  entry.hasOnline = true;
  entry.describe = [&] {
    ratingshell::InstrumentDescription d = vorka::description(texts);
    d.textsProblem = textsError;
    return d;
  };
  // The report matches the printed one, so it takes the same texts; as the
  // screens do, a written report tells why the text file was not used (a
  // refusal keeps to its one line).
  entry.report = [&texts, &textsError](const std::string& path, std::ostream& out, std::ostream& err) {
    const int code = vorka::runReportCommand(path, texts, out, err);
    if (code == 0 && !textsError.empty()) err << vorka::kProgramName << ": " << textsError << '\n';
    return code;
  };
  return ratingshell::runRatingMain(entry, argc, argv);
}
