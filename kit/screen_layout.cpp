/*
 * Draws a layout onto a screen, boxes before texts, so that a text sharing cells with a frame
 * stays readable over it.
 */
#include "kit/screen_layout.h"

namespace kit {

void draw(platform::Screen& s, const PlacedText& text) { s.write(text.column, text.row, text.text, text.colour.attr()); }

void draw(platform::Screen& s, const ScreenLayout& layout) {
  for (const Frame& f : layout.frames)
    s.box(platform::Rect{f.left, f.top, f.right, f.bottom}, platform::BoxStyle::Single, f.colour.attr());
  for (const PlacedText& t : layout.texts) draw(s, t);
}

}  // namespace kit
