#pragma once
// What the two result screens show, as positions and texts, so that the
// screen code only draws them. Each screen is built once (`...Fixed`) and
// later restored; every showing then writes its values over it.
#include <string>
#include <vector>

#include "brunnel/core/scoring.h"
#include "brunnel/core/texts.h"
#include "kit/core/screen_layout.h"

namespace brunnel {

using kit::PlacedText;
using kit::ScreenLayout;
using kit::centred;

// The raw and T score screen.
ScreenLayout scoreScreenFixed(const InstrumentTexts& texts);
// `singleRater`: start-up field 1 is "1".
std::vector<PlacedText> scoreScreenValues(const Scores& scores, bool singleRater);

// The dual-diagnosis screen.
ScreenLayout dualScreenFixed(const InstrumentTexts& texts);
std::vector<PlacedText> dualScreenValues(const CutoffList& list);

}  // namespace brunnel
