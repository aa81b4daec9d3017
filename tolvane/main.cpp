// tolvane: scoring of the story test on the screen, or the printed report of
// a saved subject on standard output, or a table of saved subjects' scores.
#include "formshell/app/entry.h"
#include "tolvane/app/program.h"
#include "tolvane/core/document.h"
#include "tolvane/core/report_command.h"
#include "tolvane/core/score_columns.h"
#include "tolvane/core/texts.h"

int main(int argc, char** argv) {
  formshell::ProgramEntry entry;
  entry.program = "tolvane";
  entry.version = tolvane::kVersion;
  entry.screenHelp = {"code and score stories on the screen;", "F8 on the story screen shows the report on screen"};
  entry.partnerExtension = ".TL2";
  entry.report = tolvane::runReportCommand;
  entry.scores = tolvane::scoresTable();
  entry.pdf = tolvane::documentOfFile;
  return formshell::runFormMain(entry, tolvane::loadInstrumentTexts, tolvane::kTextFileName, tolvane::runTolvane,
                                argc, argv);
}
