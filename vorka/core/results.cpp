/*
 * Lays out the result screen as data, two frames and a list of placed texts, and draws nothing
 * itself.
 */
#include "vorka/core/results.h"

#include "common/numtext.h"

namespace vorka {

kit::ScreenLayout resultScreen(const Scores& scores, const InstrumentTexts& texts) {
  using namespace kit::colour;
  kit::ScreenLayout s;
  s.frames = {{1, 1, 80, 25, kWhiteOnBlue}, {6, 4, 72, 19, kWhiteOnBlue}};
  s.texts = {
      {3, 2, headerText(texts), kYellowOnRed},
      {59, 2, " [ Raw Sums  ]   ", kYellowOnRed},
      {10, 6, " Factors                                   Raw             ", kWhiteOnBlue},
      {10, 7, " ---------------                          ------           ", kWhiteOnBlue},
  };
  // The nine scores take rows 8 to 16, which leaves row 17 free for the unscoreable line inside
  // the frame ending at row 19.
  for (int i = 0; i < kScoreCount; ++i) s.texts.push_back({11, 8 + i, scores.scoreLine[i], kWhiteOnBlue});
  if (scores.unscoreable) s.texts.push_back({19, 17, " UNSCOREABLE: Too many items missing. ", kBlinkingRedOnGrey});
  // Eight characters padded to 76 make a coloured bar from column 2 to column 77.
  s.texts.push_back({2, 21, common::leftJustify("CAUTION:", 76), kYellowOnBlue});
  s.texts.push_back({2, 22, "Consult the VORKA  Manual to interpret the significance of these results.", kYellowOnBlue});
  s.texts.push_back({2, 23, "Additional evaluation may be necessary to determine if these results are valid",
                     kYellowOnBlue});
  s.texts.push_back(kPressAKey);
  return s;
}

}  // namespace vorka
