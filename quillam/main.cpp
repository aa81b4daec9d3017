// quillam: scores the social-skills rating on the screen, or prints the
// report of a saved data file with --report, or a table of saved files'
// scores with --scores.
#include <ostream>

#include "quillam/app/description.h"
#include "quillam/core/instrument.h"
#include "quillam/core/report_command.h"
#include "quillam/core/score_columns.h"
#include "kit/core/command_output.h"
#include "ratingshell/app/entry.h"

int main(int argc, char** argv) {
  std::string textsError;
  const quillam::InstrumentTexts texts = quillam::loadInstrumentTexts(textsError);
  ratingshell::ProgramEntry entry;
  entry.program = quillam::kProgramName;
  entry.version = quillam::kVersion;
  entry.extension = quillam::kExtension;
  entry.hasOnline = true;
  entry.describe = [&] {
    ratingshell::InstrumentDescription d = quillam::description(texts);
    d.textsProblem = textsError;
    return d;
  };
  // The report matches the printed one, so it takes the same texts; as the
  // screens do, a written report tells why the text file was not used (a
  // refusal keeps to its one line).
  entry.report = [&texts, &textsError](const std::string& path, std::ostream& out, std::ostream& err) {
    const int code = quillam::runReportCommand(path, texts, out, err);
    if (code == quillam::kReportDone && !textsError.empty()) kit::commandFailure(err, quillam::kProgramName, textsError);
    return code;
  };
  entry.scores = quillam::scoresTable();
  return ratingshell::runRatingMain(entry, argc, argv);
}
