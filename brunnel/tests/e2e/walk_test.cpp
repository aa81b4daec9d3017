// brunnel as a real process in a pseudo-terminal: two raters, both result
// screens, the printed report, save, clear, load, remove and quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/rating_walk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace key = platform::key;
using harness::PtySession;
using test_support::cellAt;

std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(bytes.substr(from, at - from));
  return lines;
}

TEST(BrunnelSession, TwoRatersResultsPrintSaveClearLoadRemoveQuit) {
  test_support::TempDir tmp("brunnel-e2e");
  tmp.write("BRUNNEL.TXT", "item11=Cries often\r\ncredits.screen=Screen credits\r\n");
  const std::string printer = tmp.file("printer.out");
  PtySession s(harness::binaryPath("brunnel"), {}, tmp.str(), {{"LPT1", printer}});

  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(9, "Brunnel") && p.rowHas(24, " Press a Key "); }))
      << s.dump();
  s.send(" ");
  // The credits line from BRUNNEL.TXT.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) {
    return p.rowHas(2, "[ Startup  Data ]") && p.rowHas(25, "Screen credits");
  })) << s.dump();

  // Two raters, age 9, KIM, F, a printed report. Full fields move on by
  // themselves.
  ASSERT_TRUE(test_support::typeStartupWithPrinter(s, "209KIM", "F")) << s.dump();
  s.sendKey(key::F2);

  // Rater 1: every item 1 but Crying Spells (item 14) 2. Rater 2: every
  // item 1, item 2 left empty.
  ASSERT_TRUE(s.waitForText("[ Rater 1 ]")) << s.dump();
  std::string rater1(60, '1'), rater2(60, '1');
  rater1[13] = '2';
  rater2[1] = ' ';
  // A space erases; from item 60 the mark goes back to item 1.
  ASSERT_NO_FATAL_FAILURE(test_support::keyGrid(s, rater1, true));
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("[ Rater 2 ]")) << s.dump();
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return cellAt(p, 16, 6) == U'.'; })) << s.dump();
  ASSERT_NO_FATAL_FAILURE(test_support::keyGrid(s, rater2, true));
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("  NOTE:  Data Items Missing:  Press a Key  ")) << s.dump();
  s.send(" ");

  // Anger/Self-Control 5.0 for both (item 2 takes rater 1's rating), T
  // (5 - 2.23) / 2.73 x 10 + 50 = 60.1; Crying Spells (2 + 1) / 2 = 1.5, T
  // 72.2; TOTAL (61 + 60) / 2 = 60.5, T 82.7.
  // Rows arrive in pieces: wait until all that is checked stands.
  EXPECT_TRUE(s.waitUntil([](const PtySession& p) {
    return p.rowHas(19, "[ Based on Combined Ratings ]") &&
           p.rowHas(7, "Anger/Self-Control    5.0 * 60   Crying Spells         1.5   72") &&
           p.rowHas(18, "TOTAL SCORE   60.5   83        * indicates missing data. ");
  })) << s.dump();
  s.send(" ");
  // Scales with cutoff 5 are at it with 5.0; those with cutoff 6 are not.
  EXPECT_TRUE(s.waitUntil([](const PtySession& p) {
    return p.rowHas(2, "[ Dual Diagnosis ]") && p.rowHas(7, "Anxiety Disorder" + std::string(16, ' ') + "Crying Spells") &&
           p.rowHas(12, "Somatization") && p.rowHas(13, "TOTAL SCORE") &&
           p.rowHas(19, "The subject tests positive for dual diagnosis based on these scores");
  })) << s.dump();
  ASSERT_TRUE(test_support::backToStartup(s)) << s.dump();

  const std::vector<std::string> report = crlfLines(tmp.read("printer.out"));
  ASSERT_EQ(report.size(), 56u + 51u);
  EXPECT_EQ(report[3], "Raters           :   2");
  EXPECT_EQ(report[17], "|      Anger/Self-Control    5.0 * 60    Crying Spells         1.5   72      |");
  EXPECT_EQ(report[28], "|" + std::string(23, ' ') + "TOTAL SCORE   60.5   83  " + std::string(28, ' ') + "|");
  EXPECT_EQ(report[55], "\f");
  // Page 2, the third pair's first line: Conduct Disorder's item 10, then
  // Depression's item 11 with its name from BRUNNEL.TXT.
  EXPECT_EQ(report[56 + 5 + 8 + 8 + 2], "10. Item 10 (placeholder)" + std::string(7, ' ') + "1.0      " + "11. Cries often" +
                                            std::string(17, ' ') + "1.0      ");
  EXPECT_EQ(report.back(), "\f");

  // Save: the raters' arrays as entered (item 2 of rater 2 still empty).
  ASSERT_TRUE(test_support::saveData(s, 24)) << s.dump();
  const std::vector<std::string> saved = crlfLines(tmp.read("KIM.BRN"));
  ASSERT_EQ(saved.size(), 135u);
  EXPECT_EQ(saved[0], "2");
  EXPECT_EQ(saved[2], "KIM");
  EXPECT_EQ(saved[5], "Y");
  EXPECT_EQ(saved[15 + 13], "2");
  EXPECT_EQ(saved[75], "1");
  EXPECT_EQ(saved[76], "");

  // Clear, then load what was saved.
  ASSERT_TRUE(test_support::clearData(s)) << s.dump();
  ASSERT_TRUE(test_support::pickFile(s, key::F4, "FILE TO LOAD", "KIM.BRN")) << s.dump();
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(8, "[KIM.....]") && p.rowHas(6, "[2]"); }))
      << s.dump();

  // Remove it; the data in memory stay.
  ASSERT_TRUE(test_support::pickFile(s, key::F6, "FILE TO REMOVE", "KIM.BRN")) << s.dump();
  ASSERT_TRUE(s.waitForText("File Erased:  Press a Key")) << s.dump();
  EXPECT_FALSE(tmp.exists("KIM.BRN"));
  ASSERT_TRUE(test_support::dismissMessage(s, 24, "File Erased")) << s.dump();
  EXPECT_TRUE(s.rowHas(8, "[KIM.....]"));

  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

}  // namespace
