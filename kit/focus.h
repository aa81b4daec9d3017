#pragma once
// The cursor stands on what has the focus, whether it shows or not: screen
// readers and braille displays follow the terminal's cursor.
#include "platform/console.h"

namespace kit {

// Puts the cursor on the first character other than a space from (col,row)
// to the row's end, or on (col,row) itself when there is none.
void focusOn(platform::Screen& s, int col, int row);

// Waits for a key with the cursor on the first letter of the message that
// stands from (col,row), then puts the cursor back where it was.
int readKeyAt(platform::Console& console, int col, int row);

}  // namespace kit
