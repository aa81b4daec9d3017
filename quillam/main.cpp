// quillam: scores the social-skills rating on the screen, or prints the
// report of a saved data file with --report, or a table of saved files'
// scores with --scores.
#include "quillam/app/description.h"
#include "quillam/core/instrument.h"
#include "quillam/core/document.h"
#include "quillam/core/report_command.h"
#include "quillam/core/score_columns.h"
#include "ratingshell/app/entry.h"

int main(int argc, char** argv) {
  ratingshell::ProgramEntry entry;
  entry.program = quillam::kProgramName;
  entry.version = quillam::kVersion;
  entry.extension = quillam::kExtension;
  entry.hasOnline = true;
  entry.scores = quillam::scoresTable();
  entry.document = ratingshell::documentWithTexts(quillam::loadInstrumentTexts, quillam::documentOfFile);
  return ratingshell::runWithTexts<quillam::InstrumentTexts>(
      entry, quillam::loadInstrumentTexts, quillam::description, quillam::runReportCommand, argc, argv);
}
