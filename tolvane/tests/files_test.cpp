// Save, load, remove and print from the story screen, and what each does
// when the file system or the printer says no.
#include <gtest/gtest.h>

#include <filesystem>

#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/app/screens.h"
#include "walk.h"

namespace tolvane::testing {
namespace {

// Builds one record with three kinds of story: the first has two characters, with some fields left
// blank, the second is marked "0", and the third has one character with no relation, feeling or
// action. The stories after that keep their defaults. Each call returns a fresh, equal value, so a
// test can put one in the program and compare the result with another after the run.
TestData sampleData() {
  TestData d;
  d.subject.sex = "F";
  d.subject.age = 41;
  d.subject.name = "JONES";
  d.subject.race = "n/a";
  d.subject.testDate = "1 May";
  d.subject.examiner = "Dr. Q";
  d.subject.notes1 = "first note";
  StoryRecord& s1 = d.stories[0];
  s1.charCount = "2";
  s1.hero = 1;
  s1.outcome = 2;
  s1.relation12 = "a";
  s1.feeling12 = "B";
  s1.action12 = "c";
  s1.ratings1 = {1, 2, 3, 4, 5, 6, 7, 1, 2};
  s1.relation21 = "3";
  s1.action21 = "x";
  s1.ratings2 = {7, 6, 5, 4, 3, 2, 1, 7, 6};
  d.stories[1].charCount = "0";  // a rejected story
  StoryRecord& s3 = d.stories[2];
  s3.charCount = "1";
  s3.hero = 1;
  s3.outcome = 5;
  s3.ratings1.fill(3);
  return d;
}

// The picker lists ".." first; the one subject file follows it.
void pickFirstFile(Walk& w) { w.press({key::Down, key::Enter}); }

// Writes `data` as the program saves it into `dir`.
void saveInto(const TempDir& dir, TestData data) { ASSERT_TRUE(saveData(data, dir.slashed()).ok()); }

// Looks at the message row, row 23, as it stood when key i was about to be read. Both the given
// part and the closing "Press a Key." must be there, so a message whose ending had been cut off
// would not pass.
bool messageShown(const Walk& w, std::size_t i, std::string_view part) {
  const std::string row = w.rowAt(i, 23);
  return row.find(part) != std::string::npos && row.find("Press a Key.") != std::string::npos;
}

// ---------------------------------------------------------------- save

TEST(Save, WritesBothFilesAndConfirms) {
  // The walk works in two stages: press() queues keys and returns the index of the first one
  // queued, and run() then plays them through the program. Screens are kept by key index, each as
  // it stood just before that key was read. That is why the checks on textAt, rowAt and at come
  // after run().
  Walk w;
  w.state.data = sampleData();
  // The program starts on the start-up screen. This Esc moves on to the story screen, where the
  // function keys of these tests act.
  w.press({key::Esc});
  const std::size_t f3 = w.press({key::F3});
  // The key 'x' only answers the confirmation, so the screen stored under its index is the one
  // with the message still showing.
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(shown, 26, 13, 24), "Data Saved:  Press a Key");
  EXPECT_EQ(w.at(shown).at(26, 13).attr, platform::attr(15, 4));
  EXPECT_TRUE(w.at(after) == w.at(f3));  // the message area is put back
  EXPECT_EQ(w.beeps(), 1);
  ASSERT_EQ(w.dir.read("JONES.TLV").size(), 158u);
  ASSERT_EQ(w.dir.read("JONES.TL2").size(), 432u);
  // The expected bytes come from a fresh sample and not from the walk's record, so a save that
  // altered the record before encoding it would show up here.
  EXPECT_EQ(w.dir.read("JONES.TLV"), encodeSubject(sampleData().subject));
  EXPECT_EQ(w.dir.read("JONES.TL2"), encodeStories(sampleData().stories));
}

// A save with no name or sex fills in both, uses the filled-in name for the two files, and writes
// the values back into the record. The second Esc in the first batch returns to the start-up
// screen, so its fields can be checked as well as the data.
TEST(Save, EmptyNameAndSexBecomeNonameAndMale) {
  Walk w;
  w.state.data.stories[0].charCount = "1";
  w.press({key::Esc, key::F3, 'x', key::Esc});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(w.dir.exists("NONAME.TLV"));
  EXPECT_TRUE(w.dir.exists("NONAME.TL2"));
  EXPECT_EQ(w.state.data.subject.name, "NONAME");
  EXPECT_EQ(w.state.data.subject.sex, "M");
  EXPECT_EQ(w.textAt(startup, 20, 5, 6), "NONAME");
  EXPECT_EQ(w.textAt(startup, 20, 3, 1), "M");
}

// The output folder does not exist, so the write fails. The failure must appear on the message row
// in place of the confirmation, end at the next key, and leave the record as it was.
TEST(Save, AFailedWriteShowsAMessageAndTheProgramGoesOn) {
  Walk w;
  w.state.data = sampleData();
  w.state.io.directory = w.dir.slashed() + "no-such-directory/";
  w.press({key::Esc, key::F3});
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::Right});  // keys go on working
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "Cannot write")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.textAt(shown, 26, 13, 24).find("Data Saved"), std::string::npos);
  // The index before shown belongs to F3, so this compares the message row after the message with
  // the same row just before the save was asked for.
  EXPECT_EQ(w.rowAt(after, 23), w.rowAt(shown - 1, 23));  // the message row is put back
  EXPECT_EQ(w.state.data, sampleData());
}

// ---------------------------------------------------------------- load

TEST(Load, ReplacesEverythingAndRedisplays) {
  Walk w;
  saveInto(w.dir, sampleData());
  // The saved sample has nothing in the fifth story. If loading merged the file into memory
  // instead of replacing it, this "2" would survive and show in row 18.
  w.state.data.stories[4].charCount = "2";  // to be replaced
  w.press({key::Esc, key::F4});
  const std::size_t picker = w.press({key::Down});
  w.press({key::Enter});
  // This Esc serves twice: its screen is the story form just after the load, and pressing it goes
  // back to the start-up screen, which the next index captures.
  const std::size_t after = w.press({key::Esc});
  const std::size_t startup = w.press({key::Esc});  // the start-up screen shows the loaded subject
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data, sampleData());
  EXPECT_EQ(w.textAt(startup, 20, 3, 1), "F");
  EXPECT_EQ(w.textAt(startup, 20, 4, 2), "41");
  EXPECT_EQ(w.textAt(startup, 20, 5, 5), "JONES");
  EXPECT_EQ(w.textAt(picker, 15, 17, 45), "  Position Cursor and Select:  FILE TO LOAD  ");
  EXPECT_EQ(w.textAt(picker, 15, 19, 46), "  Note:  Press SPACEBAR to widen display area.");
  EXPECT_NE(w.rowAt(picker, 7).find("JONES.TLV"), std::string::npos);
  // Stories start at row 14 and their fields at column 12, two columns apart: "2 1 2" is the first
  // story's character count, hero and outcome. The fifth story is therefore at 14 + 4 = 18.
  EXPECT_EQ(w.textAt(after, 12, 14, 5), "2 1 2");
  EXPECT_EQ(w.textAt(after, 48, 14, 1), "3");
  EXPECT_EQ(w.textAt(after, 12, 15, 1), "0");
  EXPECT_EQ(w.textAt(after, 12, 18, 1), kEmpty);
}

// Only the subject file is renamed; the name stored in it is still JONES. The load has to read
// JONES.TL2, because a story name taken from the chosen file would be COPY.TL2, which does not
// exist.
TEST(Load, StoryFileFollowsTheNameStoredInside) {
  Walk w;
  saveInto(w.dir, sampleData());
  std::filesystem::rename(w.dir.path() / "JONES.TLV", w.dir.path() / "COPY.TLV");
  w.press({key::Esc, key::F4});
  pickFirstFile(w);
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data, sampleData());
}

// The folder holds a pair that could be loaded, so the surviving name KEEP shows that Esc in the
// picker really loaded nothing.
TEST(Load, CancelledPickBeepsAndChangesNothing) {
  Walk w;
  saveInto(w.dir, sampleData());
  w.state.data.subject.name = "KEEP";
  w.press({key::Esc, key::F4, key::Esc, key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 1);
  EXPECT_EQ(w.state.data.subject.name, "KEEP");
}

// One way to damage a saved pair. The text in what also becomes the test's name, spoil edits the
// files on disk after a good save, and messagePart is the file name that the failure message must
// contain.
struct BadPair {
  const char* what;
  void (*spoil)(const TempDir&);
  const char* messagePart;
};

// The fixture adds nothing of its own; TEST_P needs a class derived from TestWithParam to receive
// the cases. Each case creates its own walk and folder in the test body.
class LoadOfABadPair : public ::testing::TestWithParam<BadPair> {};

// A load must check both files before it touches memory. In the story file cases the subject file
// is still good, so a load that stored the subject first would leave half of the new data behind.
TEST_P(LoadOfABadPair, LeavesMemoryAloneAndSaysWhy) {
  Walk w;
  saveInto(w.dir, sampleData());
  GetParam().spoil(w.dir);
  TestData before;
  // These values differ from the sample's, so even a partial load would make the final comparison
  // fail.
  before.subject.name = "KEEP";
  before.stories[6].charCount = "2";
  before.stories[6].hero = 9;
  w.state.data = before;
  w.press({key::Esc, key::F4});
  pickFirstFile(w);
  const std::size_t shown = w.press({'x'});
  w.press({key::Right});  // still on the story screen, keys working
  const std::size_t after = w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, GetParam().messagePart)) << w.rowAt(shown, 23);
  EXPECT_EQ(w.state.data, before);
  // The first field is at column 12 and the next at 14, so the cursor's place shows that Right was
  // handled as a normal key once 'x' had ended the message.
  EXPECT_EQ(w.at(after).cursorColumn(), 14);
}

// Good files are 158 and 432 bytes long. The cases cover a missing file, files cut to 100 and 400
// bytes, one of 159 bytes, and two of the right length with a value out of range.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadOfABadPair,
    ::testing::Values(
        BadPair{"missing story file",
                [](const TempDir& d) { std::filesystem::remove(d.path() / "JONES.TL2"); }, "JONES.TL2"},
        BadPair{"short subject file",
                [](const TempDir& d) { d.write("JONES.TLV", d.read("JONES.TLV").substr(0, 100)); },
                "JONES.TLV"},
        BadPair{"short story file",
                [](const TempDir& d) { d.write("JONES.TL2", d.read("JONES.TL2").substr(0, 400)); },
                "JONES.TL2"},
        BadPair{"long subject file",
                [](const TempDir& d) { d.write("JONES.TLV", d.read("JONES.TLV") + "x"); }, "JONES.TLV"},
        BadPair{"name length beyond eight",
                [](const TempDir& d) {
                  std::string b = d.read("JONES.TLV");
                  // Overwriting a byte keeps the length at 158, so a check of the file size alone
                  // would accept this file; the length of the name has to be checked too.
                  b[4] = 9;
                  d.write("JONES.TLV", b);
                },
                "JONES.TLV"},
        BadPair{"rating beyond seven",
                [](const TempDir& d) {
                  std::string b = d.read("JONES.TL2");
                  // Again the size stays the same, at 432 bytes, and only the range check on
                  // ratings, 0 to 7, can refuse the file.
                  b[12] = 8;  // story 1, first rating of character 1
                  d.write("JONES.TL2", b);
                },
                "JONES.TL2"}),
    [](const ::testing::TestParamInfo<BadPair>& info) {
      // GoogleTest allows only letters, digits and underscores in these names and requires them to
      // be unique, so "short story file" becomes "shortstoryfile". Two cases must not differ only
      // in spaces or punctuation.
      std::string name;
      // isalnum is undefined for negative values other than EOF, and plain char may be signed,
      // hence the cast to unsigned char.
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// ---------------------------------------------------------------- remove

TEST(Remove, DeletesBothFilesAndKeepsMemory) {
  Walk w;
  saveInto(w.dir, sampleData());
  w.state.data = sampleData();
  w.press({key::Esc, key::F5});
  const std::size_t picker = w.press({key::Down});
  w.press({key::Enter});
  // The record is still in memory after the removal, so F3 can write the pair again; 'x' answers
  // the confirmation.
  w.press({key::F3, 'x'});  // the same subject can be saved again
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(picker, 15, 17, 47), "  Position Cursor and Select:  FILE TO REMOVE  ");
  EXPECT_EQ(w.state.data, sampleData());
  EXPECT_TRUE(w.dir.exists("JONES.TLV"));  // saved again afterwards
  EXPECT_EQ(w.beeps(), 1);                 // the save's only
}

// The test above saves the pair again after removing it, so it cannot show that the files went.
// This one stops after the removal and checks that both are gone.
TEST(Remove, DeletesTheFilesItChose) {
  Walk w;
  saveInto(w.dir, sampleData());
  w.press({key::Esc, key::F5});
  pickFirstFile(w);
  w.press({key::F10});
  w.run();
  EXPECT_FALSE(w.dir.exists("JONES.TLV"));
  EXPECT_FALSE(w.dir.exists("JONES.TL2"));
}

// The story file's path is the subject file's path with another ending. If that were cut at the
// first dot, "data.v2/JONES.TLV" would lead to "data.TL2" beside the folder, so a file of that
// name is put there as a decoy.
TEST(Remove, ADotInTheDirectoryNeverPicksAnotherFile) {
  Walk w;
  std::filesystem::create_directory(w.dir.path() / "data.v2");
  w.state.io.directory = w.dir.slashed() + "data.v2/";
  TestData d = sampleData();
  ASSERT_TRUE(saveData(d, w.state.io.directory).ok());
  w.dir.write("data.TL2", "not to be touched");
  w.press({key::Esc, key::F5});
  pickFirstFile(w);
  w.press({key::F10});
  w.run();
  EXPECT_FALSE(w.dir.exists("data.v2/JONES.TLV"));
  EXPECT_FALSE(w.dir.exists("data.v2/JONES.TL2"));
  EXPECT_EQ(w.dir.read("data.TL2"), "not to be touched");
}

// A directory takes the place of the story file, so the removal fails partway. The file has to be
// removed first, since a directory cannot be created where a file of that name exists.
TEST(Remove, AFileThatCannotBeDeletedShowsAMessage) {
  Walk w;
  saveInto(w.dir, sampleData());
  std::filesystem::remove(w.dir.path() / "JONES.TL2");
  std::filesystem::create_directory(w.dir.path() / "JONES.TL2");  // unlink refuses a directory
  w.state.data = sampleData();
  w.press({key::Esc, key::F5});
  // The picker lists directories before files, so the subject file is third here and needs two
  // Downs, where pickFirstFile presses one.
  w.press({key::Down, key::Down, key::Enter});  // "..", the JONES.TL2 directory, JONES.TLV
  const std::size_t shown = w.press({'x'});
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "JONES.TL2")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.state.data, sampleData());
}

TEST(Remove, CancelledPickBeeps) {
  Walk w;
  saveInto(w.dir, sampleData());
  w.press({key::Esc, key::F5, key::Esc, key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 1);
  EXPECT_TRUE(w.dir.exists("JONES.TLV"));
}

// ---------------------------------------------------------------- print

TEST(Print, SendsTheCoresReportToThePrinter) {
  Walk w;
  w.state.data = sampleData();
  TestData copy = sampleData();
  // The expected bytes are worked out before the run from a separate copy, so nothing the program
  // does to its own record can change them.
  const std::string expected = printerBytes(reportLines(copy, w.state.texts));
  w.press({key::Esc, key::F2});
  const std::size_t after = w.press({key::F10});
  w.run();
  // The whole file is compared, so a second copy of the report or stray bytes around it would fail
  // too.
  EXPECT_EQ(w.dir.read("LPT1.PRN"), expected);
  EXPECT_EQ(w.rowAt(after, 12).find("Printing"), std::string::npos);  // the window is gone
  EXPECT_EQ(w.beeps(), 0);
}

// The expected report is built from a record that says "M" outright. After a print that succeeds,
// the "M" is also kept in the record, as it is after a save.
TEST(Print, EmptySexPrintsAsMale) {
  Walk w;
  w.state.data = sampleData();
  w.state.data.subject.sex = "";
  TestData male = sampleData();
  male.subject.sex = "M";
  const std::string expected = printerBytes(reportLines(male, w.state.texts));
  w.press({key::Esc, key::F2, key::F10});
  w.run();
  EXPECT_EQ(w.dir.read("LPT1.PRN"), expected);
  EXPECT_EQ(w.state.data.subject.sex, "M");
}

TEST(ReportOnScreen, F8ShowsTheTScoresAndTheReportAndChangesNothing) {
  Walk w;
  w.state.data = sampleData();
  w.state.data.subject.sex = "";
  // press() returns the index of the first key, here Esc. Adding one gives F8, whose screen is the
  // story form just before the viewer opens.
  const std::size_t story = w.press({key::Esc, key::F8}) + 1;
  const std::size_t viewer = w.press({key::Esc});
  const std::size_t back = w.press({key::F8});
  w.press({key::Esc, key::F10});
  w.run();
  const platform::Screen& v = w.at(viewer);
  EXPECT_EQ(v.text(1, 1, 8), " tolvane");
  EXPECT_NE(platform::screenDump(v).find("T score"), std::string::npos) << platform::screenDump(v);
  // Compares the full screens before and after the viewer, so anything left on the story form
  // would be noticed.
  EXPECT_TRUE(w.at(back) == w.at(story));
  // Scoring takes an empty sex as male, but only a print keeps that.
  EXPECT_EQ(w.state.data.subject.sex, "");
  EXPECT_FALSE(w.dir.exists("LPT1.PRN"));
}

// Printing from the viewer must send the same bytes as F2 on the story screen and store the "M" in
// the record, which viewing alone does not do. End comes first, to show that the full report is
// printed even from the last page.
TEST(ReportOnScreen, F2ThereIsTheStoryScreensPrint) {
  Walk w;
  w.state.data = sampleData();
  w.state.data.subject.sex = "";
  TestData male = sampleData();
  male.subject.sex = "M";
  const std::string expected = printerBytes(reportLines(male, w.state.texts));
  w.press({key::Esc, key::F8, key::End});
  const std::size_t end = w.press({key::F2});
  w.press({key::Esc, key::F10});
  w.run();
  EXPECT_NE(w.rowAt(end, 24).find(" end of page 3 of 3 "), std::string::npos) << w.rowAt(end, 24);
  EXPECT_EQ(w.dir.read("LPT1.PRN"), expected);
  EXPECT_EQ(w.state.data.subject.sex, "M");
}

TEST(Print, AFailedPrinterShowsAMessageAndTheProgramGoesOn) {
  Walk w;
  w.state.data = sampleData();
  // Replaces the printer with one whose output file lies in a folder that does not exist, so that
  // opening it fails.
  w.state.io.print = kit::printTo(platform::Printer(w.dir.file("no-such-directory/LPT1.PRN")));
  w.press({key::Esc, key::F2});
  const std::size_t shown = w.press({'x'});
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "LPT1.PRN: no such file")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.state.data, sampleData());
}

// A save or print that fails leaves the record as typed: no "NONAME" and no
// "M" written back for a command that did not happen.
TEST(FailedCommands, EmptyNameAndSexStayEmpty) {
  struct Case {
    const char* what;
    int key;
  };
  // Each command gets a new walk, so the first case cannot affect the second. Both the save folder
  // and the printer are made unusable, and the same setup therefore fails for either key.
  for (const Case c : {Case{"save", key::F3}, Case{"print", key::F2}}) {
    Walk w;
    w.state.data.stories[0].charCount = "1";
    w.state.io.directory = w.dir.slashed() + "no-such-directory/";
    w.state.io.print = kit::printTo(platform::Printer(w.dir.file("no-such-directory/LPT1.PRN")));
    w.press({key::Esc, c.key});
    const std::size_t shown = w.press({'x'});
    w.press({key::Esc});
    // The Esc before this one left the story screen, so this index holds the start-up screen,
    // where a value wrongly written back would be visible.
    const std::size_t startup = w.press({key::Esc});
    w.press({key::F10});
    w.run();
    EXPECT_NE(w.rowAt(shown, 23).find("Press a Key."), std::string::npos) << c.what;
    EXPECT_EQ(w.state.data.subject.name, "") << c.what;
    EXPECT_EQ(w.state.data.subject.sex, "") << c.what;
    EXPECT_EQ(w.textAt(startup, 20, 3, 1), kEmpty) << c.what;
    // Six cells are checked because "NONAME" has six letters; each must still show the empty-field
    // mark.
    EXPECT_EQ(w.textAt(startup, 20, 5, 6), kEmpty + kEmpty + kEmpty + kEmpty + kEmpty + kEmpty) << c.what;
  }
}

// ---------------------------------------------------------------- failure line

TEST(FailureLine, FramedForTheMessageRow) {
  struct Case {
    std::string reason, line;
  };
  // "Error: " takes 7 characters and the text before the ending may take 61. The first reason has
  // 42, so 49 fit and the prefix stays; the last would need 67, so it appears without the prefix.
  const Case cases[] = {
      // The directory stays: it may be what is missing.
      {"Cannot read /a/b.c/JONES.TL2: no such file",
       "Error: Cannot read /a/b.c/JONES.TL2: no such file.  Press a Key."},
      {"Cannot open /x/LPT1.PRN: permission denied", "Error: Cannot open /x/LPT1.PRN: permission denied.  Press a Key."},
      // 60 characters: with "Error: " they would pass the 61 before the ending.
      {"Damaged file JONES.TL2: story 1: ratings1 is 8, outside 0..7",
       "Damaged file JONES.TL2: story 1: ratings1 is 8, outside 0..7.  Press a Key."},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::failureLine(c.reason, kMessageStyle), c.line);
  const std::string longest = kit::failureLine(std::string(200, 'x'), kMessageStyle);
  // A reason too long even without the prefix is cut so that the ending survives: 61 characters of
  // text plus the 15 of ".  Press a Key." make 76.
  EXPECT_EQ(longest.size(), 76u);
  EXPECT_EQ(longest.substr(61), ".  Press a Key.");
}

}  // namespace
}  // namespace tolvane::testing
