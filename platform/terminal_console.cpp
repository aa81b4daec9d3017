#include "platform/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/keys.h"

// term.h defines these as macros for terminfo capabilities; they would
// clash with ordinary words below.
#undef lines
#undef columns
#undef bell

namespace platform {
namespace {

// How long the rest of an escape sequence may take to arrive before a lone
// Esc counts as the Esc key.
constexpr int kEscapeDelayMs = 25;
// A tone at least this long is a beep worth the bell; shorter ones are clicks.
constexpr int kBeepMs = 40;

constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";

// Terminals with xterm's meta mode (terminfo smm) send Alt+letter as a byte
// with the eighth bit set (a UTF-8 "å" for Alt+E) unless told to put Esc in
// front; the user's own setting is saved first and put back on the way out.
constexpr const char* kAltEscapeOn = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr const char* kAltEscapeOff = "\x1b[?1036;1039r";

// DOS palette order (black, blue, green, cyan, red, magenta, brown, grey)
// to curses colour numbers.
constexpr short kDosToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// State a signal handler may touch: written only while `active` is 0.
struct SignalState {
  char restoreBytes[512];
  std::size_t restoreLength = 0;
  termios saved{};
  bool haveSaved = false;
  volatile sig_atomic_t active = 0;
};
SignalState gSignal;
volatile sig_atomic_t gResized = 0;
int gWake[2] = {-1, -1};

void onWinch(int) {
  const int saved = errno;
  gResized = 1;
  if (gWake[1] >= 0) {
    const char c = 0;
    [[maybe_unused]] ssize_t n = ::write(gWake[1], &c, 1);
  }
  errno = saved;
}

void drainWake() {
  char buf[64];
  while (gWake[0] >= 0 && ::read(gWake[0], buf, sizeof buf) > 0) {
  }
}

void openWakePipe() {
  if (gWake[0] >= 0) return;
  if (::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) gWake[0] = gWake[1] = -1;
}

std::string capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

bool hasAltEscapeMode() { return !capability("smm").empty(); }

// The cursor-style parameter (DECSCUSR) for a shape: a steady underline, or a
// steady block for both block shapes, the nearest a terminal has to a half block.
int cursorStyleOf(CursorShape shape) { return shape == CursorShape::Underline ? 4 : 2; }

bool utf8Locale() {
  const char* set = nl_langinfo(CODESET);
  return set != nullptr && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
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

// What a signal handler sends to give the terminal back; the cursor goes to
// the bottom line as endwin() leaves it.
void buildSignalRestore() {
  gSignal.active = 0;
  // CAN first: ends any sequence the signal cut off half-written.
  std::string bytes = "\x18";
  bytes += kMouseOff;
  if (hasAltEscapeMode()) bytes += kAltEscapeOff;
  if (!capability("Ss").empty()) bytes += capability("Se");
  bytes += capability("sgr0");
  bytes += capability("cnorm");
  const std::string cup = capability("cup");
  if (!cup.empty()) {
    const char* moved = tiparm(cup.c_str(), LINES > 0 ? LINES - 1 : 0, 0);
    if (moved) bytes += moved;
  }
  const std::string rmcup = capability("rmcup");
  // Without a separate screen to leave (the Linux console), clearing is what
  // keeps the program's screen from staying behind the shell prompt.
  bytes += rmcup.empty() ? capability("clear") : rmcup;
  bytes.resize(std::min(bytes.size(), sizeof gSignal.restoreBytes));
  std::memcpy(gSignal.restoreBytes, bytes.data(), bytes.size());
  gSignal.restoreLength = bytes.size();
}

}  // namespace

TerminalConsole::TerminalConsole() {
  // Only the character set follows the user's locale: numbers must keep
  // their decimal point.
  std::setlocale(LC_CTYPE, "");
  if (!utf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");

  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw std::runtime_error("this program needs a terminal");
  gSignal.haveSaved = ::tcgetattr(STDIN_FILENO, &gSignal.saved) == 0;

  openWakePipe();
  struct sigaction winch {};
  winch.sa_handler = onWinch;
  sigemptyset(&winch.sa_mask);
  ::sigaction(SIGWINCH, &winch, nullptr);

  // The size comes from the terminal itself, never from stale variables.
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) {
    ::signal(SIGWINCH, SIG_DFL);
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
  altEscape_ = hasAltEscapeMode();
  cursorStyle_ = capability("Ss");
  cursorStyleReset_ = capability("Se");

  buildSignalRestore();

  erase();
  wrefresh(stdscr);
  std::fputs(kMouseOn, stdout);
  if (altEscape_) std::fputs(kAltEscapeOn, stdout);
  std::fflush(stdout);
  active_ = true;
  gSignal.active = 1;
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
  if (!active_) return;
  gSignal.active = 0;
  active_ = false;
  if (capability("rmcup").empty()) {
    werase(stdscr);
    wrefresh(stdscr);
  }
  std::fputs(kMouseOff, stdout);
  if (altEscape_) std::fputs(kAltEscapeOff, stdout);
  if (!cursorStyle_.empty() && !cursorStyleReset_.empty()) putp(cursorStyleReset_.c_str());
  std::fflush(stdout);
  endwin();
  std::fflush(stdout);
  delscreen(term_);
  term_ = nullptr;
  ::signal(SIGWINCH, SIG_DFL);
}

void TerminalConsole::restoreFromSignal() {
  if (!gSignal.active) return;
  gSignal.active = 0;
  writeAllRaw(gSignal.restoreBytes, gSignal.restoreLength);
  if (gSignal.haveSaved) ::tcsetattr(STDIN_FILENO, TCSANOW, &gSignal.saved);
}

void TerminalConsole::loadTerminfoKeys() {
  const struct {
    const char* cap;
    int code;
  } caps[] = {
      {"kf1", key::F1},         {"kf2", key::F2},        {"kf3", key::F3},       {"kf4", key::F4},
      {"kf5", key::F5},         {"kf6", key::F6},        {"kf7", key::F7},       {"kf8", key::F8},
      {"kf9", key::F9},         {"kf10", key::F10},      {"kcuu1", key::Up},     {"kcud1", key::Down},
      {"kcub1", key::Left},     {"kcuf1", key::Right},   {"khome", key::Home},   {"kend", key::End},
      {"kpp", key::PgUp},       {"knp", key::PgDn},      {"kich1", key::Ins},    {"kdch1", key::Del},
      {"kcbt", key::ShiftTab},  {"kbs", key::Backspace}, {"kent", key::Enter},   {"kLFT5", key::CtrlLeft},
      {"kRIT5", key::CtrlRight}, {"kHOM5", key::CtrlHome}, {"kEND5", key::CtrlEnd},
  };
  for (const auto& c : caps) {
    const std::string s = capability(c.cap);
    if (s.empty()) continue;
    // A single printable byte would swallow a typed character.
    if (s.size() == 1 && static_cast<unsigned char>(s[0]) >= 0x20 && s[0] != 0x7f) continue;
    decoder_.add(s, c.code);
  }
}

short TerminalConsole::pairFor(int combination) const {
  if (!pairZeroIsGreyOnBlack_) return static_cast<short>(combination + 1);
  return static_cast<short>(combination == 56 ? 0 : combination == 0 ? 56 : combination);
}

bool TerminalConsole::tooSmall() const { return LINES < kRows || COLS < kColumns; }

void TerminalConsole::showTooSmall() {
  erase();
  const std::string lines[] = {
      "This program needs a terminal of at least 80 columns and 25 lines.",
      "This one has " + std::to_string(COLS) + " columns and " + std::to_string(LINES) + " lines.",
      "Please make it larger.",
  };
  const int top = std::max(0, LINES / 2 - 1);
  for (int i = 0; i < 3 && top + i < LINES; ++i) {
    const int len = static_cast<int>(lines[i].size());
    const int x = std::max(0, (COLS - len) / 2);
    mvaddnstr(top + i, x, lines[i].c_str(), std::max(0, COLS - x));
  }
  curs_set(0);
  shownCursor_ = 0;
  wrefresh(stdscr);
  shownValid_ = false;
}

void TerminalConsole::drawCell(int col, int row, const Cell& cell) {
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  const bool blink = (cell.attr & 0x80) != 0;
  wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (colour_) {
    pair = pairFor((sixteenColours_ ? fg : (fg & 7)) * 8 + bg);
    if (!sixteenColours_ && fg >= 8) attrs |= A_BOLD;
  } else {
    // One colour: light backgrounds read as reverse video, bright as bold,
    // blue on black as underline, black on black as nothing.
    if (bg != 0) attrs |= A_REVERSE;
    if (fg >= 8) attrs |= A_BOLD;
    if ((fg & 7) == 1 && bg == 0) attrs |= A_UNDERLINE;
    if ((fg & 7) == 0 && bg == 0) text[0] = L' ';
  }
  if (blink) attrs |= A_BLINK;
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // Does not move the cursor, so the bottom-right cell is as safe as any.
  mvwadd_wchnstr(stdscr, row - 1, col - 1, &cc, 1);
}

void TerminalConsole::present() {
  if (!active_) return;
  if (gResized) handleResize();
  if (tooSmall()) {
    showTooSmall();
    return;
  }
  const auto& cells = screen_.cells();
  for (int i = 0; i < kColumns * kRows; ++i)
    if (!shownValid_ || cells[i] != shown_[i]) drawCell(i % kColumns + 1, i / kColumns + 1, cells[i]);
  shown_ = cells;
  shownValid_ = true;

  const int col = screen_.cursorColumn();
  const int row = screen_.cursorRow();
  int want = 0;
  if (col >= 1 && col <= kColumns && row >= 1 && row <= kRows) {
    switch (screen_.cursorShape()) {
      case CursorShape::Hidden: want = 0; break;
      case CursorShape::Underline: want = 1; break;
      case CursorShape::HalfBlock:
      case CursorShape::FullBlock: want = 2; break;
    }
  }
  if (want != shownCursor_) {
    curs_set(want);
    shownCursor_ = want;
  }
  // curs_set alone tells the shapes apart only by blinking on xterm-like
  // terminals; where the terminal can set a cursor style, set it.
  if (want != 0 && !cursorStyle_.empty()) {
    const int style = cursorStyleOf(screen_.cursorShape());
    if (style != shownStyle_) {
      // putp goes through stdio, not through curses' own output buffer.
      if (const char* seq = tiparm(cursorStyle_.c_str(), style)) putp(seq);
      std::fflush(stdout);
      shownStyle_ = style;
    }
  }
  if (want != 0) wmove(stdscr, row - 1, col - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalConsole::handleResize() {
  gResized = 0;
  drainWake();
  if (!active_) return;
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    resize_term(ws.ws_row, ws.ws_col);
  buildSignalRestore();
  gSignal.active = 1;
  // The terminal may have reflowed or cleared what it showed: draw it all.
  erase();
  clearok(curscr, TRUE);
  shownValid_ = false;
  shownCursor_ = -1;
  shownStyle_ = -1;
  present();
}

bool TerminalConsole::readInput(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWake[0], POLLIN, 0}};
  const int r = ::poll(fds, gWake[0] >= 0 ? 2 : 1, timeoutMs);
  if (r < 0) {
    if (errno == EINTR) return false;
    throw std::runtime_error(std::string("cannot read the keyboard: ") + std::strerror(errno));
  }
  if (r == 0) return false;
  if (gWake[0] >= 0 && (fds[1].revents & POLLIN)) drainWake();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buf[256];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
      pending_.append(buf, static_cast<std::size_t>(n));
      return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN))
      throw std::runtime_error("the terminal has gone away");
  }
  return false;
}

int TerminalConsole::nextKey() {
  for (;;) {
    if (gResized) handleResize();
    if (tooSmall()) {
      // Keys typed at a screen that cannot be seen are dropped.
      pending_.clear();
      readInput(-1);
      pending_.clear();
      continue;
    }
    if (pending_.empty()) {
      readInput(-1);
      continue;
    }
    DecodedKey k = decoder_.decode(pending_);
    if (k.kind == DecodedKey::Incomplete) {
      if (readInput(kEscapeDelayMs)) continue;
      if (gResized) continue;
      k = decoder_.decodeStalled(pending_);
    }
    pending_.erase(0, std::max<std::size_t>(k.length, 1));
    if (k.kind == DecodedKey::Key) return k.code;
  }
}

bool TerminalConsole::keyPressed() {
  if (gResized) handleResize();
  while (readInput(0)) {
  }
  while (!pending_.empty()) {
    const DecodedKey k = decoder_.decode(pending_);
    if (k.kind != DecodedKey::Ignored) break;
    pending_.erase(0, std::max<std::size_t>(k.length, 1));
  }
  return !pending_.empty();
}

void TerminalConsole::flushKeys() {
  for (;;) {
    while (readInput(0)) {
    }
    bool cutOff = false;
    while (!pending_.empty()) {
      const DecodedKey k = decoder_.decode(pending_);
      if (k.kind == DecodedKey::Incomplete) {
        cutOff = true;
        break;
      }
      pending_.erase(0, std::max<std::size_t>(k.length, 1));
    }
    // The rest of a sequence still on its way must not arrive as typing.
    if (!cutOff || !readInput(kEscapeDelayMs)) break;
  }
  pending_.clear();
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
  const bool beepLong = soundWaited_ ? soundWaitedMs_ >= kBeepMs
                                     : std::chrono::steady_clock::now() - soundStart_ >=
                                           std::chrono::milliseconds(kBeepMs);
  if (active_ && beepLong) beep();
}

void TerminalConsole::wait(int milliseconds) {
  if (soundingHz_ != 0) {
    soundWaited_ = true;
    soundWaitedMs_ += std::max(0, milliseconds);
  }
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  for (;;) {
    if (gResized) handleResize();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) return;
    // Only the resize wake-up ends the sleep early; keys stay waiting.
    if (gWake[0] >= 0) {
      pollfd fd{gWake[0], POLLIN, 0};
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
