/*
 * Lays out the two 80 by 25 result screens as frames and placed texts; nothing is drawn here. Each
 * screen has a fixed part, built on resultScreen with its own column headings and the caution
 * lines, and a value part, a list of texts to write over it. The two parts are tied only by their
 * literal rows and columns, so moving a heading or frame in one means moving the matching values
 * in the other.
 */
#include "brunnel/core/screens.h"

#include "common/numtext.h"

namespace brunnel {
namespace {

using kit::colour::kBlinkingRedOnGrey;
using kit::colour::kWhiteOnBlue;
using kit::colour::kWhiteOnRed;
using kit::colour::kYellowOnBlue;

// What both result screens share: the outer frame, the header, the credits
// and the three caution lines.
ScreenLayout resultScreen(const InstrumentTexts& texts, int innerBottom, const char* title) {
  ScreenLayout s;
  // The inner frame ends on row 19 for the scores, where the rater notice sits on its bottom edge,
  // and on row 20 for the dual diagnosis, which keeps the decision on row 19 inside it.
  s.frames = {{1, 1, 80, 25, kWhiteOnBlue}, {6, 4, 74, innerBottom, kWhiteOnBlue}};
  s.texts.push_back({3, 2, std::string(kHeader), kWhiteOnRed});
  s.texts.push_back({59, 2, title, kWhiteOnRed});
  s.texts.push_back(centred(25, texts.screenCredits, kWhiteOnBlue));
  return s;
}

void addCaution(ScreenLayout& s) {
  s.texts.push_back({2, 21, common::leftJustify("CAUTION:", 76), kYellowOnBlue});
  s.texts.push_back(
      {2, 22, "Consult the BRUNNEL Manual to interpret the significance of these results", kYellowOnBlue});
  s.texts.push_back(
      {2, 23, "Additional evaluation may be necessary to determine if these results are valid", kYellowOnBlue});
}

}  // namespace

ScreenLayout scoreScreenFixed(const InstrumentTexts& texts) {
  ScreenLayout s = resultScreen(texts, 19, " [ Raw / T Scores ] ");
  s.texts.push_back({9, 5, "Scales                Raw   T    Other Behaviors       Raw   T", kWhiteOnBlue});
  s.texts.push_back({9, 6, "--------------------  ---  ---   --------------------  ---  ---", kWhiteOnBlue});
  addCaution(s);
  return s;
}

std::vector<PlacedText> scoreScreenValues(const Scores& scores, bool singleRater) {
  std::vector<PlacedText> v;
  v.push_back(centred(19, singleRater ? "[ Based on a Single Rater ]" : "[ Based on Combined Ratings ]", kWhiteOnRed));
  // Scale k and behaviour k + kScaleCount share row 6 + k. Two 32-character score lines and a
  // space fill columns 9 to 73, just inside the frame's edge at 74.
  for (int k = 1; k <= kScaleCount; ++k)
    v.push_back({9, 6 + k, scoreLine(scores, k) + " " + scoreLine(scores, k + kScaleCount), kWhiteOnBlue});
  v.push_back({9, 18, scoreLine(scores, kTotal), kWhiteOnBlue});
  if (scores.itemsMissing) v.push_back({40, 18, "* indicates missing data. ", kWhiteOnBlue});
  // Row 17 lies free between the last pair on row 16 and TOTAL on row 18, so the notice covers no
  // score.
  if (scores.unscoreable) v.push_back(centred(17, " UNSCOREABLE: Too many items missing. ", kBlinkingRedOnGrey));
  return v;
}

ScreenLayout dualScreenFixed(const InstrumentTexts& texts) {
  ScreenLayout s = resultScreen(texts, 20, " [ Dual Diagnosis ] ");
  s.texts.push_back({9, 5, "   Scales at or above Cutoff       Other Behaviors at Cutoff", kWhiteOnBlue});
  s.texts.push_back({9, 6, "   -------------------------       -------------------------", kWhiteOnBlue});
  addCaution(s);
  return s;
}

std::vector<PlacedText> dualScreenValues(const CutoffList& list) {
  std::vector<PlacedText> v;
  for (int n = 0; n < kCutoffLines; ++n) v.push_back({16, 7 + n, list.lines[n], kWhiteOnBlue});
  v.push_back(centred(19,
                      list.positive ? "The subject tests positive for dual diagnosis based on these scores"
                                    : "The subject tests negative for dual diagnosis on all criteria.",
                      kWhiteOnBlue));
  return v;
}

}  // namespace brunnel
