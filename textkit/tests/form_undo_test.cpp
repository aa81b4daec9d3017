// Form-entry engine: a move refused by the check and undone by Esc at its
// message shows the field as read again, through a scripted console.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "textkit/form.h"
#include "textkit/tests/form_fixture.h"

namespace {

using namespace platform::key;
using namespace form_fixture;
using textkit::EndReason;
using textkit::FormEngine;

// What the field at (10,10) and the cursor showed while a key was awaited.
struct Seen {
  std::string cells;
  std::uint8_t attr;
  int cursorColumn;
  int cursorRow;
};

// Records a Seen before every key.
void watchField(platform::ScriptedConsole& con, std::vector<Seen>& seen) {
  con.onKey([&seen](const platform::Screen& s, int) {
    seen.push_back({s.text(10, 10, 2), s.at(10, 10).attr, s.cursorColumn(), s.cursorRow()});
  });
}

// A move-on refused by the range check, dismissed with Esc: the typing is
// undone from the variable, and the field on screen must show that at once,
// with the cursor on position 1 of the now empty field, not the stale digits.
TEST(FormUndoneAtTheMessage, RefusedMoveOnUndoneByEscShowsTheFieldAsReadAgain) {
  platform::ScriptedConsole con;
  FormEngine eng(con);
  std::int16_t n = 0;
  std::string next;
  integerAndTextField(eng, n, next, 10, 14);
  eng.Set_Field_Rules(1, textkit::DefaultRules + textkit::MoveOn);
  std::vector<Seen> seen;
  watchField(con, seen);
  // "1" "5" fills the field; the move-on meets the range message; Esc at it.
  con.type("15").keys({Esc, Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[2].cells, "15");  // while the message waited
  EXPECT_EQ(seen[3].cells, std::string(2, kFill));
  EXPECT_EQ(seen[3].attr, kCurrentAttr);
  EXPECT_EQ(seen[3].cursorColumn, 10);
  EXPECT_EQ(seen[3].cursorRow, 10);
  EXPECT_EQ(eng.editText(1), "");
  EXPECT_EQ(eng.cursorPosition(1), 1);
  EXPECT_EQ(eng.currentField(), 1);
  EXPECT_EQ(n, 0);
}

// The same through the hook's field change, with a key that the field's
// allowed set then refuses (beep, nothing more is done with it): the field
// must still show the text read again at Esc.
TEST(FormUndoneAtTheMessage, RefusedHookMoveUndoneByEscShowsTheFieldAsReadAgain) {
  platform::ScriptedConsole con;
  FormEngine eng(con);
  std::int16_t n = 0;
  std::string next;
  integerAndTextField(eng, n, next, 10, 14);
  eng.Set_Field_Rules(1, textkit::DefaultRules, textkit::charsOf("0123456789"));
  eng.Set_Key_Hook([](int& key, int& field, int&) {
    if (key == 'x') field = 2;
  });
  std::vector<Seen> seen;
  watchField(con, seen);
  // "5"; "x" asks for field 2: range message, Esc at it; "x" is then refused.
  con.keys({'5', 'x', Esc, Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].cells, std::string(2, kFill));
  EXPECT_EQ(seen[3].attr, kCurrentAttr);
  EXPECT_EQ(seen[3].cursorColumn, 10);
  EXPECT_EQ(seen[3].cursorRow, 10);
  EXPECT_EQ(eng.currentField(), 1);
  EXPECT_EQ(beeps(con), 2);  // the message's, then the refused "x"
}

}  // namespace
