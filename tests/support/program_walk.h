#pragma once
// The walk (walk.h) of a program whose state and main loop are found beside
// its State type: prepareState(console, state) and runMainLoop(console,
// state), as the programs on the form engine have them.
#include <gtest/gtest.h>

#include "tests/support/walk.h"

namespace test_support {

template <class State>
struct ProgramWalk : Walk {
  State state;

  ProgramWalk() { prepareState(console, state); }

  // Runs the main loop; the script must end with the key that quits.
  void run() {
    runMainLoop(console, state);
    EXPECT_EQ(console.keysLeft(), 0u) << "the program ended before the script did";
  }
};

}  // namespace test_support
