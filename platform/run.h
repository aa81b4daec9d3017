#pragma once
// Runs a full-screen program on the real terminal. The terminal is set up
// before `program` starts and restored on every way out: normal return,
// ProgramExit, an exception, or any signal whose default action ends the
// program (SIGTERM, SIGHUP, SIGUSR1, SIGSEGV...), which then ends it as that
// signal would. SIGXFSZ is ignored meanwhile, so a write over the file-size
// limit fails with EFBIG. A stop (SIGTSTP) gives the terminal back until the
// program is continued.
#include <functional>

#include "platform/console.h"

namespace platform {

// Returns the program's exit code: its return value, the code of a
// ProgramExit, or 1 after an uncaught exception (reported on standard error
// once the terminal is back to normal).
// `options` says how the terminal shows the screens.
int runOnTerminal(const std::function<int(Console&)>& program, DisplayOptions options = {});

// A step the fatal-signal handler takes before it gives the terminal back,
// such as bringing a copy of unsaved data up to date. It runs inside the
// handler: async-signal-safe calls only. nullptr takes it away.
void setFatalSignalStep(void (*step)());

}  // namespace platform
