#include "ratingshell/app/entry.h"

#include <iostream>

#include "kit/pdf/pdf_command.h"
#include "kit/services.h"
#include "platform/run.h"
#include "ratingshell/app/shell.h"

namespace ratingshell {

kit::CommandLine ratingCommandLine(const ProgramEntry& entry, const std::function<int(bool online)>& screens) {
  kit::CommandLine line = kit::standardCommandLine(
      entry.program, entry.version,
      {"enter and score a test on the screen;", "F8 on the Startup Data shows the report on screen"},
      {"write the printed report of a saved " + entry.extension + " file",
       "to standard output (exit 3, nothing written,", "when the test cannot be scored)"},
      entry.report);
  if (entry.scores.row) line.commands.push_back(kit::scoresCommand(entry.program, entry.scores));
  if (entry.document) line.commands.push_back(kit::pdfCommand(entry.program, entry.extension, entry.document));
  if (entry.hasOnline)
    line.commands.push_back(kit::Command{
        "--online",
        {},
        {"the screens, with on-line administration", "offered on the start-up screen"},
        [screens](const std::vector<std::string>&, std::ostream&, std::ostream&) { return screens(true); }});
  return line;
}

int runRatingMain(const ProgramEntry& entry, int argc, char** argv) {
  const auto screens = [&entry](bool online) {
    const InstrumentDescription d = entry.describe();
    return platform::runOnTerminal([&](platform::Console& console) {
      kit::Services io = kit::defaultServices();
      kit::Recovery recovery(entry.program, io.directory);
      return runRatingProgram(console, d, std::move(io), online, std::move(recovery));
    });
  };
  const kit::CommandLine line = ratingCommandLine(entry, screens);
  if (const std::optional<int> done = kit::runCommandLine(line, argc, argv, std::cout, std::cerr)) return *done;
  return screens(false);
}

}  // namespace ratingshell
