/*
 * Checks the parts of the instrument around scoring: which keys the grid accepts, what counts as a
 * missing answer, whether the replaceable texts keep their layout, and where the result screen
 * puts its lines. The screen tests run responses through scoreResponses and resultScreen, then
 * search the returned layout by position, so nothing has to be drawn.
 */
#include "vorka/core/instrument.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "vorka/core/results.h"
#include "vorka/core/scoring.h"
#include "vorka/core/texts.h"

namespace vorka {
namespace {

TEST(Grid, KeysStoreTheirCodes) {
  struct Case {
    int key;
    std::optional<std::string> code;
  };
  // The last case is the letter O, which must not pass for the digit 0.
  const Case cases[] = {
      {'0', "0"},          {'1', "Y"},          {'Y', "Y"},          {'y', "Y"},
      {'2', "N"},          {'N', "N"},          {'n', "N"},          {'3', std::nullopt},
      {'x', std::nullopt}, {' ', std::nullopt}, {187, std::nullopt}, {'O', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cellCode(c.key), c.code) << "key " << c.key;
}

// The blank mark "0" gives 50 and an empty cell 0, although scoring counts both as unanswered.
TEST(Grid, CellTonesByValue) {
  EXPECT_EQ(cellToneHz("Y"), 70);
  EXPECT_EQ(cellToneHz("N"), 150);
  EXPECT_EQ(cellToneHz("0"), 50);
  EXPECT_EQ(cellToneHz(""), 0);
}

TEST(Responses, EmptyAndTheBlankMarkAreMissing) {
  ratingshell::Responses all(kItemCount, "N");
  EXPECT_FALSE(anyItemMissing(all));
  for (const char* blank : {"", "0"}) {
    ratingshell::Responses r = all;
    // Index 55 is item 56, so a check that stopped one item short would fail here.
    r[55] = blank;
    EXPECT_TRUE(anyItemMissing(r)) << '"' << blank << '"';
  }
  // All ten answers are "Y", so only the length of the set can make it incomplete.
  EXPECT_TRUE(anyItemMissing(ratingshell::Responses(10, "Y"))) << "a short set lacks items";
  EXPECT_EQ(formOf("S"), Form::Self);
  EXPECT_EQ(formOf("O"), Form::Others);
  for (const char* other : {"", "s", "X", "SO"}) EXPECT_EQ(formOf(other), std::nullopt) << other;
}

TEST(Texts, PlaceholdersKeepTheLayoutTheirKeysPromise) {
  InstrumentTexts texts = defaultTexts();
  std::set<std::string> keys;
  for (const TextSlot& slot : textSlots(texts)) {
    SCOPED_TRACE(slot.key);
    EXPECT_TRUE(keys.insert(slot.key).second) << "key given twice";
    EXPECT_LE(slot.target->size(), slot.width);
    EXPECT_EQ(slot.target->substr(0, slot.prefix.size()), slot.prefix);
  }
  // 56 items, two instructions of three lines and five credits lines: 67 keys.
  EXPECT_EQ(keys.size(), 56u + 6u + 5u);
  EXPECT_TRUE(keys.count("item1") && keys.count("item56") && keys.count("instruction.others3"));
  EXPECT_EQ(itemLine(texts, 1).size(), kItemTextWidth);
  EXPECT_EQ(itemLine(texts, 1).substr(0, 4), "1.  ");
  EXPECT_EQ(itemLine(texts, 56).substr(0, 4), "56. ");
  EXPECT_EQ(headerText(texts).substr(0, 19), "VORKA  Version  2.0");
  // Starting at column 3, 56 characters end at column 58.
  EXPECT_LE(headerText(texts).size(), 56u) << "must end before the screen title at column 59";
}

TEST(Texts, OwnOnlineLinesFitTheirWindows) {
  EXPECT_EQ(kOnlineLegend.size(), 78u);
  for (const HelpLine& line : onlineHelpLines())
    EXPECT_LE(line.text.size(), 71u) << "row " << line.row << " runs into the frame at column 76";
}

TEST(ResultScreen, ScoreLinesAndCautionWhereTheScreenWantsThem) {
  // With "Y" throughout, seven factors reach 7 each, but the eighth is keyed "N" and gets 0, hence
  // the TOTAL of 7 x 7 = 49 below.
  const Scores s = scoreResponses(ratingshell::Responses(kItemCount, "Y"), Form::Self, false);
  InstrumentTexts texts = defaultTexts();
  texts.headerCredits = "  HC";
  const kit::ScreenLayout screen = resultScreen(s, texts);
  ASSERT_EQ(screen.frames.size(), 2u);
  EXPECT_EQ(screen.frames[1].right, 72);
  EXPECT_EQ(screen.frames[1].bottom, 19);

  // Gives nullptr when no text starts at the position, so each lookup is asserted before it is
  // dereferenced, and a line's absence can be tested too.
  auto at = [&](int column, int row) -> const PlacedText* {
    for (const PlacedText& t : screen.texts)
      if (t.column == column && t.row == row) return &t;
    return nullptr;
  };
  ASSERT_TRUE(at(3, 2));
  EXPECT_EQ(at(3, 2)->text, "VORKA  Version  2.0  HC");
  ASSERT_TRUE(at(11, 8) && at(11, 16));
  EXPECT_EQ(at(11, 8)->text, "Schizophrenia                               7");
  EXPECT_EQ(at(11, 16)->text, "TOTAL SCORE                                49");
  EXPECT_EQ(at(11, 16)->colour.fg, 15);
  EXPECT_EQ(at(19, 17), nullptr) << "a scored test shows no UNSCOREABLE line";
  ASSERT_TRUE(at(2, 21) && at(2, 22));
  EXPECT_EQ(at(2, 21)->text, "CAUTION:" + std::string(68, ' '));
  EXPECT_EQ(at(2, 22)->text, "Consult the VORKA  Manual to interpret the significance of these results.");
  ASSERT_TRUE(at(33, 25));
  EXPECT_EQ(at(33, 25)->text, "Press a Key");
}

TEST(ResultScreen, UnscoreableBlinksRedOnGrey) {
  ratingshell::Responses r(kItemCount, "");
  // 56 empty answers exceed the limit of 8, but the flag must also be true, as the count makes a
  // test unscoreable only when it is set.
  const kit::ScreenLayout screen = resultScreen(scoreResponses(r, Form::Others, true), defaultTexts());
  bool shown = false;
  for (const PlacedText& t : screen.texts) {
    if (t.row >= 8 && t.row <= 16) {
      // The name fills 42 characters and the raw text 3, so "--" comes with one space before it.
      EXPECT_EQ(t.text.substr(42), " --");
    }
    if (t.column == 19 && t.row == 17) {
      shown = true;
      EXPECT_EQ(t.text, " UNSCOREABLE: Too many items missing. ");
      EXPECT_EQ(t.colour.fg, 4);
      EXPECT_EQ(t.colour.bg, 15);
    }
  }
  // The loop checks only texts it finds, so without this flag a screen lacking the line would
  // pass.
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vorka
