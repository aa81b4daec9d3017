// Walks through the start-up screen, the story screen and its key hook.
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "tolvane/app/fields.h"
#include "tolvane/app/screens.h"
#include "walk.h"

namespace tolvane::testing {
namespace {

using platform::attr;

// A two-character story with every field coded.
StoryRecord fullStory() {
  StoryRecord s;
  s.charCount = "2";
  s.hero = 2;
  s.outcome = 4;
  s.relation12 = "a";
  s.feeling12 = "b";
  s.action12 = "c";
  // The two characters get different ratings, 4 and 5, so a test can tell which set was kept,
  // cleared or mixed up.
  s.ratings1.fill(4);
  s.relation21 = "d";
  s.feeling21 = "e";
  s.action21 = "f";
  s.ratings2.fill(5);
  return s;
}

// ---------------------------------------------------------------- start-up screen

TEST(StartupScreen, DataTypedThereSurvivesTheStoryScreen) {
  Walk w;
  w.type("m");  // sex: one position, moves on by itself
  w.type("34");
  // Unlike sex, the age does not move on after its last digit. If it did, this Tab would skip the
  // name and "SMITH" would land in the race field.
  w.press({key::Tab});
  w.type("SMITH");
  w.press({key::Tab});
  w.type("white");
  w.press({key::Tab, key::Esc});  // to the story screen
  w.press({key::Esc});            // back to the start-up screen
  // Shots are taken as a key is about to be read, so this one shows the start-up screen reached by
  // the Esc before it.
  const std::size_t back = w.press({key::Esc});
  w.press({key::F10});
  w.run();

  EXPECT_EQ(w.state.data.subject.sex, "m");
  EXPECT_EQ(w.state.data.subject.age, 34);
  EXPECT_EQ(w.state.data.subject.name, "SMITH");
  EXPECT_EQ(w.state.data.subject.race, "white");
  EXPECT_EQ(w.textAt(back, 20, 3, 1), "m");
  EXPECT_EQ(w.textAt(back, 20, 4, 2), "34");
  // The name field is eight wide: five letters and three fill marks.
  EXPECT_EQ(w.textAt(back, 20, 5, 8), "SMITH" + kEmpty + kEmpty + kEmpty);
  EXPECT_EQ(w.textAt(back, 20, 6, 5), "white");
}

TEST(StartupScreen, EmptySexKeepsTheCursorButEscGoesOn) {
  Walk w;
  // Tab is refused with a beep because sex is empty. The next shot, `esc`, therefore still has the
  // cursor at column 20, row 3, and Esc then leaves without the check.
  const std::size_t tab = w.press({key::Tab});
  const std::size_t esc = w.press({key::Esc});
  const std::size_t onStory = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 1);
  EXPECT_EQ(w.at(esc).cursorColumn(), 20);
  EXPECT_EQ(w.at(esc).cursorRow(), 3);
  EXPECT_NE(w.rowAt(tab, 24).find(" Enter Sex :  M/F "), std::string::npos);
  EXPECT_NE(w.rowAt(onStory, 2).find("CHARACTER 1"), std::string::npos);
  EXPECT_EQ(w.state.data.subject.sex, "");
}

// The screen tells the examiner to press Esc to go on: what was typed into
// the field being edited is kept.
TEST(StartupScreen, EscKeepsTheExaminersName) {
  Walk w;
  w.type("M40");
  w.press({key::Tab});
  w.type("SMITH");
  w.press({key::Tab, key::Tab, key::Tab});  // race, date, examiner
  // No Tab follows, so the name is still being edited when Esc arrives; losing it at that point is
  // what this test guards against.
  w.type("Jones");
  w.press({key::Esc});  // to the story screen
  w.press({key::Esc});  // back to the start-up screen
  const std::size_t back = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data.subject.examiner, "Jones");
  EXPECT_EQ(w.textAt(back, 20, 8, 5), "Jones");
  EXPECT_EQ(w.beeps(), 0);
}

TEST(StartupScreen, SexAndNameRefuseWhatTheyDoNotTake) {
  Walk w;
  w.type("xM");  // "x" refused, "M" taken
  w.type("40");
  w.press({key::Tab});
  w.type("A.B*C;D?E,F");  // the punctuation is refused silently or with a beep
  w.press({key::Tab, key::Esc, key::F10});
  w.run();
  EXPECT_EQ(w.state.data.subject.sex, "M");
  // Six letters are fewer than the eight the field holds, so what is missing was refused as a
  // character and not cut off by the width.
  EXPECT_EQ(w.state.data.subject.name, "ABCDEF");
}

TEST(StartupScreen, AgeOutsideTwelveToNinetyNineIsRefused) {
  Walk w;
  w.type("F5");
  w.press({key::Tab});
  // 5 is below 12, so Tab brings up the message instead of moving on. 'x' dismisses it and leaves
  // the "5" in place, which is why one more digit makes 50.
  const std::size_t answer = w.press({'x'});
  w.type("0");  // "50"
  w.press({key::Tab, key::Esc, key::F10});
  w.run();
  EXPECT_NE(w.rowAt(answer, 23).find("Error value must be in the range 12 to 99"), std::string::npos);
  EXPECT_EQ(w.state.data.subject.age, 50);
}

TEST(StartupScreen, F10ThereGoesToTheStoryScreenAndF10ThereQuits) {
  Walk w;
  w.type("M");  // the cursor is now on the empty age, which may stay empty
  // The shot precedes the key, so it shows the age prompt: typing "M" had already moved the cursor
  // on. `second` then shows the story screen that the first F10 led to.
  const std::size_t f10 = w.press({key::F10});
  const std::size_t second = w.press({key::F10});
  w.run();
  EXPECT_NE(w.rowAt(f10, 24).find("Enter Age"), std::string::npos);
  EXPECT_NE(w.rowAt(second, 2).find("CHARACTER 1"), std::string::npos);
  EXPECT_TRUE(w.state.quitRequested);
}

TEST(StartupScreen, Layout) {
  Walk w;
  const std::size_t first = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  // Screen::text takes the row before the column, while at() and the Walk's textAt() take the
  // column first: text(24, 3, 18) reads row 24 from column 3, and at(80, 25) is the bottom right
  // corner.
  const platform::Screen& s = w.at(first);
  EXPECT_EQ(s.text(1, 5, 18), " TLV Version  2.0 ");
  EXPECT_EQ(s.text(1, platform::Screen::centredColumn(" Startup Data "), 14), " Startup Data ");
  EXPECT_EQ(s.text(1, 64, 13), " ESC to Exit ");
  EXPECT_EQ(s.text(8, 5, 8), "Examiner");
  EXPECT_EQ(s.text(12, 9, 39), "Welcome to the Tolvane scoring program,");
  EXPECT_EQ(s.text(22, 9, 63), "TLV manual for actual scoring and interpretational guidelines. ");
  EXPECT_EQ(s.text(24, 3, 18), " Enter Sex :  M/F ");
  EXPECT_EQ(s.at(1, 1).ch, 218);
  EXPECT_EQ(s.at(80, 25).ch, 217);
  EXPECT_EQ(s.at(5, 3).attr, attr(14, 1));
}

// ---------------------------------------------------------------- story screen

TEST(StoryScreen, Layout) {
  Walk w;
  w.press({key::Esc});
  // F10 ends the run, and its shot is the story screen as first shown, before any key has acted on
  // it.
  const std::size_t first = w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(first);
  EXPECT_EQ(s.text(4, 12, 61), "C H O   R F A   S M C C D L H T S   R F A   S M C C D L H T S");
  EXPECT_EQ(s.text(12, 12, 61), "R       S               T           S               T        ");
  EXPECT_EQ(s.text(2, 20, 24), "CHARACTER 1             ");
  EXPECT_EQ(s.text(2, 48, 25), "CHARACTER 2 (IF NEEDED)  ");
  // Story n stands on row 13 + n, so the eight stories fill rows 14 to 21.
  for (int story = 1; story <= 8; ++story) EXPECT_EQ(s.at(7, 13 + story).ch, '0' + story);
  EXPECT_EQ(s.at(7, 14).attr, attr(14, 4));
  EXPECT_EQ(s.at(10, 3).ch, 201);
  EXPECT_EQ(s.at(74, 22).ch, 188);
  EXPECT_EQ(s.at(40, 13).ch, 196);
  EXPECT_EQ(s.text(1, 2, 78), std::string(kKeyLineText));
  EXPECT_EQ(s.text(24, 3, 71),
            " Enter the Number of Characters in the story:  1 or 2   (0 if rejected)");
  // Every field of every story stands on its story's row at its column.
  EXPECT_EQ(s.text(14, 12, 1), kEmpty);
  // The last field is story 8's ninth rating of character 2, at row 21, column 72. Column 71 is a
  // gap between fields and must be a plain space, not a fill mark.
  EXPECT_EQ(s.text(21, 72, 1), kEmpty);
  EXPECT_EQ(s.text(21, 71, 1), " ");
}

// `current` is the attribute of the field under the cursor and `other` that of the remaining
// fields, for a display with or without colour.
struct SchemeCase {
  bool colour;
  std::uint8_t current, other;
};

class ColourSchemes : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ColourSchemes, FieldsTakeTheSchemeOfTheDisplay) {
  Walk w;
  w.console.setColour(GetParam().colour);
  // The colour setting has to be made before this call, and the call before run(), so that the
  // fields are drawn for the display chosen here.
  prepareState(w.console, w.state);
  w.press({key::Esc});
  const std::size_t first = w.press({key::F10});
  w.run();
  // The cursor starts on (12, 14), so that field has the current attribute; (14, 14) is its
  // neighbour, the hero.
  EXPECT_EQ(w.at(first).at(12, 14).attr, GetParam().current);
  EXPECT_EQ(w.at(first).at(14, 14).attr, GetParam().other);
}

// Both attributes differ between the two displays, so a setting that was ignored would fail in one
// of the cases.
INSTANTIATE_TEST_SUITE_P(Displays, ColourSchemes,
                         ::testing::Values(SchemeCase{true, attr(15, 4), attr(7, 0)},
                                           SchemeCase{false, attr(0, 7), attr(15, 0)}));

TEST(StoryScreen, NeighboursWrapAroundTheGrid) {
  Walk w;
  w.press({key::Esc});
  w.press({key::Up});  // story 1 -> story 8
  std::size_t afterUp = 0;
  // Up leads to field 190, the first of story 8 (7 * 27 + 1). 26 steps right reach 190 + 26 = 216,
  // the last field, and the shot of the 27th Right shows the cursor there before it wraps.
  for (int i = 0; i < 26; ++i) {
    const std::size_t n = w.press({key::Right});
    if (i == 0) afterUp = n;
  }
  const std::size_t last = w.press({key::Right});  // field 216 -> field 1
  const std::size_t end = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.at(afterUp).cursorColumn(), 12);
  EXPECT_EQ(w.at(afterUp).cursorRow(), 21);
  EXPECT_EQ(w.at(last).cursorColumn(), 72);
  EXPECT_EQ(w.at(last).cursorRow(), 21);
  EXPECT_EQ(w.at(end).cursorColumn(), 12);
  EXPECT_EQ(w.at(end).cursorRow(), 14);
}

TEST(StoryScreen, RatingsTakeOneToSevenAndRefuseEight) {
  Walk w;
  w.press({key::Esc});
  goTo(w, 7);  // story 1, Smart of character 1
  w.type("8");
  // Esc at the message empties the field, so the "6" is taken as a fresh entry. Another key would
  // only dismiss the message and leave the "8" standing.
  const std::size_t answer = w.press({key::Esc});  // Esc at the message undoes the typing
  w.type("6");
  w.press({key::F10});
  w.run();
  EXPECT_NE(w.rowAt(answer, 23).find("Error value must be in the range 0 to 7 - press any key & correct"),
            std::string::npos);
  EXPECT_EQ(w.state.data.stories[0].ratings1[0], 6);
}

TEST(StoryFields, DefinitionsFollowTheGrid) {
  const std::vector<FieldDef> defs = storyFieldDefs();
  // Eight stories of 27 fields make 216. Field ids count from 1 and the vector from 0, so the
  // definition of a field is at its id minus 1.
  ASSERT_EQ(defs.size(), 216u);
  const FieldDef& first = defs[0];
  EXPECT_EQ(first.col, 12);
  EXPECT_EQ(first.row, 14);
  // The edges join up: above story 1 is story 8 in the same column, and left of field 1 is field
  // 216.
  EXPECT_EQ(first.up, fieldId(8, 1));
  EXPECT_EQ(first.down, fieldId(2, 1));
  EXPECT_EQ(first.left, 216);
  EXPECT_EQ(first.right, 2);
  const FieldDef& last = defs[215];
  EXPECT_EQ(last.col, 72);
  EXPECT_EQ(last.row, 21);
  EXPECT_EQ(last.right, 1);
  EXPECT_EQ(last.down, fieldId(1, 27));
  struct ColumnCase {
    int k, col;
  };
  // Columns are 2 apart within a group and 4 apart between groups. Outcome is at 16, so the first
  // code is at 20; the ratings of character 1 run from 28 to 28 + 8 * 2 = 44, and character 2
  // starts at 48.
  for (ColumnCase c : {ColumnCase{2, 14}, {3, 16}, {4, 20}, {6, 24}, {7, 28}, {15, 44}, {16, 48}, {18, 52},
                       {19, 56}, {27, 72}})
    EXPECT_EQ(defs[static_cast<std::size_t>(fieldId(3, c.k) - 1)].col, c.col) << "k=" << c.k;
  // Ratings begin at field 7 for character 1 and field 19 for character 2, so 11 is the fifth
  // rating and 27 the ninth.
  EXPECT_EQ(defs[static_cast<std::size_t>(fieldId(1, 11) - 1)].message,
            "V.Dishonest= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Honest=7");
  EXPECT_EQ(defs[static_cast<std::size_t>(fieldId(1, 27) - 1)].message,
            "V.Successf= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Unsucce=7");
}

// ---------------------------------------------------------------- the hook's story rules

TEST(StoryRules, ZeroRejectsTheStoryAndMovesToTheNext) {
  Walk w;
  w.state.data.stories[0] = fullStory();
  w.press({key::Esc});
  w.type("0");
  const std::size_t after = w.press({key::F10});
  w.run();
  // A default record with only the count set: rejecting the story must clear everything else it
  // held, both characters included.
  StoryRecord rejected;
  rejected.charCount = "0";
  EXPECT_EQ(w.state.data.stories[0], rejected);
  EXPECT_EQ(w.at(after).cursorColumn(), 12);
  EXPECT_EQ(w.at(after).cursorRow(), 15);
  EXPECT_EQ(w.textAt(after, 12, 14, 5), "0 " + kEmpty + " " + kEmpty);
  // Columns 20 and 72 are the first code and the last rating, so the row is seen to be redrawn
  // from end to end and not just cleared in memory.
  EXPECT_EQ(w.textAt(after, 20, 14, 1), kEmpty);
  EXPECT_EQ(w.textAt(after, 72, 14, 1), kEmpty);
}

TEST(StoryRules, ZeroInTheLastStoryMovesToTheFirst) {
  Walk w;
  w.state.data.stories[7] = fullStory();
  // One Up from story 1 wraps to story 8, the one with data; rejecting it has to wrap the other
  // way, to story 1.
  w.press({key::Esc, key::Up});
  w.type("0");
  const std::size_t after = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data.stories[7].charCount, "0");
  EXPECT_EQ(w.state.data.stories[7].ratings2[8], 0);
  EXPECT_EQ(w.at(after).cursorRow(), 14);
  EXPECT_EQ(w.at(after).cursorColumn(), 12);
}

TEST(StoryRules, RejectedStoryRefusesEntriesWithAMessage) {
  Walk w;
  w.state.data.stories[0].charCount = "0";
  w.press({key::Esc, key::Right});
  // This shot comes before the refusal, so its row 23 is the clean one that must be back after the
  // three messages.
  const std::size_t typed = w.type("5");
  const std::size_t shown = w.press({'x'});  // dismisses, nothing else
  w.press({key::Enter, 'y'});
  // Each refused key ('5', Enter, Esc) is followed by one that only dismisses its message, which
  // gives the three beeps counted below.
  w.press({key::Esc, 'z'});  // Esc too is refused here
  const std::size_t up = w.press({key::Up});  // arrows still work
  // Up has moved to story 8, which is not rejected, so Esc is accepted here and leads back to the
  // start-up screen.
  const std::size_t leave = w.press({key::Esc});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(shown, 4, 23, 73),
            "Error: Entry not allowed when story is rejected (char = 0).  Press a Key.");
  EXPECT_EQ(w.at(shown).at(4, 23).attr, attr(15, 0));
  EXPECT_EQ(w.rowAt(up, 23), w.rowAt(typed, 23));  // the row was put back
  EXPECT_EQ(w.beeps(), 3);
  EXPECT_EQ(w.at(leave).cursorRow(), 21);  // story 8, hero
  EXPECT_EQ(w.at(leave).cursorColumn(), 14);
  EXPECT_NE(w.rowAt(startup, 1).find(" Startup Data "), std::string::npos);
  StoryRecord rejected;
  rejected.charCount = "0";
  EXPECT_EQ(w.state.data.stories[0], rejected);
}

TEST(StoryRules, OneMakesAOneCharacterStoryKeepingOutcomeAndFirstRatings) {
  Walk w;
  w.state.data.stories[0] = fullStory();
  w.press({key::Esc});
  w.type("1");
  const std::size_t after = w.press({key::F10});
  w.run();
  // With one character left the hero can only be 1, so the 2 is changed. The codes of both
  // characters go, as does ratings2, while the outcome and ratings1 stay.
  StoryRecord expected;
  expected.charCount = "1";
  expected.hero = 1;
  expected.outcome = 4;
  expected.ratings1.fill(4);
  EXPECT_EQ(w.state.data.stories[0], expected);
  EXPECT_EQ(w.textAt(after, 12, 14, 5), "1 1 4");
  // Columns 48 and 56 are the first code and the first rating of character 2, both blank on the
  // screen as well.
  EXPECT_EQ(w.textAt(after, 48, 14, 1), kEmpty);
  EXPECT_EQ(w.textAt(after, 56, 14, 1), kEmpty);
  EXPECT_EQ(w.at(after).cursorColumn(), 14);  // moved on to the hero
}

TEST(StoryRules, OneCharacterHeroTwoBecomesOne) {
  Walk w;
  w.state.data.stories[0].charCount = "1";
  w.press({key::Esc, key::Right});
  w.type("2");
  const std::size_t after = w.press({key::F10});
  w.run();
  // The 2 is corrected and not refused: there is a beep, but the value goes in as 1 and the cursor
  // moves on.
  EXPECT_EQ(w.state.data.stories[0].hero, 1);
  EXPECT_EQ(w.beeps(), 1);
  EXPECT_EQ(w.at(after).cursorColumn(), 16);  // moved on to the outcome
}

TEST(StoryRules, TwoCharacterHeroRefusesThreeToEight) {
  Walk w;
  w.state.data.stories[0].charCount = "2";
  w.press({key::Esc, key::Right});
  // Each of the six digits is refused with a beep and the cursor stays on the hero. Had one been
  // taken, the cursor would have moved on and the 9 would not reach this field.
  w.type("345678");
  const std::size_t nine = w.type("9");
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 6);
  EXPECT_EQ(w.rowAt(nine, 23).find("Error"), std::string::npos);  // no message for these
  EXPECT_EQ(w.state.data.stories[0].hero, 9);
}

// Positions that concern character 2 refuse typing in a one-character story.
class OneCharacterPositions : public ::testing::TestWithParam<std::pair<int, char>> {};

TEST_P(OneCharacterPositions, RefuseWithTheMessage) {
  const auto [k, ch] = GetParam();
  Walk w;
  w.state.data.stories[0].charCount = "1";
  w.press({key::Esc});
  goTo(w, k);  // moving there is allowed
  w.press({static_cast<unsigned char>(ch)});
  const std::size_t shown = w.press({'x'});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(shown, 4, 23, 72),
            "Error: Entry not allowed when there is only one character.  Press a Key.");
  EXPECT_EQ(w.beeps(), 1);
  // The record must be the one set up above, so the refused character left no trace in the field.
  StoryRecord expected;
  expected.charCount = "1";
  EXPECT_EQ(w.state.data.stories[0], expected);
}

// Fields 4 to 6 are character 1's codes towards character 2, so they are refused as well as
// character 2's own fields 16 to 18 and ratings 19 to 27, of which both ends are tried. The space
// shows that a blank counts as an entry too.
INSTANTIATE_TEST_SUITE_P(Story1, OneCharacterPositions,
                         ::testing::Values(std::pair{4, 'a'}, std::pair{5, 'b'}, std::pair{6, 'c'},
                                           std::pair{16, '2'}, std::pair{17, 'D'}, std::pair{18, ' '},
                                           std::pair{19, '3'}, std::pair{27, '7'}));

TEST(StoryRules, OneCharacterStoryStillTakesItsOwnRatings) {
  Walk w;
  w.state.data.stories[0].charCount = "1";
  w.press({key::Esc});
  // Field 7 is the first rating of character 1, which a one-character story still needs.
  goTo(w, 7);
  w.type("3");
  w.press({key::Right, key::F10});  // the unaffected keys pass
  w.run();
  EXPECT_EQ(w.state.data.stories[0].ratings1[0], 3);
  EXPECT_EQ(w.beeps(), 0);
}

// ---------------------------------------------------------------- other keys of the hook

TEST(StoryKeys, SlashTwiceRestoresRowOne) {
  Walk w;
  w.press({key::Esc});
  const std::size_t shown = w.press({'/'});
  // The shot shows row 1 after the first slash has hidden the line; the second slash then brings
  // it back for the shot of F10.
  const std::size_t hidden = w.press({'/'});
  const std::size_t again = w.press({key::F10});
  w.run();

  platform::ScriptedConsole plain;
  drawStoryScreen(plain, w.state);  // the screen as drawn, before the line
  // Whole cells are compared, so colours left behind by the key line would fail even where the
  // characters match.
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(w.at(hidden).at(col, 1), plain.screen().at(col, 1)) << col;
  EXPECT_EQ(w.textAt(shown, 2, 1, 78), std::string(kKeyLineText));
  EXPECT_EQ(w.at(shown).at(2, 1).attr, attr(15, 4));
  EXPECT_EQ(w.textAt(again, 2, 1, 78), std::string(kKeyLineText));
}

TEST(StoryKeys, KeyLineIsShownAgainOnEveryVisit) {
  Walk w;
  // The slash hides the line, then Esc leaves the story screen and Esc returns to it; hiding must
  // not outlast the visit.
  w.press({key::Esc, '/', key::Esc, key::Esc});
  const std::size_t back = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(back, 2, 1, 78), std::string(kKeyLineText));
}

TEST(StoryKeys, HelpWindowStandsUntilAKeyAndPutsTheScreenBack) {
  Walk w;
  w.press({key::Esc});
  // Taken before the window opens, this is the screen that must be back in full after 'x' closes
  // it.
  const std::size_t f1 = w.press({key::F1});
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(shown);
  EXPECT_EQ(s.text(2, platform::Screen::centredColumn(" HELP "), 6), " HELP ");
  EXPECT_EQ(s.text(4, 11, 56), "/  -  To Toggle Function Key Help Line at top of screen.");
  EXPECT_EQ(s.text(23, 11, 60), "Note: Print any screen directly by pressing the PrtScrn key.");
  EXPECT_EQ(s.at(7, 2).ch, 218);
  EXPECT_EQ(s.at(74, 24).ch, 217);
  EXPECT_TRUE(w.at(after) == w.at(f1));
}

TEST(StoryKeys, F9ClearsEverything) {
  Walk w;
  w.state.data.subject.name = "SMITH";
  w.state.data.subject.age = 30;
  w.state.data.stories[0] = fullStory();
  w.state.data.stories[5] = fullStory();
  // F9 acts at once, without a question, and clears the subject as well as the stories. Alt-E in
  // the next test asks first and leaves the subject alone.
  w.press({key::Esc, key::F9});
  const std::size_t after = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data, TestData{});
  EXPECT_EQ(w.textAt(after, 12, 14, 1), kEmpty);
  // Column 14 on row 14 + 5 = 19 is the hero of story 6, the second story filled above.
  EXPECT_EQ(w.textAt(after, 14, 19, 1), kEmpty);
}

TEST(StoryKeys, EngineEraseAllReachesTheRecords) {
  Walk w;
  w.state.data.subject.name = "SMITH";
  w.state.data.stories[0] = fullStory();
  w.state.data.stories[7] = fullStory();
  w.press({key::Esc});
  w.press({key::AltE});
  const std::size_t answer = w.press({'y'});
  // The form is left and entered again before quitting, so the erased entries must not come back
  // from the records.
  w.press({key::Esc, key::Esc, key::F10});
  w.run();
  EXPECT_NE(w.rowAt(answer, 23).find("Erase all entries!  Are you sure? (Y/N)"), std::string::npos);
  EXPECT_EQ(w.state.data.stories, Stories{});
  EXPECT_EQ(w.state.data.subject.name, "SMITH");
}

TEST(StoryKeys, F10QuitsWithoutSaving) {
  Walk w;
  // With a name set, a save on the way out would create SMITH.TLV, so its absence shows that none
  // took place.
  w.state.data.subject.name = "SMITH";
  w.press({key::Esc, key::F10});
  w.run();
  EXPECT_TRUE(w.state.quitRequested);
  EXPECT_FALSE(w.dir.exists("SMITH.TLV"));
}

TEST(StoryKeys, F10RefusedAtAFieldThatDoesNotPassDoesNotQuitLater) {
  Walk w;
  w.press({key::Esc});
  goTo(w, 7);
  w.type("9");
  w.press({'x'});     // dismisses the range message; "9" stays in the field
  w.press({key::F10, 'x'});  // refused: the field does not pass
  w.press({key::Esc});  // Esc now goes back to the start-up screen
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  // If the quit asked for by the refused F10 were remembered, the later Esc would end the program
  // and this start-up screen would not appear.
  EXPECT_NE(w.rowAt(startup, 1).find(" Startup Data "), std::string::npos);
}

TEST(StoryKeys, F7OutsideACodeFieldOnlyBeeps) {
  Walk w;
  w.press({key::Esc});
  w.press({key::F7});  // number of characters
  // Two steps lead from field 1 to the outcome, field 3, and four more pass over the codes in 4 to
  // 6 to the first rating, field 7.
  w.press({key::Right, key::Right});
  w.press({key::F7});  // outcome
  w.press({key::Right, key::Right, key::Right, key::Right});
  w.press({key::F7});  // a rating
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 3);
  // Every shot is searched, since a dictionary window that opened and closed again would be missed
  // by looking at the last one alone.
  for (std::size_t i = 0; i < w.shots.size(); ++i)
    EXPECT_EQ(w.rowAt(i, 2).find("DICTIONARY"), std::string::npos) << i;
}

}  // namespace
}  // namespace tolvane::testing
