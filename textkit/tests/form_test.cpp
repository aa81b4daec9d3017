// Form-entry engine through a scripted console: keys in; fields, variables,
// screen cells, cursor and tones out.
#include "textkit/form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "textkit/tests/form_fixture.h"

namespace {

using namespace platform::key;
using namespace form_fixture;
using platform::CursorShape;
using textkit::EndReason;
using textkit::FormEngine;

const std::string kInvalidNumber = "Invalid number - press any key ... and make correction!";
const std::string kEraseQuestion = "Erase all entries!  Are you sure? (Y/N)";

// An 80-column line of spaces holding `text` from `column` on.
std::string lineWith(int column, const std::string& text) {
  std::string line(80, ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

class FormTest : public ::testing::Test {
 protected:
  platform::ScriptedConsole con;
  FormEngine eng{con};

  // Row 24 (the default message row) as it stood when each key was read.
  std::vector<std::string> messageRowAtKey;
  std::vector<std::uint8_t> messageAttrAtKey;  // attribute at column 1 of it

  void watchMessageRow(int row = 24) {
    con.onKey([this, row](const platform::Screen& s, int) {
      messageRowAtKey.push_back(s.text(row));
      messageAttrAtKey.push_back(s.at(1, row).attr);
    });
  }

  int beeps() const { return form_fixture::beeps(con); }
  std::string text(int col, int row, int len) const { return con.screen().text(row, col, len); }
  std::uint8_t attrAt(int col, int row) const { return con.attrAt(col, row); }
};

// ------------------------------------------------------------ first drawing

TEST_F(FormTest, FirstRunDrawsEveryFieldThenMakesStartFieldCurrent) {
  std::string name = "Ann";
  std::int16_t age = 0, count = 0;
  eng.Create_Tables(1);
  eng.Create_Fields(3);
  eng.Add_Field(1, 3, 2, 3, 2, 10, 5);
  eng.Text_Field(1, &name, "(*****)");
  eng.Add_Field(2, 1, 3, 1, 3, 10, 6);
  eng.Integer_Field(2, &age, "##", 12, 99);
  eng.Add_Field(3, 2, 1, 2, 1, 10, 7);
  eng.Integer_Field(3, &count, "###", 0, 0);
  eng.Set_Field_Rules(3, 0);  // without zero-as-empty a 0 shows as "0"
  eng.Add_Message(1, 3, 24, " Name ");
  con.keys({Esc});

  EXPECT_EQ(eng.Process_Input(9), EndReason::Escape);  // out of range: field 1

  EXPECT_EQ(text(10, 5, 7), std::string("(Ann") + kFill + kFill + ")");
  for (int c = 10; c <= 16; ++c) EXPECT_EQ(attrAt(c, 5), kCurrentAttr) << c;
  EXPECT_EQ(text(10, 6, 2), std::string(2, kFill));
  EXPECT_EQ(attrAt(10, 6), kOtherAttr);
  EXPECT_EQ(text(10, 7, 3), std::string("0") + kFill + kFill);
  EXPECT_EQ(attrAt(12, 7), kOtherAttr);
  // The help message stays on screen after input ends.
  EXPECT_EQ(text(3, 24, 6), " Name ");
  EXPECT_EQ(attrAt(3, 24), kMessageAttr);
  // Cursor after the text: input position 4, which the template puts at column 14.
  EXPECT_EQ(con.screen().cursorColumn(), 14);
  EXPECT_EQ(con.screen().cursorRow(), 5);
  EXPECT_EQ(con.screen().cursorShape(), CursorShape::Underline);
  EXPECT_EQ(eng.cursorPosition(1), 4);
  EXPECT_TRUE(con.tones().empty());
}

// ------------------------------------------------------------ integer checks

TEST_F(FormTest, RangeMessageKeepsTheCursorAndEscAtTheMessageRestoresTheField) {
  std::int16_t age = 0;
  std::string next;
  eng.Create_Tables(1);
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 20, 4);
  eng.Integer_Field(1, &age, "##", 12, 99);
  eng.Add_Field(2, 1, 1, 1, 1, 20, 5);
  eng.Text_Field(2, &next, "***");
  std::vector<std::pair<int, std::string>> seen;  // (field, edit text of field 1) at each key
  eng.Set_Key_Hook([&](int&, int& field, int&) { seen.emplace_back(field, eng.editText(1)); });
  watchMessageRow();
  // "5" Tab: message, dismissed with x (typing kept); Tab: message, dismissed
  // with Esc (typing undone: back to the stored 0, shown empty); then age 40.
  con.type("5").keys({Tab, 'x', Tab, Esc}).type("40").keys({Tab, Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);

  const std::string range = "Error value must be in the range 12 to 99 - press any key & correct";
  ASSERT_EQ(messageRowAtKey.size(), 9u);
  EXPECT_EQ(messageRowAtKey[2], lineWith(7, range));  // read while the message waited
  EXPECT_EQ(messageAttrAtKey[2], kMessageAttr);
  EXPECT_EQ(messageRowAtKey[4], lineWith(7, range));
  EXPECT_EQ(messageRowAtKey[5], std::string(80, ' '));  // the row was put back
  const std::vector<std::pair<int, std::string>> expected{
      {1, ""}, {1, "5"}, {1, "5"}, {1, ""}, {1, "4"}, {1, "40"}, {2, "40"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(age, 40);
  EXPECT_EQ(beeps(), 2);
}

struct LimitCase {
  int low, high;
  const char* typed;
  bool passes;
  const char* range;  // the limits the message names when it does not pass
};

TEST_F(FormTest, IntegerLimitsFollowTheNormalisingRule) {
  const LimitCase cases[] = {
      {0, 0, "-32768", true, ""},        {0, 0, "32767", true, ""},
      {0, 0, "32768", false, "-32768 to 32767"},
      {0, 7, "0", true, ""},             {0, 7, "7", true, ""},
      {0, 7, "8", false, "0 to 7"},      {0, 7, "-1", false, "0 to 7"},
      {5, 0, "5", true, ""},             {5, 0, "32767", true, ""},
      {5, 0, "4", false, "5 to 32767"},
      {10, 5, "9", false, "10 to 32767"},  // high below low: 32767
      {-5, 0, "-5", true, ""},           {-5, 0, "-6", false, "-5 to 32767"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " typed " + c.typed);
    platform::ScriptedConsole console;
    FormEngine engine(console);
    std::vector<std::string> rows;
    console.onKey([&](const platform::Screen& s, int) { rows.push_back(s.text(24)); });
    std::int16_t value = 0;
    engine.Create_Fields(1);
    engine.Add_Field(1, 0, 0, 0, 0, 1, 1);
    engine.Integer_Field(1, &value, "######", c.low, c.high);
    console.type(c.typed).keys({F10});
    if (!c.passes) console.keys({' ', Esc});
    const EndReason r = engine.Process_Input(1);
    if (c.passes) {
      EXPECT_EQ(r, EndReason::EndKey);
      EXPECT_EQ(value, std::stoi(c.typed));
    } else {
      EXPECT_EQ(r, EndReason::Escape);
      EXPECT_EQ(value, 0);
      EXPECT_EQ(trimmed(rows.at(rows.size() - 2)),
                std::string("Error value must be in the range ") + c.range + " - press any key & correct");
    }
  }
}

TEST_F(FormTest, F10OnAMinusBetweenDigitsShowsInvalidNumberAndInputContinues) {
  std::int16_t n = 0;
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 5, 5);
  eng.Integer_Field(1, &n, "###", 0, 0);
  watchMessageRow();
  con.type("1-2").keys({F10, 'x', Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(messageRowAtKey.at(4), lineWith(13, kInvalidNumber));
  EXPECT_EQ(messageAttrAtKey.at(4), kMessageAttr);
  EXPECT_EQ(eng.editText(1), "1-2");  // dismissed with x: the typing stays
  EXPECT_EQ(n, 0);
  EXPECT_EQ(beeps(), 2);  // the message's beep, then the refused end key's
}

TEST_F(FormTest, HashTemplateTakesExponentAndPointButTheCheckRefusesThem) {
  std::int16_t n = 7;
  std::string other;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 5, 5);
  eng.Integer_Field(1, &n, "####", 0, 0);
  eng.Add_Field(2, 1, 1, 1, 1, 5, 6);
  eng.Text_Field(2, &other, "*");
  watchMessageRow();
  con.keys({AltD}).type("1E.5").keys({Tab, Esc, Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(messageRowAtKey.at(6), lineWith(13, kInvalidNumber));
  EXPECT_EQ(beeps(), 1);  // only the message's: every character was taken
  EXPECT_EQ(n, 0);        // Alt+D stored 0 at once; Esc at the message read it back
  EXPECT_EQ(eng.editText(1), "");
  EXPECT_EQ(eng.currentField(), 1);
}

TEST_F(FormTest, EmptyFieldWithoutEmptyAcceptedRuleCannotBeLeft) {
  std::string sex;
  std::int16_t n = 0;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 5, 5);
  eng.Text_Field(1, &sex, "*");
  eng.Set_Field_Rules(1, textkit::MoveOn);
  eng.Add_Field(2, 1, 1, 1, 1, 5, 6);
  eng.Integer_Field(2, &n, "##", 0, 0);
  eng.Set_Field_Rules(2, 0);
  std::vector<int> fields;
  eng.Set_Key_Hook([&](int&, int& field, int&) { fields.push_back(field); });
  watchMessageRow();
  // Tab on the empty text field: beep, no message. "M" moves on. In field 2
  // the 0 shows as "0"; Backspace empties it; Tab: invalid number.
  con.keys({Tab, 'M', Backspace, Tab, 'x', Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(fields, (std::vector<int>{1, 1, 2, 2, 2}));
  EXPECT_EQ(messageRowAtKey.at(1), std::string(80, ' '));  // after the text field's beep
  EXPECT_EQ(messageRowAtKey.at(4), lineWith(13, kInvalidNumber));
  EXPECT_EQ(sex, "M");
  EXPECT_EQ(beeps(), 2);
}

// ------------------------------------------------------------ typing

struct TypeCase {
  const char* templ;
  int ch;
  const char* result;  // "" = refused with the beep
};

TEST_F(FormTest, TemplateCharactersAcceptTheirOwnSets) {
  const TypeCase cases[] = {
      {"#", '0', "0"}, {"#", '9', "9"}, {"#", '-', "-"}, {"#", '.', "."}, {"#", 'E', "E"},
      {"#", 'e', "e"}, {"#", 'a', ""},  {"#", '+', ""},  {"#", ' ', ""},
      {"@", 'A', "A"}, {"@", 'z', "z"}, {"@", ' ', " "}, {"@", ',', ","}, {"@", '.', "."},
      {"@", ':', ":"}, {"@", ';', ";"}, {"@", '1', ""},  {"@", '-', ""},  {"@", '!', ""},
      {"*", ' ', " "}, {"*", '~', "~"}, {"*", '1', "1"}, {"*", 'a', "a"},
      {"!", 'a', "A"}, {"!", 'Z', "Z"}, {"!", '5', "5"}, {"!", '~', "~"},
      {"*", 127, ""},  // not a typing key at all
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(std::string("template ") + c.templ + " key " + std::to_string(c.ch));
    platform::ScriptedConsole console;
    FormEngine engine(console);
    std::string v;
    engine.Create_Fields(1);
    engine.Add_Field(1, 0, 0, 0, 0, 1, 1);
    engine.Text_Field(1, &v, c.templ);
    console.keys({c.ch, F10});
    engine.Process_Input(1);
    EXPECT_EQ(v, c.result);
    EXPECT_EQ(console.tones().size(), std::string(c.result).empty() ? 1u : 0u);
  }
}

TEST_F(FormTest, AllowedKeysRefusedCharactersAndTheKeysThatPassEverySet) {
  std::string sex, name;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 5, 5);
  eng.Text_Field(1, &sex, "*");
  eng.Set_Field_Rules(1, textkit::DefaultRules, textkit::charsOf("MFmf"));
  eng.Add_Field(2, 1, 1, 1, 1, 5, 6);
  eng.Text_Field(2, &name, "!!!!!");
  eng.Set_Field_Rules(2, textkit::DefaultRules, {}, textkit::charsOf(";A"));
  // Field 1: "x" and Home are outside the set (beep); Left passes every set;
  // "f" is in it. Field 2: ";" and "a" (made "A" first) are refused without a
  // beep. F10 is the end key even where the set does not hold it.
  con.keys({'x', Home, Left, 'f', Tab, ';', 'a', 'b', ShiftTab, F10});

  EXPECT_EQ(eng.Process_Input(1), EndReason::EndKey);
  EXPECT_EQ(sex, "f");
  EXPECT_EQ(name, "B");
  EXPECT_EQ(beeps(), 2);
}

TEST_F(FormTest, EditingKeysMoveTheCursorAndInsertSwitchesItsShape) {
  std::string a = "abc";
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 5);
  eng.Text_Field(1, &a, "*****");
  struct State {
    std::string edit;
    int cursor;
    int column;
    CursorShape shape;
    std::string variable;
    bool operator==(const State&) const = default;
  };
  std::vector<State> states;  // after each key (seen when the next one arrives)
  eng.Set_Key_Hook([&](int&, int&, int&) {
    states.push_back({eng.editText(1), eng.cursorPosition(1), con.screen().cursorColumn(),
                      con.screen().cursorShape(), a});
  });
  con.keys({Left, Backspace, Home, Del, End, Right, Ins, 'X', Home, 'Y', Ins, 'Z', Home, Backspace, AltD,
            Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  using S = CursorShape;
  const std::vector<State> expected{
      {"abc", 4, 13, S::Underline, "abc"},  // as read: after the text
      {"abc", 3, 12, S::Underline, "abc"},  // Left
      {"ac", 2, 11, S::Underline, "abc"},   // Backspace deletes the "b"
      {"ac", 1, 10, S::Underline, "abc"},   // Home
      {"c", 1, 10, S::Underline, "abc"},    // Del
      {"c", 2, 11, S::Underline, "abc"},    // End
      {"c", 2, 11, S::Underline, "abc"},    // Right: not past the text
      {"c", 2, 11, S::FullBlock, "abc"},    // Ins: overwrite
      {"cX", 3, 12, S::FullBlock, "abc"},   // appended at the end
      {"cX", 1, 10, S::FullBlock, "abc"},   // Home
      {"YX", 2, 11, S::FullBlock, "abc"},   // replaces the "c"
      {"YX", 2, 11, S::Underline, "abc"},   // Ins: insert
      {"YZX", 3, 12, S::Underline, "abc"},  // inserted
      {"YZX", 1, 10, S::Underline, "abc"},  // Home
      {"YZX", 1, 10, S::Underline, "abc"},  // Backspace on position 1: nothing
      {"", 1, 10, S::Underline, ""},        // Alt+D: emptied and stored at once
  };
  EXPECT_EQ(states, expected);
  EXPECT_TRUE(con.tones().empty());
}

TEST_F(FormTest, InsertModeRefusesAFullFieldAndOverwriteReplacesTheLastPosition) {
  std::string a = "abc";
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 5);
  eng.Text_Field(1, &a, "***");
  con.keys({'d', Ins, 'e', F10});  // full: the beep; then overwrite the cursor's "c"
  eng.Process_Input(1);
  EXPECT_EQ(a, "abe");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(eng.cursorPosition(1), 3);
}

// ------------------------------------------------------------ moving

TEST_F(FormTest, MovingKeysGoToTheirNeighbours) {
  const std::pair<int, int> cases[] = {
      {Tab, 5},      {Enter, 5}, {CtrlRight, 5}, {MouseRight, 5}, {MouseLeftButton, 5},
      {ShiftTab, 4}, {CtrlLeft, 4}, {MouseLeft, 4},
      {Up, 2},       {MouseUp, 2},
      {Down, 3},     {MouseDown, 3},
  };
  for (auto [key, target] : cases) {
    SCOPED_TRACE(key);
    platform::ScriptedConsole console;
    FormEngine engine(console);
    std::string v[5];
    engine.Create_Fields(5);
    engine.Add_Field(1, 2, 3, 4, 5, 10, 10);
    for (int i = 2; i <= 5; ++i) engine.Add_Field(i, 1, 1, 1, 1, 10, 10 + i);
    for (int i = 1; i <= 5; ++i) engine.Text_Field(i, &v[i - 1], "***");
    console.keys({'q', key, Esc});
    engine.Process_Input(1);
    EXPECT_EQ(engine.currentField(), target);
    EXPECT_EQ(v[0], "q");  // the field left was stored
    EXPECT_EQ(console.attrAt(10, 10), kOtherAttr);
    EXPECT_EQ(console.attrAt(10, 10 + target), kCurrentAttr);
  }
}

TEST_F(FormTest, WaysInputEnds) {
  struct Case {
    int key;
    EndReason reason;
    const char* stored;
  };
  // Every way stores a current field that passes its check; Esc and the
  // right button without a sound.
  const Case cases[] = {{Tab, EndReason::Neighbour, "q"},
                        {F10, EndReason::EndKey, "q"},
                        {Esc, EndReason::Escape, "q"},
                        {MouseRightButton, EndReason::Escape, "q"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    platform::ScriptedConsole console;
    FormEngine engine(console);
    std::string v = "old";
    engine.Create_Fields(1);
    engine.Add_Field(1, 0, 0, 0, 0, 10, 10);
    engine.Text_Field(1, &v, "*****");
    console.keys({Backspace, Backspace, Backspace, 'q', c.key});
    EXPECT_EQ(engine.Process_Input(1), c.reason);
    EXPECT_EQ(v, c.stored);
    EXPECT_EQ(engine.lastKey(), c.key);
    // A move to neighbour 0 leaves the field in the other-field colours.
    EXPECT_EQ(console.attrAt(10, 10), c.reason == EndReason::Neighbour ? kOtherAttr : kCurrentAttr);
  }
}

TEST_F(FormTest, NeighbourAboveTheFieldCountIsNotStored) {
  std::string a, b;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Add_Field(1, 0, 0, 0, 3, 10, 10);  // right 3 is not stored: it stays 2
  eng.Add_Field(2, 0, 0, 0, 9, 10, 11);  // field 2 never had a right neighbour
  eng.Text_Field(1, &a, "*");
  eng.Text_Field(2, &b, "*");
  con.keys({Tab, Tab, Esc});
  eng.Process_Input(1);
  EXPECT_EQ(eng.currentField(), 2);
  EXPECT_EQ(beeps(), 1);  // nowhere to go from field 2
}

TEST_F(FormTest, EscOnAFormThatDoesNotAllowItOnlyBeeps) {
  std::string a;
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 10);
  eng.Text_Field(1, &a, "***");
  eng.Allow_Escape(false);
  con.keys({Esc, MouseRightButton, 'a', F10});
  EXPECT_EQ(eng.Process_Input(1), EndReason::EndKey);
  EXPECT_EQ(a, "a");
  EXPECT_EQ(beeps(), 2);
}

// Esc ends input keeping what was typed into the current field when it
// passes the check, silently; a field that does not pass keeps its earlier
// value, still without a beep or a message.
TEST_F(FormTest, EscStoresAValidFieldAndKeepsTheEarlierValueOfAnInvalidOne) {
  struct Case {
    const char* typed;
    int age;                 // the integer field (12..99, earlier 30) after Esc
  };
  const Case onAge[] = {
      {"45", 45},  // valid: stored
      {"5", 30},   // below the range
      {"4-", 30},  // not a whole number
      {"", 0},     // empty, with the empty-accepted rule: stored as 0
  };
  for (const Case& c : onAge) {
    SCOPED_TRACE(c.typed);
    platform::ScriptedConsole console;
    FormEngine engine(console);
    int age = 30;  // the program's own int
    engine.Create_Fields(1);
    engine.Add_Field(1, 0, 0, 0, 0, 10, 10);
    engine.Integer_Field(1, &age, "##", 12, 99);
    const std::string messageRow = console.screen().text(24);
    console.keys({Home, Del, Del}).type(c.typed).keys({Esc});
    EXPECT_EQ(engine.Process_Input(1), EndReason::Escape);
    EXPECT_EQ(age, c.age);
    EXPECT_EQ(form_fixture::beeps(console), 0);
    EXPECT_EQ(console.screen().text(24), messageRow);
    EXPECT_EQ(console.keysLeft(), 0u);  // no key went to dismiss a message
  }

  // A text field that may not be left empty keeps its earlier text; typed
  // again, it is stored.
  std::string name = "Smith";
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 10);
  eng.Text_Field(1, &name, "********");
  eng.Set_Field_Rules(1, textkit::MoveOn);
  con.keys(std::vector<int>(5, Backspace)).keys({Esc});
  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(name, "Smith");
  con.type("Brown").keys({Esc});
  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(name, "Brown");
  EXPECT_EQ(beeps(), 0);
}

TEST_F(FormTest, EscAtTheEnginesMessageStillUndoesTheTyping) {
  int age = 30;
  std::string next;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Integer_Field(1, &age, "##", 12, 99);
  eng.Add_Field(2, 1, 1, 1, 1, 14, 10);
  eng.Text_Field(2, &next, "***");
  // "5" Tab: the range message; Esc at it reads 30 back; Esc then ends input.
  con.keys({Home, Del, Del, '5', Tab, Esc, Esc});
  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(eng.editText(1), "30");
  EXPECT_EQ(age, 30);
  EXPECT_EQ(eng.currentField(), 1);
  EXPECT_EQ(beeps(), 1);
}

// An int variable is shown and stored as the field's 16-bit value.
TEST_F(FormTest, IntFieldsReadTheirVariableWithinSixteenBits) {
  int big = 40000, small = -40000, plain = 12;
  eng.Create_Fields(3);
  eng.Add_Field(1, 0, 0, 0, 2, 10, 10);
  eng.Integer_Field(1, &big, "", 0, 0);
  eng.Add_Field(2, 0, 0, 0, 3, 10, 11);
  eng.Integer_Field(2, &small, "", 0, 0);
  eng.Add_Field(3, 0, 0, 0, 0, 10, 12);
  eng.Integer_Field(3, &plain, "", 0, 0);
  con.keys({Tab, Tab}).type("7").keys({F10});
  EXPECT_EQ(eng.Process_Input(1), EndReason::EndKey);
  EXPECT_EQ(text(10, 10, 6), "32767" + std::string(1, kFill));
  EXPECT_EQ(text(10, 11, 6), "-32768");
  EXPECT_EQ(big, 32767);  // leaving a field stores what it shows
  EXPECT_EQ(small, -32768);
  EXPECT_EQ(plain, 127);
}

// ------------------------------------------------------------ move-on rule

TEST_F(FormTest, OnePositionMoveOnFieldReplacesAndMovesOn) {
  std::string a = "A", b;
  eng.Create_Fields(2);
  eng.Set_Default_Rules(textkit::EmptyAccepted + textkit::MoveOn);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Text_Field(1, &a, "*");
  eng.Add_Field(2, 1, 1, 1, 1, 12, 10);
  eng.Text_Field(2, &b, "*");
  std::vector<int> fields;
  eng.Set_Key_Hook([&](int&, int& field, int&) { fields.push_back(field); });
  con.keys({'b', 'c', 'd', F10});

  EXPECT_EQ(eng.Process_Input(1), EndReason::EndKey);
  EXPECT_EQ(fields, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(a, "d");
  EXPECT_EQ(b, "c");
  EXPECT_TRUE(con.tones().empty());
}

TEST_F(FormTest, MoveOnNeedsInsertModeAFullFieldAndATypedOrNotFirstKey) {
  std::int16_t n = 12;
  std::string next;
  integerAndTextField(eng, n, next, 0, 0);
  eng.Set_Field_Rules(1, textkit::DefaultRules + textkit::MoveOn);
  std::vector<int> fields;
  eng.Set_Key_Hook([&](int&, int& field, int&) { fields.push_back(field); });
  // Field 1 starts full with the cursor on its last position. "3": beep, the
  // first key in the field, no move. "4": beep, but not the first: moves on.
  // Back in field 1, overwrite "56": full, but not in insert mode. Insert on,
  // "7": beep and moves on. Then "1" "2" typed into the emptied field: the
  // second, typed, fills it and moves on at once.
  con.keys({'3', '4', ShiftTab, Ins, Home, '5', '6', Ins, '7', ShiftTab, AltD, '1', '2', Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(fields, (std::vector<int>{1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2}));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(beeps(), 3);
}

TEST_F(FormTest, MoveOnChecksTheFieldItLeaves) {
  std::int16_t n = 0;
  std::string next;
  integerAndTextField(eng, n, next, 10, 14);
  eng.Set_Field_Rules(1, textkit::DefaultRules + textkit::MoveOn);
  std::vector<int> fields;
  eng.Set_Key_Hook([&](int&, int& field, int&) { fields.push_back(field); });
  watchMessageRow();
  // "15" fills the field: the move-on is refused by the range message. Del
  // takes the "5" under the cursor; "2" fills it again and moves on.
  con.type("15").keys({' ', Del, '2', Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  EXPECT_EQ(trimmed(messageRowAtKey.at(2)), "Error value must be in the range 10 to 14 - press any key & correct");
  EXPECT_EQ(fields, (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(beeps(), 1);
}

// ------------------------------------------------------------ key hook

TEST_F(FormTest, HookRefreshFieldChangeAndKeyApplyInThatOrder) {
  std::string a = "old", b;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Text_Field(1, &a, "*****");
  eng.Add_Field(2, 1, 1, 1, 1, 10, 11);
  eng.Text_Field(2, &b, "*****");
  eng.Set_Key_Hook([&](int& key, int& field, int& refresh) {
    if (key != 'Z') return;
    a = "new";
    refresh = textkit::RefreshField;
    field = 2;
    key = 'q';
  });
  con.keys({'x', 'Z', Esc});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);
  // The refresh dropped "oldx", the move stored "new", the key went to
  // field 2, and Esc kept it.
  EXPECT_EQ(a, "new");
  EXPECT_EQ(eng.editText(2), "q");
  EXPECT_EQ(b, "q");
  EXPECT_EQ(text(10, 10, 5), std::string("new") + kFill + kFill);
}

TEST_F(FormTest, HookRefreshCodesRedrawFromTheVariables) {
  std::string a = "old", b = "b";
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Text_Field(1, &a, "*****");
  eng.Add_Field(2, 1, 1, 1, 1, 10, 11);
  eng.Text_Field(2, &b, "*****");
  eng.Set_Key_Hook([&](int& key, int&, int& refresh) {
    if (key == 'R') {
      b = "bb";
      refresh = textkit::RefreshAll;
      key = 0;
    } else if (key == 'Q') {
      a = "zz";
      refresh = textkit::RefreshAllAndEnd;
    }
  });
  con.keys({'x', 'R', 'y', 'Q'});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Refresh);
  EXPECT_EQ(text(10, 11, 5), std::string("bb") + kFill + kFill + kFill);
  EXPECT_EQ(attrAt(10, 11), kOtherAttr);
  EXPECT_EQ(eng.editText(1), "zz");  // the typed "oldy" was dropped, not stored
  EXPECT_EQ(a, "zz");
  EXPECT_EQ(text(10, 10, 5), std::string("zz") + kFill + kFill + kFill);
  EXPECT_EQ(attrAt(10, 10), kCurrentAttr);
}

TEST_F(FormTest, KeyThatTheHookSetsToZeroDoesNothingNotEvenTheBeep) {
  std::string a;
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 10);
  eng.Text_Field(1, &a, "***");
  eng.Set_Field_Rules(1, textkit::DefaultRules, textkit::charsOf("abc"));
  eng.Set_Key_Hook([](int& key, int&, int&) {
    if (key == F7 || key == 'q' || key == Esc) key = 0;
  });
  // F7 and "q" would beep (no action; outside the allowed set); F8 still does.
  con.keys({F7, 'q', Esc, F8, F10});
  EXPECT_EQ(eng.Process_Input(1), EndReason::EndKey);
  EXPECT_EQ(a, "");
  EXPECT_EQ(beeps(), 1);
}

// ------------------------------------------------------------ erase all, help messages

TEST_F(FormTest, EraseAllAsksFirstAndOnYesEmptiesAndStoresEveryField) {
  std::string name = "Ann";
  std::int16_t age = 42;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 5);
  eng.Text_Field(1, &name, "*****");
  eng.Add_Field(2, 1, 1, 1, 1, 10, 6);
  eng.Integer_Field(2, &age, "##", 0, 0);
  std::vector<std::string> states;
  eng.Set_Key_Hook([&](int&, int& field, int&) {
    states.push_back(std::to_string(field) + ":" + name + "," + std::to_string(age));
  });
  watchMessageRow();
  con.type("x").keys({AltE, 'n', AltE, 'y', Esc});

  EXPECT_EQ(eng.Process_Input(2), EndReason::Escape);
  EXPECT_EQ(messageRowAtKey.at(2), lineWith(21, kEraseQuestion));
  EXPECT_EQ(messageAttrAtKey.at(2), kMessageAttr);
  EXPECT_EQ(messageRowAtKey.at(3), std::string(80, ' '));
  EXPECT_EQ(messageRowAtKey.at(4), lineWith(21, kEraseQuestion));
  EXPECT_EQ(states, (std::vector<std::string>{"2:Ann,42", "2:Ann,42", "2:Ann,42", "1:,0"}));
  EXPECT_EQ(eng.editText(2), "");
  EXPECT_EQ(text(10, 5, 5), std::string(5, kFill));
  EXPECT_EQ(attrAt(10, 5), kCurrentAttr);
  EXPECT_EQ(text(10, 6, 2), std::string(2, kFill));  // 0 shown empty
  EXPECT_EQ(attrAt(10, 6), kOtherAttr);
  EXPECT_EQ(eng.cursorPosition(1), 1);
  EXPECT_EQ(beeps(), 3);  // two questions, and "x" refused by "##"
}

TEST_F(FormTest, HelpMessagesPutBackWhatTheyCovered) {
  const std::string pattern = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*/=()[]{}<>.,;:!?";
  con.screen().write(1, 22, pattern, 0x1E);
  const platform::SavedRect before = con.screen().save(platform::Rect{1, 22, 80, 22});
  std::string a, b;
  eng.Create_Fields(2);
  eng.Add_Field(1, 0, 0, 0, 2, 10, 5);
  eng.Text_Field(1, &a, "*");
  eng.Add_Message(1, 5, 22, " First help message ");
  eng.Add_Field(2, 0, 0, 1, 0, 10, 6);
  eng.Text_Field(2, &b, "*");
  eng.Add_Message(2, 5, 22, " 2nd ");
  std::vector<std::string> rows;
  con.onKey([&](const platform::Screen& s, int) { rows.push_back(s.text(22)); });
  con.keys({Tab, Tab});

  EXPECT_EQ(eng.Process_Input(1), EndReason::Neighbour);
  std::string first = pattern.substr(0, 80), second = first;
  first.replace(4, 20, " First help message ");
  second.replace(4, 5, " 2nd ");
  EXPECT_EQ(rows, (std::vector<std::string>{first, second}));
  EXPECT_EQ(con.attrAt(5, 22), 0x1E);
  EXPECT_EQ(con.screen().save(platform::Rect{1, 22, 80, 22}).cells, before.cells);
}

// ------------------------------------------------------------ forms and their settings

TEST_F(FormTest, DisposeFieldsPutsEverySettingBackToItsDefault) {
  int hookCalls = 0;
  std::string a;
  eng.Create_Tables(2);
  eng.Activate_Table(2);
  eng.Set_Colors(14, 0, 7, 0, 15, 4);
  eng.Allow_Escape(false);
  eng.Set_Message_Row(20);
  eng.Set_Default_Rules(0);
  eng.Set_Key_Hook([&](int&, int&, int&) { ++hookCalls; });
  eng.Create_Fields(3);
  eng.Dispose_fields();
  EXPECT_EQ(eng.fieldCount(), 0);

  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 10);
  eng.Text_Field(1, &a, "**");  // default rules again: an empty field passes
  watchMessageRow(24);
  con.keys({AltE, 'n', Tab});
  EXPECT_EQ(eng.Process_Input(1), EndReason::Neighbour);
  EXPECT_EQ(hookCalls, 0);
  EXPECT_EQ(messageRowAtKey.at(1), lineWith(21, kEraseQuestion));  // row 24 again
  EXPECT_EQ(messageAttrAtKey.at(1), kMessageAttr);
  EXPECT_EQ(attrAt(10, 10), kOtherAttr);
}

TEST_F(FormTest, EachFormKeepsItsOwnSettingsAndFields) {
  std::string a, b;
  eng.Create_Tables(2);
  eng.Create_Fields(1);
  eng.Add_Field(1, 0, 0, 0, 0, 10, 10);
  eng.Text_Field(1, &a, "**");
  eng.Activate_Table(2);
  eng.Set_Colors(14, 0, 7, 0, 15, 4);
  eng.Allow_Escape(false);
  eng.Create_Fields(2);
  eng.Add_Field(2, 0, 0, 0, 0, 10, 12);
  eng.Text_Field(2, &b, "**");

  eng.Activate_Table(1);
  con.keys({Esc});
  EXPECT_EQ(eng.Process_Input(1), EndReason::Escape);  // Esc still allowed here
  EXPECT_EQ(attrAt(10, 10), kCurrentAttr);

  eng.Activate_Table(2);
  con.keys({Esc, F10});
  EXPECT_EQ(eng.Process_Input(2), EndReason::EndKey);
  EXPECT_EQ(attrAt(10, 12), 14);
  EXPECT_EQ(eng.fieldCount(), 2);
  EXPECT_EQ(beeps(), 1);
}

TEST_F(FormTest, SecondRunContinuesWithTheFieldsAsTheyStand) {
  std::string a = "abc", b;
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Text_Field(1, &a, "*****");
  eng.Add_Field(2, 1, 1, 1, 1, 10, 11);
  eng.Text_Field(2, &b, "*****");
  con.keys({'d', Esc});
  eng.Process_Input(1);
  a = "zzz";
  con.keys({Esc});
  EXPECT_EQ(eng.Process_Input(2), EndReason::Escape);
  EXPECT_EQ(eng.editText(1), "abcd");  // not read again
  EXPECT_EQ(attrAt(10, 10), kOtherAttr);
  EXPECT_EQ(attrAt(10, 11), kCurrentAttr);
}

// ------------------------------------------------------------ programming errors

struct FatalCase {
  const char* message;
  std::function<void(FormEngine&)> wrongUse;
};

TEST_F(FormTest, ProgrammingErrorsStopWithTheirMessageAtRow12AndExitCode10) {
  std::string s;
  const FatalCase cases[] = {
      {"Error 1: Invalid value of 0 in Create_Fields with a MaxInputFields of 216",
       [](FormEngine& e) { e.Create_Fields(0); }},
      {"Error 1: Invalid value of 217 in Create_Fields with a MaxInputFields of 216",
       [](FormEngine& e) { e.Create_Fields(217); }},
      {"Error 3 : Field operation not allowed before before Create_Fields",
       [](FormEngine& e) {
         e.Create_Tables(1);
         e.Add_Field(1, 0, 0, 0, 0, 1, 1);
       }},
      {"Error 3 : Field operation not allowed before before Create_Fields",
       [&](FormEngine& e) { e.Text_Field(1, &s, "*"); }},
      {"Error 4 : Field ID: 4 out of range",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Add_Field(4, 0, 0, 0, 0, 1, 1);
       }},
      {"Error 4 : Field ID: 0 out of range",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Set_Field_Rules(0, 0);
       }},
      {"Error 6 : Invalid X or Y value defined in Add_Field ID: 2",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Add_Field(2, 0, 0, 0, 0, 81, 1);
       }},
      {"Error 6 : Invalid X or Y value defined in Add_Field ID: 1",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Add_Field(1, 0, 0, 0, 0, 0, 1);
       }},
      {"Error 6 : Invalid X or Y value defined in Add_Field ID: 3",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Add_Field(3, 0, 0, 0, 0, 1, 26);
       }},
      {"Error 6 : Invalid X or Y value defined in Add_Field ID: 3",
       [](FormEngine& e) {
         e.Create_Fields(3);
         e.Add_Field(3, 0, 0, 0, 0, 1, 0);
       }},
      {"Error 7 : Cannot Add_message before calling Add_Field",
       [](FormEngine& e) {
         e.Create_Tables(2);
         e.Add_Message(1, 1, 1, "x");
       }},
      {"Error 8 : Cannot Add_Message, invalid Field ID: 3",
       [](FormEngine& e) {
         e.Create_Fields(2);
         e.Add_Message(3, 1, 1, "x");
       }},
      {"Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 2",
       [](FormEngine& e) {
         e.Create_Fields(2);
         e.Add_Message(2, 81, 1, "x");
       }},
      {"Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 1",
       [](FormEngine& e) {
         e.Create_Fields(2);
         e.Add_Message(1, 1, 0, "x");
       }},
      {"Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 1",
       [](FormEngine& e) {
         e.Create_Fields(2);
         e.Add_Message(1, 1, 26, "x");
       }},
      {"Error 10 : Cannot Dispose_fields, no fields exist",
       [](FormEngine& e) {
         e.Create_Tables(1);
         e.Dispose_fields();
       }},
      {"Error 12 : Use Create_Tables before Activate_Table", [](FormEngine& e) { e.Activate_Table(1); }},
      {"Error 12 : Use Create_Tables before Activate_Table",
       [](FormEngine& e) {
         e.Create_Tables(3);  // creates nothing
         e.Activate_Table(1);
       }},
      {"Error 13 : Cannot Activate_Table - Table outside range",
       [](FormEngine& e) {
         e.Create_Tables(2);
         e.Activate_Table(3);
       }},
      {"Error 14 : call Create_Tables or Create_Fields first",
       [](FormEngine& e) { e.Set_Colors(1, 2, 3, 4, 5, 6); }},
      {"Error 14 : call Create_Tables or Create_Fields first", [](FormEngine& e) { e.Allow_Escape(false); }},
      {"Error 14 : call Create_Tables or Create_Fields first", [](FormEngine& e) { e.Set_Message_Row(3); }},
      {"Error 14 : call Create_Tables or Create_Fields first", [](FormEngine& e) { e.Set_Default_Rules(3); }},
      {"Error 14 : call Create_Tables or Create_Fields first",
       [](FormEngine& e) { e.Set_Key_Hook([](int&, int&, int&) {}); }},
      {"Error 14 : call Create_Tables or Create_Fields first", [](FormEngine& e) { e.Process_Input(1); }},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.message);
    platform::ScriptedConsole console({'k'});
    FormEngine engine(console);
    int code = -1;
    try {
      c.wrongUse(engine);
    } catch (const platform::ProgramExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, 10);
    EXPECT_EQ(console.keysLeft(), 0u);  // it waited for the key
    const std::string m = c.message;
    const int n = static_cast<int>(m.size());
    EXPECT_EQ(console.screen().text(12, 1, n), m);
    EXPECT_EQ(console.attrAt(1, 12), 0 + 16 * 7);
    EXPECT_EQ(console.attrAt(n, 12), 0 + 16 * 7);
    EXPECT_EQ(console.screen().text(12, n + 1, 1), " ");  // nothing after it
  }
}

TEST_F(FormTest, AFatalStopWaitsForAKeyBeforeEnding) {
  // No key scripted: the stop must ask for one rather than end at once.
  EXPECT_THROW(eng.Create_Fields(300), platform::ScriptExhausted);
}

TEST_F(FormTest, BoundaryArgumentsThatAreNotErrors) {
  std::string a;
  eng.Create_Fields(216);
  eng.Add_Field(216, 0, 0, 0, 0, 80, 25);
  eng.Text_Field(216, &a, "*");
  eng.Add_Message(216, 0, 25, "x");  // only a column past 80 is refused
  eng.Add_Message(216, 80, 1, "y");
  EXPECT_EQ(eng.fieldCount(), 216);
  EXPECT_TRUE(con.tones().empty());
}

}  // namespace
