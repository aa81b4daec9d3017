/*
 * Checks the screen model, the window-growing effect, the CP437 tables and the scripted console,
 * all in memory with no terminal. The window tests draw over a filled pattern, keep a copy and
 * compare whole screens after closing, so a single wrong cell fails them. Coordinates are 1-based;
 * at(), put() and write() take the column first, text() the row first. In the console tests keys
 * come from a script and time moves only by the lengths asked for.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/cp437.h"
#include "platform/effects.h"
#include "platform/scripted_console.h"

namespace platform {
namespace {

// A screen with something in every cell, so a restore that misses a cell shows.
Screen patterned() {
  Screen s;
  // (1,1) gets 'C' with attribute 8 and (2,1) 'D' with 15: neighbours differ in both, so a block
  // put back one cell off shows too. The attribute wraps at 256: at (80,25) 585 becomes 73.
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kColumns; ++x)
      s.put(x, y, static_cast<std::uint8_t>('A' + (x + y) % 26), static_cast<std::uint8_t>((x * 7 + y) & 0xFF));
  return s;
}

TEST(Screen, CentredTextStartsAtColumnFortyLessHalfItsLength) {
  // The column is 40 less half the length, rounded down: 12 characters start at 34, and 3 at 39
  // because 3 / 2 is 1. An empty text still gives 40.
  const struct {
    std::string text;
    int column;
  } cases[] = {{"Key echo", 36}, {"Printing....", 34}, {"abc", 39}, {"a", 40}, {"", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Screen::centredColumn(c.text), c.column);
    Screen s;
    s.writeCentred(12, c.text, attr(14, 1));
    EXPECT_EQ(s.text(12, c.column, static_cast<int>(c.text.size())), c.text);
    // An empty text writes nothing, so there is no first cell whose attribute could be checked.
    if (!c.text.empty()) {
      EXPECT_EQ(s.at(c.column - 1, 12), Cell{});
      EXPECT_EQ(s.at(c.column, 12).attr, attr(14, 1));
    }
  }
}

TEST(Screen, WritesAreClippedAtTheEdges) {
  Screen s;
  // Columns 78 to 80 take "abc"; the rest is dropped, not carried on to another row.
  s.write(78, 1, "abcdef", 7);
  EXPECT_EQ(s.text(1, 78, 3), "abc");
  s.write(0, 2, "xyz", 7);  // column 0 is off the screen
  EXPECT_EQ(s.text(2, 1, 2), "yz");
  s.put(81, 1, 'q', 7);
  s.put(1, 26, 'q', 7);
  // Reading off the screen gives a default cell, the same as one never written.
  EXPECT_EQ(s.at(81, 1), Cell{});
  EXPECT_EQ(s.text(1, 1, 3), "   ");
}

TEST(Screen, BoxStylesUseTheirCornerAndSideCharacters) {
  const struct {
    BoxStyle style;
    std::uint8_t tl, tr, bl, br, h, v;
  } cases[] = {
      {BoxStyle::Single, 218, 191, 192, 217, 196, 179},
      {BoxStyle::Double, 201, 187, 200, 188, 205, 186},
      {BoxStyle::DoubleHorizontal, 213, 184, 212, 190, 205, 179},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Screen s;
    s.put(15, 6, 'i', 3);  // inside: a box leaves it alone
    s.box(Rect{10, 4, 20, 8}, c.style, attr(15, 1));
    EXPECT_EQ(s.at(10, 4).ch, c.tl);
    EXPECT_EQ(s.at(20, 4).ch, c.tr);
    EXPECT_EQ(s.at(10, 8).ch, c.bl);
    EXPECT_EQ(s.at(20, 8).ch, c.br);
    for (int x = 11; x <= 19; ++x) {
      EXPECT_EQ(s.at(x, 4).ch, c.h);
      EXPECT_EQ(s.at(x, 8).ch, c.h);
    }
    for (int y = 5; y <= 7; ++y) {
      EXPECT_EQ(s.at(10, y).ch, c.v);
      EXPECT_EQ(s.at(20, y).ch, c.v);
    }
    EXPECT_EQ(s.at(20, 8).attr, attr(15, 1));
    EXPECT_EQ(s.at(15, 6), (Cell{'i', 3}));
  }
}

TEST(Screen, WindowShadowGeometry) {
  Screen s = patterned();
  const Screen before = s;
  // The shadow falls to the left and below: column 9 for rows 6 to 13, and row 13 for columns 10
  // to 28. The pattern holds only letters, so a shadow cell (219) cannot be mistaken for an
  // untouched one.
  s.openWindow(Rect{10, 5, 30, 12}, BoxStyle::Double, attr(15, 1), true, attr(8, 0));
  // Interior cleared in the window's colours.
  EXPECT_EQ(s.at(20, 8), (Cell{' ', attr(15, 1)}));
  // Shadow column: one left of the window, from its second row to one below it.
  EXPECT_EQ(s.at(9, 5), before.at(9, 5));
  for (int y = 6; y <= 13; ++y) EXPECT_EQ(s.at(9, y), (Cell{219, attr(8, 0)})) << y;
  EXPECT_EQ(s.at(9, 14), before.at(9, 14));
  // Shadow row: under the window from its left column to two before its right edge.
  for (int x = 10; x <= 28; ++x) EXPECT_EQ(s.at(x, 13), (Cell{219, attr(8, 0)})) << x;
  EXPECT_EQ(s.at(29, 13), before.at(29, 13));
  EXPECT_EQ(s.at(30, 13), before.at(30, 13));
  EXPECT_EQ(s.at(31, 6), before.at(31, 6));  // nothing to the right
  // With a shadow the extent grows by one column on the left and one row below; the right edge and
  // the top stay.
  EXPECT_EQ(Screen::windowExtent(Rect{10, 5, 30, 12}, true), (Rect{9, 5, 30, 13}));
  EXPECT_EQ(Screen::windowExtent(Rect{10, 5, 30, 12}, false), (Rect{10, 5, 30, 12}));
  s.closeWindow();
  EXPECT_EQ(s, before);
}

TEST(Screen, NestedWindowsCloseAsAStackRestoringExactly) {
  Screen s = patterned();
  const Screen original = s;
  s.openWindow(Rect{5, 3, 50, 15}, BoxStyle::Single, attr(7, 1), true, attr(8, 0));
  s.write(7, 5, "first window", attr(14, 1));
  // Taken after the text is written, so closing the later windows must bring back what was drawn
  // in the first, not just its empty frame.
  const Screen withFirst = s;
  s.openWindow(Rect{30, 10, 70, 20}, BoxStyle::Double, attr(15, 4), true, attr(0, 0));
  s.openWindow(Rect{40, 12, 60, 14}, BoxStyle::DoubleHorizontal, attr(0, 7));
  EXPECT_EQ(s.windowDepth(), 3u);
  s.closeWindow();
  s.closeWindow();
  EXPECT_EQ(s.windowDepth(), 1u);
  EXPECT_EQ(s, withFirst);
  s.closeWindow();
  EXPECT_EQ(s, original);
  s.closeWindow();  // nothing open: harmless
  EXPECT_EQ(s, original);
}

TEST(Screen, ShadowsAtTheScreenEdgeAreClippedAndRestored) {
  // The first and last windows have their shadow wholly off the screen, at column 0 and row 26.
  // The middle one loses only the row: its shadow column 59 fits, and (59,21) is checked.
  const Rect windows[] = {{1, 1, 20, 25}, {60, 20, 80, 25}, {1, 24, 80, 25}};
  for (const Rect& r : windows) {
    SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top));
    Screen s = patterned();
    const Screen before = s;
    s.openWindow(r, BoxStyle::Double, attr(15, 1), true, attr(8, 0));
    if (r.left > 1) {
      EXPECT_EQ(s.at(r.left - 1, r.top + 1).ch, 219);  // the part that fits is drawn
    }
    s.closeWindow();
    EXPECT_EQ(s, before);
  }
}

TEST(Screen, SavedRectanglesAndScreenImages) {
  Screen s = patterned();
  const Screen before = s;
  const SavedRect saved = s.save(Rect{75, 20, 84, 27});  // partly off the screen
  // Covers the whole visible part of the saved rectangle and more: columns 75 to 80 must come
  // back, while column 74, outside it, keeps the 'x'.
  s.fill(Rect{70, 18, 80, 25}, 'x', 7);
  s.restore(saved);
  EXPECT_EQ(s.at(75, 20), before.at(75, 20));
  EXPECT_EQ(s.at(80, 25), before.at(80, 25));
  EXPECT_EQ(s.at(74, 20), (Cell{'x', 7}));

  Screen image;
  image.writeCentred(1, "image", attr(15, 0));
  s.copyCellsFrom(image);
  EXPECT_EQ(s, image);
}

TEST(Screen, GrowingWindowEndsAsAnOpenedWindow) {
  ScriptedConsole c;
  c.screen() = patterned();
  const Screen before = c.screen();
  growWindow(c, Rect{20, 5, 60, 15}, BoxStyle::Double, attr(15, 1), true, attr(8, 0), 10);
  Screen direct = before;
  direct.openWindow(Rect{20, 5, 60, 15}, BoxStyle::Double, attr(15, 1), true, attr(8, 0));
  EXPECT_EQ(c.screen(), direct);
  EXPECT_GT(c.nowMs(), 0);  // it took its steps on the clock
  // A single close has to undo everything, so the steps of the growth may leave neither extra
  // windows on the stack nor stray cells.
  c.screen().closeWindow();
  EXPECT_EQ(c.screen(), before);
}

using common::cp437ToUnicode;
using common::cp437ToUtf8;
using common::unicodeToCp437;

TEST(Cp437, CharactersTheProgramsDrawAreTheirUnicode) {
  // Each pair is checked both ways, so a character that is drawn can also be read back to its
  // code.
  const struct {
    std::uint8_t ch;
    char32_t u;
  } cases[] = {
      {176, U'░'}, {177, U'▒'}, {178, U'▓'}, {219, U'█'}, {250, U'·'}, {16, U'►'}, {17, U'◄'},
      {24, U'↑'},  {25, U'↓'},  {196, U'─'}, {179, U'│'}, {218, U'┌'}, {191, U'┐'}, {192, U'└'},
      {217, U'┘'}, {205, U'═'}, {186, U'║'}, {201, U'╔'}, {187, U'╗'}, {200, U'╚'}, {188, U'╝'},
      {213, U'╒'}, {184, U'╕'}, {212, U'╘'}, {190, U'╛'}, {'A', U'A'}, {' ', U' '}, {'~', U'~'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    EXPECT_EQ(cp437ToUnicode(c.ch), c.u);
    EXPECT_EQ(unicodeToCp437(c.u), c.ch);
  }
  EXPECT_EQ(cp437ToUtf8(219), "\xe2\x96\x88");
  EXPECT_EQ(cp437ToUtf8(130), "\xc3\xa9");  // e acute
  // The euro sign is not in CP437; such characters become '?'.
  EXPECT_EQ(unicodeToCp437(U'€'), '?');
}

TEST(Cp437, EveryByteRoundTrips) {
  // Passes only if these 255 codes have different Unicode characters, as two sharing one could not
  // both come back. Code 0 is left out.
  for (int ch = 1; ch < 256; ++ch)
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(ch))), ch) << ch;
}

TEST(ScriptedConsole, KeysInOrderThenTheScriptRunsOut) {
  ScriptedConsole c({'a'});
  c.keys({13, 27}).type("xy");
  std::string seen;
  // Records the screen's first character and the key at each read. The "S" is written after this
  // is set but before the first read, so the callback must see the screen as it is then.
  c.onKey([&](const Screen& s, int k) { seen += s.text(1, 1, 1) + std::to_string(k) + ";"; });
  c.screen().write(1, 1, "S", 7);
  EXPECT_EQ(c.readKey(), 'a');
  EXPECT_EQ(c.readKey(), 13);
  EXPECT_EQ(c.readKey(), 27);
  EXPECT_TRUE(c.keyPressed());
  EXPECT_EQ(c.readKey(), 'x');
  EXPECT_EQ(c.readKey(), 'y');
  EXPECT_FALSE(c.keyPressed());
  EXPECT_THROW(c.readKey(), ScriptExhausted);
  // Five entries for six reads: the read that threw did not reach the callback.
  EXPECT_EQ(seen, "S97;S13;S27;S120;S121;");
}

TEST(ScriptedConsole, TimeIsVirtualAndTonesAreRecorded) {
  ScriptedConsole c;
  c.tone(440, 100);
  c.delay(30);
  c.sound(1000);
  c.delay(5);
  c.sound(2000);  // a new tone ends the one before
  // A tone begun by sound() lasts until the next sound() or noSound(), so the delays give lengths
  // 5 and 7. The second noSound() has nothing to end and adds no tone.
  c.delay(7);
  c.noSound();
  c.noSound();
  // 100 for the tone, which moves the clock itself, then the delays: 30 + 5 + 7.
  EXPECT_EQ(c.nowMs(), 142);
  ASSERT_EQ(c.tones().size(), 3u);
  EXPECT_EQ(c.tones()[0], (ScriptedConsole::Tone{440, 100, 0}));
  EXPECT_EQ(c.tones()[1], (ScriptedConsole::Tone{1000, 5, 0}));
  EXPECT_EQ(c.tones()[2], (ScriptedConsole::Tone{2000, 7, 0}));
  // The first tone's 100 and the delay of 30 come before it.
  EXPECT_EQ(c.tones()[1].startMs, 130);
}

TEST(ScriptedConsole, DisplayReadsBackAsUnicodeRows) {
  ScriptedConsole c;
  c.screen().openWindow(Rect{1, 1, 4, 3}, BoxStyle::Single, attr(15, 1));
  c.screen().write(2, 2, "ok", attr(14, 1));
  // substr counts bytes, and a frame character takes three in UTF-8: four of them make 12 here,
  // and 3 + 2 + 3 covers "ok" between its sides below.
  EXPECT_EQ(c.row(1).substr(0, 12), "┌──┐");
  EXPECT_EQ(c.row(2).substr(0, 3 + 2 + 3), "│ok│");
  EXPECT_EQ(c.attrAt(2, 2), attr(14, 1));
  const std::string dump = c.dump();
  // Newlines stand between rows, with none after the last.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), kRows - 1);
}

}  // namespace
}  // namespace platform
