#pragma once
// What the result screen shows and where, decided here so the screen code
// only draws it: frames first, then the texts in order, then it waits for a
// key.
#include "kit/core/screen_layout.h"
#include "vorka/core/instrument.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {

kit::ScreenLayout resultScreen(const Scores& scores, const InstrumentTexts& texts);

}  // namespace vorka
