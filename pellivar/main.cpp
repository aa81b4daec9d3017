// pellivar: scoring of the drawing questionnaire on the screen, or the
// printed report of a saved subject on standard output.
#include <iostream>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"
#include "kit/core/scores_command.h"
#include "kit/pdf/pdf_command.h"
#include "kit/services.h"
#include "pellivar/app/program.h"
#include "pellivar/app/screens.h"
#include "pellivar/app/state.h"
#include "pellivar/core/document.h"
#include "pellivar/core/report_command.h"
#include "pellivar/core/score_columns.h"
#include "platform/run.h"

int main(int argc, char** argv) {
  kit::CommandLine line = kit::standardCommandLine(
      "pellivar", pellivar::kVersion, {"enter and score the questionnaire on both drawings on the screen"},
      {"write the printed report of a saved subject file", "(FILE, and the .PL2 file named inside it in the",
       "current directory) to standard output"},
      [](const std::string& path, std::ostream& out, std::ostream& err) {
        std::string textsError;
        const pellivar::InstrumentTexts texts =
            pellivar::loadInstrumentTexts(pellivar::kTextFileName, textsError);
        if (!textsError.empty()) kit::commandFailure(err, "pellivar", textsError);
        return pellivar::runReportCommand(path, out, err, texts);
      });
  line.commands.push_back(kit::scoresCommand("pellivar", pellivar::scoresTable()));
  line.commands.push_back(kit::pdfCommand("pellivar", [](const std::string& path) { return pellivar::documentOfFile(path); }));
  if (const std::optional<int> done = kit::runCommandLine(line, argc, argv, std::cout, std::cerr)) return *done;
  return platform::runOnTerminal([](platform::Console& console) {
    pellivar::Program state;
    state.io = kit::defaultServices();
    state.recovery = kit::Recovery("pellivar", state.io.directory);
    state.texts = pellivar::loadInstrumentTexts(pellivar::kTextFileName, state.textsError);
    return pellivar::runPellivar(console, state);
  });
}
