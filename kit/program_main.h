#pragma once
// Every program's main(): the kit's command line when there are arguments,
// else the program's screens on the terminal, shown as the screen switches
// ask, which is given back on every way out.
#include <functional>

#include "kit/core/command_line.h"
#include "platform/console.h"

namespace kit {

int runProgramMain(const CommandLine& line, int argc, char** argv,
                   const std::function<int(platform::Console&)>& screens);
// The same for screens that look at the program's own screen switches
// (--online).
int runProgramMain(const CommandLine& line, int argc, char** argv,
                   const std::function<int(platform::Console&, const ScreenChoice&)>& screens);

}  // namespace kit
