/*
 * Turns a program's entry record into the kit's command line and starts it. The command line
 * carries the report, scores and PDF work, while a callback holds the screen session: it builds
 * the description, services and recovery in that order and passes them to the shell's main
 * routine.
 */
#include "ratingshell/app/entry.h"

#include "kit/pdf/pdf_command.h"
#include "kit/program_main.h"
#include "kit/services.h"
#include "ratingshell/app/shell.h"

namespace ratingshell {

kit::CommandLine ratingCommandLine(const ProgramEntry& entry) {
  kit::CommandLine line = kit::standardCommandLine(
      entry.program, entry.version,
      {"enter and score a test on the screen;", "F8 on the Startup Data shows the report on screen"},
      {"write the printed report of a saved " + entry.extension + " file",
       "to standard output (exit 3, nothing written,", "when the test cannot be scored)"},
      entry.report);
  // A part left out of the entry, be it score rows or a document, leaves its command out of the
  // line.
  if (entry.scores.row) line.commands.push_back(kit::scoresCommand(entry.program, entry.scores));
  if (entry.document) line.commands.push_back(kit::pdfCommand(entry.program, entry.extension, entry.document));
  if (entry.hasOnline)
    line.screenSwitches.push_back(
        kit::ScreenSwitch{"--online", {"the screens, with on-line administration", "offered on the start-up screen"}});
  return line;
}

int runRatingMain(const ProgramEntry& entry, int argc, char** argv) {
  return kit::runProgramMain(ratingCommandLine(entry), argc, argv,
                             [&entry](platform::Console& console, const kit::ScreenChoice& chosen) {
                               const InstrumentDescription d = entry.describe();
                               kit::Services io = kit::defaultServices();
                               // Built while io still owns its directory, since the call below
                               // moves io away.
                               kit::Recovery recovery(entry.program, io.directory);
                               return runRatingProgram(console, d, std::move(io), chosen.has("--online"),
                                                       std::move(recovery));
                             });
}

}  // namespace ratingshell
