// tolvane: scoring of the story test on the screen, or the printed report of
// a saved subject on standard output, or a table of saved subjects' scores.
#include <iostream>

#include "kit/core/command_line.h"
#include "kit/pdf/pdf_command.h"
#include "kit/services.h"
#include "platform/run.h"
#include "tolvane/app/program.h"
#include "tolvane/app/state.h"
#include "tolvane/core/document.h"
#include "tolvane/core/report_command.h"
#include "tolvane/core/score_columns.h"
#include "tolvane/core/texts.h"

int main(int argc, char** argv) {
  kit::CommandLine line = kit::standardCommandLine(
      "tolvane", tolvane::kVersion, {"code and score stories on the screen"},
      {"write the printed report of a saved subject file", "(FILE, and the .TL2 file named inside it in the",
       "current directory) to standard output"},
      tolvane::runReportCommand);
  line.commands.push_back(kit::scoresCommand("tolvane", tolvane::scoresTable()));
  line.commands.push_back(kit::pdfCommand("tolvane", tolvane::documentOfFile));
  if (const std::optional<int> done = kit::runCommandLine(line, argc, argv, std::cout, std::cerr)) return *done;
  return platform::runOnTerminal([](platform::Console& console) {
    tolvane::Program state;
    state.io = kit::defaultServices();
    state.recovery = kit::Recovery("tolvane", state.io.directory);
    state.texts = tolvane::loadInstrumentTexts(tolvane::kTextFileName, state.textsError);
    return tolvane::runTolvane(console, state);
  });
}
