// vorka as a real program in a pseudo-terminal: the Self-Report form through
// the grid (results, print, save, clear, load), the Rating-by-Others form
// answered on screen with --online, and --report with the instrument text
// file.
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

// Each test gets a new fixture and so its own directory, which keeps files saved by one walk out
// of the next.
class Walk : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"vorka-e2e"};
};

TEST_F(Walk, SelfReportThroughTheGridScoredPrintedSavedAndLoaded) {
  // LPT1 names a file in the temporary directory, so that the printout can be read back.
  PtySession s(harness::binaryPath("vorka"), {}, tmp_.str(), {{"LPT1", tmp_.file("printer.out")}});
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  // The Enter before the ID passes the empty age and the last two pass sex and race, matching the
  // order in the saved file below: S, empty, JDOE, two empties, Y.
  s.send("s\rJDOE\r\r\ry");  // form; age, sex and race left empty; printer
  s.sendKey(key::F2);
  // The grid must be up before answers are keyed, or they could land in the startup form.
  ASSERT_TRUE(s.waitForText("[ Data Entry ]")) << s.dump();

  // "1" stores "Y" in every cell.
  ASSERT_NO_FATAL_FAILURE(test_support::keyGrid(s, std::string(56, '1'), false, U'Y'));
  s.sendKey(key::F2);
  ASSERT_TRUE(test_support::resultScreenShown(s, "[ Raw Sums  ]")) << s.dump();
  // Factors 1 to 7 count "Y", factor 8 counts "N".
  EXPECT_TRUE(s.rowHas(8, "Schizophrenia                               7")) << s.dump();
  // Factors 1 to 8 stand on rows 8 to 15 and the total on row 16, so factor 7 is on row 14.
  EXPECT_TRUE(s.rowHas(14, "Personality Disorder                        7")) << s.dump();
  EXPECT_TRUE(s.rowHas(15, "Inappropriate Adjustment                   --")) << s.dump();
  EXPECT_TRUE(s.rowHas(16, "TOTAL SCORE                                49")) << s.dump();
  ASSERT_TRUE(test_support::backToStartup(s)) << s.dump();

  ASSERT_TRUE(test_support::savedClearedAndLoaded(s, "JDOE.VRK")) << s.dump();
  // A fatal failure inside a helper returns from the helper alone; the wrapper makes it end this
  // test too.
  ASSERT_NO_FATAL_FAILURE(test_support::expectLoadedThenQuit(s, "[S]", "[JDOE....]"));

  // Fifteen fields come before the 56 responses, and empty ones still take a line. The form typed
  // as "s" is stored as "S", and the grid's "1" as "Y".
  std::string saved = crlfLines({"S", "", "JDOE", "", "", "Y", "", "", "", "", "", "", "", "", ""});
  for (int item = 1; item <= 56; ++item) saved += "Y\r\n";
  EXPECT_EQ(tmp_.read("JDOE.VRK"), saved);

  const std::string printed = test_support::printedAsReported(tmp_, "vorka", "JDOE.VRK");
  EXPECT_NE(printed.find("\r\nTOTAL SCORE                                49\r\n"), std::string::npos);
  // The form feed is a report line of its own, so it too is followed by CR LF.
  EXPECT_TRUE(printed.ends_with(std::string(78, '_') + "\r\n\f\r\n"));
}

TEST_F(Walk, RatingByOthersAnsweredOnScreenWithOnline) {
  PtySession s(harness::binaryPath("vorka"), {"--online"}, tmp_.str());
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  ASSERT_TRUE(test_support::chooseOnline(s, "y")) << s.dump();
  s.send("O\rJDOE\r");
  s.sendKey(key::F2);
  // Waits for the mark beside the first item on row 3, so that no answer is sent before the
  // question screen is ready.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return cellAt(p, 75, 3) == kRatingMark; })) << s.dump();
  EXPECT_TRUE(s.rowHas(1, "Y or 1 = YES"));
  EXPECT_TRUE(s.rowHas(3, "1.  ")) << s.dump();

  // Every answer "y", shown inside its brackets.
  ASSERT_NO_FATAL_FAILURE(test_support::answerOnline(s, 56, [](int) { return 'y'; }, true));
  ASSERT_TRUE(test_support::completedOnline(s)) << s.dump();
  ASSERT_TRUE(test_support::resultScreenShown(s, "[ Raw Sums  ]")) << s.dump();
  // Every "Y": four keyed "Y" in factors 1-4, 7 and 8, three in 5 and 6.
  EXPECT_TRUE(s.rowHas(12, "Anxiety Disorder                            3")) << s.dump();
  EXPECT_TRUE(s.rowHas(15, "Inappropriate Adjustment                    4")) << s.dump();
  // Six factors with 4 and two with 3 make 24 + 6 = 30.
  EXPECT_TRUE(s.rowHas(16, "TOTAL SCORE                                30")) << s.dump();
  ASSERT_NO_FATAL_FAILURE(test_support::expectBackThenQuit(s));
}

TEST_F(Walk, ReportTakesTheInstrumentTextFileAndSaysWhenItIsNotUsed) {
  std::string file = crlfLines({"O", "41", "JDOE", "F", "", "", "", "", "", "", "", "", "", "", ""});
  for (int item = 1; item <= 56; ++item) file += "N\r\n";
  tmp_.write("JDOE.VRK", file);
  // The replacement wording keeps the "6.  " start that its slot asks for.
  const std::string used = test_support::reportWithTexts(
      tmp_, "vorka", "JDOE.VRK", "VORKA.TXT", "item6=6.  Licensed wording six\r\ncredits.report=Closing line\r\n", "");
  const std::string licensed = "6.  Licensed wording six";
  // The 24-character wording is padded with 45 spaces to 69, then one space and the answer follow.
  // The line ends on both sides of the pattern prove that nothing else, such as a fill note, is on
  // the line.
  EXPECT_NE(used.find("\r\n" + licensed + std::string(69 - licensed.size(), ' ') + " N\r\n"), std::string::npos);
  EXPECT_NE(used.find("\r\nClosing line\r\n"), std::string::npos);

  // Keys stop at item56, so item99 is unknown. The message names the line and the key, and the
  // report is still made without the file.
  const std::string ignored =
      test_support::reportWithTexts(tmp_, "vorka", "JDOE.VRK", "VORKA.TXT", "item99=99. No such item\n",
                                    "vorka: VORKA.TXT not used: line 1, unknown key \"item99\"\n");
  // Wording from the first run must not turn up again once the file is turned down.
  EXPECT_EQ(ignored.find("Licensed"), std::string::npos);

  // A refusal stays one line.
  tmp_.write("EMPTY.VRK", crlfLines({"O", "", "JDOE"}));
  // This file ends after form, empty age and ID, so it holds no responses to score.
  const test_support::Outcome unscoreable = test_support::runProgram(tmp_, "vorka", "--report EMPTY.VRK");
  test_support::expectUnscoreableRefusal(unscoreable, "VORKA.TXT");
}

}  // namespace
