#include "platform/terminal_console.h"

#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/terminal_internal.h"

// term.h defines these as macros for terminfo capabilities; they would
// clash with ordinary words below.
#undef lines
#undef columns
#undef bell

namespace platform {
namespace {

// Bells closer together than this are one bell: beeps that did not wait for
// the keys behind them must not ring on for as many keys as there were.
constexpr std::chrono::milliseconds kBellGap{100};

bool utf8Locale() {
  const char* set = nl_langinfo(CODESET);
  return set != nullptr && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

int numberCapability(const char* name) { return tigetnum(const_cast<char*>(name)); }

terminal::Sequences terminalSequences() {
  using terminal::capability;
  terminal::Sequences s;
  s.cup = capability("cup");
  s.hpa = capability("hpa");
  s.vpa = capability("vpa");
  s.cuf = capability("cuf");
  s.cub = capability("cub");
  s.cuu = capability("cuu");
  s.cud = capability("cud");
  s.cuf1 = capability("cuf1");
  s.cub1 = capability("cub1");
  s.cr = capability("cr");
  s.home = capability("home");
  s.setaf = capability("setaf");
  s.setab = capability("setab");
  s.setf = capability("setf");
  s.setb = capability("setb");
  s.op = capability("op");
  s.sgr0 = capability("sgr0");
  s.bold = capability("bold");
  s.blink = capability("blink");
  s.rev = capability("rev");
  s.smul = capability("smul");
  s.el = capability("el");
  s.ech = capability("ech");
  s.backColourErase = tigetflag(const_cast<char*>("bce")) > 0;
  return s;
}

}  // namespace

TerminalConsole::TerminalConsole(DisplayOptions options) : mouse_(options.mouse) {
  plain_ = options.plain;
  // Only the character set follows the user's locale: numbers must keep
  // their decimal point.
  std::setlocale(LC_CTYPE, "");
  if (!utf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");

  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw std::runtime_error("this program needs a terminal");

  // The size comes from the terminal itself, never from stale variables.
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  // A terminal that cannot put the cursor at a place (TERM=dumb) cannot
  // show the screen: refused as an unknown one is, before anything is sent.
  int err = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &err) != 0 || terminal::capability("cup").empty()) {
    if (cur_term != nullptr) del_curterm(cur_term);
    const char* t = std::getenv("TERM");
    const std::string which = t ? std::string(" \"") + t + "\"" : std::string(" (TERM is not set)");
    throw std::runtime_error("cannot use the terminal" + which);
  }
  haveSavedModes_ = ::tcgetattr(STDIN_FILENO, &savedModes_) == 0;
  terminal::saveTerminalModes();
  terminal::catchResizeSignal();
  if (haveSavedModes_) {
    // Every key as it is typed, nothing echoed, no signal keys, Enter as
    // carriage return; output is left as the user had it.
    rawModes_ = savedModes_;
    rawModes_.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    rawModes_.c_iflag &= static_cast<tcflag_t>(~(IXON | BRKINT | PARMRK | ICRNL));
    rawModes_.c_cc[VMIN] = 1;
    rawModes_.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &rawModes_);
  }

  civis_ = terminal::capability("civis");
  cnorm_ = terminal::capability("cnorm");
  cvvis_ = terminal::capability("cvvis");
  clear_ = terminal::capability("clear");
  smcup_ = terminal::capability("smcup");
  rmcup_ = terminal::capability("rmcup");
  sgr0_ = terminal::capability("sgr0");
  cup_ = terminal::capability("cup");
  const std::string bel = terminal::capability("bel");
  bel_ = bel.empty() ? std::string(1, '\a') : bel;
  writer_ = terminal::OutputWriter(terminalSequences());
  writer_.setPlain(plain_);
  chooseLooks(numberCapability("colors"), numberCapability("pairs"));
  readTerminalSize();

  loadTerminfoKeys();
  altEscape_ = terminal::hasAltEscapeMode();
  cursorStyle_ = terminal::capability("Ss");
  cursorStyleReset_ = terminal::capability("Se");

  std::string start = smcup_ + sgr0_ + clear_;
  if (mouse_) start += terminal::kMouseOn;
  if (altEscape_) start += terminal::kAltEscapeOn;
  active_ = true;
  send(start);
  writer_.forget();
  shownValid_ = false;
  terminal::armSignalRestore(mouse_);
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
  if (!active_) return;
  terminal::disarmSignalRestore();
  // Attributes off, the cursor shown again and on the bottom line, the
  // modes switched on put back, the separate screen left (or, without one,
  // the program's screen cleared so that it does not stay behind the prompt).
  std::string bytes = sgr0_;
  if (rmcup_.empty()) bytes += clear_;
  if (mouse_) bytes += terminal::kMouseOff;
  if (altEscape_) bytes += terminal::kAltEscapeOff;
  if (!cursorStyle_.empty() && !cursorStyleReset_.empty()) bytes += cursorStyleReset_;
  bytes += cnorm_;
  if (const char* moved = tiparm(cup_.c_str(), std::max(0, termRows_ - 1), 0)) bytes += moved;
  bytes += rmcup_;
  send(bytes);
  active_ = false;
  if (haveSavedModes_) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes_);
  terminal::stopResizeSignal();
  if (cur_term != nullptr) del_curterm(cur_term);
}

void TerminalConsole::retakeTerminal() {
  if (!active_) return;
  if (haveSavedModes_) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &rawModes_);
  std::string bytes = smcup_;
  if (mouse_) bytes += terminal::kMouseOn;
  if (altEscape_) bytes += terminal::kAltEscapeOn;
  send(bytes);
  repaintAll();
}

void TerminalConsole::send(const std::string& bytes) {
  if (!active_) return;
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  while (n > 0) {
    const ssize_t w = ::write(STDOUT_FILENO, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd fd{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&fd, 1, 100);
        continue;
      }
      return;  // a terminal gone away shows up on the next key read
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void TerminalConsole::sound(int hertz) {
  if (soundingHz_ != 0) noSound();
  if (hertz <= 0) return;
  soundingHz_ = hertz;
  soundStart_ = std::chrono::steady_clock::now();
  soundWaitedMs_ = 0;
  soundWaited_ = false;
}

void TerminalConsole::noSound() {
  if (soundingHz_ == 0) return;
  soundingHz_ = 0;
  // A tone timed by waits is as long as the waits asked for, however slowly
  // the machine ran; one held while waiting for a key is timed by the clock.
  const auto now = std::chrono::steady_clock::now();
  const bool beepLong = soundWaited_ ? soundWaitedMs_ >= kBeepMinMs
                                     : now - soundStart_ >= std::chrono::milliseconds(kBeepMinMs);
  if (active_ && beepLong && now - lastBell_ >= kBellGap) {
    send(bel_);
    lastBell_ = now;
  }
}

void TerminalConsole::passWithoutWaiting(int milliseconds) {
  if (soundingHz_ == 0) return;
  soundWaited_ = true;
  soundWaitedMs_ += std::max(0, milliseconds);
}

void TerminalConsole::wait(int milliseconds) {
  passWithoutWaiting(milliseconds);  // a wait while a tone sounds times it
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  for (;;) {
    if (terminal::gResized) handleResize();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) return;
    // Only the resize wake-up ends the sleep early; keys stay waiting.
    if (terminal::wakeFd() >= 0) {
      pollfd fd{terminal::wakeFd(), POLLIN, 0};
      ::poll(&fd, 1, static_cast<int>(left));
    } else {
      ::usleep(static_cast<useconds_t>(left) * 1000);
    }
  }
}

Date localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Date TerminalConsole::today() const { return localToday(); }

}  // namespace platform
