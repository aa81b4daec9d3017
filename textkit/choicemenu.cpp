/*
 * Turns an option text into a list of items, draws them on the console and moves a highlight by
 * key until Enter or Esc ends the choice. Item positions are worked out once, before the loop; the
 * highlight is a 1-based index, and the menu is redrawn before a key is awaited. The cursor's
 * position and shape are saved before the first drawing and put back once the loop ends.
 */
#include "textkit/choicemenu.h"

#include <algorithm>

#include "platform/keys.h"

namespace textkit {

namespace key = platform::key;

ChoiceMenuItems parseChoiceOptions(std::string_view options) {
  ChoiceMenuItems m;
  if (!options.empty() && options.front() == '^') {
    m.downwards = true;
    options.remove_prefix(1);
  }
  std::string item;
  auto flush = [&] {
    if (!item.empty()) m.items.push_back(item);
    item.clear();
  };
  for (char c : options) {
    if (c == ' ') flush();
    else item += c == '_' ? ' ' : c;
  }
  // The last item has no space behind it, so it is stored here. Empty items are dropped, so
  // doubled or trailing spaces add nothing.
  flush();
  return m;
}

ChoiceMenuResult runChoiceMenu(platform::Console& console, int column, int row, std::string_view options,
                               const ChoiceMenuStyle& style, int initial) {
  platform::Screen& scr = console.screen();
  const ChoiceMenuItems menu = parseChoiceOptions(options);
  const int n = static_cast<int>(menu.items.size());
  ChoiceMenuResult result;
  // Without items the default result (choice 1, Enter) goes back before anything is drawn or read.
  if (n == 0) return result;

  std::vector<int> cols, rows;
  int x = column;
  for (int i = 0; i < n; ++i) {
    cols.push_back(menu.downwards ? column : x);
    rows.push_back(menu.downwards ? row + i : row);
    x += static_cast<int>(menu.items[static_cast<std::size_t>(i)].size()) + 1;
  }

  const int savedCol = scr.cursorColumn(), savedRow = scr.cursorRow();
  const platform::CursorShape savedShape = scr.cursorShape();
  if (savedShape == platform::CursorShape::Hidden) scr.setCursorShape(platform::CursorShape::Underline);

  int hi = std::clamp(initial, 1, n);
  auto draw = [&] {
    for (int i = 0; i < n; ++i)
      scr.write(cols[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(i)],
                menu.items[static_cast<std::size_t>(i)], i + 1 == hi ? style.highlight : style.normal);
    scr.setCursor(cols[static_cast<std::size_t>(hi - 1)], rows[static_cast<std::size_t>(hi - 1)]);
  };
  for (;;) {
    draw();
    int k = console.readKey();
    if (k == key::Enter || k == key::Esc) {
      result = ChoiceMenuResult{hi, k};
      break;
    }
    // With three items, Down on the last gives 3 % 3 + 1 = 1, and Up on the first gives (1 + 3 -
    // 2) % 3 + 1 = 3.
    if (k == key::Down || k == key::Right || k == key::Tab || k == ' ') hi = hi % n + 1;
    else if (k == key::Up || k == key::Left || k == key::ShiftTab) hi = (hi + n - 2) % n + 1;
  }
  scr.setCursor(savedCol, savedRow);
  scr.setCursorShape(savedShape);
  return result;
}

}  // namespace textkit
