#include "kit/program_main.h"

#include <iostream>

#include "platform/run.h"

namespace kit {

int runProgramMain(const CommandLine& line, int argc, char** argv,
                   const std::function<int(platform::Console&)>& screens) {
  if (const std::optional<int> done = runCommandLine(line, argc, argv, std::cout, std::cerr)) return *done;
  return platform::runOnTerminal(screens);
}

}  // namespace kit
