// The terminal's cursor stands on what has the focus, shown or hidden, as
// screen readers follow it: one table of keys and cursor places per kind of
// screen, walked with the real programs in a pseudo-terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using harness::PtySession;
namespace key = platform::key;

struct Step {
  const char* what;
  std::vector<int> keys;  // key codes, or characters typed
  int col, row;           // where the cursor then stands
};

// Sends each step's keys and waits until the cursor stands where it says.
void walk(PtySession& s, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (int k : step.keys) {
      if (k >= 32 && k < 127) s.send(std::string(1, static_cast<char>(k)));
      else s.sendKey(k);
      s.pump(60);
    }
    const bool there = s.waitUntil(
        [&](const PtySession& t) { return t.cursorColumn() == step.col && t.cursorRow() == step.row; });
    EXPECT_TRUE(there) << "cursor at " << s.cursorColumn() << "," << s.cursorRow() << "\n" << s.dump();
    if (!there) return;
  }
}

bool titleWaits(const PtySession& s) { return s.rowHas(24, " Press a Key "); }

// halvex: the title's prompt, the choice box's phrase as it moves and
// chooses, the finished screen's message, the results, a help window.
TEST(FocusCursor, FollowsTheChoiceBoxThroughAHalvexAdministration) {
  test_support::TempDir tmp("focus-halvex");
  PtySession s(harness::binaryPath("halvex"), {}, tmp.str(), {{"LPT1", tmp.file("lpt")}});
  ASSERT_TRUE(s.waitUntil(titleWaits)) << s.dump();
  walk(s, {
              {"the title's prompt", {}, 34, 24},
              {"the name typed, item 1's first phrase", {' '}, 50, 20},
              {"page 1, box on item 1", {'S', 'M', 'I', 'T', 'H', key::Enter}, 9, 7},
              {"one phrase to the right", {key::Right}, 24, 7},
              {"from the last phrase round to the first", {key::Left, key::Left}, 63, 7},
              {"chosen: the box on item 2 (two rows of wording), same phrase", {key::Enter}, 63, 13},
              {"the finished screen's message", {key::End}, 27, 9},
              {"back on page 1", {key::Esc}, 9, 7},
              {"help on these keys", {key::End, key::F7, key::F1}, 14, 8},
          });
}

// brunnel: the start-up fields, a refusal waiting for a key, the grid's cells.
TEST(FocusCursor, FollowsTheFieldsAndTheGridCellsInBrunnel) {
  test_support::TempDir tmp("focus-brunnel");
  PtySession s(harness::binaryPath("brunnel"), {}, tmp.str(), {{"LPT1", tmp.file("lpt")}});
  ASSERT_TRUE(s.waitUntil(titleWaits)) << s.dump();
  walk(s, {
              {"the title's prompt", {}, 34, 24},
              {"the first field's value", {' '}, 35, 6},
              {"the next field", {key::Down}, 35, 7},
              {"the refusal's first letter", {key::F2}, 34, 6},
              {"the refusal answered, the field again", {key::Esc}, 35, 7},
              {"the name field", {key::Up, '1', key::Down}, 35, 8},
              {"the grid's first cell", {'K', 'I', 'M', key::F2}, 14, 6},
              {"the cell below", {'1'}, 14, 7},
              {"the next column", {key::Right}, 24, 7},
          });
}

}  // namespace
