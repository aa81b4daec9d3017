#pragma once
// The program's colour scheme, chosen once at start from the kind of display.
#include <cstdint>

#include "platform/screen.h"

namespace pellivar {

struct ColourPair {
  int fg = 7;
  int bg = 0;
  std::uint8_t attr() const { return platform::attr(fg, bg); }
};

struct ColourScheme {
  int screenBg;          // background of both data screens
  int frame;             // version, "ESC to Exit", "F1-Help", "F10-Quit", credits on row 25
  int label;             // start-up labels, welcome text, questions and captions
  ColourPair highlight;  // field help messages and the engine's messages
  ColourPair window;     // help, function-key line, print and "Data Saved"; the field being edited
  ColourPair field;      // fields other than the one being edited
  int border;            // screen border
  int title;             // " Startup Data "

  std::uint8_t onScreen(int fg) const { return platform::attr(fg, screenBg); }

  static ColourScheme colour() { return ColourScheme{1, 15, 14, {14, 4}, {15, 4}, {7, 0}, 11, 15}; }
  static ColourScheme monochrome() { return ColourScheme{0, 7, 15, {15, 0}, {0, 7}, {15, 0}, 15, 15}; }
  static ColourScheme forDisplay(bool isColour) { return isColour ? colour() : monochrome(); }
};

}  // namespace pellivar
