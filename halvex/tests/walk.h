#pragma once
// The program's walk (tests/support/walk.h) in a temporary working directory
// of its own, with the steps every administration takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "halvex/app/program.h"
#include "halvex/core/tests/answers.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"

namespace halvex::testing {

namespace key = platform::key;
namespace fs = std::filesystem;
using test_answers::answersSumming;
using test_answers::everyAnswer;

using TempDir = test_support::CurrentTempDir;

struct Walk : test_support::Walk {
  TempDir dir;
  Program program;

  Walk() { program.io = standIns(); }

  // From the title to page 1: a key for the title, then `name` at the prompt.
  void startWithName(const std::string& name) {
    press({'x'});
    type(name);
    press({key::Enter});
  }
  // Moves the box from the value in `column` to `value` and chooses it.
  std::size_t choose(int& column, int value) {
    const std::size_t at = scripted();
    for (int i = 0; i < (value - column + 5) % 5; ++i) press({key::Right});
    press({key::Enter});
    column = value;
    return at;
  }
  // Chooses the sixteen answers from page 1; ends on the finished screen.
  void answerAll(const Answers& answers) {
    for (int page = 0; page < 4; ++page) {
      int column = 0;  // every page starts with the box on "Very Little"
      for (int i = 0; i < 4; ++i) choose(column, answers[page * 4 + i]);
    }
  }

  int run() { return runHalvex(console, program); }
};

// A window's top-left and bottom-right corners and the first cell of its
// shadow, one column left of its second row.
inline ::testing::AssertionResult shadowedWindowAt(const platform::Screen& s, platform::Rect r) {
  const struct {
    const char* what;
    int col, row, ch;
  } cells[] = {{"top-left corner", r.left, r.top, 218},
               {"bottom-right corner", r.right, r.bottom, 217},
               {"shadow", r.left - 1, r.top + 1, 219}};
  for (const auto& c : cells)
    if (s.at(c.col, c.row).ch != c.ch)
      return ::testing::AssertionFailure() << c.what << " at (" << c.col << "," << c.row << ") is "
                                           << int{s.at(c.col, c.row).ch} << ", not " << c.ch;
  return ::testing::AssertionSuccess();
}

// Bytes of the data file for a name and answers, built by hand.
inline std::string dataFileBytes(const std::string& name, const Answers& answers) {
  std::string s = name + "\r\n";
  for (int a : answers) s += std::to_string(a) + "\r\n";
  return s;
}

}  // namespace halvex::testing
