// quillam: scores the social-skills rating on the screen, or prints the
// report of a saved data file with --report.
#include <ostream>

#include "quillam/app/description.h"
#include "quillam/core/instrument.h"
#include "quillam/core/report_command.h"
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
  // The report matches the printed one, so it takes the same texts.
  entry.report = [&texts, &textsError](const std::string& path, std::ostream& out, std::ostream& err) {
    // The screens tell why the text file was not used; so does the report.
    if (!textsError.empty()) err << quillam::kProgramName << ": " << textsError << '\n';
    return quillam::runReportCommand(path, texts, out, err);
  };
  return ratingshell::runRatingMain(entry, argc, argv);
}
