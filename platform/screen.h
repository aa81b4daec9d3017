#pragma once
// The 80x25 text screen as memory: cells of (code page 437 byte, attribute).
// Positions are 1-based (column 1-80, row 1-25) and writes outside the
// screen are clipped, never faults. No I/O here: a Console shows a Screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Attribute = foreground + 16 * background; a background above 7 blinks.
constexpr std::uint8_t attr(int fg, int bg) { return static_cast<std::uint8_t>(fg + 16 * bg); }

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, HalfBlock, FullBlock };

enum class BoxStyle {
  Single,            // 218 191 192 217, 196 179
  Double,            // 201 187 200 188, 205 186
  DoubleHorizontal,  // 213 184 212 190, 205 179
};

// An inclusive rectangle of cells.
struct Rect {
  int left = 1, top = 1, right = kColumns, bottom = kRows;
  bool operator==(const Rect&) const = default;
};

// The cells of a rectangle, kept to be put back later.
struct SavedRect {
  Rect rect;
  std::vector<Cell> cells;  // row by row; cells outside the screen kept as default
};

class Screen {
 public:
  Screen();

  Cell at(int col, int row) const;
  void put(int col, int row, std::uint8_t ch, std::uint8_t attribute);
  // Writes bytes from (col,row) rightwards; stops at the right edge.
  void write(int col, int row, std::string_view text, std::uint8_t attribute);
  // Writes text starting at column 40 - length / 2 (integer division).
  void writeCentred(int row, std::string_view text, std::uint8_t attribute);
  static int centredColumn(std::string_view text);
  void fill(Rect r, std::uint8_t ch, std::uint8_t attribute);
  void clear(Rect r, std::uint8_t attribute) { fill(r, ' ', attribute); }
  void clearAll(std::uint8_t attribute) { fill(Rect{}, ' ', attribute); }
  // The frame only; the interior is untouched.
  void box(Rect r, BoxStyle style, std::uint8_t attribute);

  SavedRect save(Rect r) const;
  void restore(const SavedRect& saved);

  // Windows: a box with its interior cleared, optionally with a shadow of
  // character 219 (a column one left of the window from its second row to one
  // row below it, and a row under it from its left column to two before its
  // right edge). Close puts back exactly what the window and its shadow
  // covered; windows nest as a stack.
  void openWindow(Rect r, BoxStyle style, std::uint8_t attribute, bool shadow = false,
                  std::uint8_t shadowAttribute = 0);
  // The rectangle a window with this frame and shadow covers.
  static Rect windowExtent(Rect r, bool shadow);
  void closeWindow();
  std::size_t windowDepth() const { return windows_.size(); }

  void setCursor(int col, int row) { cursorCol_ = col; cursorRow_ = row; }
  int cursorColumn() const { return cursorCol_; }
  int cursorRow() const { return cursorRow_; }
  void setCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape cursorShape() const { return cursorShape_; }

  // Bytes of a row (or part of it), without attributes.
  std::string text(int row, int col = 1, int length = kColumns) const;

  const std::array<Cell, kColumns * kRows>& cells() const { return cells_; }
  // Copies the cells of another screen image (not its window stack or cursor).
  void copyCellsFrom(const Screen& other) { cells_ = other.cells_; }

  bool operator==(const Screen& other) const { return cells_ == other.cells_; }

 private:
  static bool inside(int col, int row) { return col >= 1 && col <= kColumns && row >= 1 && row <= kRows; }
  std::array<Cell, kColumns * kRows> cells_;
  std::vector<SavedRect> windows_;
  int cursorCol_ = 1, cursorRow_ = 1;
  CursorShape cursorShape_ = CursorShape::Underline;
};

}  // namespace platform
