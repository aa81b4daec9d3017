// halvex: administers the anxiety index on the screen, or prints the report
// of a saved data file with --report, or a table of saved files' scores
// with --scores.
#include "halvex/app/program.h"
#include "halvex/core/document.h"
#include "halvex/core/report_command.h"
#include "halvex/core/score_columns.h"
#include "halvex/core/texts.h"
#include "kit/core/scores_command.h"
#include "kit/pdf/pdf_command.h"
#include "kit/program_main.h"
#include "kit/services.h"

int main(int argc, char** argv) {
  kit::CommandLine line = kit::standardCommandLine(
      "halvex", halvex::kVersion,
      {"administer and score the index on the screen;", "F8 on the results shows the report on screen"},
      {"write the printed report of a saved .HVX file", "to standard output"},
      [](const std::string& path, std::ostream& out, std::ostream& err) {
        // The date is taken when the command runs and handed in, as the report takes its date as
        // an argument.
        const platform::Date d = platform::localToday();
        return halvex::runReportCommand(path, out, err, halvex::ReportDate{d.year, d.month, d.day});
      });
  line.commands.push_back(kit::scoresCommand("halvex", halvex::scoresTable()));
  line.commands.push_back(kit::pdfCommand("halvex", halvex::kDataFileExtension, [](const std::string& path) {
    const platform::Date d = platform::localToday();
    return halvex::documentOfFile(path, halvex::ReportDate{d.year, d.month, d.day});
  }));
  return kit::runProgramMain(line, argc, argv, [](platform::Console& console) {
    // The program's state is built inside the callback, so the text file is read only once
    // runProgramMain() calls it with a console.
    halvex::Program program;
    program.io = kit::defaultServices();
    // io must be filled in first, because the recovery is given its directory.
    program.recovery = kit::Recovery("halvex", program.io.directory);
    // A text file that is there but not used does not stop the program: placeholders come back and
    // textsError carries the reason into runHalvex().
    program.texts = halvex::loadInstrumentTexts(halvex::kTextFileName, program.textsError);
    return halvex::runHalvex(console, program);
  });
}
