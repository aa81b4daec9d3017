// The one-colour scheme through a scripted console: what the subject and the
// examiner must tell apart on a display without colours.
#include <gtest/gtest.h>

#include "walk.h"

namespace halvex::testing {
namespace {

using platform::attr;
using platform::Screen;

bool boxAt(const Screen& s, int column, int row) {
  return s.at(column, row).ch == 218 && s.at(column + 13, row).ch == 191 && s.at(column, row + 2).ch == 192 &&
         s.at(column + 13, row + 2).ch == 217;
}

TEST(Monochrome, ChosenAnswerBoxAndWindowsStandApartFromThePage) {
  // One colour: the page plain, the phrases and the box bright, a chosen
  // answer and the windows in reverse video.
  constexpr std::uint8_t kPlain = attr(7, 0);
  constexpr std::uint8_t kBright = attr(15, 0);
  constexpr std::uint8_t kReverse = attr(0, 7);
  Walk w;
  w.console.setColour(false);
  w.startWithName("Smith");
  w.press({key::Right, key::Enter});  // "A Little" for item 1; the box goes to item 2
  const std::size_t chosen = w.press({key::PgDn});
  w.press({key::PgUp});
  const std::size_t back = w.press({key::F1});
  const std::size_t help = w.press({'x'});
  w.press({key::End, key::F7});
  const std::size_t bar = w.press({key::F3});
  const std::size_t saved = w.press({'k'});
  w.press({key::F10});
  ASSERT_EQ(w.run(), 0);

  for (std::size_t shot : {chosen, back}) {
    const Screen& s = w.at(shot);
    SCOPED_TRACE(shot == chosen ? "after choosing" : "after leaving the page and coming back");
    for (int c = 22; c <= 32; ++c) EXPECT_EQ(s.at(c, 7).attr, kReverse) << "col " << c;
    EXPECT_EQ(s.at(20, 7).attr, kBright);  // the rest of the phrase row
    EXPECT_EQ(s.at(33, 7).attr, kBright);
    EXPECT_EQ(s.at(7, 5).attr, kPlain);    // item text
    EXPECT_EQ(s.at(40, 4).attr, kPlain);   // the page between
    EXPECT_EQ(s.at(3, 2).attr, kReverse);  // title bar
  }
  const Screen& afterChoice = w.at(chosen);
  ASSERT_TRUE(boxAt(afterChoice, 21, 12));
  EXPECT_EQ(afterChoice.at(21, 12).attr, kBright);
  EXPECT_EQ(afterChoice.at(27, 12).attr, kBright);
  EXPECT_EQ(afterChoice.at(34, 14).attr, kBright);
  EXPECT_EQ(afterChoice.at(20, 12).attr, kPlain);

  EXPECT_EQ(w.at(help).at(5, 6).attr, kReverse);
  EXPECT_EQ(w.at(bar).at(20, 23).attr, kReverse);
  EXPECT_EQ(w.at(bar).at(20, 21).attr, kPlain);  // the row above the bar
  EXPECT_EQ(w.at(saved).text(17, 28, 25), "Data Saved:   Press a Key");
  EXPECT_EQ(w.at(saved).at(28, 17).attr, kReverse);
}

}  // namespace
}  // namespace halvex::testing
