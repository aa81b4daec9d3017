// The title screen, the acknowledgements panel and the whole run to quit.
#include <gtest/gtest.h>

#include "tolvane/app/screens.h"
#include "walk.h"

namespace tolvane::testing {
namespace {

using platform::attr;

// Two spaces answer the two key prompts. The callback stores the display at each prompt, so
// seen[0] is the title and seen[1] the panel that replaced it.
TEST(TitleScreens, TitleWithClicksThenTheAcknowledgementsPanel) {
  platform::ScriptedConsole console({' ', ' '});
  std::vector<platform::Screen> seen;
  console.onKey([&](const platform::Screen& s, int) { seen.push_back(s); });
  Program state;
  showTitleScreens(console, state);
  ASSERT_EQ(seen.size(), 2u);

  const platform::Screen& title = seen[0];
  // text() takes the row first and at() the column first: text(8, 26, 9) and at(26, 8) start at
  // the same cell.
  EXPECT_EQ(title.text(8, 26, 9), " Tolvane ");
  EXPECT_EQ(title.at(26, 8).attr, attr(14, 0));
  EXPECT_EQ(title.text(11, 13, 53), "                         TLV                         ");
  EXPECT_EQ(title.text(16, 31, 19), "   Version  2.0    ");
  EXPECT_EQ(title.text(24, 33, 13), " Press a Key ");
  EXPECT_EQ(title.at(33, 24).attr, attr(14, 0));
  EXPECT_EQ(title.at(10, 4).ch, 218);
  EXPECT_EQ(title.at(75, 20).ch, 217);
  EXPECT_EQ(title.at(9, 21).ch, 219);  // the shadow
  EXPECT_EQ(title.at(1, 1).ch, 178);
  EXPECT_EQ(title.at(1, 1).attr, attr(15, 1));
  EXPECT_EQ(title.cursorShape(), platform::CursorShape::Hidden);

  // One click per step of the title, nine characters.
  std::vector<platform::ScriptedConsole::Tone> clicks;
  // Tones of another pitch are passed over, so only the 500 Hz clicks are counted and timed.
  for (const auto& t : console.tones())
    if (t.hertz == 500) clicks.push_back(t);
  ASSERT_EQ(clicks.size(), 9u);
  for (const auto& c : clicks) EXPECT_EQ(c.milliseconds, 20);
  // Measured from start to start: a click of 20 ms leaves 30 ms of silence before the next.
  EXPECT_EQ(clicks[1].startMs - clicks[0].startMs, 50);

  const platform::Screen& panel = seen[1];
  EXPECT_EQ(panel.at(15, 6).ch, 218);
  EXPECT_EQ(panel.at(65, 19).ch, 217);
  EXPECT_EQ(panel.at(15, 6).attr, attr(15, 4));
  // The box ends at row 19, so row 20 can only show what lies behind it.
  EXPECT_EQ(panel.at(64, 20).attr, attr(0, 0));  // the black rectangle behind it
  EXPECT_EQ(panel.at(1, 25).ch, 178);
  EXPECT_EQ(panel.text(24, 33, 13), " Press a Key ");
  EXPECT_EQ(panel.at(33, 24).attr, attr(15, 0));
  // Read from the console after the call has returned, not from a stored display: the cursor
  // hidden on the title must be back by then.
  EXPECT_EQ(console.screen().cursorShape(), platform::CursorShape::Underline);
}

// The spaces pass the two title screens, M fills the first start-up field, Esc leaves the fields
// and F10 quits. No keys left over shows that each one was asked for.
TEST(WholeRun, TitleToQuitEndsWithACleanScreen) {
  platform::ScriptedConsole console({' ', ' '});
  console.type("M");
  console.keys({key::Esc, key::F10});
  Program state;
  state.data.subject.name = "OLD";  // start-up clears whatever was there
  EXPECT_EQ(runTolvane(console, state), 0);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(state.data.subject.name, "");
  EXPECT_EQ(state.data.subject.sex, "M");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.screen().text(row), std::string(80, ' ')) << row;
  EXPECT_EQ(console.screen().at(1, 1).attr, attr(7, 0));
}

// The third space answers the notice, which is why the notice is in seen[2]; Esc and F10 then
// quit.
TEST(WholeRun, AnUnusedTextFileIsSaidOnceAfterTheTitle) {
  platform::ScriptedConsole console({' ', ' '});
  std::vector<platform::Screen> seen;
  console.onKey([&](const platform::Screen& s, int) { seen.push_back(s); });
  console.keys({' ', key::Esc, key::F10});
  Program state;
  std::string error;
  // 50 characters are one more than the 49 the line may hold, so the text is refused and `error`
  // carries the reason into the state.
  state.texts = applyTextFile("ack1=" + std::string(50, 'x'), error);
  state.textsError = error;
  EXPECT_EQ(runTolvane(console, state), 0);
  ASSERT_GE(seen.size(), 3u);
  // 55 characters of reason: with "Error: " and the ending it would pass 76.
  EXPECT_EQ(seen[2].text(23, 4, 70), "TOLVANE.TXT not used: line 1, longer than 49 characters.  Press a Key.");
  // A refused text leaves the built-in one in force.
  EXPECT_EQ(state.texts.acknowledgements, defaultTexts().acknowledgements);
}

}  // namespace
}  // namespace tolvane::testing
