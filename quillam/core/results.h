#pragma once
// The result screen as contents: what is written where and in which colours,
// so the screen code only draws it.
#include "quillam/core/scoring.h"
#include "quillam/core/texts.h"
#include "kit/core/screen_layout.h"

namespace quillam {

// The single-line frame from 6,4 to 72,21 in white on blue, then the
// texts in order; the screen then waits for a key.
kit::ScreenLayout resultScreen(const Score& score, const InstrumentTexts& texts);

}  // namespace quillam
