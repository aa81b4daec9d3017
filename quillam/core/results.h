#pragma once
// The result screen as contents: what is written where and in which colours,
// so the screen code only draws it.
#include <string>
#include <vector>

#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"

namespace quillam {

// Colours of the 16-colour palette; a background of 15 is light grey with
// the blink bit set.
inline constexpr int kBlue = 1, kRed = 4, kYellow = 14, kWhite = 15;
inline constexpr int kBlinkingLightGrey = 15;

struct ScreenText {
  int column;
  int row;
  std::string text;
  int foreground;
  int background;
  bool operator==(const ScreenText&) const = default;
};

struct ResultScreen {
  // The single-line frame, drawn first, in white on blue.
  int frameLeft = 6, frameTop = 4, frameRight = 72, frameBottom = 21;
  int frameForeground = kWhite, frameBackground = kBlue;
  // Then these, in order; the screen then waits for a key.
  std::vector<ScreenText> texts;
};

ResultScreen resultScreen(const Score& score, const InstrumentTexts& texts);

}  // namespace quillam
