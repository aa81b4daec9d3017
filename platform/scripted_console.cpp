#include "platform/scripted_console.h"

namespace platform {

ScriptedConsole::ScriptedConsole(std::vector<int> keys) : script_(keys.begin(), keys.end()) {}

ScriptedConsole& ScriptedConsole::keys(std::initializer_list<int> codes) {
  script_.insert(script_.end(), codes.begin(), codes.end());
  return *this;
}

ScriptedConsole& ScriptedConsole::keys(const std::vector<int>& codes) {
  script_.insert(script_.end(), codes.begin(), codes.end());
  return *this;
}

ScriptedConsole& ScriptedConsole::type(std::string_view text) {
  for (char c : text) script_.push_back(static_cast<unsigned char>(c));
  return *this;
}

int ScriptedConsole::nextKey() {
  if (script_.empty()) throw ScriptExhausted();
  int k = script_.front();
  if (observer_) observer_(screen_, k);
  script_.pop_front();
  return k;
}

void ScriptedConsole::sound(int hertz) {
  if (soundingHz_ != 0) noSound();
  soundingHz_ = hertz;
  soundStart_ = now_;
}

void ScriptedConsole::noSound() {
  if (soundingHz_ == 0) return;
  tones_.push_back(Tone{soundingHz_, static_cast<int>(now_ - soundStart_), soundStart_});
  soundingHz_ = 0;
}

std::string screenRow(const Screen& screen, int row) {
  std::string s;
  for (int x = 1; x <= kColumns; ++x) s += cp437ToUtf8(screen.at(x, row).ch);
  return s;
}

std::string screenDump(const Screen& screen) {
  std::string s;
  for (int y = 1; y <= kRows; ++y) {
    s += screenRow(screen, y);
    if (y < kRows) s += '\n';
  }
  return s;
}

std::string ScriptedConsole::row(int r) const { return screenRow(screen_, r); }
std::string ScriptedConsole::dump() const { return screenDump(screen_); }

}  // namespace platform
