#include "platform/run.h"

#include <signal.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/terminal_console.h"

namespace platform {
namespace {

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Gives the terminal back, then dies of the signal as if nobody had caught it.
void onFatalSignal(int sig) {
  TerminalConsole::restoreFromSignal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

class SignalGuard {
 public:
  SignalGuard() {
    struct sigaction act {};
    act.sa_handler = onFatalSignal;
    sigemptyset(&act.sa_mask);
    for (int sig : kFatalSignals) sigaddset(&act.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) ::sigaction(kFatalSignals[i], &act, &old_[i]);
  }
  ~SignalGuard() {
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) ::sigaction(kFatalSignals[i], &old_[i], nullptr);
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  struct sigaction old_[std::size(kFatalSignals)] {};
};

}  // namespace

int runOnTerminal(const std::function<int(Console&)>& program) {
  // Installed before the terminal is taken over, so curses leaves them alone.
  SignalGuard guard;
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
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
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (...) {
    console->restore();
    std::fputs("the program stopped on an unknown error\n", stderr);
    return 1;
  }
}

}  // namespace platform
