// Walks through what differs between the rating programs: each grid's keys
// and tones, quillam's forms and checks, brunnel's two raters, on-line
// administration, files saved with the on-line choice, and the command line
// (--online, --report and --scores).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/keys.h"
#include "ratingshell/app/entry.h"
#include "ratingshell/app/shell.h"
#include "tests/rating/programs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"
#include "vorka/core/report_command.h"
#include "vorka/core/score_columns.h"

namespace {

namespace key = platform::key;
using rating_test::Instrument;
using ratingshell::Program;

// Looks an instrument up by name in the list from rating_test::programs(). The list is a function
// static, built on the first call and kept until the process ends, so the reference returned stays
// valid for a whole test, even when a caller holds it across several walks.
const Instrument& program(const std::string& name) {
  static const std::vector<Instrument> all = rating_test::programs();
  for (const Instrument& p : all)
    if (p.name == name) return p;
  // A name that is not in the list ends the calling test with an exception, so a misspelt name
  // cannot pass as an empty instrument.
  throw std::runtime_error("no program " + name);
}

// Form, age 12, name KIM, sex F; the cursor is left on row 10.
void typeStartup(test_support::Walk& w, const std::string& form) {
  // Nothing runs yet: type and press queue keys, and a later mainLoop reads them. Form, age and
  // sex each fill their field here, and a full field moves the cursor on by itself, so no Down
  // follows them.
  w.type(form);
  w.type("12");
  w.type("KIM");
  // KIM is shorter than its field, so the cursor would stay there and the F would be added to the
  // name without this Down.
  w.press({key::Down});
  w.type("F");
}

// Gives the pitches in the order they sounded, leaving out one pitch the caller does not want to
// compare. The grid tests leave out 20 Hz, so that what remains is the cell tones alone.
std::vector<int> tonesBut(const platform::ScriptedConsole& c, int hertz) {
  std::vector<int> out;
  for (const auto& t : c.tones())
    if (t.hertz != hertz) out.push_back(t.hertz);
  return out;
}

// A tone counts only when both its pitch and its length match, so cell tones do not disturb the
// count. Tests use the number to tell how many notes, refusals or changes of screen were sounded.
int countBeeps(const platform::ScriptedConsole& c) {
  int n = 0;
  for (const auto& t : c.tones())
    if (t.hertz == 650 && t.milliseconds == 90) ++n;
  return n;
}

// Types one key into item 1 of a fresh grid and checks three results together: the code stored,
// the tone, and where the mark stands afterwards. A new Walk and Program for each case keep one
// key's rating from reaching the next.
TEST(GridKeys, EachProgramStoresItsCodesWithTheirTones) {
  struct Case {
    const char* program;
    char key;
    const char* stored;  // "" when the cell ignores the key
    int hertz;           // the entry's cell tone
  };
  // The key and the stored code can differ: vorka's '1', 'y' and 'Y' are all stored as "Y" at 70
  // Hz, and '2' and 'n' as "N" at 150 Hz. Where the stored code is "", the 0 hertz is a filler
  // that is not compared.
  const Case cases[] = {
      {"brunnel", '0', "0", 50},  {"brunnel", '1', "1", 70},  {"brunnel", '2', "2", 150}, {"brunnel", '3', "", 0},
      {"brunnel", 'Y', "", 0},    {"quillam", '0', "0", 50},  {"quillam", '1', "1", 70},  {"quillam", '3', "3", 50},
      {"quillam", '5', "5", 150}, {"quillam", '6', "", 0},    {"vorka", '0', "0", 50},    {"vorka", '1', "Y", 70},
      {"vorka", 'y', "Y", 70},    {"vorka", 'Y', "Y", 70},    {"vorka", '2', "N", 150},   {"vorka", 'n', "N", 150},
      {"vorka", '3', "", 0},      {"vorka", 'x', "", 0},
  };
  for (const Case& c : cases) {
    const Instrument& p = program(c.program);
    const ratingshell::InstrumentDescription d = p.describe();
    test_support::Walk w;
    typeStartup(w, p.form);
    w.press({key::F2});
    w.type(std::string(1, c.key));
    // The number returned belongs to this key, and the screen under that number is the one the key
    // found when it was read. So `after` shows what the tested key left behind; the screen that
    // Esc itself brings would be `after + 1`. The other tests index their screens in the same way.
    const std::size_t after = w.press({key::Esc});
    w.press({key::F10});
    Program shell(d, w.standIns(), false);
    shell.mainLoop(w.console);
    const std::string what = std::string(c.program) + " '" + c.key + "'";
    EXPECT_EQ(shell.sets[0][0], c.stored) << what;
    const std::vector<int> tones = tonesBut(w.console, 20);
    // The first character of "" is the terminating zero, so this branch is taken only by keys the
    // cell accepts.
    if (*c.stored) {
      EXPECT_EQ(tones, std::vector<int>{c.hertz}) << what;  // the move onto empty item 2 is silent
      EXPECT_EQ(w.textAt(after, 16, 6, 1), c.stored) << what;
      // An accepted rating moves the mark from item 1 on row 6 to item 2 on row 7; a refused key
      // leaves it on row 6, as the other branch checks.
      EXPECT_EQ(w.textAt(after, 14, 7, 1), "\x10") << what;
    } else {
      EXPECT_TRUE(tones.empty()) << what;
      EXPECT_EQ(w.textAt(after, 14, 6, 1), "\x10") << what;
    }
  }
}

// A move sounds the tone of the rating it lands on, and an empty cell is silent. The expected list
// therefore depends on which cells are filled as well as on the moves.
TEST(GridKeys, MovesSoundTheToneOfTheCellReached) {
  const Instrument& p = program("brunnel");
  const ratingshell::InstrumentDescription d = p.describe();
  test_support::Walk w;
  typeStartup(w, p.form);
  w.press({key::F2});
  w.type("21");                        // items 1 and 2; the cursor on item 3
  // From empty item 3 the first Up reaches item 2, which holds "1", and the second reaches item 1,
  // which holds "2".
  w.press({key::Up, key::Up, key::End, key::Home, key::Right, key::Esc, key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);
  // Entries: 150, 70; Up onto "1", Up onto "2", End, Home onto "2", Right onto item 16.
  EXPECT_EQ(tonesBut(w.console, 20), (std::vector<int>{150, 70, 70, 150, 150}));
}

// Counts the discarding of keys typed ahead.
class FlushCountingConsole : public platform::ScriptedConsole {
 public:
  int flushes = 0;
  // Only counts and does not call the base class, so the scripted keys still waiting are left
  // alone and the walk can run to its end.
  void flushKeys() override { ++flushes; }
};

TEST(GridKeys, EveryMoveDiscardsTheKeysTypedAhead) {
  const Instrument& p = program("vorka");
  const ratingshell::InstrumentDescription d = p.describe();
  FlushCountingConsole console;
  std::vector<int> atKey;
  // Notes the running total of flushes at each key, so the difference between two neighbouring
  // entries is the number of flushes that handling the first of the two keys caused.
  console.onKey([&](const platform::Screen&, int) { atKey.push_back(console.flushes); });
  console.type(p.form).type("12").type("KIM").keys({key::Down}).type("F");
  console.keys({key::F2, key::Down, key::Right, 'y', ' ', key::Esc, key::F10});
  Program shell(d, kit::Services{}, false);
  shell.mainLoop(console);
  // Counted by hand from 0: the form is key 0, "12" keys 1 and 2, KIM keys 3 to 5, Down 6, F 7 and
  // F2 8. A change to the start-up keys above must change this number too.
  const std::size_t first = 9;  // the Down in the grid
  // Covers keys 9 to 12: Down, Right, 'y' and the space. Key 12 is compared with the total at key
  // 13, the Esc, so the script needs a key after the last one checked.
  for (std::size_t i = first; i < first + 4; ++i) EXPECT_EQ(atKey[i + 1] - atKey[i], 1) << i;
}

// The Self form ends at item 62 although the grid has cells 63 and 64. The walk first shows that
// cell 63 can be reached but takes no rating, then fills items 1 to 62 and expects the form to
// count as complete.
TEST(QuillamForms, SelfCellsPastItem62TakeNothingAndTheNoteCountsTheForm) {
  const Instrument& p = program("quillam");
  const ratingshell::InstrumentDescription d = p.describe();
  test_support::Walk w;
  typeStartup(w, "S");
  w.press({key::F2});
  const std::size_t end = w.press({key::End});
  w.press({key::Down});
  const std::size_t typed = w.type("1");
  const std::size_t deleted = w.press({key::Del});
  w.press({key::Home});
  for (int i = 0; i < 62; ++i) w.type("4");  // items 1 to 62; cells 63 and 64 stay empty
  w.press({key::F2, ' ', key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  EXPECT_EQ(w.textAt(end + 1, 54, 7, 1), "\x10");  // End: item 62
  EXPECT_EQ(w.textAt(typed, 54, 8, 1), "\x10");    // item 63
  // This is the screen Del found, so it shows the effect of the "1" before it: the mark has not
  // moved on, and the next line finds the cell still blank.
  EXPECT_EQ(w.textAt(deleted, 54, 8, 1), "\x10");  // "1" ignored there
  EXPECT_EQ(w.textAt(deleted, 56, 8, 1), " ");
  // The sets count from 0, so index 62 is item 63 and index 61 is item 62, the last one of this
  // form.
  EXPECT_EQ(shell.sets[0][62], "");
  EXPECT_EQ(shell.sets[0][61], "4");
  EXPECT_FALSE(shell.itemsMissing[0]);
  // A missing-items note would have beeped, so silence confirms that the two empty cells past the
  // form's end were not counted.
  EXPECT_EQ(countBeeps(w.console), 0);
}

// F2 reports one fault at a time, beside the field concerned, on rows 6 to 9 from form to sex. The
// last case lacks age, name and sex together and must name the age, the first of them.
TEST(QuillamForms, ContinueChecksInTheirOrder) {
  struct Case {
    const char* form;
    const char* age;
    const char* name;
    const char* sex;
    int row;
    const char* message;
  };
  const Case cases[] = {
      {"", "", "KIM", "F", 6, "<< Error:  a T or S is needed to continue.    "},
      {"T", "", "KIM", "F", 7, "<< Error:  Student Age is needed to continue. "},
      {"T", "12", "", "F", 8, "<< Error:  Name or ID Code needed to continue."},
      {"T", "12", "KIM", "", 9, "<< Error:  an M or F is needed to continue.   "},
      {"T", "3", "KIM", "F", 7, "<< Error:  Age must be in range 4 through 18. "},
      {"S", "19", "KIM", "M", 7, "<< Error:  Age must be in range 4 through 18. "},
      {"T", "", "", "", 7, "<< Error:  Student Age is needed to continue. "},
  };
  const ratingshell::InstrumentDescription d = program("quillam").describe();
  for (const Case& c : cases) {
    test_support::Walk w;
    const std::string values[] = {c.form, c.age, c.name, c.sex};
    // The places in form, age, name and sex. For the age "3" a Down must follow, since one of its
    // two places is still free; after "12" a further Down would skip the name.
    const std::size_t widths[] = {1, 2, 8, 1};
    for (int f = 0; f < 4; ++f) {
      w.type(values[f]);
      if (values[f].size() < widths[f]) w.press({key::Down});  // a full field moves on by itself
    }
    const std::size_t f2 = w.press({key::F2});
    w.press({' ', key::F10});
    Program shell(d, w.standIns(), false);
    shell.mainLoop(w.console);
    // The messages in the table are padded with blanks to 46 places, because the comparison covers
    // the full width read from the screen.
    EXPECT_EQ(w.textAt(f2 + 1, 34, c.row, 46), c.message) << c.form << "/" << c.age << "/" << c.name << "/" << c.sex;
  }
}

// Too long for a number, and too long for the field's two places: even a
// value of 12 cannot be shown whole and is refused.
TEST(QuillamForms, AnAgeFromAFileTooLongForANumberIsOutOfRange) {
  test_support::TempDir dir("quillam-age");
  const ratingshell::InstrumentDescription d = program("quillam").describe();
  for (const char* age : {"99999999999", "0000000000012", "0000000000003"}) {
    // The file stops after the four start-up fields, without any responses. Loading it must
    // succeed, so that the age is refused by F2's check and not by F4.
    dir.write("AGE.QLM", std::string("T\r\n") + age + "\r\nKIM\r\nF\r\n");
    test_support::Walk w;
    w.pickResult = {dir.file("AGE.QLM"), textkit::PickChosen};
    w.press({key::F4, ' '});
    const std::size_t f2 = w.press({key::F2});
    w.press({' ', key::F10});
    Program shell(d, w.standIns(dir.slashed()), false);
    shell.mainLoop(w.console);
    EXPECT_EQ(w.textAt(f2 + 1, 34, 7, 46), "<< Error:  Age must be in range 4 through 18. ") << age;
    EXPECT_EQ(w.rowAt(f2 + 1, 2).find("[ Data Entry ]"), std::string::npos) << age;
  }
}

// Form 2 has two raters, entered one after the other in separate sets. The walk leaves rater 2
// after three ratings, goes back through rater 1, and expects both sets as they were left.
TEST(BrunnelRaters, EscDuringRaterTwoKeepsItsRatingsAndStartsAgainAtRaterOne) {
  const Instrument& p = program("brunnel");
  const ratingshell::InstrumentDescription d = p.describe();
  test_support::Walk w;
  typeStartup(w, "2");
  const std::size_t rater1 = w.press({key::F2});
  for (int i = 0; i < 60; ++i) w.type("1");
  const std::size_t rater2 = w.press({key::F2});  // no note: nothing missing
  w.type("222");
  w.press({key::Esc});
  // After Esc the Startup Data are on screen again, so this F2 opens rater 1, and the next one
  // passes on to rater 2 because rater 1 has no item missing.
  const std::size_t again1 = w.press({key::F2});
  const std::size_t again2 = w.press({key::F2});
  const std::size_t scored = w.press({key::F2});  // rater 2 incomplete: the note
  w.press({' ', ' ', ' '});                       // note, two result screens
  w.press({key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);

  EXPECT_EQ(w.textAt(rater1 + 1, 35, 4, 11), "[ Rater 1 ]");
  EXPECT_EQ(w.textAt(rater2 + 1, 35, 4, 11), "[ Rater 2 ]");
  // Rater 2's first cell is still empty after rater 1 has filled all 60 items, so the grid is
  // showing the second set and not the first.
  EXPECT_EQ(w.textAt(rater2 + 1, 16, 6, 1), ".");
  EXPECT_EQ(w.textAt(again1 + 1, 35, 4, 11), "[ Rater 1 ]");
  EXPECT_EQ(w.textAt(again1 + 1, 16, 6, 1), "1");
  EXPECT_EQ(w.textAt(again2 + 1, 35, 4, 11), "[ Rater 2 ]");
  // Row 8 is item 3, the last one rated before Esc.
  EXPECT_EQ(w.textAt(again2 + 1, 16, 8, 1), "2");
  EXPECT_EQ(w.textAt(scored + 1, 18, 25, 43), "  NOTE:  Data Items Missing:  Press a Key  ");
  EXPECT_EQ(w.rowAt(scored + 2, 2).find("[ Raw / T Scores ]") != std::string::npos, true);
  EXPECT_EQ(w.textAt(scored + 2, 40, 18, 26), "* indicates missing data. ");
  for (int i = 0; i < 60; ++i) EXPECT_EQ(shell.sets[0][static_cast<std::size_t>(i)], "1");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shell.sets[1][static_cast<std::size_t>(i)], "2");
  EXPECT_EQ(shell.sets[1][3], "");
  // Missing items are noted for each rater apart: rater 1 is complete with 60 ratings, while rater
  // 2 has 3 and brings up the note.
  EXPECT_FALSE(shell.itemsMissing[0]);
  EXPECT_TRUE(shell.itemsMissing[1]);
  EXPECT_EQ(shell.currentSet, 0);
}

TEST(Online, OffByDefaultTheCursorCyclesOverTenRows) {
  const ratingshell::InstrumentDescription d = program("vorka").describe();
  test_support::Walk w;
  const std::size_t up = w.press({key::Up});
  w.press({key::F1});
  const std::size_t help = w.press({' '});
  w.press({key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);
  // The start-up fields stand on rows 6 to 15, so Up from the first wraps to row 15. With the
  // on-line choice offered it wraps to row 16, as the next test shows.
  EXPECT_EQ(w.textAt(up + 1, 32, 15, 1), "\x10");
  EXPECT_EQ(w.textAt(up + 1, 11, 16, 20), std::string(20, ' '));
  EXPECT_EQ(w.textAt(help, 10, 14, 20), std::string(20, ' '));
}

// One script goes through on-line administration twice: first to the closing screen and back with
// Esc, then to the same screen again and on to the results with F7. The single answer given must
// survive the way back.
TEST(Online, TheSubjectAnswersOnScreenAndTheExaminerGoesOnWithF7) {
  const ratingshell::InstrumentDescription d = program("vorka").describe();
  test_support::Walk w;
  const std::size_t up = w.press({key::Up});  // row 16
  w.press({key::F1});
  const std::size_t help = w.press({' '});
  w.type("Y");  // on-line; full, so on to row 6
  typeStartup(w, "S");
  const std::size_t screen1 = w.press({key::F2});
  w.type("y");
  w.press({key::Up});
  // The "y" moves the mark to row 4 and the first Up brings it back to row 3. This second Up wraps
  // from the first screen to the third, which begins with item 45, since 2 screens of 22 items
  // come before it.
  const std::size_t screen3 = w.press({key::Up});  // at row 3: to screen 3
  w.press({key::F1});
  const std::size_t onlineHelp = w.press({' '});
  const std::size_t note = w.press({key::F2});
  const std::size_t finished = w.press({' '});
  w.press({'x'});  // only Esc and F7 count here
  const std::size_t back = w.press({key::Esc});
  const std::size_t resumed = w.press({key::F2});
  // The items are still incomplete, so F2 brings the note a second time and the space leads to the
  // closing screen, where F7 is accepted.
  w.press({key::F2, ' '});
  const std::size_t results = w.press({key::F7});
  w.press({' ', key::F10});
  Program shell(d, w.standIns(), true);
  shell.mainLoop(w.console);

  EXPECT_EQ(w.textAt(up + 1, 11, 16, 26), "Give Test on-line (Y)\x10 [.]");  // the mark at 32
  EXPECT_EQ(w.textAt(up + 1, 10, 19, 58), "Enter a Y to answer questions directly on the computer.   ");
  EXPECT_EQ(w.textAt(help, 10, 14, 59), "Enter a \"Y\" for Give Test on-line to answer test questions.");
  EXPECT_EQ(w.textAt(screen1 + 1, 1, 1, 78), vorka::kOnlineLegend);
  EXPECT_EQ(w.textAt(screen1 + 1, 4, 3, 4), "1.  ");
  EXPECT_EQ(w.textAt(screen1 + 1, 75, 3, 1), "\x10");
  // The same cell is read before and after the answer: item 1's line has the colour of the current
  // item until the mark moves on to item 2, then the ordinary one.
  EXPECT_EQ(w.at(screen1 + 1).at(4, 3).attr, platform::attr(14, 1));  // the current item's line
  EXPECT_EQ(w.at(screen1 + 2).at(4, 3).attr, platform::attr(15, 1));
  // The answer stands inside its brackets, the mark just before them.
  EXPECT_EQ(w.textAt(screen1 + 2, 75, 3, 4), " [Y]");
  EXPECT_EQ(w.textAt(screen1 + 2, 75, 4, 4), "\x10[.]");
  EXPECT_EQ(w.textAt(screen3 + 1, 4, 3, 4), "45. ");
  EXPECT_EQ(w.textAt(onlineHelp, 5, 8, 16), "Data Entry Help:");
  EXPECT_EQ(w.textAt(onlineHelp, 28, 25, 19), "    Press a Key    ");
  EXPECT_EQ(w.textAt(note + 1, 18, 25, 43), "  NOTE:  Data Items Missing:  Press a Key  ");
  EXPECT_NE(w.rowAt(finished + 1, 10).find("Data Entry is now completed.  "), std::string::npos);
  EXPECT_NE(w.rowAt(back + 1, 2).find("[ Startup  Data ]"), std::string::npos);
  // Coming back after Esc shows the earlier answer in its brackets, so leaving the items does not
  // clear them.
  EXPECT_EQ(w.textAt(resumed + 1, 77, 3, 1), "Y");
  EXPECT_NE(w.rowAt(results + 1, 2).find("[ Raw Sums  ]"), std::string::npos);
  EXPECT_EQ(shell.sets[0][0], "Y");
  EXPECT_TRUE(shell.itemsMissing[0]);
  EXPECT_EQ(countBeeps(w.console), 1 + 2);  // one change of screen, two notes
}

// The on-line choice is read from the file although the program is started without it. F2 must
// then pass over the grid, yet still count the empty items and show the note.
TEST(Online, AFileSavedWithTheOnLineChoiceSkipsTheGridButNotTheMissingDataCheck) {
  test_support::TempDir dir("rating-online");
  for (const std::string name : {"quillam", "vorka"}) {
    const Instrument& p = program(name);
    const ratingshell::InstrumentDescription d = p.describe();
    for (const bool nearlyAll : {true, false}) {
      std::string bytes;
      // Fields follow the start-up rows from row 6, so the sixth value, row 11, is the printer
      // choice and the eleventh, row 16, the on-line choice. Both are Y here, which lets the
      // printed output show whether the test was scored.
      for (const char* f : {p.form.c_str(), "12", "KIM", "F", "", "Y", "", "", "", "", "Y", "", "", "", ""})
        bytes += std::string(f) + "\r\n";
      // With nearlyAll set, only indexes 0 and 1, items 1 and 2, stay empty; otherwise every
      // response is empty.
      for (int i = 0; i < p.items; ++i) bytes += std::string(nearlyAll && i >= 2 ? p.stored : "") + "\r\n";
      dir.write("ONLINE" + d.extension, bytes);
      test_support::Walk w;
      w.pickResult = {dir.file("ONLINE" + d.extension), textkit::PickChosen};
      w.press({key::F4, ' '});
      const std::size_t note = w.press({key::F2});
      w.press({' ', ' ', key::F10});
      Program shell(d, w.standIns(dir.slashed()), false);
      shell.mainLoop(w.console);
      const std::string what = name + (nearlyAll ? " two missing" : " all missing");
      EXPECT_EQ(w.textAt(note + 1, 18, 25, 43), "  NOTE:  Data Items Missing:  Press a Key  ") << what;
      EXPECT_EQ(w.rowAt(note + 1, 2).find("[ Data Entry ]"), std::string::npos) << what;
      EXPECT_TRUE(shell.itemsMissing[0]) << what;
      // Two items filled and printed; a test with every item missing is never printed.
      EXPECT_EQ(w.printed.empty(), !nearlyAll) << what;
    }
  }
}

// Fills and prints a test by the usual way, then opens the same data with F8 and prints it from
// the viewer. The two prints must match, and the Startup Data must look the same after the viewer
// as before it.
TEST(ReportOnScreen, F8ScoresTheDataInMemoryAsF2DoesAndPrintsOnlyWithF2) {
  for (const Instrument& p : rating_test::programs()) {
    const ratingshell::InstrumentDescription d = p.describe();
    test_support::Walk w;
    typeStartup(w, p.form);
    // The cursor was left on row 10; the printer choice is on row 11.
    w.press({key::Down});
    w.type("Y");  // send to printer: F2's pass prints the report
    w.press({key::F2});
    w.type(std::string(static_cast<std::size_t>(p.items), p.answer));
    w.press({key::F2});
    for (int i = 0; i < p.resultScreens; ++i) w.press({' '});
    const std::size_t startup = w.press({key::F8});
    const std::size_t viewer = w.press({key::End});
    const std::size_t end = w.press({key::F2});
    w.press({key::Esc});
    const std::size_t back = w.press({key::F8});
    w.press({key::Esc, key::F10});
    Program shell(d, w.standIns(), false);
    shell.mainLoop(w.console);
    SCOPED_TRACE(p.name);
    EXPECT_EQ(w.rowAt(viewer, 1).substr(0, p.name.size() + 1), " " + p.name);
    EXPECT_NE(w.rowAt(end, 24).find(" end of page "), std::string::npos) << w.rowAt(end, 24);
    // Compares whole screens, colours included as far as the cells hold them, and not just the
    // rows the viewer wrote over.
    EXPECT_EQ(w.at(back), w.at(startup));
    // One print from F2's pass, one from the viewer's F2, byte for byte the
    // same; looking twice printed nothing.
    ASSERT_FALSE(w.printed.empty());
    // Two equal prints are expected, so the first half is one report. A missing or a third print
    // would make the check of the whole below fail, as would any difference between the two.
    const std::string once = w.printed.substr(0, w.printed.size() / 2);
    EXPECT_EQ(once.substr(0, p.reportStart.size()), p.reportStart);
    EXPECT_EQ(w.printed, once + once);
    for (int i = 0; i < p.items; ++i) EXPECT_EQ(shell.sets[0][static_cast<std::size_t>(i)], p.stored) << i;
  }
}

// F8 is tried twice: with no form it is refused by the same check as F2, and with the start-up
// data complete but no items answered it opens a viewer that gives the reason and refuses to
// print.
TEST(ReportOnScreen, F8KeepsF2sCheckAndAnUnscoreableTestShowsWhyAndPrintsNothing) {
  const Instrument& p = program("vorka");
  const ratingshell::InstrumentDescription d = p.describe();
  test_support::Walk w;
  const std::size_t refused = w.press({key::F8});
  const std::size_t message = w.press({' '});
  typeStartup(w, p.form);
  w.press({key::F8});
  const std::size_t viewer = w.press({key::F2});
  w.press({key::Esc, key::F10});
  Program shell(d, w.standIns(), false);
  shell.mainLoop(w.console);
  EXPECT_EQ(w.textAt(message, 34, 6, 44), "<< Error:  an O or S is needed to continue. ");
  EXPECT_NE(w.rowAt(message + 1, 2).find("[ Startup  Data ]"), std::string::npos);
  // Once the message is answered, the top row is again the one that stood there before F8.
  EXPECT_EQ(w.rowAt(refused, 1), w.rowAt(message + 1, 1));
  // No item answered: the viewer gives the reason in place of the report.
  EXPECT_EQ(w.rowAt(viewer, 1).substr(0, 6), " vorka");
  const std::string shown = platform::screenDump(w.at(viewer));
  EXPECT_NE(shown.find("\n UNSCOREABLE: Too many items missing"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("─ report ─"), std::string::npos) << shown;
  EXPECT_TRUE(w.printed.empty());
  EXPECT_EQ(countBeeps(w.console), 2);  // the refused F8 and the refused F2, in the program's beep
  EXPECT_FALSE(shell.itemsMissing[0]);  // the flags of the last entry, untouched
}

// Item 5 of an otherwise good file holds a response the grid does not store. The whole file must
// be refused, naming the item, and the subject already typed must stay, without even the good
// responses before item 5.
TEST(Loading, AResponseTheGridCannotStoreRefusesTheFileAndKeepsTheData) {
  test_support::TempDir dir("rating-bad-response");
  struct Case {
    const char* program;
    const char* answer;
    const char* why;
  };
  // A file must hold the stored code and not the key: vorka's grid takes '1' and 'y' as keys for
  // "Y", but in a file both are refused.
  const Case cases[] = {
      {"quillam", "6", "not 0 to 5"}, {"quillam", "Y", "not 0 to 5"}, {"vorka", "1", "not 0, Y or N"},
      {"vorka", "y", "not 0, Y or N"}, {"vorka", "X", "not 0, Y or N"},
  };
  for (const Case& c : cases) {
    const Instrument& p = program(c.program);
    const ratingshell::InstrumentDescription d = p.describe();
    std::string bytes;
    for (const char* f : {p.form.c_str(), "12", "FILE", "F", "", "", "", "", "", "", "", "", "", "", ""})
      bytes += std::string(f) + "\r\n";
    for (int i = 1; i <= p.items; ++i) bytes += (i == 5 ? std::string(c.answer) : p.stored) + "\r\n";
    dir.write("BAD" + d.extension, bytes);
    test_support::Walk w;
    typeStartup(w, p.form);
    w.pickResult = {dir.file("BAD" + d.extension), textkit::PickChosen};
    const std::size_t loaded = w.press({key::F4});
    w.press({' ', key::F10});
    Program shell(d, w.standIns(dir.slashed()), false);
    shell.mainLoop(w.console);
    const std::string what = std::string(c.program) + " " + c.answer;
    const std::string row = w.rowAt(loaded + 1, 25);
    EXPECT_NE(row.find("Not loaded:"), std::string::npos) << what << ": " << row;
    EXPECT_NE(row.find(std::string("item 5 holds \"") + c.answer + "\", " + c.why), std::string::npos) << row;
    // The file's name field is FILE and the typed one KIM, so this tells which subject is in
    // memory.
    EXPECT_EQ(shell.fields[2], "KIM") << what;
    EXPECT_EQ(shell.sets[0][4], "") << what;
  }
}

// vorka's entry as far as the command line needs it: no report, no table.
ratingshell::ProgramEntry vorkaEntry() {
  // What the tests add to this entry decides which options the command line offers: hasOnline
  // gives --online, and a scores table gives --scores.
  ratingshell::ProgramEntry vorka;
  vorka.program = "vorka";
  vorka.version = "2.0";
  vorka.extension = ".VRK";
  return vorka;
}

TEST(CommandLine, OnlineIsOfferedWhereThereIsOnLineAdministrationAndReportsExitThreeWhenUnscoreable) {
  ratingshell::ProgramEntry vorka = vorkaEntry();
  vorka.hasOnline = true;
  vorka.report = [](const std::string& path, std::ostream& out, std::ostream& err) {
    return ::vorka::runReportCommand(path, out, err);
  };
  // A copy that differs only in its name and in hasOnline, so the missing --online in its usage
  // comes from that flag.
  ratingshell::ProgramEntry brunnel = vorka;
  brunnel.program = "brunnel";
  brunnel.hasOnline = false;
  EXPECT_NE(kit::usage(ratingshell::ratingCommandLine(vorka)).find("vorka --online"), std::string::npos);
  EXPECT_EQ(kit::usage(ratingshell::ratingCommandLine(brunnel)).find("--online"), std::string::npos);
  std::istringstream usage(kit::usage(ratingshell::ratingCommandLine(vorka)));
  for (std::string line; std::getline(usage, line);) EXPECT_LE(line.size(), 80u) << line;

  std::ostringstream out, err;
  kit::ScreenChoice screens;
  // No exit status means that nothing is finished yet and the program should go on to its screens,
  // with the switches it was given noted in `screens`.
  EXPECT_EQ(kit::runCommandLine(ratingshell::ratingCommandLine(vorka), {"--no-mouse", "--online"}, out, err, &screens),
            std::nullopt);
  EXPECT_TRUE(screens.has("--online"));
  EXPECT_FALSE(screens.mouse());
  // The option this program does not offer is refused with status 2, the same status as for
  // --scores without a file.
  EXPECT_EQ(kit::runCommandLine(ratingshell::ratingCommandLine(brunnel), {"--online"}, out, err), 2);

  test_support::TempDir dir("rating-cli");
  // Form S, a blank age and the name KIM, with no responses at all, so there is nothing to score.
  std::string bytes = "S\r\n\r\nKIM\r\n";
  dir.write("EMPTY.VRK", bytes);
  EXPECT_EQ(kit::runCommandLine(ratingshell::ratingCommandLine(vorka), {"--report", dir.file("EMPTY.VRK")},
                                out, err),
            3);
  EXPECT_TRUE(out.str().empty());
  // `err` is shared with the runs above, so the text is searched for and not compared as a whole.
  EXPECT_NE(err.str().find("UNSCOREABLE"), std::string::npos);
}

TEST(CommandLine, ScoresIsOfferedWithTheProgramsTableAndUnscoreableIsNoFailure) {
  ratingshell::ProgramEntry vorka = vorkaEntry();
  EXPECT_EQ(kit::usage(ratingshell::ratingCommandLine(vorka)).find("--scores"), std::string::npos);
  vorka.scores = vorka::scoresTable();
  const kit::CommandLine line = ratingshell::ratingCommandLine(vorka);
  EXPECT_NE(kit::usage(line).find("vorka --scores FILE..."), std::string::npos) << kit::usage(line);

  test_support::TempDir dir("rating-scores");
  dir.write("EMPTY.VRK", "S\r\n\r\nKIM\r\n");  // every response empty: unscoreable
  std::ostringstream out, err;
  // The table has a row for an unscoreable file and the status is 0, unlike --report, which ends
  // with 3 for the same data.
  EXPECT_EQ(kit::runCommandLine(line, {"--scores", dir.file("EMPTY.VRK")}, out, err), 0);
  // The row carries the form, the blank age and the name as they stand in the file, with the word
  // unscoreable further on.
  EXPECT_NE(out.str().find(",S,,KIM,,,,,,unscoreable,"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(kit::runCommandLine(line, {"--scores"}, out, err), 2);
}

}  // namespace
