/*
 * Puts the cursor on the text the user is to read, and for a wait on a key remembers its old place
 * and returns it there.
 */
#include "kit/focus.h"

namespace kit {

void focusOn(platform::Screen& s, int col, int row) {
  for (int x = col; x <= platform::kColumns; ++x)
    if (s.at(x, row).ch != ' ') {
      s.setCursor(x, row);
      return;
    }
  s.setCursor(col, row);
}

int readKeyAt(platform::Console& console, int col, int row) {
  platform::Screen& s = console.screen();
  const int savedCol = s.cursorColumn(), savedRow = s.cursorRow();
  focusOn(s, col, row);
  const int key = console.readKey();
  s.setCursor(savedCol, savedRow);
  return key;
}

}  // namespace kit
