// vorka: scores the adult psychopathology instrument on the screen, or
// prints the report of a saved data file with --report, or a table of
// saved files' scores with --scores.
#include <ostream>

#include "kit/core/command_output.h"
#include "ratingshell/app/entry.h"
#include "vorka/app/description.h"
#include "vorka/core/report_command.h"
#include "vorka/core/score_columns.h"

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
    if (code == kit::kExitDone && !textsError.empty()) kit::commandFailure(err, vorka::kProgramName, textsError);
    return code;
  };
  entry.scores = vorka::scoresTable();
  return ratingshell::runRatingMain(entry, argc, argv);
}
