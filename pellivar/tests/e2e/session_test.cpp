// One examiner's session with the real program in a pseudo-terminal: a
// subject and both drawings typed, saved, printed, cleared, loaded again,
// removed, quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"
#include "pellivar/core/texts.h"
#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using harness::PtySession;

class Session : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"pellivar-e2e"};
  fs::path dir_ = tmp_.path();
};

// Row r with the border and the fill character (250, "·") as one byte each,
// so that a column is an offset.
std::string cells(const PtySession& s, int r) {
  std::string row = s.row(r);
  for (const auto& [from, to] : {std::pair<std::string, char>{"│", '|'}, {"·", '.'}})
    for (std::size_t at = row.find(from); at != std::string::npos; at = row.find(from, at + 1))
      row.replace(at, from.size(), 1, to);
  return row;
}
std::string columns(const PtySession& s, int r, int col, int length) {
  return cells(s, r).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
}
// The female and the male rating of a row (columns 51 to 54).
std::string ratings(const PtySession& s, int r) { return columns(s, r, 51, 4); }

TEST_F(Session, TypeBothDrawingsSavePrintClearLoadRemoveQuit) {
  const fs::path printer = dir_ / "printer.out";
  PtySession s(harness::binaryPath("pellivar"), {}, dir_.string(), {{"LPT1", printer.string()}});

  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(8, "Pellivar") && p.rowHas(24, "Press a Key"); }))
      << s.dump();
  s.send(" ");

  // The start-up data.
  ASSERT_TRUE(s.waitForText("Enter Sex of Subject")) << s.dump();
  s.send("F12");
  s.sendKey(key::Tab);
  s.send("E2E");
  s.sendKey(key::Tab);
  s.send("white");
  s.sendKey(key::Esc);

  // The female drawing's ratings, one key each, straight down into the male
  // drawing's column; then the particulars of both figures.
  ASSERT_TRUE(s.waitForText("5 = very much   4 = much")) << s.dump();
  s.send("432154321543215432154");
  s.send("123451234512345123451");
  s.sendKey(key::Right);  // 32 -> the female figure's age
  for (const char* value : {"30", "120", "12", "4", "2", "35", "180", "16", "1", "3"}) {
    s.send(value);
    s.sendKey(key::Enter);
  }
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return columns(p, 7, 73, 6) == "2   3 "; })) << s.dump();
  EXPECT_EQ(ratings(s, 3), "4  1");
  EXPECT_EQ(ratings(s, 23), "4  1");
  EXPECT_EQ(columns(s, 4, 73, 7), "120 180");

  // Save.
  s.sendKey(key::F3);
  ASSERT_TRUE(s.waitForText("***  Data Saved:  Press a Key  ***")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(13, "Data Saved"); })) << s.dump();
  EXPECT_EQ(fs::file_size(dir_ / "E2E.PLV"), 158u);
  EXPECT_EQ(fs::file_size(dir_ / "E2E.PL2"), 104u);

  // Print: the printer receives the report of what was typed.
  pellivar::TestData saved;
  ASSERT_TRUE(pellivar::loadData((dir_ / "E2E.PLV").string(), saved, dir_.string()).ok());
  EXPECT_EQ(saved.subject.sex, "F");
  EXPECT_EQ(saved.subject.age, 12);
  EXPECT_EQ(pellivar::answerAt(saved.drawingAnswers, pellivar::kMaleDrawing, 2), 180);
  EXPECT_EQ(pellivar::answerAt(saved.drawingAnswers, pellivar::kFemaleDrawing, 26), 4);
  const std::string expected = pellivar::printerBytes(pellivar::reportLines(saved, pellivar::defaultTexts()));
  s.sendKey(key::F2);
  s.waitUntil([&](const PtySession&) { return tmp_.read("printer.out").size() >= expected.size(); });
  EXPECT_EQ(tmp_.read("printer.out"), expected);

  // Clear, then load the subject back through the file picker.
  s.sendKey(key::F9);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return ratings(p, 3) == ".  ." && ratings(p, 23) == ".  ." && columns(p, 4, 73, 7) == "... ..."; }))
      << s.dump();
  s.sendKey(key::F4);
  ASSERT_TRUE(s.waitForText("FILE TO LOAD")) << s.dump();
  ASSERT_TRUE(s.waitForText("E2E.PLV")) << s.dump();
  s.sendKey(key::Down);
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return ratings(p, 3) == "4  1" && !p.rowHas(17, "FILE TO"); }))
      << s.dump();
  EXPECT_EQ(columns(s, 7, 73, 6), "2   3 ");

  // Remove both files; the subject stays on the screen.
  s.sendKey(key::F5);
  ASSERT_TRUE(s.waitForText("FILE TO REMOVE")) << s.dump();
  ASSERT_TRUE(s.waitForText("E2E.PLV")) << s.dump();
  s.sendKey(key::Down);
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(17, "FILE TO"); })) << s.dump();
  EXPECT_FALSE(fs::exists(dir_ / "E2E.PLV"));
  EXPECT_FALSE(fs::exists(dir_ / "E2E.PL2"));
  EXPECT_EQ(ratings(s, 3), "4  1");

  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

}  // namespace
