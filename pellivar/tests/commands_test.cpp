// Print, save, load and remove from the entry screen, and what each does
// when the printer or the file system says no.
#include <gtest/gtest.h>

#include <filesystem>

#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"
#include "walk.h"

namespace pellivar::testing {
namespace {

namespace fs = std::filesystem;
using platform::attr;

// The four answers have different values and are spread over both drawings, so one that lands
// under the wrong drawing or item shows up in a comparison. Each call builds a new record, which
// lets a test change its own copy and still compare the outcome with a fresh klee().
TestData klee() {
  TestData d;
  d.subject.sex = "F";
  d.subject.age = 12;
  d.subject.name = "KLEE";
  d.subject.race = "white";
  d.subject.examiner = "Dr Jones";
  answerAt(d.drawingAnswers, kFemaleDrawing, 4) = 3;
  answerAt(d.drawingAnswers, kFemaleDrawing, 6) = 5;
  answerAt(d.drawingAnswers, kMaleDrawing, 2) = 150;
  answerAt(d.drawingAnswers, kMaleDrawing, 26) = 2;
  return d;
}

// The index is one that press() returned, and it stands for the screen just before that key was
// handled. Tests therefore queue the key that dismisses a message and look at that same key's
// screen. Asking for "Press a Key" as well makes sure the row is a message waiting for a key and
// not other text containing `part`.
bool messageShown(const Walk& w, std::size_t i, std::string_view part) {
  const std::string row = w.rowAt(i, 23);
  return row.find(part) != std::string::npos && row.find("Press a Key") != std::string::npos;
}

// ---------------------------------------------------------------- print

TEST(Print, SendsBothPagesAndWritesTheDefaultsBack) {
  Walk w;
  w.state.data = klee();
  // Sex and age are blanked so that printing has to supply both defaults; the other fields must
  // come through unchanged.
  w.state.data.subject.sex = "";
  w.state.data.subject.age = 0;
  std::string during;
  // The "Printing" window is open only while this call runs, so no key's screen can show it and
  // row 12 has to be copied from inside the callback. The bytes still go to w.printed for the
  // checks below.
  w.state.io.print = [&](std::string_view bytes) -> common::Result<void> {
    during = platform::screenRow(w.console.screen(), 12);
    w.printed += bytes;
    return common::success();
  };
  w.press({key::Esc});
  const std::size_t f2 = w.press({key::F2});
  const std::size_t after = w.press({key::Esc});
  // The Esc queued before this one leaves the entry screen, so this key's screen is the start-up
  // screen. The key itself goes back to the entry screen, where F10 quits.
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_NE(during.find("  Printing.... one moment please."), std::string::npos) << during;
  EXPECT_TRUE(w.at(after) == w.at(f2));  // the window is gone
  TestData printed = klee();
  printed.subject.sex = "M";
  printed.subject.age = 7;
  EXPECT_EQ(w.state.data, printed);
  EXPECT_EQ(w.textAt(startup, 20, 3, 1), "M");
  EXPECT_EQ(w.textAt(startup, 20, 4, 2), "7" + kEmpty);
  EXPECT_EQ(w.printed, printerBytes(reportLines(printed, defaultTexts())));
  // The expected bytes above come from the program's own report functions, so one line is also
  // compared with literal text.
  EXPECT_NE(w.printed.find("\r\n     Subject: KLEE        Sex:   MALE     Age: 7     Race: white \r\n"),
            std::string::npos);
}

TEST(Print, AFailedPrinterShowsOneLineAndTheRecordStaysAsTyped) {
  Walk w;
  w.printFailure = "Cannot write LPT1.PRN: no space left on device";
  w.press({key::Esc});
  const std::size_t f2 = w.press({key::F2});
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::Esc});
  w.press({key::Esc, key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "Cannot write LPT1.PRN: no space left on device")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.rowAt(shown, 12), w.rowAt(f2, 12));  // the "Printing...." window closed first
  EXPECT_TRUE(w.at(after) == w.at(f2));
  EXPECT_EQ(w.beeps(), 1);
  // A successful print would have left "M" and 7 in the record; after a failed one they must not
  // be there.
  EXPECT_EQ(w.state.data, TestData{});
}

// ---------------------------------------------------------------- save

TEST(Save, AnEmptyNameSavesBothFilesAsNonameByteForByte) {
  Walk w;
  w.press({key::Esc});
  w.type("4");                                  // the female drawing's item 6
  w.press({key::Up, key::Up, key::Up});         // 7 -> 6 -> 26 -> 25
  w.press({key::Right});                        // the male drawing's item 25
  w.type("5");
  const std::size_t f3 = w.press({key::F3});
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::Esc});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.textAt(shown, 22, 13, 34), "***  Data Saved:  Press a Key  ***");
  EXPECT_EQ(w.at(shown).at(22, 13).attr, attr(15, 4));
  EXPECT_TRUE(w.at(after) == w.at(f3));
  // The tones are counted from the end of the list, so this also requires that no key after the
  // save made a sound.
  const auto& tones = w.console.tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones[tones.size() - 2].hertz, 800);
  EXPECT_EQ(tones[tones.size() - 2].milliseconds, 150);
  EXPECT_EQ(tones.back().hertz, 600);
  EXPECT_EQ(tones.back().milliseconds, 100);
  EXPECT_EQ(w.textAt(startup, 20, 5, 6), "NONAME");
  EXPECT_EQ(w.textAt(startup, 20, 3, 1), "M");

  // A string is stored as a length byte followed by its characters: 1 and "M" at offset 0, 6 and
  // "NONAME" at offset 4. The age bytes between them stay zero, so saving fills in the sex and the
  // name but, unlike printing, not the age.
  std::string subject(158, '\0');
  subject[0] = 1;
  subject[1] = 'M';
  subject[4] = 6;
  subject.replace(5, 6, "NONAME");
  EXPECT_EQ(w.dir.read("NONAME.PLV"), subject);
  // Two drawings of 26 items at two bytes each make 104 bytes, low byte first. Item n is at 2 * (n
  // - 1) within its drawing and the male drawing starts at 52, so the two answers fall at offsets
  // 10 and 100.
  std::string answers(104, '\0');
  answers[2 * (6 - 1)] = 4;        // female record, item 6
  answers[52 + 2 * (25 - 1)] = 5;  // male record, item 25
  EXPECT_EQ(w.dir.read("NONAME.PL2"), answers);
}

TEST(Save, AFailedSaveShowsOneLineAndChangesNothing) {
  Walk w;
  fs::create_directory(w.dir.path() / "NONAME.PL2");  // in the way of the answer file
  answerAt(w.state.data.drawingAnswers, kMaleDrawing, 9) = 2;
  const TestData before = w.state.data;
  w.press({key::Esc, key::F3});
  const std::size_t shown = w.press({'x'});
  const std::size_t after = w.press({key::Down});  // keys go on working
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "NONAME.PL2")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.textAt(shown, 22, 13, 34).find("Data Saved"), std::string::npos);
  // Each key has its own index, so shown - 1 is the F3 screen: row 23 must look as it did before
  // the save was tried.
  EXPECT_EQ(w.rowAt(after, 23), w.rowAt(shown - 1, 23));
  EXPECT_EQ(w.state.data, before);  // not even "NONAME" and "M" written back
  // The subject file must not be left behind without its answer file.
  EXPECT_FALSE(w.dir.exists("NONAME.PLV"));
}

// ---------------------------------------------------------------- load

TEST(Load, TheChosenFileAndTheAnswerFileNamedInsideReplaceEverything) {
  Walk w;
  TestData saved = klee();
  // The Walk has to exist before this call, because the files are written to its directory. Only
  // the subject file is renamed afterwards, so the load succeeds only if it takes the name KLEE
  // from inside COPY.PLV to find KLEE.PL2.
  ASSERT_TRUE(saveData(saved).ok());
  fs::rename(w.dir.path() / "KLEE.PLV", w.dir.path() / "COPY.PLV");
  w.state.data.subject.notes1 = "to be replaced";
  answerAt(w.state.data.drawingAnswers, kFemaleDrawing, 20) = 1;
  w.pickAnswers("COPY.PLV");
  w.press({key::Esc});
  w.press({key::F4});
  const std::size_t after = w.press({key::Esc});
  const std::size_t startup = w.press({key::Esc});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data, klee());
  ASSERT_EQ(w.masks, std::vector<std::string>{"*.PLV"});
  const platform::Screen& picker = w.pickShots.at(0);
  EXPECT_EQ(picker.at(5, 3).ch, 218);
  EXPECT_EQ(picker.at(5, 3).attr, attr(15, 1));
  EXPECT_EQ(picker.text(17, 15, 45), "  Position Cursor and Select:  FILE TO LOAD  ");
  EXPECT_EQ(picker.text(19, 15, 46), "  Note:  Press SPACEBAR to widen display area.");
  EXPECT_EQ(picker.at(15, 17).attr, attr(14, 1));
  // Every field redrawn from the loaded answers, the window gone.
  EXPECT_EQ(w.textAt(after, 51, 3, 1), "5");
  // Item n stands on row n - 3, so this is item 20, whose earlier answer 1 must give way to an
  // empty field.
  EXPECT_EQ(w.textAt(after, 51, 17, 1), kEmpty);
  EXPECT_EQ(w.textAt(after, 73, 6, 1), "3");
  EXPECT_EQ(w.textAt(after, 77, 4, 3), "150");
  EXPECT_EQ(w.textAt(after, 54, 23, 1), "2");
  EXPECT_EQ(w.textAt(startup, 20, 5, 4), "KLEE");
  EXPECT_EQ(w.textAt(startup, 20, 4, 2), "12");
}

TEST(Load, NothingChosenBeepsAndChangesNothing) {
  Walk w;
  w.state.data = klee();
  // No pickAnswers() was queued, so the picker returns no file for F4 and none for F5, which
  // accounts for the two beeps and two masks.
  w.press({key::Esc, key::F4, key::F5, key::F10});
  w.run();
  EXPECT_EQ(w.beeps(), 2);
  EXPECT_EQ(w.masks.size(), 2u);
  EXPECT_EQ(w.state.data, klee());
}

TEST(Load, ABrokenPairShowsOneLineAndChangesNothing) {
  struct Case {
    const char* what;
    const char* file;    // the one spoiled, and named in the message
    int cutTo;           // -1: kept whole; 0: removed; else cut to this size
    std::size_t offset;  // with cutTo -1: the byte set to `value`
    char value;
  };
  // Byte 2 of the subject file is the low byte of the age. In the answer file, offset 6 is the
  // female drawing's item 4 and offset 84 the male drawing's item 17.
  const Case cases[] = {
      {"answer file missing", "KLEE.PL2", 0, 0, 0},
      {"short subject file", "KLEE.PLV", 100, 0, 0},
      {"age 100", "KLEE.PLV", -1, 2, 100},
      {"race code 6", "KLEE.PL2", -1, 2 * (4 - 1), 6},
      {"rating 6", "KLEE.PL2", -1, 52 + 2 * (17 - 1), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Walk w;
    TestData saved = klee();
    ASSERT_TRUE(saveData(saved).ok());
    std::string bytes = w.dir.read(c.file);
    if (c.cutTo < 0)
      bytes[c.offset] = c.value;
    else
      bytes.resize(static_cast<std::size_t>(c.cutTo));
    // A cutTo of 0 leaves no bytes, which stands for a missing file and not for an empty one.
    if (bytes.empty())
      fs::remove(w.dir.path() / c.file);
    else
      w.dir.write(c.file, bytes);
    // This record differs from the saved one in name and answers, so a load that replaced only the
    // half that was still readable would be noticed.
    TestData before;
    before.subject.name = "KEEP";
    answerAt(before.drawingAnswers, kMaleDrawing, 8) = 4;
    w.state.data = before;
    w.pickAnswers("KLEE.PLV");
    w.press({key::Esc, key::F4});
    const std::size_t shown = w.press({'x'});
    const std::size_t after = w.press({key::F10});
    w.run();
    EXPECT_TRUE(messageShown(w, shown, c.file)) << w.rowAt(shown, 23);
    EXPECT_EQ(w.state.data, before);
    EXPECT_EQ(w.textAt(after, 54, 5, 1), "4");
  }
}

// ---------------------------------------------------------------- remove

TEST(Remove, DeletesBothFilesAndTheSubjectStaysToBeSavedAgain) {
  Walk w;
  TestData saved = klee();
    ASSERT_TRUE(saveData(saved).ok());
  w.dir.write("OTHER.PL2", "not to be touched");
  w.state.data = klee();
  w.pickAnswers("KLEE.PLV");
  w.press({key::Esc, key::F5});
  // This key's screen shows the state after the removal and before the new save. F3 then writes
  // both files again from the record in memory.
  const std::size_t after = w.press({key::F3});
  w.press({'x', key::F10});
  w.run();
  EXPECT_EQ(w.pickShots.at(0).text(17, 15, 47), "  Position Cursor and Select:  FILE TO REMOVE  ");
  EXPECT_EQ(w.state.data, klee());
  EXPECT_EQ(w.textAt(after, 51, 3, 1), "5");
  EXPECT_TRUE(w.dir.exists("OTHER.PL2"));
  // Saved again after the removal.
  EXPECT_EQ(w.dir.read("KLEE.PLV"), encodeSubject(klee().subject));
  EXPECT_EQ(w.dir.read("KLEE.PL2"), encodeAnswers(klee().drawingAnswers));
}

// Nothing is saved after the removal here, so the files' absence at the end proves that F5 deleted
// them.
TEST(Remove, TheAnswerFileGoesWithTheSubjectFile) {
  Walk w;
  TestData saved = klee();
    ASSERT_TRUE(saveData(saved).ok());
  w.pickAnswers("KLEE.PLV");
  w.press({key::Esc, key::F5, key::F10});
  w.run();
  EXPECT_FALSE(w.dir.exists("KLEE.PLV"));
  EXPECT_FALSE(w.dir.exists("KLEE.PL2"));
}

TEST(Remove, AFileThatCannotBeDeletedShowsOneLine) {
  Walk w;
  // The picker hands back a name that was never written to the directory, which makes the deletion
  // fail.
  w.pickAnswers("GONE.PLV");
  w.press({key::Esc, key::F5});
  const std::size_t shown = w.press({'x'});
  w.press({key::F10});
  w.run();
  EXPECT_TRUE(messageShown(w, shown, "Cannot remove GONE.PLV")) << w.rowAt(shown, 23);
  EXPECT_EQ(w.beeps(), 1);
}

}  // namespace
}  // namespace pellivar::testing
