// Form-entry engine: cases found in review, through a scripted console.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "textkit/form.h"

namespace {

using namespace platform::key;
using textkit::EndReason;
using textkit::FormEngine;

constexpr std::uint8_t kCurrentAttr = 15 + 16 * 1;  // default current-field colours
constexpr char kFill = '\xFA';                      // default fill character 250

// What the field at (10,10) and the cursor showed while a key was awaited.
struct Seen {
  std::string cells;
  std::uint8_t attr;
  int cursorColumn;
  int cursorRow;
};

// A move-on refused by the range check, dismissed with Esc: the typing is
// undone from the variable, and the field on screen must show that at once,
// with the cursor on position 1 of the now empty field, not the stale digits.
TEST(FormReviewTest, RefusedMoveOnUndoneByEscShowsTheFieldAsReadAgain) {
  platform::ScriptedConsole con;
  FormEngine eng(con);
  std::int16_t n = 0;
  std::string next;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Integer_Field(1, &n, "##", 10, 14);
  eng.Set_Field_Rules(1, textkit::DefaultRules + textkit::MoveOn);
  eng.Add_Field(2, 1, 1, 1, 1, 14, 10);
  eng.Text_Field(2, &next, "***");
  std::vector<Seen> seen;
  con.onKey([&](const platform::Screen& s, int) {
    seen.push_back({s.text(10, 10, 2), s.at(10, 10).attr, s.cursorColumn(), s.cursorRow()});
  });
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
TEST(FormReviewTest, RefusedHookMoveUndoneByEscShowsTheFieldAsReadAgain) {
  platform::ScriptedConsole con;
  FormEngine eng(con);
  std::int16_t n = 0;
  std::string next;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Integer_Field(1, &n, "##", 10, 14);
  eng.Set_Field_Rules(1, textkit::DefaultRules, textkit::charsOf("0123456789"));
  eng.Add_Field(2, 1, 1, 1, 1, 14, 10);
  eng.Text_Field(2, &next, "***");
  eng.Set_Key_Hook([](int& key, int& field, int&) {
    if (key == 'x') field = 2;
  });
  std::vector<Seen> seen;
  con.onKey([&](const platform::Screen& s, int) {
    seen.push_back({s.text(10, 10, 2), s.at(10, 10).attr, s.cursorColumn(), s.cursorRow()});
  });
  // "5"; "x" asks for field 2: range message, Esc at it; "x" is then refused.
  con.keys({'5', 'x', Esc, Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].cells, std::string(2, kFill));
  EXPECT_EQ(seen[3].attr, kCurrentAttr);
  EXPECT_EQ(seen[3].cursorColumn, 10);
  EXPECT_EQ(seen[3].cursorRow, 10);
  EXPECT_EQ(eng.currentField(), 1);
  int beeps = 0;
  for (const auto& t : con.tones()) beeps += t.hertz == 750 && t.milliseconds == 150;
  EXPECT_EQ(beeps, 2);  // the message's, then the refused "x"
}

}  // namespace
