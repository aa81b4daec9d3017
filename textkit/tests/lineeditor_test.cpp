/*
 * Drives textkit::editLine with scripted keys on one 20-cell field and checks the returned text
 * and key, the display and the tones. The helper edit() does each run: it sets up a console with a
 * known cursor, records the screen before every key and keeps the final screen. A key's effect
 * therefore shows in the next recorded screen, or in the final one for the last key. Every script
 * ends with a key that accepts or cancels the edit.
 */
#include "textkit/lineeditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"

namespace {

namespace key = platform::key;
using platform::attr;
using platform::CursorShape;
using platform::Screen;
using platform::ScriptedConsole;

// The last-name field: (50,20), 20 wide, red on light grey, character 250.
textkit::LineEditorOptions nameField() {
  textkit::LineEditorOptions o;
  o.column = 50;
  o.row = 20;
  o.width = 20;
  o.attribute = attr(4, 7);
  o.fill = 250;
  return o;
}

// The field as shown: text, then character 250 to 20 positions.
std::string shown(const std::string& text) { return text + std::string(20 - text.size(), '\xFA'); }

// Result of one run. shots[i] shows the effect of the keys before index i, so what the closing key
// did is visible only in `after`.
struct Edit {
  textkit::LineEditorResult result;
  std::vector<Screen> shots;  // the display before each key
  Screen after;
  std::vector<ScriptedConsole::Tone> tones;
};

// Puts a hidden cursor at (2,2), outside the field, so that a cursor left behind by the editor
// differs from the caller's in both place and shape.
Edit edit(const std::string& initial, std::vector<int> keys) {
  ScriptedConsole con(std::move(keys));
  con.screen().setCursor(2, 2);
  con.screen().setCursorShape(CursorShape::Hidden);
  Edit e;
  con.onKey([&](const Screen& s, int) { e.shots.push_back(s); });
  e.result = textkit::editLine(con, initial, nameField());
  e.after = con.screen();
  e.tones = con.tones();
  return e;
}

// Five characters from column 50 put the cursor at 55. Column 70 is the first cell past the field
// and must stay blank.
TEST(LineEditor, StartsAfterTheTextInOverwriteMode) {
  const Edit e = edit("SMITH", {key::Enter});
  const Screen& s = e.shots[0];
  EXPECT_EQ(s.text(20, 50, 20), shown("SMITH"));
  for (int c = 50; c <= 69; ++c) EXPECT_EQ(s.at(c, 20).attr, attr(4, 7));
  EXPECT_EQ(s.at(70, 20).ch, ' ');
  EXPECT_EQ(s.cursorColumn(), 55);
  EXPECT_EQ(s.cursorRow(), 20);
  EXPECT_EQ(s.cursorShape(), CursorShape::Underline);
  EXPECT_TRUE(e.result.accepted);
  EXPECT_EQ(e.result.text, "SMITH");
  // Afterwards the cursor is as the caller had it.
  EXPECT_EQ(e.after.cursorShape(), CursorShape::Hidden);
  EXPECT_EQ(e.after.cursorColumn(), 2);
}

TEST(LineEditor, EditingKeys) {
  const struct {
    const char* name;
    std::string initial;
    std::vector<int> keys;
    std::string text;  // after the keys, accepted with Enter
    int cursor;        // cursor column before Enter
  } cases[] = {
      {"overwrite at home", "SMITH", {key::Home, 'J'}, "JMITH", 51},
      {"insert at home", "SMITH", {key::Ins, key::Home, 'J'}, "JSMITH", 51},
      {"append", "SMITH", {'S'}, "SMITHS", 56},
      {"backspace at end", "SMITH", {key::Backspace}, "SMIT", 54},
      {"backspace inside", "SMITH", {key::Left, key::Left, key::Backspace}, "SMTH", 52},
      {"backspace at home", "SMITH", {key::Home, key::Backspace}, "SMITH", 50},
      {"del at home", "SMITH", {key::Home, key::Del}, "MITH", 50},
      {"del at end", "SMITH", {key::Del}, "SMITH", 55},
      {"mouse left and right", "SMITH", {key::MouseLeft, key::MouseLeft, key::MouseRight, 'X'}, "SMITX", 55},
      {"right stops at the end", "AB", {key::Right, key::Right}, "AB", 52},
      {"left stops at home", "AB", {key::Left, key::Left, key::Left}, "AB", 50},
      {"end after home", "SMITH", {key::Home, key::End}, "SMITH", 55},
      {"alt-d empties", "SMITH", {key::AltD, 'X'}, "X", 51},
      {"insert full is ignored", std::string(20, 'A'), {key::Ins, key::Home, 'B'}, std::string(20, 'A'), 50},
      {"overwrite full at end", std::string(20, 'A'), {'B'}, std::string(20, 'A'), 70},
      {"overwrite full inside", std::string(20, 'A'), {key::Home, 'B'}, "B" + std::string(19, 'A'), 51},
      {"long initial cut", "ABCDEFGHIJKLMNOPQRSTUVWXY", {}, "ABCDEFGHIJKLMNOPQRST", 70},
      {"empty", "", {'a', ' ', '~'}, "a ~", 53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> keys = c.keys;
    keys.push_back(key::Enter);
    const Edit e = edit(c.initial, keys);
    EXPECT_TRUE(e.result.accepted);
    EXPECT_EQ(e.result.key, key::Enter);
    EXPECT_EQ(e.result.text, c.text);
    // The last shot was taken before Enter, so it holds the outcome of all the case's own keys.
    EXPECT_EQ(e.shots.back().text(20, 50, 20), shown(c.text));
    EXPECT_EQ(e.shots.back().cursorColumn(), c.cursor);
    EXPECT_EQ(e.after.text(20, 50, 20), shown(c.text));
    // Keys that change nothing here, such as Left at home or a character typed into a full field,
    // stay silent, unlike the refused keys tested below.
    EXPECT_TRUE(e.tones.empty());
  }
}

// Each shot precedes its key, so shots[1] is the first to show insert mode. Three toggles leave
// insert mode on when the mouse button accepts.
TEST(LineEditor, InsertToggleChangesTheCursorShape) {
  const Edit e = edit("AB", {key::Ins, key::Ins, key::Ins, key::MouseLeftButton});
  EXPECT_EQ(e.shots[0].cursorShape(), CursorShape::Underline);
  EXPECT_EQ(e.shots[1].cursorShape(), CursorShape::HalfBlock);
  EXPECT_EQ(e.shots[2].cursorShape(), CursorShape::Underline);
  EXPECT_EQ(e.shots[3].cursorShape(), CursorShape::HalfBlock);
  EXPECT_TRUE(e.result.accepted);  // 133 accepts like Enter
  EXPECT_EQ(e.result.key, key::MouseLeftButton);
}

TEST(LineEditor, EscKeepsTheInitialText) {
  for (int k : {key::Esc, key::MouseRightButton}) {
    // Alt-D and Q leave just "Q" in the field, so both the returned text and the display must come
    // back from the initial string.
    const Edit e = edit("SMITH", {key::AltD, 'Q', k});
    EXPECT_FALSE(e.result.accepted);
    EXPECT_EQ(e.result.key, k);
    EXPECT_EQ(e.result.text, "SMITH");
    EXPECT_EQ(e.after.text(20, 50, 20), shown("SMITH"));
  }
}

TEST(LineEditor, RefusedKeysBeepExceptTheMouseMoves) {
  const Edit e = edit("AB", {key::Tab, key::MouseUp, key::MouseDown, key::F1, key::Up, 127, key::Up, key::Enter});
  // Five tones for eight keys: Tab, F1, 127 and the two Ups beep, while the two mouse moves and
  // Enter do not. 127 lies just above '~', which the editing cases accept.
  const std::vector<ScriptedConsole::Tone> beeps(5, ScriptedConsole::Tone{500, 50, 0});
  EXPECT_EQ(e.tones, beeps);
  EXPECT_EQ(e.result.text, "AB");
}

}  // namespace
