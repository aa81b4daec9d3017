#pragma once
// A one-line text editor over a fixed-width field: printable characters
// 32-126, Left/Right (also the mouse's left and right), Home, End,
// Backspace, Del, Ins (insert mode with a half-block cursor, overwrite mode
// with an underline cursor), Alt+D to empty the field; Enter (also the left
// button) accepts, Esc (also the right button) cancels. Positions the text does not fill show the fill
// character. Other keys beep, except the silently ignored ones.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"

namespace textkit {

struct LineEditorOptions {
  int column = 1, row = 1;
  int width = 20;                                // characters at most
  std::uint8_t attribute = platform::attr(4, 7);
  std::uint8_t fill = 250;                       // shown in unfilled positions
  // Refused without a sound.
  std::vector<int> ignoredKeys = {platform::key::MouseUp, platform::key::MouseDown};
  int beepHertz = 500, beepMs = 50;              // for any other refused key
};

struct LineEditorResult {
  bool accepted = false;         // Enter or the left mouse button
  int key = platform::key::Esc;  // the key that ended the edit
  std::string text;              // the edited text when accepted, else the initial text (cut)
};

// Edits `initial` (cut to the width), starting in overwrite mode with the
// cursor just after the text. On return the field shows the resulting text
// and the cursor position and shape are put back as they were.
LineEditorResult editLine(platform::Console& console, const std::string& initial,
                          const LineEditorOptions& options);

// Draws the field: the text, then the fill character to the width.
void drawLineField(platform::Screen& screen, const std::string& text, const LineEditorOptions& options);

}  // namespace textkit
