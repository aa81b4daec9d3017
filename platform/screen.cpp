/*
 * Keeps the screen image in one row-major array and draws on it through a single clipped cell
 * write, so text, fills and frames may run over an edge without harm. Opening a window pushes the
 * cells it is about to cover on a stack, then paints over them; closing pops the latest entry and
 * copies it back. Windows must therefore close in the reverse order of opening, and anything drawn
 * in a window's area meanwhile is lost when it closes.
 */
#include "platform/screen.h"

#include <algorithm>

namespace platform {
namespace {

struct BoxChars {
  std::uint8_t tl, tr, bl, br, h, v;
};

BoxChars boxChars(BoxStyle style) {
  switch (style) {
    case BoxStyle::Double: return {201, 187, 200, 188, 205, 186};
    case BoxStyle::DoubleHorizontal: return {213, 184, 212, 190, 205, 179};
    case BoxStyle::Single: break;
  }
  return {218, 191, 192, 217, 196, 179};
}

}  // namespace

Screen::Screen() { cells_.fill(Cell{}); }

Cell Screen::at(int col, int row) const {
  if (!inside(col, row)) return Cell{};
  return cells_[(row - 1) * kColumns + (col - 1)];
}

void Screen::put(int col, int row, std::uint8_t ch, std::uint8_t attribute) {
  if (!inside(col, row)) return;
  cells_[(row - 1) * kColumns + (col - 1)] = Cell{ch, attribute};
}

void Screen::write(int col, int row, std::string_view text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i)
    put(col + static_cast<int>(i), row, static_cast<std::uint8_t>(text[i]), attribute);
}

// Five bytes give 40 - 2 = 38, so columns 38 to 42. Text over 79 bytes starts left of column 1 and
// loses its first bytes to the clipping.
int Screen::centredColumn(std::string_view text) { return 40 - static_cast<int>(text.size()) / 2; }

void Screen::writeCentred(int row, std::string_view text, std::uint8_t attribute) {
  write(centredColumn(text), row, text, attribute);
}

void Screen::fill(Rect r, std::uint8_t ch, std::uint8_t attribute) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) put(x, y, ch, attribute);
}

void Screen::box(Rect r, BoxStyle style, std::uint8_t attribute) {
  BoxChars c = boxChars(style);
  for (int x = r.left + 1; x < r.right; ++x) {
    put(x, r.top, c.h, attribute);
    put(x, r.bottom, c.h, attribute);
  }
  for (int y = r.top + 1; y < r.bottom; ++y) {
    put(r.left, y, c.v, attribute);
    put(r.right, y, c.v, attribute);
  }
  put(r.left, r.top, c.tl, attribute);
  put(r.right, r.top, c.tr, attribute);
  put(r.left, r.bottom, c.bl, attribute);
  put(r.right, r.bottom, c.br, attribute);
}

SavedRect Screen::save(Rect r) const {
  SavedRect s{r, {}};
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) s.cells.push_back(at(x, y));
  return s;
}

// The index also advances over cells outside the screen, in step with save(): with a left edge of
// 0, each row's first saved cell is skipped and the second lands in column 1.
void Screen::restore(const SavedRect& saved) {
  std::size_t i = 0;
  const Rect& r = saved.rect;
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x, ++i) {
      if (i >= saved.cells.size()) return;
      if (inside(x, y)) cells_[(y - 1) * kColumns + (x - 1)] = saved.cells[i];
    }
}

Rect Screen::windowExtent(Rect r, bool shadow) {
  if (!shadow) return r;
  return Rect{r.left - 1, r.top, r.right, r.bottom + 1};
}

void Screen::openWindow(Rect r, BoxStyle style, std::uint8_t attribute, bool shadow,
                        std::uint8_t shadowAttribute) {
  // Saved before any painting, with the shadow's area included. A shadowed window at columns
  // 10-20, rows 5-8 saves columns 9-20, rows 5-9; its shadow fills column 9 in rows 6-9 and row 9
  // in columns 10-18.
  windows_.push_back(save(windowExtent(r, shadow)));
  fill(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, ' ', attribute);
  box(r, style, attribute);
  if (shadow) {
    for (int y = r.top + 1; y <= r.bottom + 1; ++y) put(r.left - 1, y, 219, shadowAttribute);
    for (int x = r.left; x <= r.right - 2; ++x) put(x, r.bottom + 1, 219, shadowAttribute);
  }
}

void Screen::closeWindow() {
  if (windows_.empty()) return;
  restore(windows_.back());
  windows_.pop_back();
}

std::string Screen::text(int row, int col, int length) const {
  std::string s;
  for (int x = col; x < col + length && x <= kColumns; ++x) s += static_cast<char>(at(x, row).ch);
  return s;
}

}  // namespace platform
