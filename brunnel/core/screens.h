#pragma once
// What the two result screens show, as positions and texts, so that the
// screen code only draws them. Each screen is built once (`...Fixed`) and
// later restored; every showing then writes its values over it.
#include <cstdint>
#include <string>
#include <vector>

#include "brunnel/core/scoring.h"
#include "brunnel/core/texts.h"

namespace brunnel {

// Attribute bytes: foreground + 16 x background; background 15 is light grey
// with the blink bit.
inline constexpr std::uint8_t kWhiteOnBlue = 15 + 16 * 1;
inline constexpr std::uint8_t kWhiteOnRed = 15 + 16 * 4;
inline constexpr std::uint8_t kYellowOnBlue = 14 + 16 * 1;
inline constexpr std::uint8_t kBlinkRedOnGrey = 4 + 16 * 15;

struct ScreenText {
  int column;  // 1-80; a centred text already has its column worked out
  int row;     // 1-25
  std::string text;
  std::uint8_t attribute;
};

// A single-line frame.
struct Frame {
  int left, top, right, bottom;
  std::uint8_t attribute;
};

struct ScreenLayout {
  std::vector<Frame> frames;  // drawn first, in order
  std::vector<ScreenText> texts;
};

// Centred text on a row starts at column 40 minus half its length, rounded down.
ScreenText centred(int row, std::string text, std::uint8_t attribute);

// The raw and T score screen.
ScreenLayout scoreScreenFixed(const InstrumentTexts& texts);
// `singleRater`: start-up field 1 is "1".
std::vector<ScreenText> scoreScreenValues(const Scores& scores, bool singleRater);

// The dual-diagnosis screen.
ScreenLayout dualScreenFixed(const InstrumentTexts& texts);
std::vector<ScreenText> dualScreenValues(const CutoffList& list);

}  // namespace brunnel
