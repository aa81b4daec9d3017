// The terminal console's display: the 80x25 screen drawn cell by cell in
// the terminal's colours, and the notice shown while the terminal is too
// small for it.
#include "platform/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/terminal_internal.h"

#undef lines
#undef columns

namespace platform {
namespace {

// The cursor-style parameter (DECSCUSR) for a shape: a steady underline, or a
// steady block for both block shapes, the nearest a terminal has to a half block.
int cursorStyleOf(CursorShape shape) { return shape == CursorShape::Underline ? 4 : 2; }

// Words of `paragraph` in lines of at most `width` characters; false when a
// word is longer than that.
bool wrapInto(std::string_view paragraph, std::size_t width, std::vector<std::string>& out) {
  std::string line;
  while (!paragraph.empty()) {
    const std::size_t space = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, space);
    paragraph = space == std::string_view::npos ? std::string_view() : paragraph.substr(space + 1);
    if (word.empty()) continue;
    if (word.size() > width) return false;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) out.push_back(line);
  return true;
}

}  // namespace

std::vector<std::string> tooSmallNotice(int columns, int rows) {
  const std::string needed = std::to_string(kColumns) + "x" + std::to_string(kRows);
  const std::string has = std::to_string(columns) + "x" + std::to_string(rows);
  // From the whole sentences down to the bare size needed; the first that
  // fits is shown.
  const std::vector<std::vector<std::string>> forms = {
      {"This program needs a terminal of at least " + std::to_string(kColumns) + " columns and " +
           std::to_string(kRows) + " lines.",
       "This one has " + std::to_string(columns) + " columns and " + std::to_string(rows) + " lines.",
       "Please make it larger."},
      {"Needs at least " + needed + ", this one is " + has + ".", "Please make it larger."},
      {"Needs " + needed + ", has " + has + "."},
      {"Needs " + needed},
      {needed},
  };
  if (columns < 1 || rows < 1) return {};
  const auto width = static_cast<std::size_t>(columns);
  for (const auto& form : forms) {
    std::vector<std::string> lines;
    bool fits = true;
    for (const std::string& paragraph : form) fits = fits && wrapInto(paragraph, width, lines);
    if (fits && lines.size() <= static_cast<std::size_t>(rows)) return lines;
  }
  // Narrower than the size itself: its two numbers on two lines, or one
  // character a line, as far as there is room.
  const std::string across = std::to_string(kColumns);
  const std::string down = std::to_string(kRows);
  std::vector<std::string> lines;
  if (width >= across.size() + 1 && width >= down.size()) lines = {across + "x", down};
  else if (width >= across.size() && width >= down.size()) lines = {across, down};
  else
    for (char c : needed) lines.emplace_back(1, c);
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(rows)));
  return lines;
}

short TerminalConsole::pairFor(int combination) const {
  if (!pairZeroIsGreyOnBlack_) return static_cast<short>(combination + 1);
  return static_cast<short>(combination == 56 ? 0 : combination == 0 ? 56 : combination);
}

bool TerminalConsole::tooSmall() const { return LINES < kRows || COLS < kColumns; }

void TerminalConsole::showTooSmall() {
  erase();
  const std::vector<std::string> lines = tooSmallNotice(COLS, LINES);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (LINES - count) / 2);
  for (int i = 0; i < count; ++i) {
    const int len = static_cast<int>(lines[i].size());
    mvaddnstr(top + i, std::max(0, (COLS - len) / 2), lines[i].c_str(), len);
  }
  curs_set(0);
  shownCursor_ = 0;
  wrefresh(stdscr);
  shownValid_ = false;
}

void TerminalConsole::drawCell(int col, int row, const Cell& cell) {
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  const bool blink = (cell.attr & 0x80) != 0;
  wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (colour_) {
    pair = pairFor((sixteenColours_ ? fg : (fg & 7)) * 8 + bg);
    if (!sixteenColours_ && fg >= 8) attrs |= A_BOLD;
  } else {
    // One colour: light backgrounds read as reverse video, bright as bold,
    // blue on black as underline, black on black as nothing.
    if (bg != 0) attrs |= A_REVERSE;
    if (fg >= 8) attrs |= A_BOLD;
    if ((fg & 7) == 1 && bg == 0) attrs |= A_UNDERLINE;
    if ((fg & 7) == 0 && bg == 0) text[0] = L' ';
  }
  if (blink) attrs |= A_BLINK;
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // Does not move the cursor, so the bottom-right cell is as safe as any.
  mvwadd_wchnstr(stdscr, row - 1, col - 1, &cc, 1);
}

void TerminalConsole::present() {
  if (!active_) return;
  if (terminal::gResized) handleResize();
  if (tooSmall()) {
    showTooSmall();
    return;
  }
  const auto& cells = screen_.cells();
  for (int i = 0; i < kColumns * kRows; ++i)
    if (!shownValid_ || cells[i] != shown_[i]) drawCell(i % kColumns + 1, i / kColumns + 1, cells[i]);
  shown_ = cells;
  shownValid_ = true;

  const int col = screen_.cursorColumn();
  const int row = screen_.cursorRow();
  int want = 0;
  if (col >= 1 && col <= kColumns && row >= 1 && row <= kRows) {
    switch (screen_.cursorShape()) {
      case CursorShape::Hidden: want = 0; break;
      case CursorShape::Underline: want = 1; break;
      case CursorShape::HalfBlock:
      case CursorShape::FullBlock: want = 2; break;
    }
  }
  if (want != shownCursor_) {
    curs_set(want);
    shownCursor_ = want;
  }
  // curs_set alone tells the shapes apart only by blinking on xterm-like
  // terminals; where the terminal can set a cursor style, set it.
  if (want != 0 && !cursorStyle_.empty()) {
    const int style = cursorStyleOf(screen_.cursorShape());
    if (style != shownStyle_) {
      // putp goes through stdio, not through curses' own output buffer.
      if (const char* seq = tiparm(cursorStyle_.c_str(), style)) putp(seq);
      std::fflush(stdout);
      shownStyle_ = style;
    }
  }
  if (want != 0) wmove(stdscr, row - 1, col - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace platform
