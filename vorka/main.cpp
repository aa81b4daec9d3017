// vorka: scores the adult psychopathology instrument on the screen, or
// prints the report of a saved data file with --report, or a table of
// saved files' scores with --scores.
#include "ratingshell/app/entry.h"
#include "vorka/app/description.h"
#include "vorka/core/document.h"
#include "vorka/core/report_command.h"
#include "vorka/core/score_columns.h"

int main(int argc, char** argv) {
  ratingshell::ProgramEntry entry;
  entry.program = vorka::kProgramName;
  entry.version = vorka::kVersion;
  entry.extension = vorka::kExtension;
  entry.hasOnline = true;
  entry.scores = vorka::scoresTable();
  entry.document = ratingshell::documentWithTexts(vorka::loadInstrumentTexts, vorka::documentOfFile);
  return ratingshell::runWithTexts<vorka::InstrumentTexts>(entry, vorka::loadInstrumentTexts, vorka::description,
                                                           vorka::runReportCommand, argc, argv);
}
