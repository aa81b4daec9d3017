/*
 * Runs a modal edit of one line: each pass redraws the whole field, places the cursor, then blocks
 * for one key and applies it to a local copy of the text. The loop keeps the text no longer than
 * the width and the position between 0 and the text length, which the insert and erase calls rely
 * on. Only an accepting or cancelling key leaves the loop.
 */
#include "textkit/lineeditor.h"

#include <algorithm>

#include "platform/keys.h"

namespace textkit {

namespace key = platform::key;

void drawLineField(platform::Screen& screen, const std::string& text, const LineEditorOptions& o) {
  // Clamping first matters: a negative width cast to size_t would become huge and let the whole
  // text through.
  std::string shown = text.substr(0, static_cast<std::size_t>(std::max(0, o.width)));
  screen.write(o.column, o.row, shown, o.attribute);
  for (int i = static_cast<int>(shown.size()); i < o.width; ++i) screen.put(o.column + i, o.row, o.fill, o.attribute);
}

LineEditorResult editLine(platform::Console& console, const std::string& initial, const LineEditorOptions& o) {
  platform::Screen& scr = console.screen();
  const std::size_t width = static_cast<std::size_t>(std::max(0, o.width));
  const std::string original = initial.substr(0, width);
  const int savedCol = scr.cursorColumn(), savedRow = scr.cursorRow();
  const platform::CursorShape savedShape = scr.cursorShape();

  std::string text = original;
  std::size_t pos = text.size();
  bool insert = false;
  LineEditorResult result;
  for (;;) {
    drawLineField(scr, text, o);
    scr.setCursor(o.column + static_cast<int>(pos), o.row);
    scr.setCursorShape(insert ? platform::CursorShape::HalfBlock : platform::CursorShape::Underline);
    const int k = console.readKey();
    if (k == key::Enter || k == key::MouseLeftButton) {
      result = LineEditorResult{true, k, text};
      break;
    }
    if (k == key::Esc || k == key::MouseRightButton) {
      result = LineEditorResult{false, k, original};
      break;
    }
    if (k >= ' ' && k <= '~') {
      const char c = static_cast<char>(k);
      // With width 3, text "abc" and position 1, typing x gives "axc" and position 2 in overwrite
      // mode, but changes nothing in insert mode. A full field drops the character without a beep.
      if (insert) {
        if (text.size() < width) text.insert(pos++, 1, c);
      } else if (pos < text.size()) {
        text[pos++] = c;
      } else if (text.size() < width) {
        text.push_back(c);
        ++pos;
      }
      continue;
    }
    switch (k) {
      case key::Left:
      case key::MouseLeft:
        if (pos > 0) --pos;
        break;
      case key::Right:
      case key::MouseRight:
        if (pos < text.size()) ++pos;
        break;
      case key::Home:
        pos = 0;
        break;
      case key::End:
        pos = text.size();
        break;
      case key::Backspace:
        if (pos > 0) text.erase(--pos, 1);
        break;
      case key::Del:
        if (pos < text.size()) text.erase(pos, 1);
        break;
      case key::Ins:
        insert = !insert;
        break;
      case key::AltD:
        text.clear();
        pos = 0;
        break;
      default:
        // The ignored list is consulted only for keys without a case above, so listing Home would
        // not disable it.
        if (std::find(o.ignoredKeys.begin(), o.ignoredKeys.end(), k) == o.ignoredKeys.end())
          console.tone(o.beepHertz, o.beepMs);
        break;
    }
  }
  // After a cancel the screen still shows the edited text, so the result is drawn once more.
  drawLineField(scr, result.text, o);
  scr.setCursor(savedCol, savedRow);
  scr.setCursorShape(savedShape);
  return result;
}

}  // namespace textkit
