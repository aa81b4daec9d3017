// Walks through the title, the start-up screen, the entry screen and the
// entry form's key hook.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "pellivar/app/forms.h"
#include "pellivar/app/screens.h"
#include "platform/screen.h"
#include "walk.h"

namespace pellivar::testing {
namespace {

using platform::attr;

// Checks what stands on the screens and how keys move between the fields, by playing scripted keys
// and reading the stored shots afterwards. The entry form numbers its fields by drawing: 1 to 5
// and 6 to 26 are the female drawing's items, 27 to 31 and 32 to 52 the male's. They stand at
// columns 73, 51, 77 and 54. A shot shows the moment before its key is handled. A screen's `at`
// takes the column first and its `text` the row first, while a Walk's `textAt` takes the column
// first again.
const std::string kRatingHelp = "  5 = very much   4 = much   3 = average   2 = little   1 = very little  ";

// Finds the text at any column, for lines whose exact position is not the point; the layout
// scenarios use fixed columns instead.
bool rowHas(const Walk& w, std::size_t i, int row, std::string_view text) {
  return w.rowAt(i, row).find(text) != std::string::npos;
}

// ---------------------------------------------------------------- title

TEST(Title, SlidesTheTitleInAndWaitsForAKey) {
  Walk w;
  const std::size_t key = w.press({' '});
  showTitleScreen(w.console, w.state);
  const platform::Screen& s = w.at(key);
  EXPECT_EQ(s.at(1, 1).ch, 178);
  EXPECT_EQ(s.at(1, 1).attr, attr(15, 1));
  EXPECT_EQ(s.at(10, 4).ch, 218);
  EXPECT_EQ(s.text(8, 26, 12), "  Pellivar  ");
  EXPECT_EQ(s.at(26, 8).attr, attr(14, 0));
  // 24 + 4 + 25 make up the 53 columns read, so the slide must have left no remains on either side
  // of "PELV".
  EXPECT_EQ(s.text(10, 13, 53), std::string(24, ' ') + "PELV" + std::string(25, ' '));
  EXPECT_EQ(s.text(16, 31, 18), "   Version  1.1   ");
  EXPECT_EQ(s.text(24, 33, 13), " Press a Key ");
  // One click per step of the slide: a tone of 500 Hz for 20 ms each.
  int clicks = 0;
  for (const auto& t : w.console.tones())
    if (t.hertz == 500 && t.milliseconds == 20) ++clicks;
  EXPECT_EQ(clicks, 12);
}

TEST(Title, AnUnusedTextFileIsToldOnceAfterTheTitle) {
  Walk w;
  w.state.textsError = "PELLIVAR.TXT not used: line 3, no \"=\"";
  // The keys answer, in order, the title, the message, the start-up screen and the entry screen.
  // If the message did not wait, the 'x' would reach the start-up form.
  w.press({' '});
  const std::size_t message = w.press({'x'});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  EXPECT_EQ(runPellivar(w.console, w.state), 0);
  EXPECT_TRUE(rowHas(w, message, 23, "PELLIVAR.TXT not used: line 3, no \"=\""));
  EXPECT_TRUE(rowHas(w, message, 23, "Press a Key"));
  EXPECT_TRUE(rowHas(w, startup, 1, " Startup Data "));
  EXPECT_EQ(w.console.screen().at(1, 1).attr, attr(7, 0));  // the screen cleared at the end
}

// The reasons that run longest still stand whole on the message row, the
// line number of a long file included.
TEST(Title, AnUnusedTextFileShowsItsWholeReason) {
  std::string filler;
  // 98 lines in front make the spoiled line number 99, so the message has to find room for two
  // digits.
  for (int i = 0; i < 98; ++i) filler += "# comment\n";
  for (const char* bad : {"report20=Pushes others", "credits.report99=Unknown"}) {
    SCOPED_TRACE(bad);
    Walk w;
    applyTextFile(filler + bad + "\n", w.state.textsError);
    ASSERT_NE(w.state.textsError, "");
    w.press({' '});
    const std::size_t message = w.press({'x'});
    w.press({key::Esc});
    w.press({key::F10});
    EXPECT_EQ(runPellivar(w.console, w.state), 0);
    // The prompt directly behind the reason shows that nothing was cut off its end.
    EXPECT_TRUE(rowHas(w, message, 23, w.state.textsError + "  Press a Key")) << w.rowAt(message, 23);
  }
}

// ---------------------------------------------------------------- start-up screen

TEST(StartupScreen, Layout) {
  Walk w;
  const std::size_t first = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(first);
  EXPECT_EQ(s.text(1, 5, 19), " PELV Version  1.1 ");
  EXPECT_EQ(s.text(1, 33, 14), " Startup Data ");
  EXPECT_EQ(s.text(1, 64, 13), " ESC to Exit ");
  EXPECT_EQ(s.text(3, 5, 4), "Sex ");
  EXPECT_EQ(s.text(6, 5, 8), "Race    ");
  EXPECT_EQ(s.text(8, 5, 8), "Examiner");
  EXPECT_EQ(s.text(10, 5, 8), "Notes   ");
  EXPECT_EQ(s.text(12, 9, 46), "Welcome to the Pellivar scoring program, based");
  // Credits are taken from the state, so the check fits whatever text is in use; only the position
  // is fixed.
  EXPECT_EQ(s.text(13, 9, static_cast<int>(w.state.texts.welcomeCredits.size())), w.state.texts.welcomeCredits);
  EXPECT_EQ(s.text(17, 9, 66), "this screen,  press ESC to continue to the Main data entry screen.");
  EXPECT_EQ(s.text(22, 9, 64), "PELV manual for actual scoring and interpretational guidelines. ");
  EXPECT_EQ(s.text(24, 3, 28), " Enter Sex of Subject:  M/F ");
  const std::string& credits = w.state.texts.screenCredits;
  EXPECT_EQ(s.text(25, platform::Screen::centredColumn(credits), static_cast<int>(credits.size())), credits);
  EXPECT_EQ(s.at(1, 1).ch, 218);
  EXPECT_EQ(s.at(80, 25).ch, 217);
  // The eight fields at column 20, the first being edited.
  EXPECT_EQ(s.text(3, 20, 1), kEmpty);
  EXPECT_EQ(s.text(5, 20, 8), kEmpty + kEmpty + kEmpty + kEmpty + kEmpty + kEmpty + kEmpty + kEmpty);
  // The last notes field covers 40 positions, columns 20 to 59; the blank at column 60 shows that
  // the fill stops there.
  EXPECT_EQ(s.text(10, 59, 1), kEmpty);
  EXPECT_EQ(s.text(10, 60, 1), " ");
}

// One kind of display and the attribute each role must have on it. The values in the table below
// are given in this order.
struct SchemeCase {
  bool colour;
  std::uint8_t border, frame, label, title, current, other, help;
};

class ColourSchemes : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ColourSchemes, EveryRoleTakesTheSchemeOfTheDisplay) {
  const SchemeCase& c = GetParam();
  Walk w;
  w.console.setColour(c.colour);
  // The scheme is chosen from the display, so this has to follow `setColour`.
  prepareState(w.console, w.state);
  const std::size_t startup = w.press({key::Esc});
  // The slash takes the function-key line away, so the shot before it shows the line and the one
  // after it the bare frame.
  const std::size_t entry = w.press({'/'});
  const std::size_t hidden = w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(startup);
  EXPECT_EQ(s.at(1, 1).attr, c.border);
  EXPECT_EQ(s.at(5, 1).attr, c.frame);
  EXPECT_EQ(s.at(33, 1).attr, c.title);
  EXPECT_EQ(s.at(5, 3).attr, c.label);
  EXPECT_EQ(s.at(9, 12).attr, c.label);
  EXPECT_EQ(s.at(20, 3).attr, c.current);
  EXPECT_EQ(s.at(20, 4).attr, c.other);
  EXPECT_EQ(s.at(3, 24).attr, c.help);
  const platform::Screen& e = w.at(entry);
  EXPECT_EQ(e.at(2, 1).attr, c.current);  // the function-key line: window colours
  EXPECT_EQ(e.at(51, 3).attr, c.current);
  EXPECT_EQ(e.at(54, 3).attr, c.other);
  EXPECT_EQ(e.at(2, 24).attr, c.help);
  EXPECT_EQ(w.at(hidden).at(3, 1).attr, c.frame);  // " F1-Help "
}

// First a colour display, then a monochrome one. Without colour the current field is told by
// reverse video, attr(0, 7), while label, title, other fields and help share attr(15, 0).
INSTANTIATE_TEST_SUITE_P(Displays, ColourSchemes,
                         ::testing::Values(SchemeCase{true, attr(11, 1), attr(15, 1), attr(14, 1), attr(15, 1),
                                                      attr(15, 4), attr(7, 0), attr(14, 4)},
                                           SchemeCase{false, attr(15, 0), attr(7, 0), attr(15, 0), attr(15, 0),
                                                      attr(0, 7), attr(15, 0), attr(15, 0)}));

TEST(StartupForm, WhatWasTypedSurvivesTheEntryScreen) {
  // Tab, Enter and Down each leave a field here, so three ways of moving on are covered. Two
  // digits do not leave the age by themselves, which is why a Tab follows "12".
  Walk w;
  w.type("f");  // one position: moves on by itself
  w.type("12");
  w.press({key::Tab});
  w.type("KLEE");
  w.press({key::Enter});
  w.type("white");
  w.press({key::Down});
  w.type("1 May 1990");
  w.press({key::Tab});
  w.type("Dr Jones");
  w.press({key::Tab});
  w.type("first note");
  w.press({key::Esc});  // to the entry screen
  w.press({key::Esc});  // and back
  const std::size_t back = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  const SubjectRecord& s = w.state.data.subject;
  // Sex is kept in the case typed; a small "f" is not turned into "F".
  EXPECT_EQ(s.sex, "f");
  EXPECT_EQ(s.age, 12);
  EXPECT_EQ(s.name, "KLEE");
  EXPECT_EQ(s.race, "white");
  EXPECT_EQ(s.testDate, "1 May 1990");
  EXPECT_EQ(s.examiner, "Dr Jones");
  EXPECT_EQ(s.notes1, "first note");
  EXPECT_EQ(w.textAt(back, 20, 3, 1), "f");
  EXPECT_EQ(w.textAt(back, 20, 4, 2), "12");
  EXPECT_EQ(w.textAt(back, 20, 5, 5), "KLEE" + kEmpty);
  EXPECT_EQ(w.textAt(back, 20, 9, 10), "first note");
}

TEST(StartupForm, SexAndNameTakeOnlyTheirCharacters) {
  Walk w;
  // The x is refused without using up the field: M still finds the one position free and moves on
  // to the age.
  w.type("xM");
  w.press({key::Tab});
  // The point, star, comma, semicolon and question mark are dropped, while the colon and the blank
  // count as characters: A to F are six, ": " makes eight.
  w.type("A.B*C,D;E?F: 9");
  w.press({key::Esc, key::F10});
  w.run();
  EXPECT_EQ(w.state.data.subject.sex, "M");
  EXPECT_EQ(w.state.data.subject.name, "ABCDEF: ");  // eight positions: "9" has no room
}

TEST(StartupForm, AgeOutsideFourToNinetyNineIsRefusedAndNameCannotBeLeftEmpty) {
  Walk w;
  // 3 is below the limit of 4, but that is checked on leaving the field and not while typing.
  w.type("M3");
  const std::size_t typed = w.press({key::Tab});
  const std::size_t shown = w.press({'x'});
  // The message leaves both the cursor and the 3 in place, so this digit completes 30 and does not
  // start a new number.
  w.type("0");  // 30
  w.press({key::Tab});
  const std::size_t onName = w.press({key::Up});  // the empty name holds the cursor
  const std::size_t stays = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_FALSE(rowHas(w, typed, 23, "range"));
  EXPECT_TRUE(rowHas(w, shown, 23, "Error value must be in the range 4 to 99"));
  EXPECT_EQ(w.state.data.subject.age, 30);
  EXPECT_TRUE(rowHas(w, onName, 24, " Enter Name or ID code: Required to save data - will be used as filename.PLV"));
  EXPECT_EQ(cursorAt(w, stays), (Spot{20, 5}));
  EXPECT_EQ(w.beeps(), 2);  // the range message and the refused move
}

TEST(StartupForm, EmptySexHoldsTheCursorButEscGoesOn) {
  Walk w;
  w.press({key::Tab});
  const std::size_t enter = w.press({key::Enter});
  const std::size_t esc = w.press({key::Esc});
  const std::size_t entry = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 2);
  EXPECT_EQ((Spot{w.at(enter).cursorColumn(), w.at(enter).cursorRow()}), (Spot{20, 3}));
  EXPECT_EQ(cursorAt(w, esc), (Spot{20, 3}));
  EXPECT_TRUE(rowHas(w, entry, 2, "F  M"));
  EXPECT_EQ(w.state.data.subject.sex, "");
}

TEST(StartupForm, FunctionKeysOnlyBeepThereAndF10GoesOn) {
  Walk w;
  w.type("M");
  w.press({key::F1, key::F2, key::F3, key::F9});
  const std::size_t f10 = w.press({key::F10});
  const std::size_t entry = w.press({key::F10});
  w.run();
  // One beep for each of F1, F2, F3 and F9; F10 gives none, as it does the work of Esc here.
  EXPECT_EQ(w.beeps(), 4);
  EXPECT_EQ(w.printed, "");
  EXPECT_TRUE(w.masks.empty());
  EXPECT_TRUE(rowHas(w, f10, 1, " Startup Data "));
  EXPECT_TRUE(rowHas(w, entry, 2, "F  M"));
  EXPECT_TRUE(w.state.quitRequested);
}

// ---------------------------------------------------------------- entry screen

TEST(EntryScreen, Layout) {
  Walk w;
  w.press({key::Esc});
  const std::size_t first = w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(first);
  const InstrumentTexts& t = w.state.texts;
  EXPECT_EQ(s.text(1, 2, 78), std::string(kKeyLineText));
  EXPECT_EQ(s.text(2, 51, 4), "F  M");
  EXPECT_EQ(s.text(2, 73, 5), "F   M");
  EXPECT_EQ(s.at(51, 2).attr, attr(15, 0));
  EXPECT_EQ(s.text(3, 3, 4), "6.  ");
  EXPECT_EQ(s.text(3, 7, static_cast<int>(t.questions[6].size())), t.questions[6]);
  EXPECT_EQ(s.text(12, 3, 4), "15. ");
  EXPECT_EQ(s.text(23, 3, 4 + static_cast<int>(t.questions[26].size())), "26. " + t.questions[26]);
  EXPECT_EQ(s.at(3, 3).attr, attr(14, 1));
  EXPECT_EQ(s.text(14, 58, 20), "Note: entries under ");
  EXPECT_EQ(s.text(15, 60, 20), "F = Female drawings,");
  EXPECT_EQ(s.text(16, 60, 18), "M = Male drawings.");
  // The caption is padded to 12, which with the number, point and blank makes 15 characters; a
  // shorter check would miss remains behind a short caption.
  for (int item = 1; item <= 5; ++item)
    EXPECT_EQ(s.text(2 + item, 57, 15), std::to_string(item) + ". " + t.particularCaptions[static_cast<std::size_t>(item)] +
                                            std::string(12 - t.particularCaptions[static_cast<std::size_t>(item)].size(), ' '));
  // The fields: ratings at columns 51 and 54, items 1 to 5 at 73 and 77.
  EXPECT_EQ(s.text(3, 51, 4), kEmpty + "  " + kEmpty);
  EXPECT_EQ(s.text(23, 51, 4), kEmpty + "  " + kEmpty);
  EXPECT_EQ(s.text(3, 73, 2), kEmpty + kEmpty);
  EXPECT_EQ(s.text(4, 73, 3), kEmpty + kEmpty + kEmpty);
  EXPECT_EQ(s.text(7, 77, 1), kEmpty);
  EXPECT_EQ(s.text(24, 2, static_cast<int>(kRatingHelp.size())), kRatingHelp);
  EXPECT_EQ(cursorAt(w, first), (Spot{51, 3}));
}

TEST(EntryScreen, HelpLinesOfItemsOneToFive) {
  Walk w;
  w.press({key::Esc, key::Right, key::Right});  // field 6 -> 32 -> 1
  const std::size_t item1 = w.press({key::Down, key::Down, key::Down});
  const std::size_t item4 = w.press({key::Down});
  const std::size_t item5 = w.press({key::Right});
  const std::size_t male5 = w.press({key::F10});
  w.run();
  const InstrumentTexts& t = w.state.texts;
  EXPECT_TRUE(rowHas(w, item1, 24, "  1.  " + t.questions[1]));
  EXPECT_TRUE(rowHas(w, item4, 24, "  4.  " + t.questions[4] + " 1= black. 2= hisp. 3= orien. 4= white 5= other."));
  EXPECT_TRUE(rowHas(w, item5, 24, "  5.  " + t.questions[5] + " 1= sing. 2= marr. 3= div. 4= sep. 5= oth."));
  // Both drawings share one help line per item: field 31 is item 5 again.
  EXPECT_EQ(w.rowAt(male5, 24), w.rowAt(item5, 24));
  EXPECT_EQ(cursorAt(w, male5), (Spot{77, 7}));
}

TEST(EntryNeighbours, FollowTheTable) {
  struct Case {
    int field;
    Neighbours n;  // up, down, left, right
  };
  // Moving down, the female columns run on into the male ones (26 to 32, 5 to 27), but the male
  // columns wrap onto themselves (52 to 32, 31 to 27). Moving up, each column keeps to itself, so
  // 32 leads to 52 and not back to 26. Across, a rating changes drawing by 26, as 15 to 41; fields
  // 32 to 36, which share their rows with items 1 to 5, go right to those instead.
  const Case cases[] = {
      {1, {5, 2, 32, 27}},    {3, {2, 4, 34, 29}},    {5, {4, 27, 36, 31}},   {6, {26, 7, 32, 32}},
      {15, {14, 16, 41, 41}}, {26, {25, 32, 52, 52}}, {27, {31, 28, 1, 1}},   {31, {30, 27, 5, 5}},
      {32, {52, 33, 6, 1}},   {36, {35, 37, 10, 5}},  {37, {36, 38, 11, 11}}, {52, {51, 32, 26, 26}},
  };
  for (const Case& c : cases) EXPECT_EQ(entryNeighbours(c.field), c.n) << "field " << c.field;
  const int groups[][2] = {{1, 1}, {5, 1}, {6, 2}, {26, 2}, {27, 3}, {31, 3}, {32, 4}, {52, 4}};
  for (const auto& g : groups) EXPECT_EQ(fieldGroup(g[0]), g[1]) << "field " << g[0];
}

TEST(KeyHook, ArrowsAndEnterMoveAsTheTableSays) {
  Walk w;
  w.press({key::Esc});
  // Where the cursor stands after each key (shot i + 1 shows key i done).
  const std::pair<int, Spot> moves[] = {
      {key::Right, {54, 3}},  // 6 -> 32, the other drawing
      {key::Right, {73, 3}},  // 32 -> 1, the female item on the row
      {key::Left, {54, 3}},   // 1 -> 32, the male rating on the row
      {key::Left, {51, 3}},   // 32 -> 6
      {key::Up, {51, 23}},    // 6 -> 26
      {key::Down, {54, 3}},   // 26 -> 32
      {key::Enter, {54, 4}},  // 32 -> 33: down, never across
  };
  const std::size_t first = w.scripted();
  for (const auto& m : moves) w.press({m.first});
  // Also supplies the shot after the last move; without a further key there would be none to read.
  w.press({key::F10});
  w.run();
  for (std::size_t i = 0; i < std::size(moves); ++i)
    EXPECT_EQ(cursorAt(w, first + i + 1), moves[i].second) << "move " << i + 1;
}

TEST(KeyHook, ARatingIsStoredAtOnceAndTheCursorGoesDown) {
  // A valid digit is stored without Enter. From 26 the cursor goes down to 32, Up takes it to 52,
  // the 3 typed there wraps it to 32 again, and the 5 lands on male item 6.
  Walk w;
  w.press({key::Esc, key::Up});  // the female drawing's item 26
  w.type("4");
  const std::size_t male6 = w.press({key::Up});  // the male drawing's item 26
  const std::size_t male26 = w.type("3");
  const std::size_t end = w.type("5");  // male item 6, then on to 7
  w.press({key::F10});
  w.run();
  const DrawingAnswers& a = w.state.data.drawingAnswers;
  EXPECT_EQ(answerAt(a, kFemaleDrawing, 26), 4);
  EXPECT_EQ(answerAt(a, kMaleDrawing, 26), 3);
  EXPECT_EQ(answerAt(a, kMaleDrawing, 6), 5);
  EXPECT_EQ(cursorAt(w, male6), (Spot{54, 3}));
  EXPECT_EQ(w.textAt(male6, 51, 23, 1), "4");
  EXPECT_EQ(cursorAt(w, male26), (Spot{54, 23}));
  EXPECT_EQ(cursorAt(w, end), (Spot{54, 3}));
  EXPECT_EQ(w.textAt(end, 54, 23, 1), "3");
}

TEST(KeyHook, ItemsOneToFiveAreTypedIntoTheirFields) {
  Walk w;
  w.press({key::Esc, key::Right, key::Right});  // field 1
  w.type("12");
  w.press({key::Enter});
  w.type("95");
  // The second Enter passes item 3 without an entry. Unlike a rating, a number typed in these
  // fields does not move the cursor, not even the single digit of item 4.
  w.press({key::Enter, key::Enter});
  w.type("3");
  w.press({key::Enter, key::Right});  // field 4 -> 5 -> 31
  const std::size_t male5 = w.type("2");
  w.press({key::Enter});  // 31 wraps to 27
  const std::size_t end = w.press({key::F10});
  w.run();
  const DrawingAnswers& a = w.state.data.drawingAnswers;
  EXPECT_EQ(answerAt(a, kFemaleDrawing, 1), 12);
  EXPECT_EQ(answerAt(a, kFemaleDrawing, 2), 95);
  EXPECT_EQ(answerAt(a, kFemaleDrawing, 4), 3);
  EXPECT_EQ(answerAt(a, kMaleDrawing, 5), 2);
  EXPECT_EQ(cursorAt(w, male5), (Spot{77, 7}));
  EXPECT_EQ(cursorAt(w, end), (Spot{77, 3}));
  EXPECT_EQ(w.textAt(end, 73, 3, 2), "12");
  EXPECT_EQ(w.textAt(end, 73, 4, 3), "95" + kEmpty);
}

TEST(KeyHook, SevenInARatingIsOutOfRangeAndZeroLeavesItEmpty) {
  Walk w;
  w.press({key::Esc});
  // A valid rating moves on by itself; the 7 stays in the field until Down brings the range check.
  w.type("7");
  const std::size_t leave = w.press({key::Down});
  const std::size_t shown = w.press({key::Esc});  // Esc at the message undoes the typing
  // Zero is in range but stands for no answer, so it has to be left with an arrow key. It shows as
  // "0" until the next redraw and as the fill character after it.
  const std::size_t still = w.type("0");
  const std::size_t zero = w.press({key::Down});
  const std::size_t below = w.type("3");  // a rating redraws every field from its variable
  const std::size_t redrawn = w.press({key::F10});
  w.run();
  EXPECT_FALSE(rowHas(w, leave, 23, "range"));
  EXPECT_TRUE(rowHas(w, shown, 23, "Error value must be in the range 0 to 5"));
  EXPECT_EQ(cursorAt(w, still), (Spot{51, 3}));
  EXPECT_EQ(w.textAt(zero, 51, 3, 1), "0");
  EXPECT_EQ(cursorAt(w, below), (Spot{51, 4}));
  EXPECT_EQ(w.textAt(redrawn, 51, 3, 1), kEmpty);
  EXPECT_EQ(answerAt(w.state.data.drawingAnswers, kFemaleDrawing, 6), 0);
}

TEST(KeyHook, SlashTogglesTheFunctionKeyLine) {
  Walk w;
  w.press({key::Esc});
  // The line is shown at first, so the three slashes hide, show and hide it. Coming back to the
  // entry screen shows it again although it was left hidden.
  w.press({'/'});
  const std::size_t hidden = w.press({'/'});
  const std::size_t shown = w.press({'/'});
  w.press({key::Esc});  // left with the line hidden
  w.press({key::Esc});
  const std::size_t reentered = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(hidden, 3, 1, 9), " F1-Help ");
  EXPECT_EQ(w.textAt(hidden, 69, 1, 10), " F10-Quit ");
  EXPECT_EQ(w.at(hidden).at(1, 1).ch, 218);
  EXPECT_EQ(w.textAt(shown, 2, 1, 78), std::string(kKeyLineText));
  EXPECT_EQ(w.textAt(reentered, 2, 1, 78), std::string(kKeyLineText));
  EXPECT_EQ(cursorAt(w, shown), (Spot{51, 3}));  // "/" is no entry
}

TEST(KeyHook, F1ShowsTheHelpUntilAKeyAndPutsTheScreenBack) {
  Walk w;
  w.press({key::Esc});
  const std::size_t before = w.press({key::F1});
  const std::size_t help = w.press({'x'});
  const std::size_t after = w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(help);
  EXPECT_EQ(s.at(7, 2).ch, 218);
  EXPECT_EQ(s.at(74, 24).ch, 217);
  EXPECT_EQ(s.text(2, 38, 6), " HELP ");
  EXPECT_EQ(s.text(4, 11, 56), "/  -  To Toggle Function Key Help Line at top of screen.");
  EXPECT_EQ(s.text(11, 11, 19), "F10-  QUIT to DOS. ");
  EXPECT_EQ(s.text(15, 11, 59), "saved to NONAME.PLV  If no age is given then age 7 is used.");
  EXPECT_EQ(s.text(23, 11, 60), "Note: Print any screen directly by pressing the PrtScrn key.");
  EXPECT_EQ(s.at(11, 4).attr, attr(15, 4));
  // The whole screen is compared, not just the area of the box, so that remains at its edge would
  // be noticed.
  EXPECT_TRUE(w.at(after) == w.at(before));
}

TEST(KeyHook, F9EmptiesTheParticularsAndBothDrawingsWithoutAsking) {
  Walk w;
  // Name and age belong to the other screen and the two answers to different drawings, so the
  // clearing has to reach beyond the current field and screen.
  w.state.data.subject.name = "KLEE";
  w.state.data.subject.age = 40;
  answerAt(w.state.data.drawingAnswers, kFemaleDrawing, 6) = 4;
  answerAt(w.state.data.drawingAnswers, kMaleDrawing, 2) = 150;
  w.press({key::Esc});
  const std::size_t filled = w.press({key::F9});
  // This Esc goes straight to the start-up screen; a question after F9 would have taken it.
  const std::size_t cleared = w.press({key::Esc});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data, TestData{});
  EXPECT_EQ(w.textAt(filled, 51, 3, 1), "4");
  EXPECT_EQ(w.textAt(cleared, 51, 3, 1), kEmpty);
  EXPECT_EQ(w.textAt(cleared, 77, 4, 3), kEmpty + kEmpty + kEmpty);
  EXPECT_EQ(w.textAt(startup, 20, 5, 4), kEmpty + kEmpty + kEmpty + kEmpty);
  EXPECT_EQ(w.textAt(startup, 20, 4, 2), kEmpty + kEmpty);
}

TEST(KeyHook, F10OnAFieldThatFailsItsCheckStillQuitsWhenTheFormEndsNext) {
  Walk w;
  w.press({key::Esc});
  w.type("9");
  // F10 asks to quit, but the 9 is checked first and brings up the message. The request is kept,
  // so the Esc that follows ends the program and not merely the form.
  const std::size_t f10 = w.press({key::F10});
  const std::size_t shown = w.press({'x'});
  w.press({key::Esc});  // the form ends: the quit request stands
  w.run();
  EXPECT_FALSE(rowHas(w, f10, 23, "range"));
  EXPECT_TRUE(rowHas(w, shown, 23, "Error value must be in the range 0 to 5"));
  EXPECT_TRUE(w.state.quitRequested);
}

}  // namespace
}  // namespace pellivar::testing
