#pragma once
// A Console for tests: keys come from a script, time is virtual, tones are
// recorded, and the display can be read back as text and attributes.
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

// Thrown when the program asks for a key the script does not have, so a
// test can never hang.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script ran out") {}
};

class ScriptedConsole : public Console {
 public:
  struct Tone {
    int hertz;
    int milliseconds;
    long startMs;  // virtual time the tone started
    bool operator==(const Tone& o) const { return hertz == o.hertz && milliseconds == o.milliseconds; }
  };

  explicit ScriptedConsole(std::vector<int> keys = {});

  // Appends keys to the script.
  ScriptedConsole& keys(std::initializer_list<int> codes);
  ScriptedConsole& keys(const std::vector<int>& codes);
  // Appends each byte of `text` as a key.
  ScriptedConsole& type(std::string_view text);
  // Appends keys typed all at once, faster than the program reads them (a
  // paste, a held key): from the second on, each is already waiting when the
  // one before it is read, and flushKeys() discards those still waiting.
  // Keys appended otherwise are typed one at a time as the program asks.
  ScriptedConsole& typeAhead(std::string_view text);
  ScriptedConsole& typeAhead(const std::vector<int>& codes);
  // Appends a pause: for `milliseconds` of virtual time no key is waiting,
  // so a wait hook sees a quiet moment. Only waitForKey() lets the time
  // pass; a program that reads the next key at once skips the pause.
  ScriptedConsole& pause(int milliseconds);
  // Keys (and pauses) not yet used.
  std::size_t keysLeft() const { return script_.size(); }

  // Called with the display and the key just before the program gets each key:
  // the place to look at what the screen showed while it waited.
  void onKey(std::function<void(const Screen&, int key)> observer) { observer_ = std::move(observer); }

  const std::vector<Tone>& tones() const { return tones_; }
  void clearTones() { tones_.clear(); }
  long nowMs() const { return now_; }
  int presentCount() const { return presents_; }

  void setColour(bool colour) { colour_ = colour; }
  // Shows the display as the terminal does with --plain (row() and dump()
  // too).
  void setPlain(bool plain) { plain_ = plain; }
  void setToday(Date d) { today_ = d; }

  // A row of the display as UTF-8 text (code page 437 translated).
  std::string row(int r) const;
  // The whole display, 25 lines joined by '\n': readable test failures.
  std::string dump() const;
  std::uint8_t attrAt(int col, int row) const { return screen_.at(col, row).attr; }

  bool keyPressed() override { return !script_.empty() && script_.front().pauseMs == 0; }
  bool waitForKey(int milliseconds) override;
  // Discards the keys of a typeAhead() still waiting.
  void flushKeys() override;
  bool typedAhead() override { return !script_.empty() && script_.front().waiting; }
  void sound(int hertz) override;
  void noSound() override;
  bool isColour() const override { return colour_; }
  Date today() const override { return today_; }

 protected:
  void present() override { ++presents_; }
  int nextKey() override;
  void wait(int milliseconds) override { now_ += milliseconds; }

 private:
  struct Scripted {
    int key;
    bool waiting;  // typed with the key before it, so there when that one is read
    int pauseMs = 0;  // a pause, not a key, while above 0
  };
  std::deque<Scripted> script_;
  std::function<void(const Screen&, int)> observer_;
  std::vector<Tone> tones_;
  int soundingHz_ = 0;
  long soundStart_ = 0;
  long now_ = 0;
  int presents_ = 0;
  bool colour_ = true;
  Date today_{2026, 12, 22};
};

// The display as 25 UTF-8 lines joined by '\n'.
// `plain` translates as a plain display does (cp437ToPlain).
std::string screenDump(const Screen& screen, bool plain = false);
std::string screenRow(const Screen& screen, int row, bool plain = false);

}  // namespace platform
