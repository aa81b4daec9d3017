/*
 * Runs the choice menu against scripted keys and checks the screen as it stands before each key,
 * then the returned choice and key. The callback stores a copy of the screen each time, so shot 0
 * is the menu before any key has acted and shot i shows the effect of the first i keys.
 */
#include "textkit/choicemenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"

namespace {

namespace key = platform::key;
using platform::attr;
using platform::Screen;
using platform::ScriptedConsole;

const textkit::ChoiceMenuStyle kStyle{attr(7, 0), attr(0, 7)};

// A leading "^" asks for a downward menu, a space separates the items, and "_" stands for a space
// inside one.
TEST(ChoiceMenu, OptionsText) {
  const textkit::ChoiceMenuItems down = textkit::parseChoiceOptions("^a_-_j k_-_z");
  EXPECT_TRUE(down.downwards);
  EXPECT_EQ(down.items, (std::vector<std::string>{"a - j", "k - z"}));
  const textkit::ChoiceMenuItems across = textkit::parseChoiceOptions("Yes No");
  EXPECT_FALSE(across.downwards);
  EXPECT_EQ(across.items, (std::vector<std::string>{"Yes", "No"}));
}

TEST(ChoiceMenu, DownwardsMenuMovesWrapsAndEnds) {
  ScriptedConsole con({key::Down, key::Down, key::Right, key::Tab, ' ', key::Up, key::Left, key::ShiftTab, 'q',
                       key::F1, key::Esc});
  // This position and the hidden shape are set so that the end of the test can tell whether the
  // menu puts them back.
  con.screen().setCursor(3, 3);
  con.screen().setCursorShape(platform::CursorShape::Hidden);
  std::vector<Screen> shots;
  con.onKey([&](const Screen& s, int) { shots.push_back(s); });
  const textkit::ChoiceMenuResult r = textkit::runChoiceMenu(con, 58, 4, "^a_-_j k_-_z", kStyle, 1);
  // The highlighted item before each key: with two items every moving key changes it, wrapping at
  // the ends, while 'q' and F1 leave it at 1.
  const int states[] = {1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1};
  ASSERT_EQ(shots.size(), std::size(states));
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE("before key " + std::to_string(i));
    const Screen& s = shots[i];
    EXPECT_EQ(s.text(4, 58, 5), "a - j");
    EXPECT_EQ(s.text(5, 58, 5), "k - z");
    for (int c = 58; c <= 62; ++c) {
      EXPECT_EQ(s.at(c, 4).attr, states[i] == 1 ? attr(0, 7) : attr(7, 0));
      EXPECT_EQ(s.at(c, 5).attr, states[i] == 2 ? attr(0, 7) : attr(7, 0));
    }
    EXPECT_NE(s.cursorShape(), platform::CursorShape::Hidden);
    EXPECT_EQ(s.cursorColumn(), 58);
    // The cursor follows the highlight: row 4 for item 1 and row 5 for item 2.
    EXPECT_EQ(s.cursorRow(), 3 + states[i]);
  }
  // Esc keeps the highlighted item.
  EXPECT_EQ(r.choice, 1);
  EXPECT_EQ(r.key, key::Esc);
  EXPECT_TRUE(con.tones().empty());
  EXPECT_EQ(con.screen().cursorShape(), platform::CursorShape::Hidden);
  EXPECT_EQ(con.screen().cursorColumn(), 3);
}

TEST(ChoiceMenu, EscOnTheSecondItemChoosesIt) {
  ScriptedConsole con({key::Down, key::Esc});
  EXPECT_EQ(textkit::runChoiceMenu(con, 58, 4, "^a_-_j k_-_z", kStyle, 1).choice, 2);
  // Up on the first item wraps to the last, which is the second here.
  ScriptedConsole enter({key::Up, key::Enter});
  const auto r = textkit::runChoiceMenu(enter, 58, 4, "^a_-_j k_-_z", kStyle, 1);
  EXPECT_EQ(r.choice, 2);
  EXPECT_EQ(r.key, key::Enter);
}

TEST(ChoiceMenu, AcrossLayoutOneSpaceApart) {
  ScriptedConsole con({key::Right, key::Enter});
  std::vector<Screen> shots;
  con.onKey([&](const Screen& s, int) { shots.push_back(s); });
  const auto r = textkit::runChoiceMenu(con, 10, 7, "Yes No_way Maybe", kStyle, 1);
  // "Yes" fills columns 10 to 12 and one space follows, so "No way" starts at column 14.
  EXPECT_EQ(shots[1].text(7, 10, 16), "Yes No way Maybe");
  EXPECT_EQ(shots[1].at(14, 7).attr, attr(0, 7));
  EXPECT_EQ(shots[1].at(10, 7).attr, attr(7, 0));
  EXPECT_EQ(shots[1].cursorColumn(), 14);
  EXPECT_EQ(r.choice, 2);
}

}  // namespace
