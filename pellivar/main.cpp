// pellivar: scoring of the drawing questionnaire on the screen, or the
// printed report of a saved subject on standard output, or a table of saved
// subjects' scores.
#include "formshell/app/entry.h"
#include "pellivar/app/program.h"
#include "pellivar/core/document.h"
#include "pellivar/core/report_command.h"
#include "pellivar/core/score_columns.h"
#include "pellivar/core/texts.h"

int main(int argc, char** argv) {
  formshell::ProgramEntry entry;
  entry.program = "pellivar";
  entry.version = pellivar::kVersion;
  entry.screenHelp = {"enter and score the questionnaire on both drawings on the screen;",
                      "F8 on the entry screen shows the report on screen"};
  entry.partnerExtension = ".PL2";
  entry.report = formshell::reportWithTexts<pellivar::InstrumentTexts>(
      "pellivar", pellivar::loadInstrumentTexts, pellivar::kTextFileName, pellivar::documentOfFile);
  entry.scores = pellivar::scoresTable();
  entry.pdf = [](const std::string& path) { return pellivar::documentOfFile(path); };
  return formshell::runFormMain(entry, pellivar::loadInstrumentTexts, pellivar::kTextFileName,
                                pellivar::runPellivar, argc, argv);
}
