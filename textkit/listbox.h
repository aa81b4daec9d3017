#pragma once
// A scrolling list box: a single-line box of entries with a highlighted line
// marked by characters 16 and 17, arrow marks (24 above, 25 below) on the
// right border while entries are hidden, and keys Up, Down, PgUp, PgDn,
// Home, End, Enter and Esc. The box is removed again before it returns (the
// area it covered is put back).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"

namespace textkit {

struct ListBoxStyle {
  std::uint8_t border = platform::attr(14, 1);     // the box lines
  std::uint8_t normal = platform::attr(7, 1);      // an entry line
  std::uint8_t highlight = platform::attr(15, 4);  // the highlighted line
};

struct ListBoxLayout {
  int top = 3;        // row of the top border
  int maxLines = 20;  // entry lines visible at most
  int column = 0;     // left border column; 0 = centred: (80 - width) / 2
};

struct ListBoxResult {
  int key = platform::key::Esc;  // the key that ended it: Enter or Esc
  int index = 0;  // the highlighted entry, 1-based; 0 when there are none
};

// Geometry that follows from the entries: width = longest entry + 7 (border
// included), lines = min(entries, maxLines) (1 when there are none).
struct ListBoxGeometry {
  platform::Rect box;
  int lines = 1;
  int textWidth = 0;  // the longest entry's length
};
ListBoxGeometry listBoxGeometry(const std::vector<std::string>& entries, const ListBoxLayout& layout);

// Runs the list box until Enter or Esc. `initial` is the entry highlighted
// first (1-based, clamped). With no entries a single empty line is shown
// and Enter/Esc return index 0.
ListBoxResult runListBox(platform::Console& console, const std::vector<std::string>& entries,
                         const ListBoxLayout& layout, const ListBoxStyle& style, int initial = 1);

}  // namespace textkit
