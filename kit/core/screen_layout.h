#pragma once
// A screen as contents: frames and texts at their places in their colours,
// decided by a program's core and drawn by the kit (kit/screen_layout.h), so
// that what a screen shows can be checked without drawing it.
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// A foreground and background of the 16-colour palette. A background of 15
// is light grey with the blink bit set.
struct Colour {
  int fg = 7;
  int bg = 0;
  // The attribute byte: foreground plus 16 times background.
  constexpr std::uint8_t attr() const { return static_cast<std::uint8_t>(fg + 16 * bg); }
  bool operator==(const Colour&) const = default;
};

namespace colour {
inline constexpr Colour kWhiteOnBlue{15, 1};
inline constexpr Colour kYellowOnBlue{14, 1};
inline constexpr Colour kWhiteOnRed{15, 4};
inline constexpr Colour kYellowOnRed{14, 4};
inline constexpr Colour kWhiteOnBlack{15, 0};
inline constexpr Colour kYellowOnBlack{14, 0};
inline constexpr Colour kBlack{0, 0};
inline constexpr Colour kBlinkingRedOnGrey{4, 15};
inline constexpr Colour kPlain{7, 0};  // the screen a program leaves behind
}  // namespace colour

// A text written from a 1-based column and row.
struct PlacedText {
  int column = 1;
  int row = 1;
  std::string text;
  Colour colour;
  bool operator==(const PlacedText&) const = default;
};

// A single-line frame.
struct Frame {
  int left = 1, top = 1, right = 80, bottom = 25;
  Colour colour;
  bool operator==(const Frame&) const = default;
};

struct ScreenLayout {
  std::vector<Frame> frames;  // drawn first, in order
  std::vector<PlacedText> texts;
};

// Centred on an 80-column row: from column 40 minus half its length,
// rounded down.
inline PlacedText centred(int row, std::string text, Colour colour) {
  const int column = 40 - static_cast<int>(text.size()) / 2;
  return PlacedText{column, row, std::move(text), colour};
}

}  // namespace kit
