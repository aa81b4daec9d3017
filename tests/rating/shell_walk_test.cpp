// Walks through the rating shell with scripted keys, for each of the three
// programs where they behave alike, and for each one's own rules where they
// differ: the start-up fields and their checks, sounds, files, the grid,
// brunnel's raters, on-line administration and the main loop's printing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/lines.h"
#include "platform/keys.h"
#include "ratingshell/app/shell.h"
#include "tests/rating/programs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"

namespace {

namespace key = platform::key;
using rating_test::Instrument;
using ratingshell::Program;

// Matches pitch and length together, so a note at the right pitch but with another duration isn't
// counted. The tests use this to tell beeps, cursor clicks and title ticks apart in one recording.
int countTones(const platform::ScriptedConsole& c, int hertz, int ms) {
  int n = 0;
  for (const auto& t : c.tones())
    if (t.hertz == hertz && t.milliseconds == ms) ++n;
  return n;
}

// A test queues its whole script on w_ first and starts the shell afterwards, so the positions
// returned by press and type are known before anything has run. A position names the screen as it
// stood when the first key of that call was read; adding 1 gives the screen after that key took
// effect. In textAt the column comes before the row. The script has to end with the F10 that lets
// the main loop return.
class ShellWalk : public ::testing::TestWithParam<Instrument> {
 protected:
  // Must stay declared ahead of d_, whose initializer calls describe() through it.
  const Instrument& p_ = GetParam();
  ratingshell::InstrumentDescription d_ = p_.describe();
  test_support::TempDir dir_{"rating-walk"};
  test_support::Walk w_;
  // Stays empty until something is printed, so it also serves as proof that printing was never
  // attempted.
  std::optional<platform::Screen> atPrint_;
  // Declared last so that it is destroyed first: the services it was given refer to w_ and to this
  // fixture.
  std::unique_ptr<Program> shell_;

  kit::Services io() {
    kit::Services io = w_.standIns(dir_.slashed());
    io.print = [this, print = io.print](std::string_view bytes) {
      atPrint_ = w_.console.screen();
      return print(bytes);
    };
    return io;
  }
  // Runs the main loop until the script's F10 on the start-up screen.
  void run(bool online = false) {
    // The shell is kept in the fixture rather than in a local so that a test can look at its
    // fields and responses after the loop has ended.
    shell_ = std::make_unique<Program>(d_, io(), online);
    shell_->mainLoop(w_.console);
  }
  // 650 Hz for 90 ms is the note that goes with a refused key or a message waiting for a key.
  int beeps() const { return countTones(w_.console, 650, 90); }
  std::string ext() const { return d_.extension; }

  // Fills fields 1 to 4 (form, age 12, name KIM, sex F) and leaves the
  // cursor on row 11 (field 6), where "Y" asks for the report.
  void typeStartup(bool print) {
    // Start-up field n stands on row n + 5. A field that becomes full moves the cursor on by
    // itself, while KIM leaves room in its 8 characters and field 5 is left empty, so those two
    // need a Down.
    w_.type(p_.form);  // full: on to row 7
    w_.type("12");     // full: row 8
    w_.type("KIM");
    w_.press({key::Down});
    w_.type("F");  // full: row 10
    w_.press({key::Down});
    if (print) w_.type("Y");
  }
  void answerAll() {
    for (int i = 0; i < p_.items; ++i) w_.type(std::string(1, p_.answer));
  }
  // The count differs by program: brunnel waits for two keys after scoring, the others for one. A
  // wrong count would shift the later keys onto the wrong screens.
  void pressThroughResults() {
    for (int i = 0; i < p_.resultScreens; ++i) w_.press({' '});
  }
  // A file of the program's layout with these field lines and no responses.
  void writeFile(const std::string& name, const std::vector<std::string>& fields) {
    std::string bytes;
    for (const std::string& f : fields) bytes += f + "\r\n";
    dir_.write(name, bytes);
  }
  // Sets one standing answer, not a queue: whichever of F4 and F6 asks for a file during the run
  // gets this path.
  void pick(const std::string& name) { w_.pickResult = {dir_.file(name), textkit::PickChosen}; }
};

// Follows one complete pass: start-up fields, a full grid, F2 to score, the result screens, then
// the report, which is printed before the start-up screen returns.
TEST_P(ShellWalk, AWholeTestIsScoredShownAndPrinted) {
  typeStartup(true);
  w_.press({key::F2});
  answerAll();
  const std::size_t results = w_.press({key::F2});
  pressThroughResults();
  const std::size_t back = w_.press({key::F10});
  run();

  EXPECT_EQ(beeps(), 0);  // nothing missing: no note
  EXPECT_NE(w_.rowAt(results, 2).find("[ Data Entry ]"), std::string::npos);
  EXPECT_NE(w_.rowAt(results + 1, 2).find(d_.header), std::string::npos);
  EXPECT_NE(w_.rowAt(back, 2).find("[ Startup  Data ]"), std::string::npos);
  ASSERT_TRUE(atPrint_);
  // The screen's text takes row then column, while its at takes column then row; the two calls
  // here read the same box.
  EXPECT_EQ(atPrint_->text(d_.printing.row, d_.printing.column, 14), " Printing.... ");
  // Foreground 4 on background 15, which makes attribute 244.
  EXPECT_EQ(atPrint_->at(d_.printing.column, d_.printing.row).attr, 4 + 16 * 15);
  // rfind with position 0 can match just at the very start, so this is a prefix test; on failure
  // the first 80 characters are shown.
  EXPECT_EQ(w_.printed.rfind(p_.reportStart, 0), 0u) << w_.printed.substr(0, 80);
  // The report has to end by ejecting the page, followed by one line end.
  EXPECT_EQ(w_.printed.substr(w_.printed.size() - 3), "\f\r\n");
  for (int i = 0; i < p_.items; ++i) EXPECT_EQ(shell_->sets[0][static_cast<std::size_t>(i)], p_.stored);
}

TEST_P(ShellWalk, AnUnscoreableTestIsNeverPrinted) {
  typeStartup(true);
  w_.press({key::F2});
  // The missing-items note takes a key of its own, and the result screens still follow it. That is
  // why a space is pressed before pressThroughResults.
  const std::size_t note = w_.press({key::F2});  // every item empty
  w_.press({' '});
  pressThroughResults();
  w_.press({key::F10});
  run();

  EXPECT_EQ(w_.textAt(note + 1, 18, 25, 43), "  NOTE:  Data Items Missing:  Press a Key  ");
  EXPECT_EQ(w_.at(note + 1).at(18, 25).attr, d_.noteColour.attr());
  EXPECT_TRUE(shell_->itemsMissing[0]);
  EXPECT_EQ(beeps(), 1);
  EXPECT_TRUE(w_.printed.empty());
  EXPECT_FALSE(atPrint_);
}

TEST_P(ShellWalk, APrinterThatFailsIsToldWithItsCauseAndTheDataStay) {
  w_.printFailure = "Cannot open /nonexistent/directory/LPT1.PRN: no such file";
  typeStartup(true);
  w_.press({key::F2});
  answerAll();
  w_.press({key::F2});
  pressThroughResults();
  // The failure message is already up when this space is read, so the row is looked up at told
  // itself and not at told + 1.
  const std::size_t told = w_.press({' '});
  const std::size_t back = w_.press({key::F10});
  run();

  // The cause is kept whole; what gives way is the path and "Not printed: ".
  const std::string row = w_.rowAt(told, p_.messageRow);
  EXPECT_NE(row.find("LPT1.PRN: no such file:  Press a Key"), std::string::npos) << row;
  EXPECT_NE(w_.rowAt(back, 2).find("[ Startup  Data ]"), std::string::npos);
  EXPECT_EQ(shell_->fields[2], "KIM");
  for (int i = 0; i < p_.items; ++i) EXPECT_EQ(shell_->sets[0][static_cast<std::size_t>(i)], p_.stored);
}

// The cursor's path is row 7, back to 6, then 7, 8 and 10. The pointer is character 0x10 in column
// 32, the opening bracket is in column 34 and the text starts in column 35, with dots for unused
// places.
TEST_P(ShellWalk, FieldsTakeTheirCharactersUpToTheirWidth) {
  const std::size_t onRow7 = w_.type(p_.form);  // field 1 full: the cursor moves on
  w_.press({key::Up});
  const std::size_t refused = w_.type(p_.form);  // full: beep
  w_.press({key::Down});
  w_.type("a");  // field 2 takes digits only
  w_.press({key::Down});
  w_.type(".?");  // field 3 refuses both
  const std::size_t name = w_.type("_-");
  w_.press({key::Backspace});
  // The first of these two Downs is read just after Backspace, so its screen shows the name cut
  // from "_-" to "_".
  const std::size_t cut = w_.press({key::Down, key::Down});
  w_.press({key::Backspace});  // field 5 empty: beep
  w_.type("ab");
  // Del empties the whole field, unlike Backspace, which takes one character: this screen still
  // shows "ab" and the next one 30 dots.
  const std::size_t deleted = w_.press({key::Del});
  const std::size_t after = w_.press({key::F10});
  run();

  EXPECT_EQ(w_.textAt(onRow7 + 1, 32, 7, 1), "\x10");
  EXPECT_EQ(w_.textAt(onRow7 + 1, 32, 6, 1), " ");
  EXPECT_EQ(w_.textAt(refused + 1, 35, 6, 1), p_.form);
  EXPECT_EQ(w_.textAt(name, 35, 8, 8), "........");
  EXPECT_EQ(w_.textAt(cut, 35, 8, 8), "_.......");
  EXPECT_EQ(w_.textAt(deleted, 35, 10, 3), "ab.");
  EXPECT_EQ(w_.textAt(after, 34, 10, 32), "[" + std::string(30, '.') + "]");
  // In order: the form typed into a full field, the letter in the age field, the two characters
  // refused by the name field, and Backspace in an empty field.
  EXPECT_EQ(beeps(), 1 + 1 + 2 + 1);
  EXPECT_EQ(shell_->fields[2], "_");
  EXPECT_EQ(shell_->fields[4], "");
  EXPECT_EQ(shell_->fields[0], p_.form);
}

TEST_P(ShellWalk, ContinueNeedsTheFormAndAName) {
  const std::size_t noForm = w_.press({key::F2});
  w_.press({' '});
  typeStartup(false);
  // typeStartup leaves the cursor on row 11, so three Ups reach the name on row 8.
  w_.press({key::Up, key::Up, key::Up});  // back to row 8
  w_.press({key::Del});
  const std::size_t noName = w_.press({key::F2});
  w_.press({' '});
  const std::size_t restored = w_.press({key::F10});
  run();

  EXPECT_EQ(w_.textAt(noForm + 1, 34, 6, 46), d_.rules.field1Message);
  EXPECT_EQ(w_.at(noForm + 1).at(34, 6).attr, 15);  // white on black
  EXPECT_EQ(w_.textAt(noName + 1, 34, 8, 46), "<< Error:  Name or ID Code needed to continue.");
  // The message is drawn from column 34, over the field itself, so the brackets and dots have to
  // be redrawn once a key dismisses it.
  EXPECT_EQ(w_.textAt(restored, 34, 8, 10), "[........]");
  EXPECT_EQ(beeps(), 2);
}

// The title is part of this test, so it goes through runRatingProgram; the main loop that run()
// starts begins at the start-up screen.
TEST_P(ShellWalk, SoundOffSilencesEverythingButTheTitleTicks) {
  w_.press({' '});               // the title
  // Up from the first field wraps round to the last one, field 10, which holds the sound switch.
  w_.press({key::Up});           // row 15, the last click heard
  w_.type("Y");                  // sound off; full, so on to row 6
  w_.type("X");                  // refused
  w_.press({key::F2});           // refused with a message
  w_.press({' '});
  typeStartup(false);
  w_.press({key::F2});
  w_.type(std::string(1, p_.answer));
  w_.press({key::Down, key::Esc, key::F10});
  shell_ = nullptr;
  ratingshell::runRatingProgram(w_.console, d_, io(), false);

  const int ticks = static_cast<int>(d_.title.title.text.size());
  EXPECT_EQ(countTones(w_.console, 500, 20), ticks);
  EXPECT_EQ(countTones(w_.console, 20, 30), 1);
  // Counting all tones, whatever their pitch, catches any sound the two counts above don't look
  // for. The refused X, the refused F2 and the grid keys must add nothing.
  EXPECT_EQ(static_cast<int>(w_.console.tones().size()), ticks + 1);
}

TEST_P(ShellWalk, SavedFilesHoldTheFieldsAndResponsesAndAreOverwritten) {
  const std::size_t unnamed = w_.press({key::F3});
  w_.press({' '});
  typeStartup(false);
  const std::size_t saved = w_.press({key::F3});
  w_.press({' '});
  // After the save message the cursor is back on row 6, not on row 11 where typeStartup left it,
  // so four Downs reach row 10.
  w_.press({key::Down, key::Down, key::Down, key::Down});  // row 10: field 5
  w_.type("Second");
  w_.press({key::F3, ' '});  // the same name, written over
  w_.press({key::F10});
  run();

  EXPECT_EQ(w_.textAt(unnamed + 1, 24, p_.messageRow, 30), "File NAME NEEDED:  Press a Key");
  EXPECT_EQ(w_.textAt(saved + 1, 20, p_.messageRow, 24), "Data Saved:  Press a Key");
  const std::string bytes = dir_.read("KIM" + ext());
  const std::vector<std::string_view> lines = common::splitLines(bytes, 1000);
  // For brunnel the 135 lines end with 120 responses, 60 for each of its two raters, which leaves
  // 15 lines ahead of them.
  EXPECT_EQ(lines.size(), p_.fileLines);
  std::size_t crlf = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++crlf;
  // As many CR LF pairs as lines means that the last line is terminated too.
  EXPECT_EQ(crlf, p_.fileLines);
  EXPECT_EQ(lines[0], p_.form);
  EXPECT_EQ(lines[2], "KIM");
  EXPECT_EQ(lines[3], "F");
  EXPECT_EQ(lines[4], "Second");
  // One note for each of the three messages: the missing name and the two saves.
  EXPECT_EQ(beeps(), 3);
}

TEST_P(ShellWalk, AShortFileLoadsWithTheRestEmpty) {
  // Three lines and no more. The sex and the response entered before loading must both vanish,
  // which shows that a load replaces the old data instead of merging into it.
  writeFile("SHORT" + ext(), {p_.form, "9", "SHORT"});
  typeStartup(false);
  w_.press({key::F2});
  w_.type(std::string(1, p_.answer));
  w_.press({key::Esc});
  pick("SHORT" + ext());
  const std::size_t loaded = w_.press({key::F4});
  // A successful load waits for a key just in the programs that report the outcome; elsewhere this
  // space would be an extra key on the start-up screen.
  if (d_.tellsPickOutcome) w_.press({' '});
  w_.press({key::F10});
  run();

  EXPECT_EQ(w_.masks.at(0), dir_.slashed() + d_.mask);
  if (d_.tellsPickOutcome) {
    EXPECT_EQ(w_.textAt(loaded + 1, 24, 25, 25), "Data Loaded:  Press a Key");
  }
  EXPECT_EQ(shell_->fields[0], p_.form);
  EXPECT_EQ(shell_->fields[1], "9");
  EXPECT_EQ(shell_->fields[2], "SHORT");
  EXPECT_EQ(shell_->fields[3], "");
  for (const auto& set : shell_->sets)
    for (const std::string& r : set) EXPECT_EQ(r, "");
}

TEST_P(ShellWalk, LoadedValuesTheScreenCannotTypeAreRefusedByContinue) {
  struct Bad {
    std::vector<std::string> fields;
    int row;
    std::string message;
  };
  // The second case is "3" for the program whose form is "1", and the doubled letter, TT or SS,
  // for the other two.
  const std::vector<Bad> bad = {
      {{"X", "12", "KIM", "F"}, 6, d_.rules.field1Message},
      {{p_.form == "1" ? "3" : p_.form + p_.form, "12", "KIM", "F"}, 6, d_.rules.field1Message},
      {{p_.form, "1x", "KIM", "F"}, 7, d_.rules.ageMessage},
      {{p_.form, "12", "KIM", "X"}, 9, d_.rules.sexMessage},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    const std::string name = "BAD" + std::to_string(i) + ext();
    writeFile(name, bad[i].fields);
    // Every case gets its own script and shell, since screens, keys and the standing file choice
    // belong to one run.
    test_support::Walk walk;
    kit::Services io = walk.standIns(dir_.slashed());
    walk.pickResult = {dir_.file(name), textkit::PickChosen};
    walk.press({key::F4});
    if (d_.tellsPickOutcome) walk.press({' '});
    const std::size_t f2 = walk.press({key::F2});
    walk.press({' '});
    // Had F2 gone on to the grid, this key would have been read there and its screen would show
    // the Data Entry heading.
    const std::size_t typed = walk.type(std::string(1, p_.answer));  // still on the start-up screen
    walk.press({key::F10});
    Program shell(d_, io, false);
    shell.mainLoop(walk.console);
    EXPECT_EQ(walk.textAt(f2 + 1, 34, bad[i].row, 46), bad[i].message) << i;
    EXPECT_NE(walk.rowAt(typed, 2).find("[ Startup  Data ]"), std::string::npos) << i;
    EXPECT_EQ(shell.fields[2], "KIM") << i;
  }
}

// A short field shows only its width of a loaded value; F2 refuses any value
// it cannot show whole, with that field's message, and lets a value that
// fits (or a long one in a 30-character field) through.
TEST_P(ShellWalk, LoadedValuesLongerThanTheirShortFieldAreRefusedByContinue) {
  struct Case {
    std::vector<std::string> fields;
    int row;  // 0: F2 goes on to the grid
    std::string message;
  };
  const std::string f = p_.form;
  // Padded with four blanks to 46 characters, the width read back from column 34 to column 79.
  const std::string yes = "<< Error:  a Y, an N or nothing is needed.    ";
  // The name field holds 8 characters, so LONGNAMEXYZ with 11 is refused while ABCDEFGH just fits.
  // The YES is field 6, on row 11, and the YY is field 10, on row 15. In the last case the 35
  // characters exceed a 30-character field and still pass.
  const std::vector<Case> cases = {
      {{f, "012", "KIM", "F"}, 7, d_.rules.ageMessage},
      {{f, "0012345", "KIM", "F"}, 7, d_.rules.ageMessage},
      {{f, "12", "LONGNAMEXYZ", "F"}, 8, "<< Error:  Name or ID Code needed to continue."},
      {{f, "12", "KIM", "F", "", "YES"}, 11, yes},
      {{f, "12", "KIM", "F", "", "", "", "", "", "YY"}, 15, yes},
      {{f, "12", "ABCDEFGH", "F", std::string(35, 'R'), "Y"}, 0, ""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string name = "LONG" + std::to_string(i) + ext();
    writeFile(name, c.fields);
    test_support::Walk walk;
    kit::Services io = walk.standIns(dir_.slashed());
    walk.pickResult = {dir_.file(name), textkit::PickChosen};
    walk.press({key::F4});
    if (d_.tellsPickOutcome) walk.press({' '});
    const std::size_t f2 = walk.press({key::F2});
    // In the grid Esc leads back to the start-up screen; after a refusal the message merely needs
    // a key. Either way the F10 that follows is read on the start-up screen.
    walk.press({c.row == 0 ? key::Esc : ' '});
    walk.press({key::F10});
    Program program(d_, io, false);
    program.mainLoop(walk.console);
    if (c.row == 0) {
      EXPECT_NE(walk.rowAt(f2 + 1, 2).find("[ Data Entry ]"), std::string::npos) << i;
    } else {
      EXPECT_EQ(walk.textAt(f2 + 1, 34, c.row, 46), c.message) << i;
      EXPECT_NE(walk.rowAt(f2 + 1, 2).find("[ Startup  Data ]"), std::string::npos) << i;
    }
  }
}

// The name field refuses a dot when typed, so such a name is brought in by loading a file.
TEST_P(ShellWalk, ANameThatIsNoPlainFileNameIsNeverSavedUnder) {
  const std::string sub = "sub";
  std::filesystem::create_directory(dir_.path() / sub);
  writeFile(sub + "/ESCAPE" + ext(), {p_.form, "12", "../KIM", "F"});
  w_.pickResult = {dir_.file(sub + "/ESCAPE" + ext()), textkit::PickChosen};
  w_.press({key::F4});
  if (d_.tellsPickOutcome) w_.press({' '});
  const std::size_t refused = w_.press({key::F3});
  w_.press({' '});
  w_.press({key::F10});
  // The shell works in the subfolder, so a save under "../KIM" would land in the parent, the very
  // place where the exists check looks.
  shell_ = std::make_unique<Program>(d_, w_.standIns(dir_.slashed() + sub + "/"), false);
  shell_->mainLoop(w_.console);

  const std::string line = "Not saved: the name \"../KIM\" is not a plain file name:  Press a Key";
  // The line is 67 characters long and is set flush right: it starts at column 80 - 67 = 13 and
  // ends at column 79.
  EXPECT_EQ(w_.textAt(refused + 1, 80 - static_cast<int>(line.size()), p_.messageRow, static_cast<int>(line.size())),
            line);
  EXPECT_FALSE(dir_.exists("KIM" + ext()));
  EXPECT_EQ(shell_->fields[2], "../KIM");
}

TEST_P(ShellWalk, FailedSaveLoadAndRemoveSayWhyAndKeepTheData) {
  typeStartup(false);
  const std::size_t save = w_.press({key::F3});
  w_.press({' '});
  // Both F4 and F6 are given this path, and no such file exists, so one setting makes both fail.
  w_.pickResult = {dir_.file("GONE" + ext()), textkit::PickChosen};
  const std::size_t load = w_.press({key::F4});
  w_.press({' '});
  const std::size_t remove = w_.press({key::F6});
  w_.press({' '});
  w_.press({key::F10});
  // The save fails because its folder doesn't exist. Failures wait for a key in all three
  // programs, so the spaces above don't depend on tellsPickOutcome.
  shell_ = std::make_unique<Program>(d_, w_.standIns(dir_.slashed() + "missing/"), false);
  shell_->mainLoop(w_.console);

  EXPECT_NE(w_.rowAt(save + 1, p_.messageRow).find("Not saved: "), std::string::npos);
  EXPECT_NE(w_.rowAt(save + 1, p_.messageRow).find(":  Press a Key"), std::string::npos);
  EXPECT_NE(w_.rowAt(load + 1, p_.messageRow).find("Not loaded: "), std::string::npos);
  EXPECT_NE(w_.rowAt(remove + 1, p_.messageRow).find("Not removed: "), std::string::npos);
  EXPECT_EQ(shell_->fields[2], "KIM");
  EXPECT_EQ(shell_->fields[0], p_.form);
}

// A failure of ours is cut to the room inside the outer frame: the line
// ends at column 79 and the frame's corners or sides stay at 1 and 80.
TEST_P(ShellWalk, ALongFailureLineStaysInsideTheFrame) {
  typeStartup(false);
  const std::size_t save = w_.press({key::F3});
  w_.press({' '});
  w_.press({key::F10});
  shell_ = std::make_unique<Program>(d_, w_.standIns(dir_.slashed() + std::string(90, 'd') + "/"), false);
  shell_->mainLoop(w_.console);

  const int row = p_.messageRow;
  EXPECT_EQ(w_.textAt(save + 1, 2, row, 11), "Not saved: ");
  // The 14 characters of the closing prompt fill columns 66 to 79. The cut must therefore fall in
  // the cause and leave the prompt whole.
  EXPECT_EQ(w_.textAt(save + 1, 66, row, 14), ":  Press a Key");
  // Row 25 is the frame's bottom line, with corner characters at its ends; brunnel's messages are
  // on row 24, between the frame's sides.
  EXPECT_EQ(w_.textAt(save + 1, 1, row, 1), row == 25 ? "\xC0" : "\xB3");
  EXPECT_EQ(w_.textAt(save + 1, 80, row, 1), row == 25 ? "\xD9" : "\xB3");
}

TEST_P(ShellWalk, RemoveDeletesTheChosenFileAndNothingElse) {
  writeFile("OLD" + ext(), {p_.form, "", "OLD"});
  typeStartup(false);
  pick("OLD" + ext());
  const std::size_t removed = w_.press({key::F6});
  w_.press({' '});
  w_.press({key::F10});
  run();

  EXPECT_FALSE(dir_.exists("OLD" + ext()));
  EXPECT_EQ(w_.textAt(removed + 1, 24, p_.messageRow, 25), "File Erased:  Press a Key");
  // Removing a file doesn't load it: the name on the screen stays KIM, not OLD.
  EXPECT_EQ(shell_->fields[2], "KIM");
}

TEST_P(ShellWalk, NothingChosenIsToldOnlyWhereTheProgramTellsIt) {
  typeStartup(false);
  const std::size_t load = w_.press({key::F4});
  if (d_.tellsPickOutcome) w_.press({' '});
  const std::size_t remove = w_.press({key::F6});
  if (d_.tellsPickOutcome) w_.press({' '});
  const std::size_t end = w_.press({key::F10});
  run();

  if (d_.tellsPickOutcome) {
    EXPECT_EQ(w_.textAt(load + 1, 24, 25, 28), "No file Chosen:  Press a Key");
    EXPECT_EQ(w_.textAt(remove + 1, 24, 25, 28), "No file Chosen:  Press a Key");
  } else {
    // F4, F6 and F10 are read one after the other, at load, load + 1 and load + 2; a message after
    // either would have swallowed a key.
    EXPECT_EQ(end, load + 2);  // no key awaited after either
  }
  EXPECT_EQ(shell_->fields[2], "KIM");
}

TEST_P(ShellWalk, F10EndsAtOnce) {
  typeStartup(false);
  w_.press({key::F10});
  run();
  EXPECT_EQ(w_.console.keysLeft(), 0u);
  // Leaving doesn't save by itself, even with a name filled in.
  EXPECT_FALSE(dir_.exists("KIM" + ext()));
}

TEST_P(ShellWalk, ClearEmptiesEverything) {
  typeStartup(false);
  w_.press({key::F2});
  w_.type(std::string(1, p_.answer));
  w_.press({key::Esc});
  // F5 asks for no confirmation: the very next key already finds the fields empty.
  const std::size_t cleared = w_.press({key::F5});
  const std::size_t after = w_.press({key::F10});
  run();
  EXPECT_EQ(w_.textAt(cleared, 35, 8, 3), "KIM");
  EXPECT_EQ(w_.textAt(after, 35, 8, 8), "........");
  for (const std::string& f : shell_->fields) EXPECT_EQ(f, "");
  for (const auto& set : shell_->sets)
    for (const std::string& r : set) EXPECT_EQ(r, "");
}

// Items 1 to 3 are on rows 6 to 8, with the pointer in column 14 and the response from column 16.
// After three answers the cursor is on item 4, so one Up reaches item 3. Del stays on the cell it
// erases, while a space erases and moves on.
TEST_P(ShellWalk, TheGridShowsResponsesEraseSignsAndEmptyCells) {
  typeStartup(false);
  w_.press({key::F2});
  w_.type(std::string(3, p_.answer));  // items 1 to 3
  w_.press({key::Up});
  w_.press({key::Del});  // item 3 erased, the cursor stays
  const std::size_t erased = w_.press({key::Up});
  w_.press({' '});  // item 2 erased, on to item 3
  const std::size_t spaced = w_.press({key::Esc});
  const std::size_t again = w_.press({key::F2});
  w_.press({key::Esc, key::F10});
  run();

  const std::string stored = p_.stored;
  EXPECT_EQ(w_.textAt(erased, 16, 8, 2), d_.grid.eraseSign);
  EXPECT_EQ(w_.textAt(erased, 14, 8, 1), "\x10");
  EXPECT_EQ(w_.textAt(spaced, 16, 7, 2), d_.grid.eraseSign);
  EXPECT_EQ(w_.textAt(spaced, 14, 8, 1), "\x10");
  EXPECT_EQ(w_.textAt(again + 1, 16, 6, 1), stored);
  // The erase sign lasts for the visit in which the cell was erased; on coming back the same cell
  // is drawn as plain empty.
  EXPECT_EQ(w_.textAt(again + 1, 16, 7, 1), d_.grid.emptySign);
  EXPECT_EQ(w_.textAt(again + 1, 14, 6, 1), "\x10");  // each visit starts at item 1
}

// The program's name becomes the last part of each test's name, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ShellWalk, ::testing::ValuesIn(rating_test::programs()), rating_test::programName);

}  // namespace
