/*
 * Checks the notice shown when the terminal is smaller than 80 by 25: first its exact wording at
 * chosen sizes, then its fit at every smaller size.
 */
#include "platform/terminal_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

// The wording gets shorter as room shrinks. Three columns break "80x25" after the x, and at one
// column by three rows only "8", "0" and "x" remain.
TEST(TooSmallNotice, ShortensToFitAndAlwaysSaysTheSizeNeeded) {
  const struct {
    int columns, rows;
    Lines expected;
  } cases[] = {
      {79, 25,
       {"This program needs a terminal of at least 80 columns and 25 lines.",
        "This one has 79 columns and 25 lines.", "Please make it larger."}},
      {40, 10,
       {"This program needs a terminal of at", "least 80 columns and 25 lines.", "This one has 40 columns and 10 lines.",
        "Please make it larger."}},
      {40, 3, {"Needs at least 80x25, this one is 40x3.", "Please make it larger."}},
      {20, 4, {"Needs 80x25, has", "20x4."}},
      {12, 1, {"Needs 80x25"}},
      {5, 1, {"80x25"}},
      {3, 2, {"80x", "25"}},
      {2, 2, {"80", "25"}},
      {1, 3, {"8", "0", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    EXPECT_EQ(tooSmallNotice(c.columns, c.rows), c.expected);
  }
}

TEST(TooSmallNotice, EveryLineFitsEverySize) {
  for (int columns = 1; columns < 80; ++columns)
    for (int rows = 1; rows < 25; ++rows) {
      SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
      const Lines lines = tooSmallNotice(columns, rows);
      ASSERT_LE(lines.size(), static_cast<std::size_t>(rows));
      std::string all;
      for (const auto& l : lines) {
        ASSERT_LE(l.size(), static_cast<std::size_t>(columns)) << l;
        // The line end keeps a number split over two lines from being found below: "8" and "0" on
        // separate lines do not count as "80".
        all += l + "\n";
      }
      // Both numbers of the size needed, wherever two lines of two fit.
      if (columns >= 2 && rows >= 2) {
        EXPECT_NE(all.find("80"), std::string::npos) << all;
        EXPECT_NE(all.find("25"), std::string::npos) << all;
      }
    }
  // With no room at all the result is no lines, not one empty line.
  EXPECT_TRUE(tooSmallNotice(0, 0).empty());
}

}  // namespace
}  // namespace platform
