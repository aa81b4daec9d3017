#pragma once
// Scripted walks through the program's screens: keys in, and for every key
// the display as it stood when the program asked for it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tolvane/app/program.h"
#include "tests/support/temp_dir.h"
#include "tolvane/app/state.h"

namespace tolvane::testing {

namespace key = platform::key;

using TempDir = test_support::TempDir;

struct Walk {
  TempDir dir;
  platform::ScriptedConsole console;
  ProgramState state;
  std::vector<platform::Screen> seen;  // [i]: the display when key i was asked for
  std::size_t scripted = 0;

  Walk() {
    console.onKey([this](const platform::Screen& s, int) { seen.push_back(s); });
    prepareState(console, state);
    state.directory = dir.slashed();
    state.printer = platform::Printer(dir.file("LPT1.PRN"));
  }

  // Appends keys; returns the index of the first of them.
  std::size_t press(std::initializer_list<int> keys) {
    const std::size_t first = scripted;
    console.keys(keys);
    scripted += keys.size();
    return first;
  }
  std::size_t type(std::string_view text) {
    const std::size_t first = scripted;
    console.type(text);
    scripted += text.size();
    return first;
  }

  // Runs the main loop; the script must end with the key that quits.
  void run() {
    runMainLoop(console, state);
    EXPECT_EQ(console.keysLeft(), 0u) << "the program ended before the script did";
  }

  const platform::Screen& at(std::size_t i) const { return seen.at(i); }
  std::string rowAt(std::size_t i, int row) const { return platform::screenRow(seen.at(i), row); }
  // Bytes of the display (code page 437) when key i was asked for.
  std::string textAt(std::size_t i, int col, int row, int length) const {
    return seen.at(i).text(row, col, length);
  }

  int beeps() const {
    int n = 0;
    for (const auto& t : console.tones())
      if (t.hertz == 750 && t.milliseconds == 150) ++n;
    return n;
  }
};

// Field id of story s, position k.
inline int fieldId(int s, int k) { return 27 * (s - 1) + k; }

// Moves from field 1 of story 1 to position k.
inline void goTo(Walk& w, int k) {
  for (int i = 1; i < k; ++i) w.press({key::Right});
}

// The fill character shown in an empty input position.
inline const std::string kEmpty = "\xFA";

}  // namespace tolvane::testing
