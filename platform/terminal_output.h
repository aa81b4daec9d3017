#pragma once
// The bytes that bring a terminal from what it shows to what the screen
// model holds: the cheapest cursor move, one combined attribute sequence with
// only what changed, nothing reset between updates. The sequences come from
// the terminal's description (terminfo) handed in as Sequences, so this part
// does no I/O and can be tested with any terminal's strings.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "platform/screen.h"

namespace platform::terminal {

// Terminfo strings as they are stored (parameterised ones unexpanded).
struct Sequences {
  std::string cup, hpa, vpa, cuf, cub, cuu, cud, cuf1, cub1, cr, home;
  std::string setaf, setab, setf, setb, op, sgr0, bold, blink, rev, smul;
  std::string el;                   // erase to the end of the line
  std::string ech;                  // erase characters (the cursor stays)
  bool backColourErase = false;     // bce: erasing takes the background colour
};

// How a cell looks on the terminal: colours as terminal colour numbers
// (-1 the terminal's default colour) and the attributes that can be set.
struct Look {
  short fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false, underline = false;
  bool operator==(const Look&) const = default;
};

class OutputWriter {
 public:
  OutputWriter() = default;
  explicit OutputWriter(Sequences seqs);

  // The look and the text of every attribute and character; set by the
  // console from its colour mode.
  void setLooks(const std::array<Look, 256>& looks) { looks_ = looks; }
  // Attributes whose characters are written as spaces (black on black on a
  // one-colour terminal shows nothing).
  void setBlank(const std::array<bool, 256>& blank) { blank_ = blank; }

  // Frames, shades and marks in ASCII (cp437ToPlain) instead of their own
  // characters.
  void setPlain(bool plain) { plain_ = plain; }

  // The terminal's width: a character written in its last column leaves the
  // cursor where terminals disagree, so the next move is absolute.
  void setTerminalColumns(int columns) { terminalColumns_ = columns; }

  // Nothing is known about the terminal's cursor and attributes (after a
  // clear, a resize, at the start).
  void forget();

  // Appends to `out` what turns `shown` into `wanted` (all cells when
  // `shownValid` is false) and leaves the cursor at (col,row), 1-based, when
  // that is on the screen.
  void update(const std::array<Cell, kColumns * kRows>& wanted, const std::array<Cell, kColumns * kRows>& shown,
              bool shownValid, int cursorCol, int cursorRow, std::string& out);

  // Appends the cheapest move to (col,row), 1-based.
  void moveTo(int col, int row, std::string& out);
  // Appends what sets `look` when it is not already set.
  void setLook(const Look& look, std::string& out);

 private:
  void putCell(const Cell& c, std::string& out);
  // Whether the rest of the row from (col,row), 0-based, is blank in one
  // look that an erase to the line's end gives, and enough of it changed to
  // make the erase cheaper.
  bool erasesRest(int col, int row, const std::array<Cell, kColumns * kRows>& wanted,
                  const std::array<Cell, kColumns * kRows>& shown, bool shownValid) const;
  std::string_view glyph(std::uint8_t ch) const { return plain_ ? common::cp437ToPlain(ch) : common::cp437ToUtf8(ch); }
  // The cost in bytes of re-sending the cells from the cursor up to `col`
  // on the cursor's row, or a large number when they cannot serve as a move.
  std::size_t rewriteCost(int col, const std::array<Cell, kColumns * kRows>& wanted) const;

  Sequences seq_;
  // The parameters of an attribute sequence "ESC [ params m", or empty when
  // the capability is not of that form (then it is sent whole).
  std::string resetParams_;  // "0" where sgr0 ends in a plain attribute reset
  std::array<Look, 256> looks_{};
  std::array<bool, 256> blank_{};
  int terminalColumns_ = kColumns;
  bool plain_ = false;
  int col_ = -1, row_ = -1;  // 0-based; -1 unknown
  Look look_;
  bool lookKnown_ = false;
};

// "ESC [ params m" gives params; anything else gives false.
bool sgrParams(std::string_view seq, std::string& params);

}  // namespace platform::terminal
