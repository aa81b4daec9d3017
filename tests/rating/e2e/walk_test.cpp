// quillam and vorka as real processes in a pseudo-terminal, through what
// the rating shell gives them: the start-up screen, the grid or on-line
// administration, the result screen, the printed report, save, load,
// remove and quit. (brunnel's walk is in its own folder.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/rating_walk.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace key = platform::key;
using harness::PtySession;
using test_support::cellAt;
using test_support::kRatingMark;

std::size_t crlfLines(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++n;
  return n;
}

// After the result screen: the report printed, then save, load, remove and
// quit, each with the message quillam and vorka give on row 25.
void printedSavedLoadedRemoved(PtySession& s, const test_support::TempDir& tmp, const std::string& header,
                               const std::string& file, std::size_t lines) {
  ASSERT_TRUE(s.waitForText("[ Startup  Data ]")) << s.dump();
  const std::string report = tmp.read("printer.out");
  EXPECT_EQ(report.rfind(header, 0), 0u) << report.substr(0, 80);
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report.substr(report.size() - 3), "\f\r\n");

  ASSERT_TRUE(test_support::saveData(s, 25)) << s.dump();
  EXPECT_EQ(crlfLines(tmp.read(file)), lines);

  ASSERT_TRUE(test_support::pickFile(s, key::F4, "FILE to LOAD", file)) << s.dump();
  ASSERT_TRUE(s.waitForText("Data Loaded:  Press a Key")) << s.dump();
  ASSERT_TRUE(test_support::dismissMessage(s, 25, "Data Loaded")) << s.dump();

  ASSERT_TRUE(test_support::pickFile(s, key::F6, "FILE to REMOVE", file)) << s.dump();
  ASSERT_TRUE(s.waitForText("File Erased:  Press a Key")) << s.dump();
  EXPECT_FALSE(tmp.exists(file));
  ASSERT_TRUE(test_support::dismissMessage(s, 25, "File Erased")) << s.dump();

  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// The title, then the start-up screen with form, age 12, KIM, sex F and a
// printed report; F2 goes on.
void startup(PtySession& s, const std::string& form) {
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  ASSERT_TRUE(test_support::typeStartupWithPrinter(s, form + "12KIM", "F")) << s.dump();
  s.sendKey(key::F2);
}

TEST(RatingSession, QuillamTeacherFormThroughTheGrid) {
  test_support::TempDir tmp("quillam-e2e");
  PtySession s(harness::binaryPath("quillam"), {}, tmp.str(), {{"LPT1", tmp.file("printer.out")}});
  startup(s, "T");
  ASSERT_TRUE(s.waitForText("[ Data Entry ]")) << s.dump();
  // All 64 items of the Teacher form rated 3, waiting after each key for
  // the mark to move on: the grid drops keys typed ahead.
  ASSERT_NO_FATAL_FAILURE(test_support::keyGrid(s, std::string(64, '3'), false));
  EXPECT_EQ(cellAt(s, 56, 9), U'3');  // item 64
  s.sendKey(key::F2);  // nothing missing: no note
  // The inner area is cleared for the result screen.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return cellAt(p, 16, 6) != U'3'; })) << s.dump();
  EXPECT_FALSE(s.rowHas(25, "Data Items Missing"));
  s.send(" ");
  printedSavedLoadedRemoved(s, tmp, "QUILLAM Version 2.0", "KIM.QLM", 79);
}

TEST(RatingSession, VorkaOnLineAdministrationThenTheExaminersF7) {
  test_support::TempDir tmp("vorka-e2e");
  PtySession s(harness::binaryPath("vorka"), {"--online"}, tmp.str(), {{"LPT1", tmp.file("printer.out")}});
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  // The eleventh row: the on-line choice.
  ASSERT_TRUE(test_support::chooseOnline(s, "Y")) << s.dump();
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(16, "[Y]"); })) << s.dump();
  // Back on row 6: the rest of the start-up data.
  ASSERT_TRUE(test_support::typeStartupWithPrinter(s, "S12KIM", "F")) << s.dump();
  s.sendKey(key::F2);

  // 56 items on three screens of 22: every answer moves the mark on, from
  // row 24 of a screen to row 3 of the next.
  for (int item = 1; item <= 56; ++item) {
    s.send(item % 2 ? "y" : "2");
    const int next = item + 1;
    const int row = 3 + (next - 1) % 22;
    ASSERT_TRUE(s.waitUntil([&](const PtySession& p) {
      return cellAt(p, 75, row) == kRatingMark && (next > 56 || p.rowHas(row, std::to_string(next) + "."));
    })) << item << "\n" << s.dump();
  }
  // Item 45's answer inside its brackets.
  EXPECT_EQ(std::u32string({cellAt(s, 76, 3), cellAt(s, 77, 3), cellAt(s, 78, 3)}), U"[Y]");
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("Please tell the examiner that you are finished.")) << s.dump();
  s.send("x");  // only Esc and F7 count here
  s.sendKey(key::F7);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(2, "VORKA  Version  2.0"); })) << s.dump();
  s.send(" ");
  printedSavedLoadedRemoved(s, tmp, "VORKA  Version  2.0", "KIM.VRK", 71);
}

// F8 on the Startup Data of a loaded subject: the raw sums as bars and the
// report on screen, nothing printed until F2 there, which prints what
// --report writes; Esc puts the Startup Data back as they stood.
TEST(RatingSession, VorkaF8ShowsTheLoadedSubjectsReportOnScreen) {
  test_support::TempDir tmp("vorka-f8");
  std::string bytes;
  for (const char* f : {"S", "12", "KIM", "F", "", "", "", "", "", "", "", "", "", "", ""}) bytes += std::string(f) + "\r\n";
  for (int i = 0; i < 56; ++i) bytes += std::string(i % 3 ? "N" : "Y") + "\r\n";
  tmp.write("KIM.VRK", bytes);
  const test_support::ProgramRun report = test_support::runProgram(tmp, "vorka", "--report KIM.VRK");
  ASSERT_EQ(report.status, 0) << report.err;

  PtySession s(harness::binaryPath("vorka"), {}, tmp.str(), {{"LPT1", tmp.file("printer.out")}});
  ASSERT_TRUE(test_support::passRatingTitle(s)) << s.dump();
  ASSERT_TRUE(test_support::pickFile(s, key::F4, "FILE to LOAD", "KIM.VRK")) << s.dump();
  ASSERT_TRUE(s.waitForText("Data Loaded:  Press a Key")) << s.dump();
  ASSERT_TRUE(test_support::dismissMessage(s, 25, "Data Loaded")) << s.dump();
  ASSERT_TRUE(s.settle());
  const std::string startupScreen = s.dump();

  s.sendKey(key::F8);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(1, "Esc back") && p.rowHas(25, " of "); }))
      << s.dump();
  EXPECT_TRUE(s.rowHas(1, " vorka   KIM")) << s.row(1);
  EXPECT_NE(s.dump().find("█"), std::string::npos) << s.dump();
  EXPECT_EQ(s.dump().find("T score"), std::string::npos) << s.dump();
  ASSERT_TRUE(s.settle());
  EXPECT_FALSE(tmp.exists("printer.out"));
  s.sendKey(key::F2);
  s.waitUntil([&](const PtySession&) { return tmp.read("printer.out").size() >= report.out.size(); });
  EXPECT_EQ(tmp.read("printer.out"), report.out);
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText("[ Startup  Data ]")) << s.dump();
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.dump(), startupScreen);
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

}  // namespace
