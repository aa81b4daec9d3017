#pragma once
// A pop-up choice menu of a few short items written across or downwards,
// one highlighted. Options are given as one text: a leading "^" lays the
// items downwards (one per row), a space separates items and "_" shows as a
// space: "^a_-_j k_-_z" gives the items "a - j" and "k - z" on two rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"

namespace textkit {

struct ChoiceMenuStyle {
  std::uint8_t normal = platform::attr(7, 0);
  std::uint8_t highlight = platform::attr(0, 7);
};

struct ChoiceMenuItems {
  bool downwards = false;
  std::vector<std::string> items;  // "_" already turned into spaces
};
ChoiceMenuItems parseChoiceOptions(std::string_view options);

struct ChoiceMenuResult {
  int choice = 1;  // 1-based item highlighted when the menu ended
  int key = platform::key::Enter;  // Enter or Esc; Esc keeps the highlighted item
};

// Draws the items from (column,row): downwards one per row, or across with
// one space between items. Down, Right, Tab and Space go to the next item,
// Up, Left and Shift+Tab to the previous one, both wrapping; Enter and Esc
// end. The cursor is shown on the highlighted item meanwhile; the cursor
// position and shape are put back afterwards. The items stay on screen.
ChoiceMenuResult runChoiceMenu(platform::Console& console, int column, int row,
                               std::string_view options, const ChoiceMenuStyle& style,
                               int initial = 1);

}  // namespace textkit
