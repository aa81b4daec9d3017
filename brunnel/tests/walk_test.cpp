// brunnel on the rating shell with scripted keys: its result screens as the
// console shows them, files holding ratings the grid cannot store, and the
// instrument-text file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brunnel/app/description.h"
#include "platform/keys.h"
#include "ratingshell/app/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"

namespace {

namespace key = platform::key;
using ratingshell::Program;

// 244 is 0xF4: the low four bits hold 4, red, and the high four hold 15, which is background 7,
// light grey, plus 8, the blink bit of a text-mode attribute.
constexpr std::uint8_t kBlinkingRedOnGrey = 4 + 16 * 15;

// Raters, age 9, name KIM; the cursor is left on row 9.
void typeStartup(test_support::Walk& w, const char* raters) {
  // One character fills the rater field and two fill the age, and a full field moves the cursor
  // on. KIM takes three of the name's eight cells, so Down is needed to get from row 8 to row 9.
  w.type(raters);
  w.type("09");
  w.type("KIM");
  w.press({key::Down});
}

// Types `ratings` into the grid from the cursor on, one key per item.
void rate(test_support::Walk& w, const std::string& ratings) { w.type(ratings); }

// Builds the runs of equal lines in the data files below: repeat("\r\n", 3) gives three empty
// lines. With n at 0 or less the result is empty.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(BrunnelScreens, TheTitle) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  // A snapshot is the screen as it stood when the key of that number was read. Snapshot 0, taken
  // for the space, is therefore the title, and snapshot 1, taken for F10, the startup screen.
  w.press({' ', key::F10});
  ratingshell::runRatingProgram(w.console, d, w.standIns(), false);

  const platform::Screen& t = w.at(0);
  EXPECT_EQ(w.textAt(0, 1, 1, 1), "\xB2");  // the medium shade
  EXPECT_EQ(w.textAt(0, 10, 4, 1), "\xDA");
  EXPECT_EQ(w.textAt(0, 70, 20, 1), "\xD9");
  EXPECT_EQ(w.textAt(0, 20, 9, 9), " Brunnel ");
  EXPECT_EQ(t.at(20, 9).attr, platform::attr(14, 0));
  EXPECT_EQ(w.textAt(0, 31, 16, 17), "   Version 1.1   ");
  // The cells read are compared whole, so 46 and 53 have to be the lengths of the two
  // placeholders; a reworded placeholder needs its number changed here as well.
  EXPECT_EQ(w.textAt(0, 12, 12, 46), brunnel::defaultTexts().titleCredits1);
  EXPECT_EQ(w.textAt(0, 12, 18, 53), brunnel::defaultTexts().titleCredits2);
  EXPECT_EQ(w.textAt(0, 33, 24, 13), " Press a Key ");
  EXPECT_EQ(t.at(33, 24).attr, platform::attr(14, 0));
  // Nine ticks of 500 Hz, one per character revealed.
  int ticks = 0;
  // The comparison adds 1 for a tone that matches in both pitch and length and 0 for another one,
  // so other sounds do not disturb the count.
  for (const auto& tone : w.console.tones()) ticks += tone.hertz == 500 && tone.milliseconds == 20;
  EXPECT_EQ(ticks, 9);
  EXPECT_NE(w.rowAt(1, 2).find("[ Startup  Data ]"), std::string::npos);
}

TEST(BrunnelScreens, StartupLabelsContextLinesAndHelp) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  // The dots are the cells of an empty field, so a label also fixes its field's width: two cells
  // for the age, eight for the name.
  const char* const labels[] = {
      "Rater Number    (1/2)  [.]",
      "Client  Age      (XX)  [..]",
      "Name or ID Code        [........]",
      "Sex             (M/F)  [.]",
      "Race                   [..............................]",
      "Send to Printer   (Y)  [.]",
      "Test Date              [..............................]",
      "Facility / Comments    [..............................]",
      "Level of Retardation   [..............................]",
      "Turn off sound    (Y)  [.]",
  };
  // The lines are padded to the same 58 characters and compared over all 58, so the tail of a
  // longer line left standing behind a shorter one would fail the test.
  const char* const context[] = {
      "Enter 1 to score by a single Rater, 2 to score by 2 Raters",
      "Enter   Child's Age              (optional)               ",
      "Enter a Name or ID Code. Data will be saved under name.brn",
      "Enter Sex of Child    M = Male  F = Female, (optional)    ",
      "Enter Race of Child               (optional)              ",
      "Enter a Y to send report to PRINTER.                      ",
      "Enter Test Date                   (optional)              ",
      "Enter Facility name or comments   (optional)              ",
      "Enter Level of Retardation        (optional)              ",
      "Enter a Y to Turn Off the sound effects (beeps).          ",
  };
  struct At {
    int column, row;
    const char* text;
  };
  const At help[] = {
      {9, 7, "Startup Data Entry Help:     Del or Back arrow to Edit entries."},
      {10, 9, "Enter \"1\" for Single Rater (or) \"2\" for two Raters, required."},
      {10, 10, "(A name entry is also required, and is saved as name.brn)"},
      {10, 11, "Enter a \"Y\" for Send to Printer, to print a report."},
      {10, 12, "Enter a \"Y\" for Turn off sound, to silence the beeps."},
      {10, 13, "Enter a \"M\" for Male or \"F\" for Female, for sex of child."},
      {14, 15, "F2   Continue on to next screen (enter scores)."},
      {14, 16, "F3   Save data to disk."},
      {14, 17, "F4   Load data that was previously saved."},
      {14, 18, "F5   Clear data to rate another child."},
      {14, 19, "F6   Remove data from disk that was previously saved."},
      {14, 20, "F10  Quit to System (DOS) Level."},
      {33, 24, "Press a Key"},
  };
  test_support::Walk w;
  std::vector<std::size_t> rows;
  // The number returned belongs to the screen before this Down takes effect, so rows[r] has the
  // mark on row 6 + r. The tenth Down is pressed on row 15; where it leads shows in the snapshot
  // of the F1 that follows.
  for (int r = 0; r < 10; ++r) rows.push_back(w.press({key::Down}));
  const std::size_t wrapped = w.press({key::F1});
  // The help is already up when this space is read, so the space's own number finds it.
  const std::size_t helpShown = w.press({' '});
  w.press({key::F10});
  // mainLoop begins at the startup screen with no title before it, so snapshot 0 is the startup
  // screen here.
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  const std::string keys = "F1-Help F2-Continue F3-Save F4-Load F5-Clear F6-Remove F10-Quit";
  EXPECT_EQ(w.textAt(0, 3, 2, 17), "Brunnel   Ver 1.1");
  EXPECT_EQ(w.textAt(0, 59, 2, 20), " [ Startup  Data ]  ");
  EXPECT_EQ(w.at(0).at(59, 2).attr, platform::attr(15, 4));
  // The line has 63 characters, and 40 - 63 / 2 in whole numbers is 40 - 31 = 9, its first column.
  EXPECT_EQ(w.textAt(0, 9, 23, static_cast<int>(keys.size())), keys);  // centred
  EXPECT_EQ(w.at(0).at(9, 23).attr, platform::attr(14, 1));
  EXPECT_EQ(w.textAt(0, 75, 4, 1), "\xBF");  // the inner frame's corner
  for (int r = 0; r < 10; ++r) {
    // Each label as it stands while the mark is on another row.
    const std::size_t elsewhere = rows[r == 0 ? 1 : 0];
    // The mark at column 32 falls into the blanks before the field's bracket at column 34, so a
    // label read while its own row is marked would not match. The first label is read from
    // rows[1], the others from rows[0].
    EXPECT_EQ(w.textAt(elsewhere, 11, 6 + r, static_cast<int>(std::string(labels[r]).size())), labels[r]) << r;
    EXPECT_EQ(w.textAt(rows[static_cast<std::size_t>(r)], 10, 19, 58), context[r]) << r;
    EXPECT_EQ(w.at(rows[static_cast<std::size_t>(r)]).at(10, 19).attr, platform::attr(15, 4)) << r;
    EXPECT_EQ(w.textAt(rows[static_cast<std::size_t>(r)], 32, 6 + r, 1), "\x10") << r;
  }
  EXPECT_EQ(w.textAt(wrapped, 32, 6, 1), "\x10");  // Down from row 15 wraps to row 6
  for (const At& a : help) {
    EXPECT_EQ(w.textAt(helpShown, a.column, a.row, static_cast<int>(std::string(a.text).size())), a.text) << a.row;
    EXPECT_EQ(w.at(helpShown).at(a.column, a.row).attr, platform::attr(15, 4)) << a.row;
  }
  EXPECT_EQ(w.textAt(helpShown, 5, 5, 1), "\xD5");  // double horizontal, single vertical
  EXPECT_EQ(w.textAt(helpShown, 76, 23, 1), "\xBE");
  EXPECT_EQ(w.textAt(helpShown, 10, 14, 40), std::string(40, ' '));  // no on-line line
}

TEST(BrunnelScreens, TheGridWithItsNumbersHelpPanelAndRater) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  typeStartup(w, "1");
  const std::size_t grid = w.press({key::F2});
  w.press({key::Esc, key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  // F2 is read while the startup screen still stands; the grid it opens is in the next snapshot,
  // the one taken for Esc.
  const std::size_t at = grid + 1;
  EXPECT_EQ(w.textAt(at, 59, 2, 20), "   [ Data Entry ]   ");
  EXPECT_EQ(w.textAt(at, 35, 4, 11), "[ Rater 1 ]");
  EXPECT_EQ(w.at(at).at(35, 4).attr, platform::attr(15, 4));
  // Row 6: items 1, 16, 31 and 46 from columns 10, 20, 30, 40, each with its
  // cell six columns on; the mark on item 1.
  EXPECT_EQ(w.textAt(at, 10, 6, 37), std::string("1   \x10 .   16    .   31    .   46    ."));
  // Row 20 is the last one: 15 rows from row 6 on, times 4 columns, hold the 60 items. Item n
  // stands on row 6 + (n - 1) % 15, so item 60 gives 6 + 14 = 20, and row 21 has to be blank.
  EXPECT_EQ(w.textAt(at, 10, 20, 37), "15    .   30    .   45    .   60    .");
  EXPECT_EQ(w.textAt(at, 10, 21, 37), std::string(37, ' '));
  struct At {
    int column, row;
    const char* text;
  };
  const At panel[] = {
      {53, 8, "Data Entry Help:"},           {53, 10, "    0 = No Problem"},
      {53, 11, "    1 = Problem"},            {53, 12, "    2 = Major Problem"},
      {53, 14, "Del or Spacebar to Erase"},   {53, 16, "   Home to upper left"},
      {53, 17, "   End to lower right"},
  };
  for (const At& a : panel) {
    EXPECT_EQ(w.textAt(at, a.column, a.row, static_cast<int>(std::string(a.text).size())), a.text) << a.row;
    EXPECT_EQ(w.at(at).at(a.column, a.row).attr, platform::attr(15, 4)) << a.row;
  }
  // Opposite corners of the panel's frame, 51,7 and 78,18; row 19 checked below is already outside
  // it.
  EXPECT_EQ(w.textAt(at, 51, 7, 1), "\xDA");
  EXPECT_EQ(w.textAt(at, 78, 18, 1), "\xD9");
  EXPECT_EQ(w.at(at).at(77, 19).attr, platform::attr(0, 0));  // the panel's shadow
  EXPECT_EQ(w.textAt(at, 22, 23, 36), "F2- Continue     Esc- Startup Screen");
}

// The missing-data note stands on the bottom border over the middle of the
// credits: while it shows, the border stands on both sides of it, with no
// end of the credits beside it; the credits come back with the grid.
TEST(BrunnelScreens, TheMissingDataNoteLeavesNoPartOfTheCreditsBesideIt) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  typeStartup(w, "1");
  const std::size_t grid = w.press({key::F2});
  // No item is rated, so this F2 brings up the note instead of a result screen; the space after it
  // answers the note.
  const std::size_t note = w.press({key::F2});
  w.press({' '});
  w.press({' ', ' '});  // the two result screens
  w.press({key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  const std::string credits = brunnel::defaultTexts().screenCredits;
  // The placeholder's 45 characters start at 40 - 22 = 18 and end at column 62. The note's 43
  // characters start at 18 too but end at 60, so the credits' last two cells would stay at 61 and
  // 62 unless the border is drawn there; the check from column 61 on covers them.
  const int from = 40 - static_cast<int>(credits.size()) / 2;
  EXPECT_EQ(w.textAt(grid + 1, from, 25, static_cast<int>(credits.size())), credits);
  EXPECT_EQ(w.textAt(note + 1, 18, 25, 43), "  NOTE:  Data Items Missing:  Press a Key  ");
  EXPECT_EQ(w.textAt(note + 1, 2, 25, 16), std::string(16, '\xC4'));
  EXPECT_EQ(w.textAt(note + 1, 61, 25, 19), std::string(19, '\xC4'));
}

// Both tests run in one session with no clear between them, so the second one draws its result
// screens after the first has filled them with messages and dashes.
TEST(BrunnelScreens, ResultScreensAreRestoredEachTimeSoNoValueOfAnEarlierTestStays) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  typeStartup(w, "1");
  // First test: items 1 to 20 rated 2, the rest empty: scales 3 to 10 keep
  // at least three empty items, so the test is unscoreable.
  w.press({key::F2});
  // One key rates one item and moves on, so the mark ends on item 21.
  rate(w, std::string(20, '2'));
  w.press({key::F2});
  const std::size_t first = w.press({' '});  // the note; then the score screen
  // This space is read on the score screen and opens the dual diagnosis screen; the next one
  // returns to the startup screen, from which F2 enters the grid again.
  const std::size_t firstDual = w.press({' '});
  w.press({' '});
  // Second test: every item rated, nothing missing.
  w.press({key::F2});
  // Right goes 15 items on and Down one: 1 + 15 + 5 = 21. Items 1 to 20 still hold the 2s of the
  // first test.
  w.press({key::Right, key::Down, key::Down, key::Down, key::Down, key::Down});  // item 21
  rate(w, std::string(40, '1'));
  // With all 60 items rated there is no note to answer, so F2 leads straight to the score screen
  // and the walk needs one space fewer than before.
  const std::size_t second = w.press({key::F2});
  const std::size_t secondDual = w.press({' '});
  w.press({' ', key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  const platform::Screen& s1 = w.at(first + 1);
  EXPECT_EQ(w.textAt(first + 1, 59, 2, 20), " [ Raw / T Scores ] ");
  EXPECT_EQ(w.textAt(first + 1, 21, 17, 38), " UNSCOREABLE: Too many items missing. ");
  EXPECT_EQ(s1.at(21, 17).attr, kBlinkingRedOnGrey);
  EXPECT_EQ(w.textAt(first + 1, 40, 18, 26), "* indicates missing data. ");
  EXPECT_EQ(w.textAt(first + 1, 27, 19, 27), "[ Based on a Single Rater ]");
  // Anger/Self-Control keeps items 26, 27, 30 and 56 empty: "---"; TOTAL 0.
  EXPECT_EQ(w.textAt(first + 1, 9, 7, 32), "Anger/Self-Control    --- *---  ");
  EXPECT_EQ(w.textAt(first + 1, 9, 18, 25), "TOTAL SCORE      0    0  ");
  // A test without a score still goes on to the dual diagnosis screen, which is why the first walk
  // has a space for it.
  EXPECT_EQ(w.textAt(firstDual + 1, 59, 2, 20), " [ Dual Diagnosis ] ");

  // Items 1 to 20 rated 2, 21 to 60 rated 1.
  EXPECT_EQ(w.textAt(second + 1, 21, 17, 38), std::string(38, ' '));
  // As with row 17 just above, these are the cells that carried a message after the first test;
  // they have to be blank again.
  EXPECT_EQ(w.textAt(second + 1, 40, 18, 26), std::string(26, ' '));
  // Anger/Self-Control: items 2 (2), 26, 27, 30, 56 (1 each): raw 6, T
  // (6 - 2.23) / 2.73 x 10 + 50 = 63.8.
  EXPECT_EQ(w.textAt(second + 1, 9, 7, 32), "Anger/Self-Control      6   64  ");
  // TOTAL: 20 items rated 2 and 40 rated 1 = 80; T (80 - 15.96) / 13.63 x 10 + 50 = 97.0.
  EXPECT_EQ(w.textAt(second + 1, 9, 18, 25), "TOTAL SCORE     80   97  ");
  EXPECT_EQ(w.textAt(secondDual + 1, 7, 19, 67),
            "The subject tests positive for dual diagnosis based on these scores");
  EXPECT_TRUE(w.printed.empty());  // field 6 left empty
}

// The file's rater number and name differ from the typed ones, so the last two checks would show a
// field taken over before the bad rating was found.
TEST(BrunnelFiles, ARatingTheGridCannotStoreIsNotLoadedAndTheDataStay) {
  test_support::TempDir dir("brunnel-walk");
  test_support::CurrentDirectory inside(dir.path());
  // 3 + 12 lines are the 15 startup fields. Then come 60 ratings of rater 1, with the 3 as the
  // second of them, and 60 empty ones of rater 2: 135 lines in all.
  std::string bytes = "1\r\n\r\nODD\r\n" + repeat("\r\n", 12);
  bytes += "1\r\n3\r\n" + repeat("1\r\n", 58) + repeat("\r\n", 60);
  dir.write("ODD.BRN", bytes);
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  typeStartup(w, "2");
  // Stands in for the user's choice in the file picker that F4 opens, so it has to be set before
  // the shell runs.
  w.pickResult = {dir.file("ODD.BRN"), textkit::PickChosen};
  const std::size_t load = w.press({key::F4});
  w.press({' ', key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  const std::string row = w.rowAt(load + 1, 24);
  EXPECT_NE(row.find("Not loaded: ODD.BRN: rater 1, item 2 holds \"3\", not 0, 1 or 2:  Press a Key"),
            std::string::npos)
      << row;
  EXPECT_EQ(shell.fields[0], "2");
  EXPECT_EQ(shell.fields[2], "KIM");
}

TEST(BrunnelFiles, AFileWithTheOnLineChoiceStillGoesThroughTheGrid) {
  // brunnel has no on-line administration: field 11 is kept and saved
  // again, but the raters' grids always run.
  test_support::TempDir dir("brunnel-walk");
  test_support::CurrentDirectory inside(dir.path());
  // The first 3 + 7 lines are fields 1 to 10, the Y is field 11, and four empty lines complete the
  // 15 fields before the ratings.
  dir.write("ONLINE.BRN", "1\r\n\r\nONLINE\r\n" + repeat("\r\n", 7) + "Y\r\n" + repeat("\r\n", 4) +
                              repeat("1\r\n", 60) + repeat("\r\n", 60));
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  test_support::Walk w;
  w.pickResult = {dir.file("ONLINE.BRN"), textkit::PickChosen};
  w.press({key::F4});
  const std::size_t grid = w.press({key::F2});
  // Esc goes back to the startup screen, where F3 saves under the name in the third field, ONLINE,
  // which is the file just loaded.
  w.press({key::Esc, key::F3, ' ', key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  EXPECT_EQ(w.textAt(grid + 1, 35, 4, 11), "[ Rater 1 ]");
  // Column 16 is item 1's cell, six columns right of its number at column 10; it shows the rating
  // from the file.
  EXPECT_EQ(w.textAt(grid + 1, 16, 6, 1), "1");
  EXPECT_EQ(shell.fields[10], "Y");
  // The first line end after Y closes field 11, the next four are the empty fields 12 to 15, and
  // the 1 is the rating of item 1.
  EXPECT_NE(dir.read("ONLINE.BRN").find("\r\nY\r\n\r\n\r\n\r\n\r\n1\r\n"), std::string::npos);
}

TEST(BrunnelTexts, TheTextFileReplacesLabelsAndCreditsOrIsIgnoredWhole) {
  test_support::TempDir dir("brunnel-texts");
  // BRUNNEL.TXT is looked for in the current directory, so the test moves into its own, which has
  // none at first.
  test_support::CurrentDirectory inside(dir.path());
  std::string error;
  // A missing text file is no error: the placeholders stand and the message stays empty.
  EXPECT_EQ(brunnel::loadInstrumentTexts(error).itemNames[0], brunnel::defaultTexts().itemNames[0]);
  EXPECT_EQ(error, "");

  dir.write("BRUNNEL.TXT", "# licensed texts\r\nitem1=Shouts at others\r\ncredits.report=Report credits\r\n");
  brunnel::InstrumentTexts texts = brunnel::loadInstrumentTexts(error);
  EXPECT_EQ(error, "");
  // "1.  " takes 4 characters and the name 16, so 12 spaces fill the label to 32.
  EXPECT_EQ(brunnel::itemLabel(texts, 1), "1.  Shouts at others" + std::string(12, ' '));
  EXPECT_EQ(texts.reportCredits, "Report credits");
  EXPECT_EQ(texts.itemNames[1], brunnel::defaultTexts().itemNames[1]);  // not given: kept

  dir.write("BRUNNEL.TXT", "item1=Shouts at others\nitem2=" + std::string(29, 'x') + "\n");
  texts = brunnel::loadInstrumentTexts(error);
  EXPECT_EQ(error, "BRUNNEL.TXT not used: line 2, longer than 28 characters");
  EXPECT_EQ(texts.itemNames[0], brunnel::defaultTexts().itemNames[0]);
}

}  // namespace
