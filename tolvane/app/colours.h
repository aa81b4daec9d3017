#pragma once
// The program's colour scheme, chosen once at start from the kind of display.
#include <cstdint>

#include "platform/screen.h"

namespace tolvane {

struct ColourPair {
  int fg = 7;
  int bg = 0;
  std::uint8_t attr() const { return platform::attr(fg, bg); }
};

struct ColourScheme {
  int screenBg;          // background of the screens
  int frame;             // frame texts on the screen background
  int label;             // start-up labels and welcome text
  ColourPair highlight;  // help messages, CHARACTER captions, story numbers
  ColourPair window;     // help, key line, dictionary, the field being edited
  ColourPair field;      // fields other than the one being edited
  int border;            // screen border
  int title;             // screen title

  std::uint8_t onScreen(int fg) const { return platform::attr(fg, screenBg); }

  static ColourScheme colour() {
    return ColourScheme{1, 15, 14, {14, 4}, {15, 4}, {7, 0}, 11, 15};
  }
  static ColourScheme monochrome() {
    return ColourScheme{0, 7, 15, {15, 0}, {0, 7}, {15, 0}, 15, 15};
  }
  static ColourScheme forDisplay(bool isColour) { return isColour ? colour() : monochrome(); }
};

}  // namespace tolvane
