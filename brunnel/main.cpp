// brunnel: scores the dual-diagnosis rating scales on the screen, or prints
// the report of a saved data file with --report, or a table of saved
// files' scores with --scores.
#include "brunnel/app/description.h"
#include "brunnel/core/document.h"
#include "brunnel/core/report_command.h"
#include "brunnel/core/score_columns.h"
#include "ratingshell/app/entry.h"

int main(int argc, char** argv) {
  ratingshell::ProgramEntry entry;
  entry.program = "brunnel";
  entry.version = std::string(brunnel::kVersion);
  entry.extension = std::string(brunnel::kExtension);
  entry.scores = brunnel::scoresTable();
  entry.document = ratingshell::documentWithTexts(brunnel::loadInstrumentTexts, brunnel::documentOfFile);
  return ratingshell::runWithTexts<brunnel::InstrumentTexts>(
      entry, brunnel::loadInstrumentTexts, brunnel::description, brunnel::runReportCommand, argc, argv);
}
