/*
 * Checks the printed report and the two result screens against text laid out by hand. Ratings are
 * scored, turned into report lines or placed texts, and compared character by character, so
 * spacing counts as much as the numbers. A one-rater subject is followed through both report pages
 * and both screens; the other tests add two raters, items without a substitute, unscoreable
 * ratings and the missing-data note. The report has 56 lines on page 1 and 51 on page 2, which is
 * why page 2 is indexed from 56.
 */
#include "brunnel/core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brunnel/core/screens.h"
#include "brunnel/core/tests/fixture.h"

namespace brunnel {
namespace {

using test::ratings;

// Runs of spaces are written as counts, so that the column widths can be checked by adding up.
std::string sp(int n) { return std::string(n, ' '); }

ratingshell::StartupFields fields(const char* raters) {
  return {raters, "12", "JDOE", "M", "White", "Y", "1 May 1990", "North School", "Mild", "", "", "", "", "", ""};
}

// The hand-worked subject: scale 1 rated 2, 2, 1, 1 with item 2 empty
// (filled with 2: raw 8, T 71), Crying Spells rated 2 (T 81), Enuresis left
// empty, everything else 0; TOTAL 10 (T 45.6).
Scores handWorked() {
  // TOTAL 10 is the filled-in 8 of scale 1 plus the 2 of Crying Spells, so the behaviours count
  // towards it; the empty Enuresis item adds nothing.
  return scoreSingleRater(ratings({{2, ""}, {26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}, {14, "2"}, {18, ""}}), true);
}

// Score lines of the hand-worked subject, laid out by hand.
const std::vector<std::string> kLines = {
    "Anger/Self-Control" + sp(6) + "8 * 71  ",   "Anxiety Disorder" + sp(8) + "0   44  ",
    "Attention Deficit" + sp(7) + "0   39  ",    "Autism/Pervasive" + sp(8) + "0   43  ",
    "Conduct Disorder" + sp(8) + "0   43  ",     "Depression" + sp(14) + "0   45  ",
    "Poor Self-Esteem" + sp(8) + "0   45  ",     "Psychosis" + sp(15) + "0   40  ",
    "Somatization" + sp(12) + "0   46  ",       "Withdrawn/Isolated" + sp(6) + "0   42  ",
    "Crying Spells" + sp(11) + "2   81  ",      "Enuresis/Encopresis" + sp(3) + "--- *---  ",
    "Hallucinations" + sp(10) + "0   47  ",     "Involuntary Movements" + sp(3) + "0   44  ",
    "Lies" + sp(20) + "0   47  ",               "Obese" + sp(19) + "0   47  ",
    "Pica" + sp(20) + "0   46  ",               "Sets Fires" + sp(14) + "0   48  ",
    "Sexual Problem" + sp(10) + "0   46  ",     "Verbally Abusive" + sp(8) + "0   46  ",
};
// The total line is 25 characters: the name in 13, the raw score in 5, a space, the mark, the T
// score in 3 and two spaces. T 45.6 prints rounded as 46.
const std::string kTotalLine = "TOTAL SCORE" + sp(5) + "10   46  ";

// Item `item`'s placeholder label with the `pad` spaces that make it 32 characters.
std::string label(int item, int pad) {
  // One-digit numbers get two spaces after the dot and two-digit numbers one, so "Item" starts in
  // the same column. The rest is 24 characters for item 2 and 25 for item 26, so callers pass a
  // pad of 8 or 7.
  const std::string n = std::to_string(item);
  return n + (item < 10 ? ".  " : ". ") + "Item " + n + " (placeholder)" + sp(pad);
}

TEST(Report, OneRaterHandWorkedSubject) {
  const std::vector<std::string> lines = reportLines(fields("1"), handWorked(), defaultTexts());
  std::vector<std::string> page1 = {
      "Brunnel   Ver 1.1                   Page 1",
      std::string(80, '_'),
      " ",
      "Raters           :   1",
      "Age              :   12",
      "Name or ID Code  :   JDOE",
      "Sex              :   M",
      "Race             :   White",
      "Test Date        :   1 May 1990",
      "Facility/Comments:   North School",
      "Retardation Level:   Mild",
      " ",
      " ",
      "|----------------------------------------------------------------------------|",
      "|" + sp(76) + "|",
      "|      Scales                Raw   T     Other Behaviors       Raw   T       |",
      "|      --------------------  ---  ---    --------------------  ---  ---      |",
  };
  // Scales are kLines 0 to 9 and behaviours 10 to 19, paired by position. The row is 7 + 32 + 2 +
  // 32 + 5 = 78 characters, the same width as the box borders.
  for (int k = 0; k < 10; ++k) page1.push_back("|      " + kLines[k] + "  " + kLines[k + 10] + "    |");
  const std::vector<std::string> rest = {
      "|" + sp(76) + "|",
      "|" + sp(23) + kTotalLine + sp(28) + "|",
      "|" + sp(76) + "|",
      "|                       * indicates missing data.                            |",
      "|" + sp(76) + "|",
      "|----------------------------------------------------------------------------|",
      " ",
      " ",
      "          Scales at or above Cutoff       Other Behaviors at Cutoff",
      "          -------------------------       -------------------------",
      sp(14) + "Anger/Self-Control      " + sp(8) + "Crying Spells           ",
  };
  page1.insert(page1.end(), rest.begin(), rest.end());
  // The cutoff list always fills 11 lines. The ten without an entry still hold the indent of 14
  // and the blank name column of 24.
  for (int n = 2; n <= 11; ++n) page1.push_back(sp(14 + 24));
  const std::vector<std::string> end = {
      " ",
      "      The subject tests negative for dual diagnosis on all scoring criteria.",
      "",
      "",
      "CAUTION:",
      "Consult the BRUNNEL Manual to interpret the significance of these results.",
      "Additional evaluation may be necessary to determine if these results are valid.",
      "\f",
  };
  page1.insert(page1.end(), end.begin(), end.end());
  // The first size check guards the expected text itself, the second the report. Both stop the
  // test before the loops below could index past the end.
  ASSERT_EQ(page1.size(), 56u);
  ASSERT_EQ(lines.size(), 56u + 51u);
  for (std::size_t n = 0; n < page1.size(); ++n) EXPECT_EQ(lines[n], page1[n]) << "page 1 line " << n + 1;

  // Each left half is 39 characters wide: a name of 24 plus 15 spaces, or a label of 32 plus a
  // rating of 7. Item 2 shows "* 2" because it was left empty and scored as 2.
  const std::vector<std::string> page2 = {
      "Brunnel   Ver 1.1                   Page 2",
      std::string(80, '_'),
      " ",
      " ",
      " ",
      "Anger/Self-Control      " + sp(15) + "Anxiety Disorder        ",
      "-----------------------------          -----------------------------",
      label(2, 8) + "* 2    " + label(1, 8) + "0      ",
      label(26, 7) + "2      " + label(3, 8) + "0      ",
      label(27, 7) + "2      " + label(21, 7) + "0      ",
      label(30, 7) + "1      " + label(47, 7) + "0      ",
      label(56, 7) + "1      " + label(50, 7) + "0      ",
      "",
      "Attention-Deficit       " + sp(15) + "Autism/Pervasive        ",
  };
  for (std::size_t n = 0; n < page2.size(); ++n) EXPECT_EQ(lines[56 + n], page2[n]) << "page 2 line " << n + 1;
  // The last pair, then the closing lines.
  EXPECT_EQ(lines[56 + 37], "Somatization            " + sp(15) + "Withdrawn/Isolated      ");
  // Each pair of scales takes 8 lines: names, rule, five items and a blank. The fifth pair starts
  // at 37, so its last item is at 43 and the closing lines run from 44 to 50.
  EXPECT_EQ(lines[56 + 43], label(53, 7) + "0      " + label(60, 7) + "0      ");
  const std::vector<std::string> closing = {"", "", "", " ", defaultTexts().reportCredits, std::string(78, '_'), "\f"};
  for (std::size_t n = 0; n < closing.size(); ++n) EXPECT_EQ(lines[56 + 44 + n], closing[n]) << "closing line " << n;
}

// Rater 1's empty item 2 takes rater 2's rating of 2, so the mean is 2.0 and marked. Crying Spells
// is (2 + 1) / 2 = 1.5, and TOTAL is (4 + 3) / 2 = 3.5.
TEST(Report, TwoRatersShowCombinedScoresAndItemMeans) {
  // Rater 1 left item 2 empty, rater 2 rated it 2; Crying Spells 2 and 1.
  const Scores s = scoreCombined(ratings({{2, ""}, {14, "2"}}), ratings({{2, "2"}, {14, "1"}}), true, false);
  const std::vector<std::string> lines = reportLines(fields("2"), s, defaultTexts());
  ASSERT_EQ(lines.size(), 107u);
  EXPECT_EQ(lines[3], "Raters           :   2");
  EXPECT_EQ(lines[17], "|      Anger/Self-Control" + sp(4) + "2.0 * 49    Crying Spells" + sp(9) + "1.5   72      |");
  EXPECT_EQ(lines[28], "|" + sp(23) + "TOTAL SCORE" + sp(4) + "3.5   41  " + sp(28) + "|");  // 40.9
  // No scale reaches its cutoff, so the first line reads "(none)" on the left. Crying Spells is
  // listed because 1.5 equals its cutoff exactly, and equal counts as reached.
  EXPECT_EQ(lines[37], sp(14) + "(none)" + sp(18) + sp(8) + "Crying Spells           ");
  // With two raters the rating column is 9 characters instead of 7, so the left half widens from
  // 39 to 41 and the gap after the name from 15 to 17.
  EXPECT_EQ(lines[56 + 5], "Anger/Self-Control      " + sp(17) + "Anxiety Disorder        ");
  EXPECT_EQ(lines[56 + 6], "-----------------------------            -----------------------------");
  EXPECT_EQ(lines[56 + 7], label(2, 8) + "2.0*     " + label(1, 8) + "0.0      ");
  EXPECT_EQ(lines[56 + 8], label(26, 7) + "0.0      " + label(3, 8) + "0.0      ");
}

TEST(Report, OneRaterItemsWithoutASubstituteShowStarZero) {
  // Anxiety Disorder (items 1, 3, 21, 47, 50) with three items empty: only
  // two rated, so no mean and no substitute.
  const Scores s = scoreSingleRater(ratings({{1, ""}, {3, ""}, {21, ""}, {47, "2"}, {50, "2"}}), true);
  const std::vector<std::string> lines = reportLines(fields("1"), s, defaultTexts());
  // The scale has neither a raw score nor a T score, but keeps its mark.
  EXPECT_EQ(lines[18], "|      Anxiety Disorder" + sp(6) + "--- *---    Enuresis/Encopresis" + sp(5) + "0   44      |");
  // A missing item with no substitute prints "* 0", which the star sets apart from an item really
  // rated 0.
  const std::vector<std::string> items = {
      label(2, 8) + "0      " + label(1, 8) + "* 0    ",   label(26, 7) + "0      " + label(3, 8) + "* 0    ",
      label(27, 7) + "0      " + label(21, 7) + "* 0    ", label(30, 7) + "0      " + label(47, 7) + "2      ",
      label(56, 7) + "0      " + label(50, 7) + "2      ",
  };
  for (std::size_t j = 0; j < items.size(); ++j) EXPECT_EQ(lines[56 + 7 + j], items[j]) << "item line " << j + 1;
}

TEST(Report, PrinterBytesEndEveryLineWithCarriageReturnAndLineFeed) {
  // Every element gets its own CR LF, an empty line and the form feed included; a line holding one
  // space keeps that space.
  EXPECT_EQ(printerBytes({"a", " ", "", "\f"}), "a\r\n \r\n\r\n\f\r\n");
}

TEST(ResultScreens, ValuesOfTheHandWorkedSubject) {
  const std::vector<PlacedText> score = scoreScreenValues(handWorked(), true);
  // The 13 texts are the rater notice, ten rows of scale and behaviour, TOTAL and the missing-data
  // note. The checks go by position, so the order in which scoreScreenValues adds them matters.
  ASSERT_EQ(score.size(), 13u);
  EXPECT_EQ(score[0].column, 27);  // 27 characters centred
  EXPECT_EQ(score[0].row, 19);
  EXPECT_EQ(score[0].text, "[ Based on a Single Rater ]");
  EXPECT_EQ(score[0].colour, kit::colour::kWhiteOnRed);
  EXPECT_EQ(score[1].column, 9);
  EXPECT_EQ(score[1].row, 7);
  EXPECT_EQ(score[1].text, kLines[0] + " " + kLines[10]);
  EXPECT_EQ(score[11].row, 18);
  EXPECT_EQ(score[11].text, kTotalLine);
  EXPECT_EQ(score[12].column, 40);
  EXPECT_EQ(score[12].text, "* indicates missing data. ");

  const std::vector<PlacedText> dual = dualScreenValues(cutoffList(handWorked()));
  // Eleven list lines, blank ones included, then the decision.
  ASSERT_EQ(dual.size(), 12u);
  EXPECT_EQ(dual[0].column, 16);
  EXPECT_EQ(dual[0].row, 7);
  EXPECT_EQ(dual[0].text, "Anger/Self-Control      " + sp(8) + "Crying Spells           ");
  EXPECT_EQ(dual[10].row, 17);
  EXPECT_EQ(dual[11].row, 19);
  EXPECT_EQ(dual[11].column, 9);  // 62 characters centred
  // The screen says "on all criteria." where the report says "on all scoring criteria.", so the
  // two wordings are checked separately.
  EXPECT_EQ(dual[11].text, "The subject tests negative for dual diagnosis on all criteria.");
}

TEST(ResultScreens, CombinedAndUnscoreable) {
  // Both raters left the same two items empty, so neither can supply the other's rating, and the
  // rest are all 0.
  Responses empty = ratings({{2, ""}, {1, ""}});
  const Scores s = scoreCombined(empty, empty, true, true);
  const std::vector<PlacedText> v = scoreScreenValues(s, false);
  EXPECT_EQ(v.front().text, "[ Based on Combined Ratings ]");
  EXPECT_EQ(v.front().column, 26);
  // The notice is the last text added, so it is found at the back whatever else is shown. Its 38
  // characters centre at 40 - 19 = column 21.
  const PlacedText& last = v.back();
  EXPECT_EQ(last.text, " UNSCOREABLE: Too many items missing. ");
  EXPECT_EQ(last.column, 21);
  EXPECT_EQ(last.row, 17);
  // The attribute is the foreground plus 16 times the background: red 4 on 15, which is grey 7
  // plus 8 for blinking.
  EXPECT_EQ(last.colour.attr(), 4 + 16 * 15);

  const Scores positive = scoreSingleRater(ratings({}, "2"), false);
  const PlacedText decision = dualScreenValues(cutoffList(positive)).back();
  EXPECT_EQ(decision.text, "The subject tests positive for dual diagnosis based on these scores");
  // The positive sentence has 67 characters, and half of that rounded down is 33, which gives
  // column 40 - 33 = 7.
  EXPECT_EQ(decision.column, 7);
}

TEST(ResultScreens, MissingDataNoteFollowsTheRatersFlags) {
  // One rater: only rater 1's flag counts; two raters: either.
  const Responses r1 = ratings({}), r2 = ratings({{14, ""}});
  // True only when the note is present and in its place; a note elsewhere counts as not shown.
  auto noted = [](const Scores& s, bool single) {
    for (const PlacedText& t : scoreScreenValues(s, single))
      if (t.text == "* indicates missing data. ") return t.column == 40 && t.row == 18;
    return false;
  };
  EXPECT_FALSE(noted(scoreRaters("1", r1, r2, false, true), true));
  // The arrays are swapped so that the rater with the empty item comes first, together with the
  // flag that is set.
  EXPECT_TRUE(noted(scoreRaters("1", r2, r1, true, false), true));
  EXPECT_TRUE(noted(scoreRaters("2", r1, r2, false, true), false));
  EXPECT_FALSE(noted(scoreRaters("2", r1, r1, false, false), false));
}

TEST(ResultScreens, FixedLayouts) {
  const ScreenLayout score = scoreScreenFixed(defaultTexts());
  ASSERT_EQ(score.frames.size(), 2u);
  EXPECT_EQ(score.frames[1].bottom, 19);
  const ScreenLayout dual = dualScreenFixed(defaultTexts());
  EXPECT_EQ(dual.frames[1].bottom, 20);
  for (const ScreenLayout* layout : {&score, &dual}) {
    // Both start as false, so a text absent from its position fails the test just as a wrong one
    // does. "CAUTION:" is padded to 76 characters, 8 + 68.
    bool caution = false, header = false;
    for (const PlacedText& t : layout->texts) {
      if (t.column == 2 && t.row == 21) caution = t.text == "CAUTION:" + sp(68) && t.colour == kit::colour::kYellowOnBlue;
      if (t.column == 3 && t.row == 2) header = t.text == "Brunnel   Ver 1.1" && t.colour == kit::colour::kWhiteOnRed;
    }
    EXPECT_TRUE(caution);
    EXPECT_TRUE(header);
  }
}

}  // namespace
}  // namespace brunnel
