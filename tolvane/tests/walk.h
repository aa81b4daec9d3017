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
#include "tests/support/program_walk.h"
#include "tolvane/app/state.h"

namespace tolvane::testing {

namespace key = platform::key;

using TempDir = test_support::TempDir;

// The shared walk with the real printer (to LPT1.PRN) and the real file
// picker, both in the test's directory.
struct Walk : test_support::ProgramWalk<Program> {
  TempDir dir;

  Walk() {
    state.io.directory = dir.slashed();
    state.io.print = kit::printTo(platform::Printer(dir.file("LPT1.PRN")));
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
