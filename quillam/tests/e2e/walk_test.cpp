// quillam as a real program in a pseudo-terminal: the Self form through the
// grid (results, print, save, clear, load), the Teacher form answered on
// screen with --online, and --report with the instrument text file.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/program_run.h"
#include "tests/support/rating_walk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace key = platform::key;
using harness::PtySession;
using test_support::cellAt;
using test_support::crlfLines;
using test_support::kRatingMark;

// Restates the program's set by hand: twenty items, so all 5s give raw 20 x 5 = 100. An item
// added, dropped or swapped here would change the raws expected in the Teacher walk.
const int kTeacherAppropriate[] = {1, 10, 18, 19, 25, 26, 28, 33, 34, 37, 39, 40, 41, 45, 47, 50, 51, 54, 56, 59};

bool isTeacherAppropriate(int item) {
  for (int i : kTeacherAppropriate)
    if (i == item) return true;
  return false;
}

// gtest builds a new fixture for each test, so the KIM.QLM that two of the tests use is created
// afresh in each.
class Walk : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"quillam-e2e"};
};

TEST_F(Walk, SelfFormThroughTheGridScoredPrintedSavedAndLoaded) {
  PtySession s(harness::binaryPath("quillam"), {}, tmp_.str(), {{"LPT1", tmp_.file("printer.out")}});
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  // S, 10 and M fill their fields and move on by themselves. KIM is shorter than its
  // eight-character field and needs the Enter; the second Enter passes the referral.
  s.send("S10KIM\rM\rY");  // form, age, name, sex, referral left empty, printer
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("[ Data Entry ]")) << s.dump();

  // A fatal failure inside a helper only leaves that helper; the macro makes it end this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(test_support::keyGrid(s, std::string(62, '3'), false));  // every item 3
  s.send("4");  // cell 63 is no item of the Self form
  // The key should have no effect, so there is no text to wait for. Without settling, the cell
  // could read blank merely because the key was not handled yet.
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(cellAt(s, 56, 8), U' ');

  s.sendKey(key::F2);
  ASSERT_TRUE(test_support::resultScreenShown(s, "[ Raw / T   ]")) << s.dump();
  // Hand-worked: factor 1 is 22 x 3 + 3 for item 59 = 69, T 36.4; TOTAL
  // 186 - 2 x 69 + 138 = 186, T 68.8; factor 2 48, T 62.1.
  EXPECT_TRUE(s.rowHas(8, "Appropriate Social Skills                  69        36")) << s.dump();
  EXPECT_TRUE(s.rowHas(9, "Inappropriate Assertiveness                48        62")) << s.dump();
  // Five factors and the total take rows 8 to 13; the Teacher form's two factors and total end at
  // row 10.
  EXPECT_TRUE(s.rowHas(13, "TOTAL SCORE                               186        69")) << s.dump();
  ASSERT_TRUE(test_support::backToStartup(s)) << s.dump();

  ASSERT_TRUE(test_support::savedClearedAndLoaded(s, "KIM.QLM")) << s.dump();
  ASSERT_NO_FATAL_FAILURE(test_support::expectLoadedThenQuit(s, "[S]", "[KIM.....]"));

  std::string saved = crlfLines({"S", "10", "KIM", "M", "", "Y", "", "", "", "", "", "", "", "", ""});
  // The file holds 64 response lines for either form. The two empty ones at the end also show that
  // the 4 typed at cell 63 was not kept.
  for (int item = 1; item <= 64; ++item) saved += item <= 62 ? "3\r\n" : "\r\n";
  EXPECT_EQ(tmp_.read("KIM.QLM"), saved);

  // Printed as --report prints the saved file; item 59 shown as scored.
  const std::string printed = test_support::printedAsReported(tmp_, "quillam", "KIM.QLM");
  EXPECT_NE(printed.find("\r\nTOTAL SCORE                               186        69\r\n"), std::string::npos);
  const std::size_t item59 = printed.find("\r\n59. ");
  ASSERT_NE(item59, std::string::npos);
  // Skips the CR LF that anchored the search and stops before the next one, leaving the bare line:
  // 71 columns of wording, then the eight characters of "* 3 used".
  const std::string line59 = printed.substr(item59 + 2, printed.find("\r\n", item59 + 2) - item59 - 2);
  EXPECT_EQ(line59.size(), 71u + 8u) << line59;
  EXPECT_TRUE(line59.ends_with("* 3 used")) << line59;
  EXPECT_TRUE(printed.ends_with(std::string(78, '_') + "\r\n\f\r\n"));
}

TEST_F(Walk, TeacherFormAnsweredOnScreenWithOnline) {
  PtySession s(harness::binaryPath("quillam"), {"--online"}, tmp_.str(), {{"LPT1", tmp_.file("printer.out")}});
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  ASSERT_TRUE(test_support::chooseOnline(s, "Y")) << s.dump();
  // Stops after the sex, so the printer field never gets a Y; the check for printer.out at the end
  // depends on that.
  s.send("T15KIM\rF");
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("1 = NOT AT ALL   2 = A LITTLE   3 = SOME   4 = MUCH OF THE TIME   5 = VERY MUCH"))
      << s.dump();
  // The scale's text alone does not show that the screen is ready, so the mark is awaited before
  // the first answer is sent.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return cellAt(p, 75, 3) == kRatingMark; })) << s.dump();

  // Appropriate Social Skills all 5, every other item 3.
  ASSERT_NO_FATAL_FAILURE(
      test_support::answerOnline(s, 64, [](int item) { return isTeacherAppropriate(item) ? '5' : '3'; }, false));
  ASSERT_TRUE(test_support::completedOnline(s)) << s.dump();  // nothing missing: no note
  ASSERT_TRUE(test_support::resultScreenShown(s, "[ Raw / T   ]")) << s.dump();
  // Female, 15: factor 1 42 x 3 = 126, T 63.9; factor 2 100, T 73.7; TOTAL
  // 232 - 200 + 120 = 152, T 54.2.
  EXPECT_TRUE(s.rowHas(8, "Inappropriate Social Skills               126        64")) << s.dump();
  EXPECT_TRUE(s.rowHas(9, "Appropriate Social Skills                 100        74")) << s.dump();
  // 232 is 126 + 100 + 6, the last from the two items outside both factors, at 3 each; 200 is
  // twice factor 2's raw.
  EXPECT_TRUE(s.rowHas(10, "TOTAL SCORE                               152        54")) << s.dump();
  ASSERT_NO_FATAL_FAILURE(test_support::expectBackThenQuit(s));
  // Looked for only after the program has quit, so that a late print would be caught too.
  EXPECT_FALSE(tmp_.exists("printer.out"));  // no report asked for
}

TEST_F(Walk, ReportTakesTheInstrumentTextFileAndSaysWhenItIsNotUsed) {
  std::string file = crlfLines({"T", "10", "KIM", "F", "", "", "", "", "", "", "", "", "", "", ""});
  for (int item = 1; item <= 64; ++item) file += "4\r\n";
  tmp_.write("KIM.QLM", file);
  // The value for teacher2 has to start with the item's own prefix, "2.  ". The empty last
  // argument stands for no message, where the second call expects one.
  const std::string used = test_support::reportWithTexts(
      tmp_, "quillam", "KIM.QLM", "QUILLAM.TXT",
      "# licensed texts\nteacher2=2.  Licensed wording two\ncredits.report=Closing line\n", "");
  const std::string licensed = "2.  Licensed wording two";
  // The 24 characters of wording are padded with 47 blanks to 71, which puts the answer in column
  // 72.
  EXPECT_NE(used.find("\r\n" + licensed + std::string(71 - licensed.size(), ' ') + "4\r\n"), std::string::npos);
  EXPECT_NE(used.find("\r\nClosing line\r\n"), std::string::npos);

  const std::string ignored =
      test_support::reportWithTexts(tmp_, "quillam", "KIM.QLM", "QUILLAM.TXT", "teacher2 has no equals sign\n",
                                    "quillam: QUILLAM.TXT not used: line 1, no \"=\"\n");
  EXPECT_EQ(ignored.find("Licensed"), std::string::npos);
  // One bad line discards the whole text file, yet the report still comes out, with the built-in
  // placeholders.
  EXPECT_NE(ignored.find("\r\n2.  Teacher form item 2"), std::string::npos);

  // A refusal stays one line.
  tmp_.write("EMPTY.QLM", crlfLines({"T", "10", "KIM", "F"}));
  // The file ends after four field lines, so no item has an answer; nine unanswered are already
  // enough to make a form unscoreable.
  const test_support::Outcome unscoreable = test_support::runProgram(tmp_, "quillam", "--report EMPTY.QLM");
  test_support::expectUnscoreableRefusal(unscoreable, "QUILLAM.TXT");
}

}  // namespace
