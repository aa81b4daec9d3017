#include "platform/run.h"

#include <signal.h>

#include <errno.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/printer.h"
#include "platform/scoped_signals.h"
#include "platform/terminal_console.h"

namespace platform {
namespace {

std::atomic<void (*)()> gFatalSignalStep{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "read from a signal handler");

// Ends a printer command still running, takes the program's own step and
// gives the terminal back, then dies of the signal as if nobody had caught
// it.
void onFatalSignal(int sig) {
  Printer::endRunningCommand();
  if (void (*step)() = gFatalSignalStep.load()) step();
  TerminalConsole::restoreFromSignal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// A failure line on standard error names the program, as its own command-line
// failures do.
void reportFailure(const char* what) { std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what); }

}  // namespace

void setFatalSignalStep(void (*step)()) { gFatalSignalStep.store(step); }

int runOnTerminal(const std::function<int(Console&)>& program) {
  // Installed before the terminal is taken over, so curses leaves them alone.
  ScopedSignals guard({SIGINT, SIGTERM, SIGHUP, SIGQUIT}, onFatalSignal);
  // Over a file-size limit a write fails with EFBIG and the save reports it
  // like any other failed save, instead of the program dying mid-write.
  ScopedSignals fileSizeLimit({SIGXFSZ}, SIG_IGN);
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>();
  } catch (const std::exception& e) {
    reportFailure(e.what());
    return 1;
  }
  try {
    const int code = program(*console);
    console->restore();
    return code;
  } catch (const ProgramExit& exit) {
    console->restore();
    return exit.code;
  } catch (const std::exception& e) {
    console->restore();
    reportFailure(e.what());
    return 1;
  } catch (...) {
    console->restore();
    reportFailure("the program stopped on an unknown error");
    return 1;
  }
}

}  // namespace platform
