// One examiner's session with the real program in a pseudo-terminal: a
// subject and two stories typed, saved, cleared, loaded again, printed, quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/texts.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using harness::PtySession;

// Story rows as the grid shows them (code page 437 fill character 250 is "·").
const std::string kStory1Row = "2 1 4   a b c   1 2 3 4 5 6 7 1 2   d e f   7 6 5 4 3 2 1 7 6";
const std::string kStory2Row = "1 1 3   · · ·   4 4 4 4 4 4 4 4 4   · · ·   · · · · · · · · ·";
const std::string kEmptyRow = "· · ·   · · ·   · · · · · · · · ·   · · ·   · · · · · · · · ·";

class Session : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"tolvane-e2e"};
  fs::path dir_ = tmp_.path();
};

TEST_F(Session, TypeSaveClearLoadPrintQuit) {
  const fs::path printer = dir_ / "printer.out";
  PtySession s(harness::binaryPath("tolvane"), {}, dir_.string(), {{"LPT1", printer.string()}});

  // Title, then the acknowledgements panel; each waits for a key.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(8, " Tolvane ") && p.rowHas(24, "Press a Key"); }))
      << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(6, "┌") && p.rowHas(24, "Press a Key"); }))
      << s.dump();
  s.send(" ");

  // The start-up data.
  ASSERT_TRUE(s.waitForText("Startup Data")) << s.dump();
  ASSERT_TRUE(s.waitForText("Enter Sex")) << s.dump();
  s.send("F35");
  s.sendKey(key::Tab);
  s.send("E2E");
  s.sendKey(key::Tab);
  s.sendKey(key::Esc);

  // Two stories, one keystroke per field.
  ASSERT_TRUE(s.waitForText("CHARACTER 1")) << s.dump();
  ASSERT_TRUE(s.waitForText("Enter the Number of Characters")) << s.dump();
  s.send("214abc123456712def765432176");
  ASSERT_TRUE(s.waitForText(kStory1Row)) << s.dump();
  s.send("113");
  for (int i = 0; i < 3; ++i) s.sendKey(key::Right);
  s.send("444444444");
  ASSERT_TRUE(s.waitForText(kStory2Row)) << s.dump();

  // What one keystroke sends to the terminal: the field, the next field and
  // the help line, never the whole screen again.
  ASSERT_TRUE(s.settle());
  const std::size_t before = s.bytesRead();
  s.sendKey(key::Right);
  ASSERT_TRUE(s.waitForText("2b. Enter Feelings of Character 2")) << s.dump();
  ASSERT_TRUE(s.settle());
  const std::size_t oneKey = s.bytesRead() - before;
  RecordProperty("bytes_for_one_key", static_cast<int>(oneKey));
  std::cout << "[ measured ] bytes sent for one key on the story form: " << oneKey << "\n";
  EXPECT_LT(oneKey, 1000u);

  // Save.
  s.sendKey(key::F3);
  ASSERT_TRUE(s.waitForText("Data Saved:  Press a Key")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(13, "Data Saved"); })) << s.dump();
  EXPECT_EQ(fs::file_size(dir_ / "E2E.TLV"), 158u);
  EXPECT_EQ(fs::file_size(dir_ / "E2E.TL2"), 432u);

  // Clear, then load the subject back.
  s.sendKey(key::F9);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(14, kEmptyRow) && p.rowHas(15, kEmptyRow); }))
      << s.dump();
  s.sendKey(key::F4);
  ASSERT_TRUE(s.waitForText("FILE TO LOAD")) << s.dump();
  ASSERT_TRUE(s.waitForText("E2E.TLV")) << s.dump();
  s.sendKey(key::Down);
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitForText(kStory1Row)) << s.dump();
  ASSERT_TRUE(s.waitForText(kStory2Row)) << s.dump();

  // Print: the printer receives the report of what was loaded.
  tolvane::TestData saved;
  ASSERT_TRUE(tolvane::loadData((dir_ / "E2E.TLV").string(), saved, dir_.string() + "/").ok());
  EXPECT_EQ(saved.subject.name, "E2E");
  EXPECT_EQ(saved.subject.sex, "F");
  EXPECT_EQ(saved.subject.age, 35);
  const std::string expected = tolvane::printerBytes(tolvane::reportLines(saved, tolvane::defaultTexts()));
  s.sendKey(key::F2);
  s.waitUntil([&](const PtySession&) { return tmp_.read("printer.out").size() >= expected.size(); });
  EXPECT_EQ(tmp_.read("printer.out"), expected);

  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// F8 on the story screen: the profile and the report on screen, nothing
// printed until F2 there, which prints what F2 on the story screen prints;
// Esc puts the story screen back as it stood.
TEST_F(Session, F8ShowsTheReportOnScreenAndF2ThereMatchesThePrint) {
  const fs::path printer = dir_ / "printer.out";
  PtySession s(harness::binaryPath("tolvane"), {}, dir_.string(), {{"LPT1", printer.string()}});
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(24, "Press a Key"); })) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(6, "┌") && p.rowHas(24, "Press a Key"); }))
      << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitForText("Enter Sex")) << s.dump();
  s.send("F35");
  s.sendKey(key::Tab);
  s.send("E2E");
  s.sendKey(key::Tab);
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText("Enter the Number of Characters")) << s.dump();
  s.send("214abc123456712def765432176");
  ASSERT_TRUE(s.waitForText(kStory1Row)) << s.dump();
  ASSERT_TRUE(s.settle());
  const std::string story = s.dump();

  s.sendKey(key::F8);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(1, "Esc back") && p.rowHas(25, " of "); }))
      << s.dump();
  EXPECT_TRUE(s.rowHas(1, " tolvane   E2E")) << s.row(1);
  EXPECT_NE(s.dump().find("T score"), std::string::npos) << s.dump();
  EXPECT_NE(s.dump().find("░"), std::string::npos) << s.dump();
  s.sendKey(key::End);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(24, " end of page 3 of 3 "); })) << s.dump();
  ASSERT_TRUE(s.settle());
  EXPECT_FALSE(fs::exists(printer));
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText(kStory1Row)) << s.dump();
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.dump(), story);

  // The story screen's F2, then F8 and the viewer's F2: the same bytes twice.
  s.sendKey(key::F2);
  s.waitUntil([&](const PtySession&) { return !tmp_.read("printer.out").empty(); });
  ASSERT_TRUE(s.settle());  // the print done, the screen back
  const std::string once = tmp_.read("printer.out");
  ASSERT_FALSE(once.empty());
  s.sendKey(key::F8);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(1, "Esc back"); })) << s.dump();
  s.sendKey(key::F2);
  s.waitUntil([&](const PtySession&) { return tmp_.read("printer.out").size() >= 2 * once.size(); });
  EXPECT_EQ(tmp_.read("printer.out"), once + once);
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText(kStory1Row)) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// The start-up screen says to press Esc to go on: the examiner's name typed
// last is still there when the examiner comes back.
TEST_F(Session, EscOnTheStartupScreenKeepsTheExaminersName) {
  PtySession s(harness::binaryPath("tolvane"), {}, dir_.string(), {{"LPT1", (dir_ / "printer.out").string()}});
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(24, "Press a Key"); })) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(6, "┌") && p.rowHas(24, "Press a Key"); }))
      << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitForText("Enter Sex")) << s.dump();
  s.send("M40");
  s.sendKey(key::Tab);
  s.send("SMITH");
  for (int i = 0; i < 3; ++i) s.sendKey(key::Tab);  // race, date, examiner
  ASSERT_TRUE(s.waitForText("Examiner Name")) << s.dump();
  s.send("Jones");
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText("CHARACTER 1")) << s.dump();
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText("Enter Sex")) << s.dump();
  EXPECT_NE(s.row(8).find("Jones"), std::string::npos) << s.dump();
  s.sendKey(key::F10);
  ASSERT_TRUE(s.waitForText("CHARACTER 1")) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

}  // namespace
