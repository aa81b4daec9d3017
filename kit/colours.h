#pragma once
// The colour scheme of the programs whose data screens run on the form
// engine, chosen once at start from the kind of display.
#include <cstdint>

#include "kit/core/screen_layout.h"
#include "platform/screen.h"
#include "textkit/form.h"

namespace kit {

struct ColourScheme {
  int screenBg;          // background of the data screens
  int frame;             // texts of the frame: version, "ESC to Exit", "F1-Help", "F10-Quit", credits
  int label;             // start-up labels, welcome text and the screens' captions
  Colour highlight;      // help messages of the fields, the engine's messages, emphasised captions
  Colour window;         // help, function-key line and the program's windows; the field being edited
  Colour field;          // fields other than the one being edited
  int border;            // screen border
  int title;             // screen title

  std::uint8_t onScreen(int fg) const { return platform::attr(fg, screenBg); }

  static ColourScheme colour() { return ColourScheme{1, 15, 14, {14, 4}, {15, 4}, {7, 0}, 11, 15}; }
  static ColourScheme monochrome() { return ColourScheme{0, 7, 15, {15, 0}, {0, 7}, {15, 0}, 15, 15}; }
  static ColourScheme forDisplay(bool isColour) { return isColour ? colour() : monochrome(); }
};

// The form engine's field, edited-field and message colours from the scheme.
inline void setFormColours(textkit::FormEngine& engine, const ColourScheme& c) {
  engine.Set_Colors(c.window.fg, c.window.bg, c.field.fg, c.field.bg, c.highlight.fg, c.highlight.bg);
}

}  // namespace kit
