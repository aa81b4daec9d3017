#pragma once
// A scripted run of the program: keys in, a copy of the display at every key
// the program waited for, the printer's bytes and the tones out, all in a
// temporary working directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "halvex/app/program.h"
#include "halvex/core/tests/answers.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"

namespace halvex::testing {

namespace key = platform::key;
namespace fs = std::filesystem;
using test_answers::answersSumming;
using test_answers::everyAnswer;

// A directory of its own for the test, made current while the test runs.
class TempDir : public test_support::TempDir {
 public:
  TempDir() : test_support::TempDir("halvex-test") {}

 private:
  test_support::CurrentDirectory inside_{path()};
};

struct Walk {
  TempDir dir;
  platform::ScriptedConsole con;
  Program program;
  std::vector<platform::Screen> shots;
  std::string printed;                        // every report printed
  std::optional<std::string> printFailure;    // set: the printer refuses
  textkit::PickResult pickResult{{}, textkit::PickEscaped};
  std::vector<std::string> masks;             // what the picker was asked for
  std::vector<platform::Screen> pickShots;    // the display when it was asked

  Walk() {
    con.onKey([this](const platform::Screen& s, int) { shots.push_back(s); });
    program.io.print = [this](std::string_view bytes) -> std::optional<std::string> {
      if (printFailure) return printFailure;
      printed += bytes;
      return std::nullopt;
    };
    program.io.pick = [this](platform::Console&, std::string_view mask) {
      masks.emplace_back(mask);
      pickShots.push_back(con.screen());
      return pickResult;
    };
  }

  // Appends keys; returns the index of the first of them, whose shot shows
  // the display while the program waited for it.
  std::size_t press(std::initializer_list<int> keys) {
    const std::size_t at = scripted_;
    con.keys(keys);
    scripted_ += keys.size();
    return at;
  }
  std::size_t type(const std::string& text) {
    const std::size_t at = scripted_;
    con.type(text);
    scripted_ += text.size();
    return at;
  }
  // From the title to page 1: a key for the title, then `name` at the prompt.
  void startWithName(const std::string& name) {
    press({'x'});
    type(name);
    press({key::Enter});
  }
  // Moves the box from the value in `column` to `value` and chooses it.
  std::size_t choose(int& column, int value) {
    const std::size_t at = scripted_;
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

  int run() { return runHalvex(con, program); }
  const platform::Screen& at(std::size_t index) const { return shots.at(index); }

 private:
  std::size_t scripted_ = 0;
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
