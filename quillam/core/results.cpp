/*
 * Builds the result screen as a frame and a list of placed, coloured texts, drawing nothing
 * itself. The score lines come ready padded from the Score; the rest is fixed text, apart from the
 * header and the notice for an unscoreable test.
 */
#include "quillam/core/results.h"

#include "common/numtext.h"

namespace quillam {

kit::ScreenLayout resultScreen(const Score& score, const InstrumentTexts& texts) {
  using namespace kit::colour;
  kit::ScreenLayout screen;
  screen.frames = {{6, 4, 72, 21, kWhiteOnBlue}};
  auto& t = screen.texts;
  t.push_back({3, 2, headerText(texts), kYellowOnRed});
  t.push_back({59, 2, " [ Raw / T   ]   ", kYellowOnRed});
  t.push_back({10, 6, " Factors                                   Raw     T Score ", kWhiteOnBlue});
  t.push_back({10, 7, " ---------------                          ------  ---------", kWhiteOnBlue});
  // Self has six lines, in rows 8 to 13, which leaves row 14 free for the notice below. Teacher's
  // three end at row 10.
  for (std::size_t k = 0; k < score.factors.size(); ++k)
    t.push_back({11, 8 + static_cast<int>(k), score.factors[k].line, kWhiteOnBlue});
  if (score.unscoreable) t.push_back({19, 14, " UNSCOREABLE: Too many items missing. ", kBlinkingRedOnGrey});
  t.push_back({10, 16, "Note:  T scores are standardized scores with a mean of 50", kYellowOnBlue});
  t.push_back({10, 17, "       and a standard deviation of 10.  ", kYellowOnBlue});
  t.push_back({10, 19, "  A T score of 40 = 16%tile     A T score of 50 = 50%tile", kYellowOnBlue});
  t.push_back({10, 20, "  A T score of 60 = 84%tile     A T score of 70 = 98%tile", kYellowOnBlue});
  // Padded with 68 blanks to 76 characters, so the text with its colours spans columns 2 to 77.
  t.push_back({2, 22, common::leftJustify("CAUTION:", 76), kYellowOnBlue});
  t.push_back({2, 23, "Consult the QUILLAM Manual to interpret the significance of these results.", kYellowOnBlue});
  t.push_back({2, 24, "Additional evaluation may be necessary to determine if these results are valid", kYellowOnBlue});
  t.push_back({33, 25, "Press a Key", kYellowOnRed});
  return screen;
}

}  // namespace quillam
