// vorka: scores the adult psychopathology instrument on the screen, or
// prints the report of a saved data file with --report.
#include <iostream>

#include "kit/core/command_line.h"
#include "platform/run.h"
#include "ratingshell/app/shell.h"
#include "vorka/app/description.h"
#include "vorka/core/report_command.h"

int main(int argc, char** argv) {
  std::string textsError;
  const vorka::InstrumentTexts texts = vorka::loadInstrumentTexts(textsError);
  const auto screens = [&texts, &textsError](bool online) {
    ratingshell::InstrumentDescription d = vorka::description(texts);
    d.textsProblem = textsError;
    return platform::runOnTerminal([&](platform::Console& console) {
      return ratingshell::runRatingProgram(console, d, kit::defaultServices(), online);
    });
  };
  kit::CommandLine line = kit::standardCommandLine(
      vorka::kProgramName, vorka::kVersion, {"enter and score a test on the screen"},
      {"write the printed report of a saved .VRK file to standard output", "(exit 3 when it cannot be scored)"},
      [&texts](const std::string& path, std::ostream& out, std::ostream& err) {
        return vorka::runReportCommand(path, texts, out, err);
      });
  line.commands.push_back(kit::Command{"--online",
                                       {},
                                       {"the screens, with on-line administration offered on the start-up screen"},
                                       [&screens](const std::vector<std::string>&, std::ostream&, std::ostream&) {
                                         return screens(true);
                                       }});
  if (const std::optional<int> done = kit::runCommandLine(line, argc, argv, std::cout, std::cerr)) return *done;
  return screens(false);
}
