// quillam and vorka as real processes in a pseudo-terminal, through what
// the rating shell gives them: the start-up screen, the grid or on-line
// administration, the result screen, the printed report, save, load,
// remove and quit. (brunnel's walk is in its own folder.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace key = platform::key;
using harness::PtySession;

const std::string kMark = "\u25BA";  // the cursor mark, character 16

// The character in cell (column, row), decoded from the row's UTF-8.
std::string cell(const PtySession& s, int column, int row) {
  const std::string text = s.row(row);
  int at = 1;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (at == column) return text.substr(i, length);
    i += length;
    ++at;
  }
  return "";
}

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

  s.sendKey(key::F3);
  ASSERT_TRUE(s.waitForText("Data Saved:  Press a Key")) << s.dump();
  s.send(" ");
  // Keys sent before a message has gone would be discarded with the rest.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(25, "Data Saved"); })) << s.dump();
  EXPECT_EQ(crlfLines(tmp.read(file)), lines);

  s.sendKey(key::F4);
  ASSERT_TRUE(s.waitForText("FILE to LOAD")) << s.dump();
  ASSERT_TRUE(s.waitForText(file)) << s.dump();
  s.sendKey(key::Down);
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitForText("Data Loaded:  Press a Key")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(25, "Data Loaded"); })) << s.dump();

  s.sendKey(key::F6);
  ASSERT_TRUE(s.waitForText("FILE to REMOVE")) << s.dump();
  ASSERT_TRUE(s.waitForText(file)) << s.dump();
  s.sendKey(key::Down);
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitForText("File Erased:  Press a Key")) << s.dump();
  EXPECT_FALSE(tmp.exists(file));
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(25, "File Erased"); })) << s.dump();

  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// The title, then the start-up screen with form, age 12, KIM, sex F and a
// printed report; F2 goes on.
void startup(PtySession& s, const std::string& form) {
  ASSERT_TRUE(s.waitForText(" Press a Key ", 10000)) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitForText("[ Startup  Data ]")) << s.dump();
  s.send(form + "12KIM");
  s.sendKey(key::Down);
  s.send("F");
  s.sendKey(key::Down);
  s.send("Y");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(11, "[Y]"); })) << s.dump();
  s.sendKey(key::F2);
}

TEST(RatingSession, QuillamTeacherFormThroughTheGrid) {
  test_support::TempDir tmp("quillam-e2e");
  PtySession s(harness::binaryPath("quillam"), {}, tmp.str(), {{"LPT1", tmp.file("printer.out")}});
  startup(s, "T");
  ASSERT_TRUE(s.waitForText("[ Data Entry ]")) << s.dump();
  // All 64 items of the Teacher form rated 3, waiting after each key for
  // the mark to move on: the grid drops keys typed ahead.
  for (int item = 1; item <= 64; ++item) {
    s.send("3");
    const int next = item + 1;
    const int x = 14 + 10 * ((next - 1) / 15), y = 6 + (next - 1) % 15;
    ASSERT_TRUE(s.waitUntil([&](const PtySession& p) { return cell(p, x, y) == kMark; })) << item << "\n" << s.dump();
  }
  EXPECT_EQ(cell(s, 56, 9), "3");  // item 64
  s.sendKey(key::F2);              // nothing missing: no note
  // The inner area is cleared for the result screen.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return cell(p, 16, 6) != "3"; })) << s.dump();
  EXPECT_FALSE(s.rowHas(25, "Data Items Missing"));
  s.send(" ");
  printedSavedLoadedRemoved(s, tmp, "QUILLAM Version 2.0", "KIM.QLM", 79);
}

TEST(RatingSession, VorkaOnLineAdministrationThenTheExaminersF7) {
  test_support::TempDir tmp("vorka-e2e");
  PtySession s(harness::binaryPath("vorka"), {"--online"}, tmp.str(), {{"LPT1", tmp.file("printer.out")}});
  ASSERT_TRUE(s.waitForText(" Press a Key ", 10000)) << s.dump();
  s.send(" ");
  // The eleventh row: the on-line choice.
  ASSERT_TRUE(s.waitForText("[ Startup  Data ]")) << s.dump();
  s.sendKey(key::Up);
  ASSERT_TRUE(s.waitForText("Enter a Y to answer questions directly on the computer.")) << s.dump();
  s.send("Y");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(16, "[Y]"); })) << s.dump();
  // Back on row 6: the rest of the start-up data.
  s.send("S12KIM");
  s.sendKey(key::Down);
  s.send("F");
  s.sendKey(key::Down);
  s.send("Y");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(11, "[Y]"); })) << s.dump();
  s.sendKey(key::F2);

  // 56 items on three screens of 22: every answer moves the mark on, from
  // row 24 of a screen to row 3 of the next.
  for (int item = 1; item <= 56; ++item) {
    s.send(item % 2 ? "y" : "2");
    const int next = item + 1;
    const int row = 3 + (next - 1) % 22;
    ASSERT_TRUE(s.waitUntil([&](const PtySession& p) {
      return cell(p, 75, row) == kMark && (next > 56 || p.rowHas(row, std::to_string(next) + "."));
    })) << item << "\n" << s.dump();
  }
  // Item 45's answer inside its brackets.
  EXPECT_EQ(cell(s, 76, 3) + cell(s, 77, 3) + cell(s, 78, 3), "[Y]");
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("Please tell the examiner that you are finished.")) << s.dump();
  s.send("x");  // only Esc and F7 count here
  s.sendKey(key::F7);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(2, "VORKA  Version  2.0"); })) << s.dump();
  s.send(" ");
  printedSavedLoadedRemoved(s, tmp, "VORKA  Version  2.0", "KIM.VRK", 71);
}

}  // namespace
