// The grid's movement rules as one table: from a cell, a key, to a cell.
#include <gtest/gtest.h>

#include "ratingshell/app/shell.h"

namespace {

using ratingshell::GridPosition;

enum class Move { Down, Up, Right, Left };

// `to` is screen column, screen row and position number. A grid column holds 15 positions from row
// 6 down, and columns stand ten apart from 14. For position 56, 55 / 15 = 3 and 55 % 15 = 10 give
// {14 + 30, 6 + 10, 56}.
struct Case {
  const char* what;
  int columns;
  int itemCount;
  // Counts from 1 and may lie beyond itemCount, as 59 does with 56 items, because empty positions
  // belong to the grid too.
  int from;
  Move move;
  GridPosition to;
};

// Builds the start from its number alone, then makes one move. Up alone is given the item count,
// since its wrap has to find the last item; the other moves may end on an empty position.
GridPosition apply(const Case& c) {
  const GridPosition p = ratingshell::gridPositionOf(c.from);
  switch (c.move) {
    case Move::Down:
      return ratingshell::gridDown(p, c.columns);
    case Move::Up:
      return ratingshell::gridUp(p, c.columns, c.itemCount);
    case Move::Right:
      return ratingshell::gridRight(p, c.columns);
    case Move::Left:
      return ratingshell::gridLeft(p, c.columns);
  }
  return p;
}

TEST(GridMovement, Table) {
  // Down wraps after columns * 15, so 60 leads to 1 in four columns but to 61 in five. Up from a
  // column's head goes to its foot, or to the last item if the column is not full: from 46 to 60
  // of 60, but to 56 of 56.
  const Case cases[] = {
      // Four columns of 60 items (brunnel).
      {"down within a column", 4, 60, 1, Move::Down, {14, 7, 2}},
      {"down from a column's foot to the next column's head", 4, 60, 15, Move::Down, {24, 6, 16}},
      {"down from item 60 wraps to item 1", 4, 60, 60, Move::Down, {14, 6, 1}},
      {"up from item 1 goes to item 15", 4, 60, 1, Move::Up, {14, 20, 15}},
      {"up from item 46 goes to the last item", 4, 60, 46, Move::Up, {44, 20, 60}},
      {"up within a column", 4, 60, 32, Move::Up, {34, 6, 31}},
      {"right from the last column to the first", 4, 60, 50, Move::Right, {14, 10, 5}},
      {"left from the first column to the last", 4, 60, 5, Move::Left, {44, 10, 50}},
      {"right one column", 4, 60, 5, Move::Right, {24, 10, 20}},
      {"left one column", 4, 60, 20, Move::Left, {14, 10, 5}},
      // 56 items in four columns (vorka): the empty positions 57 to 60.
      {"down past the last item", 4, 56, 56, Move::Down, {44, 17, 57}},
      {"down through the empty positions", 4, 56, 59, Move::Down, {44, 20, 60}},
      {"down from the last empty position wraps", 4, 56, 60, Move::Down, {14, 6, 1}},
      {"up from the last column's head goes to item 56", 4, 56, 46, Move::Up, {44, 16, 56}},
      {"right lands on an empty position", 4, 56, 44, Move::Right, {44, 19, 59}},
      // Five columns (quillam): Self form 62 items, Teacher 64.
      {"right from item 50 lands on position 65", 5, 62, 50, Move::Right, {54, 10, 65}},
      {"right from the fifth column to the first", 5, 64, 65, Move::Right, {14, 10, 5}},
      {"left from the first column to the fifth", 5, 64, 5, Move::Left, {54, 10, 65}},
      {"up from the fifth column's head, Self form", 5, 62, 61, Move::Up, {54, 7, 62}},
      {"up from the fifth column's head, Teacher form", 5, 64, 61, Move::Up, {54, 9, 64}},
      {"down walks onto cell 63 of the Self form", 5, 62, 62, Move::Down, {54, 8, 63}},
      {"down from position 75 wraps", 5, 62, 75, Move::Down, {14, 6, 1}},
      {"down from item 60 goes on to the fifth column", 5, 64, 60, Move::Down, {54, 6, 61}},
  };
  // A failing row does not stop the rest, and `what` tells which one it was.
  for (const Case& c : cases) EXPECT_EQ(apply(c), c.to) << c.what;
}

// The position depends on the number alone, not on the layout. The table's moves start from this
// result, so a failure here can upset rows there.
TEST(GridMovement, PositionOfItem) {
  EXPECT_EQ(ratingshell::gridPositionOf(1), (GridPosition{14, 6, 1}));
  EXPECT_EQ(ratingshell::gridPositionOf(60), (GridPosition{44, 20, 60}));  // brunnel's End
  EXPECT_EQ(ratingshell::gridPositionOf(62), (GridPosition{54, 7, 62}));   // quillam Self's End
  EXPECT_EQ(ratingshell::gridPositionOf(64), (GridPosition{54, 9, 64}));   // quillam Teacher's End
  EXPECT_EQ(ratingshell::gridPositionOf(56), (GridPosition{44, 16, 56}));  // vorka's End
}

}  // namespace
