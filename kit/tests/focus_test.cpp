// The cursor on a message waiting for its key: on the first letter while
// the key is waited for, back where it was afterwards, shown or hidden alike.
#include <gtest/gtest.h>

#include "kit/data_screens.h"
#include "kit/focus.h"
#include "platform/scripted_console.h"

namespace kit {
namespace {

TEST(Focus, AMessageHoldsTheCursorOnItsFirstLetterUntilItsKey) {
  struct Case {
    const char* text;
    int col, row;
    int letterCol;
  };
  const Case cases[] = {
      {"Data Saved:  Press a Key", 26, 13, 26},
      {"  NOTE:  Data Items Missing:  Press a Key  ", 18, 25, 20},
      {"   ", 10, 5, 10},  // nothing but spaces: the message's own start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::ScriptedConsole console({'x'});
    platform::Screen& s = console.screen();
    s.setCursorShape(platform::CursorShape::Hidden);
    s.setCursor(40, 3);
    int seenCol = 0, seenRow = 0;
    console.onKey([&](const platform::Screen& shown, int) {
      seenCol = shown.cursorColumn();
      seenRow = shown.cursorRow();
    });
    EXPECT_EQ(showMessageAt(console, c.col, c.row, c.text, 0x1e), 'x');
    EXPECT_EQ(seenCol, c.letterCol);
    EXPECT_EQ(seenRow, c.row);
    EXPECT_EQ(s.cursorColumn(), 40);
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorShape(), platform::CursorShape::Hidden);
  }
}

}  // namespace
}  // namespace kit
