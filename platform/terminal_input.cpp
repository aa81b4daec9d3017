// The terminal console's keyboard: bytes read from the terminal, decoded
// into the programs' key codes.
#include "platform/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/keys.h"
#include "platform/terminal_internal.h"

namespace platform {
namespace {

// How long the rest of an escape sequence may take to arrive before a lone
// Esc counts as the Esc key.
constexpr int kEscapeDelayMs = 25;

}  // namespace

// Runs the terminal's own key strings through `add`, which replaces the code of a sequence already
// in the table, so terminfo has the last word over the built-in sequences. A capability the
// terminal lacks comes back empty and is passed over.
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
    const std::string s = terminal::capability(c.cap);
    if (s.empty()) continue;
    // A single printable byte would swallow a typed character.
    if (s.size() == 1 && static_cast<unsigned char>(s[0]) >= 0x20 && s[0] != 0x7f) continue;
    decoder_.add(s, c.code);
  }
}

// True only when bytes were added to `pending_`. A timeout, an interrupting signal and a wake-up
// for a resize all give false, so callers look at `gResized` again. A negative timeout waits
// without limit, 0 just polls.
bool TerminalConsole::readInput(int timeoutMs) {
  const int wake = terminal::wakeFd();
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake, POLLIN, 0}};
  const int r = ::poll(fds, wake >= 0 ? 2 : 1, timeoutMs);
  if (r < 0) {
    if (errno == EINTR) return false;
    throw std::runtime_error(std::string("cannot read the keyboard: ") + std::strerror(errno));
  }
  if (r == 0) return false;
  if (wake >= 0 && (fds[1].revents & POLLIN)) terminal::drainWake();
  // A hang-up or error also goes on to `read`, whose failure or zero count becomes the exception;
  // otherwise `poll` would keep returning at once.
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
    if (terminal::gResized) handleResize();
    if (tooSmall()) {
      // Keys typed at a screen that cannot be seen are dropped.
      pending_.clear();
      // The wake pipe ends this wait too, so enlarging the terminal gets out of the loop without a
      // key.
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
      // A resize cuts the wait short, so the delay has not run out and the Esc may still be the
      // start of "\x1b[A".
      if (terminal::gResized) continue;
      k = decoder_.decodeStalled(pending_);
    }
    // At least one byte goes, so the loop moves on even when the length is 0.
    pending_.erase(0, std::max<std::size_t>(k.length, 1));
    if (k.kind == DecodedKey::Key) return k.code;
  }
}

// Leaves the key in `pending_` for `nextKey`. Ignored sequences at the front are dropped, or a
// mouse release would count as a key; an incomplete one, such as a lone Esc, does count.
bool TerminalConsole::keyPressed() {
  if (terminal::gResized) handleResize();
  while (readInput(0)) {
  }
  while (!pending_.empty()) {
    const DecodedKey k = decoder_.decode(pending_);
    if (k.kind != DecodedKey::Ignored) break;
    pending_.erase(0, std::max<std::size_t>(k.length, 1));
  }
  return !pending_.empty();
}

bool TerminalConsole::waitForKey(int milliseconds) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  for (;;) {
    if (keyPressed()) return true;
    // Worked out afresh each round, since `readInput` can return early; under one millisecond
    // rounds down to 0 and ends the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) return false;
    readInput(static_cast<int>(left));
  }
}

void TerminalConsole::flushKeys() {
  for (;;) {
    while (readInput(0)) {
    }
    // With "a\x1b[" pending, the "a" is erased and "\x1b[" sets this, giving the final "A" time to
    // arrive and be dropped too.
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

}  // namespace platform
