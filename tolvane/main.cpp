// tolvane: scoring of the story test on the screen, or the printed report of
// a saved subject on standard output.
#include <iostream>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/run.h"
#include "tolvane/app/program.h"
#include "tolvane/app/state.h"
#include "tolvane/core/report_command.h"
#include "tolvane/core/texts.h"

namespace {

void usage(std::ostream& out) {
  out << "Usage: tolvane                 code and score stories on the screen\n"
         "       tolvane --report FILE  write the printed report of a saved subject file\n"
         "                              (FILE, and the .TL2 file named inside it in the\n"
         "                              current directory) to standard output\n"
         "       tolvane --help         show this help\n"
         "       tolvane --version      show the version\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    return platform::runOnTerminal([](platform::Console& console) {
      tolvane::ProgramState state;
      state.printer = platform::Printer::fromEnvironment();
      state.texts = tolvane::loadInstrumentTexts();
      return tolvane::runTolvane(console, state);
    });
  }
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") {
    usage(std::cout);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    std::cout << "tolvane " << std::string_view(tolvane::kVersionText).substr(1, 3) << "\n";
    return 0;
  }
  if (argc == 3 && first == "--report") return tolvane::runReportCommand(argv[2], std::cout, std::cerr);
  std::cerr << "tolvane: unknown arguments; try tolvane --help\n";
  return 2;
}
