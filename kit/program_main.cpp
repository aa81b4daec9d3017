/*
 * Runs the command line first and opens the terminal for the screens only when that yields no exit
 * code.
 */
#include "kit/program_main.h"

#include <iostream>

#include "kit/display_options.h"
#include "platform/run.h"

namespace kit {

int runProgramMain(const CommandLine& line, int argc, char** argv,
                   const std::function<int(platform::Console&)>& screens) {
  // The lambda's two parameters select the other overload, so this does not call itself.
  return runProgramMain(line, argc, argv,
                        [&screens](platform::Console& console, const ScreenChoice&) { return screens(console); });
}

int runProgramMain(const CommandLine& line, int argc, char** argv,
                   const std::function<int(platform::Console&, const ScreenChoice&)>& screens) {
  ScreenChoice chosen;
  // Tests for presence, not value: an exit code of 0 also returns here.
  if (const std::optional<int> done = runCommandLine(line, argc, argv, std::cout, std::cerr, &chosen)) return *done;
  return platform::runOnTerminal([&](platform::Console& console) { return screens(console, chosen); },
                                 displayOptions(chosen));
}

}  // namespace kit
