#pragma once
// A rating program's main(): the kit's command line (--help, --version,
// --report FILE, and --online where the program has on-line
// administration), else the screens on the terminal.
#include <functional>
#include <string>

#include "kit/core/command_line.h"
#include "ratingshell/app/description.h"

namespace ratingshell {

struct ProgramEntry {
  std::string program;     // "vorka"
  std::string version;     // "2.0"
  std::string extension;   // ".VRK", for the usage text
  bool hasOnline = false;  // offers --online
  // The description the screens run on, built only when they run.
  std::function<InstrumentDescription()> describe;
  kit::ReportCommand report;
};

// The kit's command line for the program: --report FILE gives exit 0, 1 for
// a missing or damaged file, 3 for a test that cannot be scored.
kit::CommandLine ratingCommandLine(const ProgramEntry& entry, const std::function<int(bool online)>& screens);

// Runs the command line, or the screens when there are no arguments.
int runRatingMain(const ProgramEntry& entry, int argc, char** argv);

}  // namespace ratingshell
