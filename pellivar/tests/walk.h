#pragma once
// The program's walk (tests/support/walk.h) in a temporary working directory
// of its own: keys in, and for every key the display as it stood when the
// program asked for it; the printer and the picker stood in for.
#include <gtest/gtest.h>

#include <string>

#include "pellivar/app/program.h"
#include "pellivar/app/state.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "tests/support/program_walk.h"

namespace pellivar::testing {

namespace key = platform::key;

using TempDir = test_support::CurrentTempDir;

struct Walk : test_support::ProgramWalk<Program> {
  TempDir dir;

  Walk() { state.io = standIns(); }

  // The picker hands back `name` in the test's directory, as the real one does.
  void pickAnswers(const std::string& name) { pickResult = {dir.file(name), textkit::PickChosen}; }
};

// The fill character shown in an empty input position.
inline const std::string kEmpty = "\xFA";

// Where entry field f's cursor stands when the field is current and empty.
struct Spot {
  int column, row;
  bool operator==(const Spot&) const = default;
};
inline Spot cursorAt(const Walk& w, std::size_t i) { return {w.at(i).cursorColumn(), w.at(i).cursorRow()}; }
inline std::ostream& operator<<(std::ostream& o, const Spot& s) { return o << "(" << s.column << "," << s.row << ")"; }

}  // namespace pellivar::testing
