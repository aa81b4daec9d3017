#include "platform/scripted_console.h"

#include <algorithm>

#include "common/cp437.h"

namespace platform {

ScriptedConsole::ScriptedConsole(std::vector<int> keys) { this->keys(keys); }

ScriptedConsole& ScriptedConsole::keys(std::initializer_list<int> codes) {
  for (int k : codes) script_.push_back(Scripted{k, false});
  return *this;
}

ScriptedConsole& ScriptedConsole::keys(const std::vector<int>& codes) {
  for (int k : codes) script_.push_back(Scripted{k, false});
  return *this;
}

ScriptedConsole& ScriptedConsole::type(std::string_view text) {
  // Through unsigned char, so a byte above 127 stays a positive key code: 0xE9 gives 233, not -23.
  for (char c : text) script_.push_back(Scripted{static_cast<unsigned char>(c), false});
  return *this;
}

ScriptedConsole& ScriptedConsole::typeAhead(std::string_view text) {
  std::vector<int> codes;
  for (char c : text) codes.push_back(static_cast<unsigned char>(c));
  return typeAhead(codes);
}

ScriptedConsole& ScriptedConsole::typeAhead(const std::vector<int>& codes) {
  // The first key is not marked as waiting: after typeAhead("abc"), reading 'a' and then flushing
  // drops 'b' and 'c'.
  for (std::size_t i = 0; i < codes.size(); ++i) script_.push_back(Scripted{codes[i], i > 0});
  return *this;
}

ScriptedConsole& ScriptedConsole::pause(int milliseconds) {
  // A zero-length entry would be taken for a key with code 0, so none is queued.
  if (milliseconds > 0) script_.push_back(Scripted{0, false, milliseconds});
  return *this;
}

// Uses up pauses only as far as the timeout reaches. With a pause of 50, a wait of 20 leaves 30
// and returns false; a further wait of 30 ends the pause exactly and returns true.
bool ScriptedConsole::waitForKey(int milliseconds) {
  while (!script_.empty() && script_.front().pauseMs > 0) {
    if (milliseconds <= 0) return false;
    const int passed = std::min(milliseconds, script_.front().pauseMs);
    now_ += passed;
    milliseconds -= passed;
    script_.front().pauseMs -= passed;
    if (script_.front().pauseMs == 0) script_.pop_front();
  }
  // An empty script has nothing to wait for: the next read ends the test.
  return true;
}

int ScriptedConsole::nextKey() {
  while (!script_.empty() && script_.front().pauseMs > 0) {
    now_ += script_.front().pauseMs;
    script_.pop_front();
  }
  if (script_.empty()) throw ScriptExhausted();
  const int k = script_.front().key;
  // Called before the key leaves the queue, so keysLeft() still counts it here.
  if (observer_) observer_(screen_, k);
  script_.pop_front();
  return k;
}

void ScriptedConsole::flushKeys() {
  while (!script_.empty() && script_.front().waiting) script_.pop_front();
}

void ScriptedConsole::sound(int hertz) {
  if (soundingHz_ != 0) noSound();
  soundingHz_ = hertz;
  soundStart_ = now_;
}

void ScriptedConsole::noSound() {
  if (soundingHz_ == 0) return;
  // A tone is recorded only once it ends; one still sounding is not yet in tones().
  tones_.push_back(Tone{soundingHz_, static_cast<int>(now_ - soundStart_), soundStart_});
  soundingHz_ = 0;
}

std::string screenRow(const Screen& screen, int row, bool plain) {
  std::string s;
  for (int x = 1; x <= kColumns; ++x) {
    const std::uint8_t ch = screen.at(x, row).ch;
    s += plain ? common::cp437ToPlain(ch) : common::cp437ToUtf8(ch);
  }
  return s;
}

std::string screenDump(const Screen& screen, bool plain) {
  std::string s;
  for (int y = 1; y <= kRows; ++y) {
    s += screenRow(screen, y, plain);
    if (y < kRows) s += '\n';
  }
  return s;
}

std::string ScriptedConsole::row(int r) const { return screenRow(screen_, r, plain_); }
std::string ScriptedConsole::dump() const { return screenDump(screen_, plain_); }

}  // namespace platform
