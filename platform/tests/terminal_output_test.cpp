#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Cell;
using platform::kColumns;
using platform::kRows;
using platform::terminal::Look;
using platform::terminal::OutputWriter;
using platform::terminal::Sequences;
using Cells = std::array<Cell, kColumns * kRows>;

// xterm's strings as its terminfo entry stores them.
Sequences xterm() {
  Sequences s;
  s.cup = "\x1b[%i%p1%d;%p2%dH";
  s.hpa = "\x1b[%i%p1%dG";
  s.vpa = "\x1b[%i%p1%dd";
  s.cuf = "\x1b[%p1%dC";
  s.cub = "\x1b[%p1%dD";
  s.cuu = "\x1b[%p1%dA";
  s.cud = "\x1b[%p1%dB";
  s.cuf1 = "\x1b[C";
  s.cub1 = "\b";
  s.cr = "\r";
  s.home = "\x1b[H";
  s.setaf = "\x1b[3%p1%dm";
  s.setab = "\x1b[4%p1%dm";
  s.op = "\x1b[39;49m";
  s.sgr0 = "\x1b(B\x1b[m";
  s.bold = "\x1b[1m";
  s.blink = "\x1b[5m";
  s.rev = "\x1b[7m";
  s.smul = "\x1b[4m";
  return s;
}

// Attribute a: colour a & 7 on (a >> 4) & 7, bold when a & 8.
OutputWriter writer(Sequences seqs = xterm()) {
  OutputWriter w(std::move(seqs));
  std::array<Look, 256> looks{};
  for (int a = 0; a < 256; ++a) {
    Look& l = looks[static_cast<std::size_t>(a)];
    l.fg = static_cast<short>(a & 7);
    l.bg = static_cast<short>((a >> 4) & 7);
    l.bold = (a & 8) != 0;
  }
  w.setLooks(looks);
  return w;
}

Cells blank(std::uint8_t attribute) {
  Cells c;
  c.fill(Cell{' ', attribute});
  return c;
}

Cell& at(Cells& c, int col, int row) { return c[static_cast<std::size_t>((row - 1) * kColumns + col - 1)]; }

// A screen drawn whole, then `changed`: the bytes of that second update.
std::string secondUpdate(OutputWriter& w, const Cells& first, const Cells& changed, int col, int row,
                         int firstCol = 1, int firstRow = 1) {
  std::string out;
  w.update(first, first, false, firstCol, firstRow, out);
  out.clear();
  w.update(changed, first, true, col, row, out);
  return out;
}

TEST(TerminalOutput, OnlyTheChangedCellsAndTheCheapestMoves) {
  const Cells first = blank(0x17);
  struct Case {
    const char* what;
    int changeCol, changeRow;  // 0: a second change at (changeCol + 2, row)
    bool second;
    int cursorCol, cursorRow;
    const char* bytes;
  } cases[] = {
      // From (1,1): "ESC[5;10H" is shorter than vpa + hpa or cud + cuf; the
      // cursor stands after the character already.
      {"typed character", 10, 5, false, 11, 5, "\x1b[5;10HA"},
      // One unchanged cell of the same look re-sent beats "ESC[C".
      {"small gap", 10, 5, true, 13, 5, "\x1b[5;10HA B"},
      // The hidden cursor still goes to the model's place: row 25 by vpa,
      // column 1 by carriage return.
      {"cursor elsewhere", 10, 5, false, 1, 25, "\x1b[5;10HA\x1b[25d\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutputWriter w = writer();
    Cells changed = first;
    at(changed, c.changeCol, c.changeRow).ch = 'A';
    if (c.second) at(changed, c.changeCol + 2, c.changeRow).ch = 'B';
    EXPECT_EQ(secondUpdate(w, first, changed, c.cursorCol, c.cursorRow), c.bytes);
  }
}

TEST(TerminalOutput, NothingChangedSendsNothingAndNothingIsResetBetweenUpdates) {
  OutputWriter w = writer();
  const Cells first = blank(0x17);
  std::string out;
  w.update(first, first, false, 1, 1, out);
  // The first update holds one full reset, before the first character.
  const std::size_t reset = out.find("\x1b(B\x1b[m");
  ASSERT_NE(reset, std::string::npos);
  EXPECT_LT(reset, out.find(' '));
  EXPECT_EQ(out.find("\x1b(B", reset + 1), std::string::npos);
  out.clear();
  w.update(first, first, true, 1, 1, out);
  EXPECT_EQ(out, "");
}

TEST(TerminalOutput, OneCombinedAttributeSequenceWithOnlyWhatChanged) {
  const Cells first = blank(0x21);  // colour 1 on 2
  struct Case {
    const char* what;
    std::uint8_t attribute;
    const char* bytes;
  } cases[] = {
      {"both colours", 0x43, "\x1b[33;44mA"},
      {"the background only", 0x51, "\x1b[45mA"},
      {"bold on", 0x29, "\x1b[1mA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutputWriter w = writer();
    Cells changed = first;
    at(changed, 1, 1) = Cell{'A', c.attribute};
    // The cursor was left on the cell, so no move is needed.
    EXPECT_EQ(secondUpdate(w, first, changed, 2, 1), c.bytes);
  }
  // Bold off takes a reset, in the same sequence as the colours after it.
  OutputWriter w = writer();
  const Cells bold = blank(0x29);
  Cells changed = bold;
  at(changed, 1, 1) = Cell{'A', 0x21};
  EXPECT_EQ(secondUpdate(w, bold, changed, 2, 1), "\x1b[0;31;42mA");
}

TEST(TerminalOutput, DefaultColoursComeBackThroughTheirOwnSequence) {
  OutputWriter w(xterm());
  std::array<Look, 256> looks{};
  looks[0x21] = Look{1, 2};
  looks[0x07] = Look{-1, -1};
  w.setLooks(looks);
  const Cells first = blank(0x21);
  Cells changed = first;
  at(changed, 1, 1) = Cell{'A', 0x07};
  EXPECT_EQ(secondUpdate(w, first, changed, 2, 1), "\x1b[39;49mA");
}

TEST(TerminalOutput, AfterTheLastColumnTheNextMoveIsAbsolute) {
  OutputWriter w = writer();
  const Cells first = blank(0x17);
  Cells changed = first;
  at(changed, 80, 1).ch = 'A';
  at(changed, 1, 2).ch = 'B';
  // Where the cursor stands after column 80 differs between terminals. (From
  // column 79 the unchanged cell is re-sent: one byte.)
  EXPECT_EQ(secondUpdate(w, first, changed, 2, 2, 79, 1), " A\x1b[2;1HB");
}

TEST(TerminalOutput, AResetThatIsMoreThanAnAttributeSequenceIsSentWhole) {
  Sequences linux = xterm();
  linux.sgr0 = "\x1b[m\x0f";
  OutputWriter w = writer(linux);
  const Cells bold = blank(0x29);
  Cells changed = bold;
  at(changed, 1, 1) = Cell{'A', 0x21};
  EXPECT_EQ(secondUpdate(w, bold, changed, 2, 1), "\x1b[m\x0f\x1b[31;42mA");
}

}  // namespace

namespace {

TEST(TerminalOutput, ABlankRestOfTheRowIsErasedWhereTheTerminalErasesInColour) {
  const Cells first = blank(0x17);
  Cells changed = first;
  for (int c = 31; c <= 80; ++c) at(changed, c, 3) = Cell{' ', 0x21};
  Sequences seqs = xterm();
  seqs.el = "\x1b[K";
  seqs.backColourErase = true;
  OutputWriter w = writer(seqs);
  EXPECT_EQ(secondUpdate(w, first, changed, 1, 1), "\x1b[3;31H\x1b[31;42m\x1b[K\x1b[H");
  // Without erasing in the background colour every cell is written.
  seqs.backColourErase = false;
  OutputWriter plain = writer(seqs);
  EXPECT_EQ(secondUpdate(plain, first, changed, 1, 1), "\x1b[3;31H\x1b[31;42m" + std::string(50, ' ') + "\x1b[H");
}

}  // namespace

namespace {

TEST(TerminalOutput, ALongRunOfBlanksIsErasedInPlace) {
  Cells first = blank(0x17);
  for (int c = 1; c <= 80; ++c) at(first, c, 3).ch = 'x';
  Cells changed = first;
  for (int c = 11; c <= 30; ++c) at(changed, c, 3).ch = ' ';
  at(changed, 31, 3).ch = 'y';
  Sequences seqs = xterm();
  seqs.ech = "\x1b[%p1%dX";
  seqs.backColourErase = true;
  OutputWriter w = writer(seqs);
  // Twenty blanks: erased, then a move over them to the "y" (column 31 by
  // hpa, as short as "ESC[20C" and tried first).
  EXPECT_EQ(secondUpdate(w, first, changed, 32, 3), "\x1b[3;11H\x1b[20X\x1b[31Gy");
}

}  // namespace
