#include "platform/run.h"

#include <signal.h>

#include <errno.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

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

// Every signal whose default action ends the program, but SIGXFSZ (ignored
// instead) and the two that cannot be caught: a kill, a timer, a crash or a
// user's signal alike leaves the terminal sane and the last copy written.
std::vector<int> fatalSignals() {
  std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,
                              SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM,
                              SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGPOLL
  signals.push_back(SIGPOLL);  // SIGIO
#endif
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  return signals;
}

// A crash from running out of stack still gets its handler: it runs on a
// stack of its own, unless one is there already (a sanitizer's).
void ensureSignalStack() {
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  static char alternate[1 << 16];
  stack_t ours{};
  ours.ss_sp = alternate;
  ours.ss_size = sizeof alternate;
  ::sigaltstack(&ours, nullptr);
}

// A failure line on standard error names the program, as its own command-line
// failures do.
void reportFailure(const char* what) { std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what); }

}  // namespace

void setFatalSignalStep(void (*step)()) { gFatalSignalStep.store(step); }

int runOnTerminal(const std::function<int(Console&)>& program, DisplayOptions options) {
  // Installed before the terminal is taken over, so that a signal during the
  // take-over still finds them.
  ensureSignalStack();
  ScopedSignals guard(fatalSignals(), onFatalSignal, SA_ONSTACK);
  // Over a file-size limit a write fails with EFBIG and the save reports it
  // like any other failed save, instead of the program dying mid-write.
  ScopedSignals fileSizeLimit({SIGXFSZ}, SIG_IGN);
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(options);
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
