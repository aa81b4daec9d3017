#pragma once
// The walk every program's screen tests take: keys scripted into a
// ScriptedConsole, and for every key the display as it stood when the
// program asked for it; the services a program needs from outside the
// screen stood in for (a printer that keeps what it is sent, a picker that
// returns what the test says).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/services.h"
#include "kit/sounds.h"
#include "platform/scripted_console.h"

namespace test_support {

class Walk {
 public:
  platform::ScriptedConsole console;
  std::vector<platform::Screen> shots;  // [i]: the display when key i was asked for

  // What the standing-in services saw and answer.
  std::string printed;                      // every report printed
  std::optional<std::string> printFailure;  // set: the printer refuses with this
  textkit::PickResult pickResult{{}, textkit::PickEscaped};
  std::vector<std::string> masks;           // what the picker was asked for
  std::vector<platform::Screen> pickShots;  // the display when it was asked

  Walk() {
    console.onKey([this](const platform::Screen& s, int) { shots.push_back(s); });
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  // Services with the printer and the picker stood in for, in `directory`.
  kit::Services standIns(std::string directory = "") {
    kit::Services io;
    io.print = [this](std::string_view bytes) -> common::Result<void> {
      if (printFailure) return common::failure(*printFailure);
      printed += bytes;
      return common::success();
    };
    io.pick = [this](platform::Console&, std::string_view mask) {
      masks.emplace_back(mask);
      pickShots.push_back(console.screen());
      return pickResult;
    };
    io.directory = std::move(directory);
    return io;
  }

  // Appends keys; returns the index of the first of them, whose shot shows
  // the display while the program waited for it.
  std::size_t press(std::initializer_list<int> keys) {
    const std::size_t first = scripted_;
    console.keys(keys);
    scripted_ += keys.size();
    return first;
  }
  std::size_t type(std::string_view text) {
    const std::size_t first = scripted_;
    console.type(text);
    scripted_ += text.size();
    return first;
  }
  std::size_t scripted() const { return scripted_; }

  const platform::Screen& at(std::size_t i) const { return shots.at(i); }
  std::string rowAt(std::size_t i, int row) const { return platform::screenRow(shots.at(i), row); }
  // Bytes of the display (code page 437) when key i was asked for.
  std::string textAt(std::size_t i, int col, int row, int length) const { return shots.at(i).text(row, col, length); }

  // How often the error beep sounded.
  int beeps() const {
    int n = 0;
    for (const auto& t : console.tones())
      if (t.hertz == kit::sound::kErrorBeep.hertz && t.milliseconds == kit::sound::kErrorBeep.milliseconds) ++n;
    return n;
  }

 private:
  std::size_t scripted_ = 0;
};

}  // namespace test_support
