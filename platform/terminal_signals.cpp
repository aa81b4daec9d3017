// The terminal console's signals: the terminal given back from a fatal
// signal and while the program is stopped, taken again when it is
// continued, and resizes noticed through SIGWINCH.
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/terminal_internal.h"

#undef lines
#undef columns

namespace platform {
namespace terminal {
namespace {

// State a signal handler may touch: written only while `active` is 0.
struct SignalState {
  char restoreBytes[512];
  std::size_t restoreLength = 0;
  termios saved{};
  bool haveSaved = false;
  volatile sig_atomic_t active = 0;
};
SignalState gSignal;
int gWake[2] = {-1, -1};
// Set by SIGCONT: whatever happened to the terminal meanwhile, it must be
// taken again and the screen drawn whole.
volatile sig_atomic_t gContinued = 0;

void wakeUp() {
  if (gWake[1] >= 0) {
    const char c = 0;
    [[maybe_unused]] ssize_t n = ::write(gWake[1], &c, 1);
  }
}

void onWinch(int) {
  const int saved = errno;
  gResized = 1;
  wakeUp();
  errno = saved;
}

void onContinue(int) {
  const int saved = errno;
  gContinued = 1;
  gResized = 1;
  wakeUp();
  errno = saved;
}

// Ctrl+Z where the terminal is not raw, or kill -TSTP: the shell gets the
// terminal in its own modes while the program is stopped. SIGSTOP rather
// than SIGTSTP again, as a group with no shell watching it would not stop
// at all.
void onStop(int) {
  const int saved = errno;
  TerminalConsole::restoreFromSignal();
  ::kill(::getpid(), SIGSTOP);
  // Continued: onContinue has run, and the main loop takes the terminal again.
  errno = saved;
}

// Whether `sig` was left ignored by whoever started the program.
bool ignoredOnEntry(int sig) {
  struct sigaction old {};
  return ::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
}

void writeAllRaw(const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(STDOUT_FILENO, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

}  // namespace

volatile sig_atomic_t gResized = 0;

std::string capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

bool hasAltEscapeMode() { return !capability("smm").empty(); }

int wakeFd() { return gWake[0]; }

void drainWake() {
  char buf[64];
  while (gWake[0] >= 0 && ::read(gWake[0], buf, sizeof buf) > 0) {
  }
}

// Also job control: SIGTSTP and SIGCONT, caught before the terminal is taken
// over, so that a stop at any moment gives the terminal back.
void catchResizeSignal() {
  if (gWake[0] < 0 && ::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) gWake[0] = gWake[1] = -1;
  struct sigaction act {};
  sigemptyset(&act.sa_mask);
  act.sa_handler = onWinch;
  ::sigaction(SIGWINCH, &act, nullptr);
  act.sa_handler = onContinue;
  ::sigaction(SIGCONT, &act, nullptr);
  if (!ignoredOnEntry(SIGTSTP)) {
    act.sa_handler = onStop;
    ::sigaction(SIGTSTP, &act, nullptr);
  }
}

void stopResizeSignal() {
  ::signal(SIGWINCH, SIG_DFL);
  ::signal(SIGCONT, SIG_DFL);
  if (!ignoredOnEntry(SIGTSTP)) ::signal(SIGTSTP, SIG_DFL);
}

void saveTerminalModes() { gSignal.haveSaved = ::tcgetattr(STDIN_FILENO, &gSignal.saved) == 0; }

// What a signal handler sends to give the terminal back; the cursor goes to
// the bottom line as endwin() leaves it.
void armSignalRestore(bool mouse) {
  gSignal.active = 0;
  // CAN first: ends any sequence the signal cut off half-written.
  std::string bytes = "\x18";
  if (mouse) bytes += kMouseOff;
  if (hasAltEscapeMode()) bytes += kAltEscapeOff;
  if (!capability("Ss").empty()) bytes += capability("Se");
  bytes += capability("sgr0");
  bytes += capability("cnorm");
  const std::string cup = capability("cup");
  if (!cup.empty()) {
    const char* moved = tiparm(cup.c_str(), terminalRows() > 0 ? terminalRows() - 1 : 0, 0);
    if (moved) bytes += moved;
  }
  const std::string rmcup = capability("rmcup");
  // Without a separate screen to leave (the Linux console), clearing is what
  // keeps the program's screen from staying behind the shell prompt.
  bytes += rmcup.empty() ? capability("clear") : rmcup;
  bytes.resize(std::min(bytes.size(), sizeof gSignal.restoreBytes));
  std::memcpy(gSignal.restoreBytes, bytes.data(), bytes.size());
  gSignal.restoreLength = bytes.size();
  gSignal.active = 1;
}

void disarmSignalRestore() { gSignal.active = 0; }

}  // namespace terminal

void TerminalConsole::restoreFromSignal() {
  using terminal::gSignal;
  if (!gSignal.active) return;
  gSignal.active = 0;
  terminal::writeAllRaw(gSignal.restoreBytes, gSignal.restoreLength);
  if (gSignal.haveSaved) ::tcsetattr(STDIN_FILENO, TCSANOW, &gSignal.saved);
}

void TerminalConsole::handleResize() {
  terminal::gResized = 0;
  terminal::drainWake();
  if (!active_) return;
  if (terminal::gContinued) {
    terminal::gContinued = 0;
    // Whether the stop gave the terminal back or the shell took it (after
    // SIGSTOP): it is taken again in the program's modes, on its own screen.
    retakeTerminal();
  }
  readTerminalSize();
  terminal::armSignalRestore(mouse_);
  // The terminal may have reflowed or cleared what it showed: draw it all.
  repaintAll();
  present();
}

}  // namespace platform
