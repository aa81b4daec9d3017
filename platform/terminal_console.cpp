#include "platform/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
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

// DOS palette order (black, blue, green, cyan, red, magenta, brown, grey)
// to curses colour numbers.
constexpr short kDosToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool utf8Locale() {
  const char* set = nl_langinfo(CODESET);
  return set != nullptr && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

// Whether the terminal named by TERM is known and has cursor addressing.
bool canAddressCursor() {
  int err = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &err) != OK) return false;
  const bool can = !terminal::capability("cup").empty();
  del_curterm(cur_term);
  return can;
}

}  // namespace

TerminalConsole::TerminalConsole() {
  // Only the character set follows the user's locale: numbers must keep
  // their decimal point.
  std::setlocale(LC_CTYPE, "");
  if (!utf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");

  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw std::runtime_error("this program needs a terminal");
  terminal::saveTerminalModes();
  terminal::catchResizeSignal();

  // The size comes from the terminal itself, never from stale variables.
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  // A terminal that cannot put the cursor at a place (TERM=dumb) cannot
  // show the screen: refused as an unknown one is, before anything is sent.
  if (!canAddressCursor() || (term_ = newterm(nullptr, stdout, stdin)) == nullptr) {
    terminal::stopResizeSignal();
    const char* t = std::getenv("TERM");
    const std::string which = t ? std::string(" \"") + t + "\"" : std::string(" (TERM is not set)");
    throw std::runtime_error("cannot use the terminal" + which);
  }
  raw();
  noecho();
  nonl();
  // Keys are decoded here from the raw bytes, so curses must not.
  keypad(stdscr, FALSE);
  // No meta(): its smm would make xterm send Alt keys with the eighth bit
  // instead of Esc-prefixed. raw() already gives eight-bit input.
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);

  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour == nullptr || *noColour == '\0') && has_colors() && start_color() == OK) {
    sixteenColours_ = COLORS >= 16;
    int combos = sixteenColours_ ? 128 : 64;
    if (sixteenColours_ && COLOR_PAIRS < combos) {
      sixteenColours_ = false;  // bright through bold instead
      combos = 64;
    }
    if (COLOR_PAIRS >= combos) {
      colour_ = true;
      // Pair 0 cannot be set; when every pair is needed it serves grey on black.
      pairZeroIsGreyOnBlack_ = COLOR_PAIRS <= combos;
      const int fgs = sixteenColours_ ? 16 : 8;
      for (int fg = 0; fg < fgs; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
          const short pair = pairFor(fg * 8 + bg);
          if (pair == 0) continue;
          const short f = static_cast<short>(kDosToCurses[fg & 7] + ((fg & 8) ? 8 : 0));
          init_pair(pair, f, kDosToCurses[bg]);
        }
    }
  }

  loadTerminfoKeys();
  altEscape_ = terminal::hasAltEscapeMode();
  cursorStyle_ = terminal::capability("Ss");
  cursorStyleReset_ = terminal::capability("Se");

  erase();
  wrefresh(stdscr);
  std::fputs(terminal::kMouseOn, stdout);
  if (altEscape_) std::fputs(terminal::kAltEscapeOn, stdout);
  std::fflush(stdout);
  active_ = true;
  terminal::armSignalRestore();
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
  if (!active_) return;
  terminal::disarmSignalRestore();
  active_ = false;
  if (terminal::capability("rmcup").empty()) {
    werase(stdscr);
    wrefresh(stdscr);
  }
  std::fputs(terminal::kMouseOff, stdout);
  if (altEscape_) std::fputs(terminal::kAltEscapeOff, stdout);
  if (!cursorStyle_.empty() && !cursorStyleReset_.empty()) putp(cursorStyleReset_.c_str());
  std::fflush(stdout);
  endwin();
  std::fflush(stdout);
  delscreen(term_);
  term_ = nullptr;
  terminal::stopResizeSignal();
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
    beep();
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
