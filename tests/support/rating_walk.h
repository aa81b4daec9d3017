#pragma once
// Test support for walks of the rating programs (brunnel, quillam, vorka) in
// a pseudo-terminal: the steps their shared shell takes the same way in each
// program. Each waits for the screen to answer before going on, since the
// shell drops keys typed ahead.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/program_run.h"

namespace test_support {

inline constexpr char32_t kRatingMark = U'\u25BA';  // the cursor mark, character 16

// The title passed to the Startup Data.
inline bool passRatingTitle(harness::PtySession& s) {
  if (!s.waitUntil([](const harness::PtySession& p) { return p.rowHas(24, " Press a Key "); })) return false;
  s.send(" ");
  return s.waitForText("[ Startup  Data ]");
}

// Where the grid's mark stands for an item: 14,6 for item 1, columns of 15.
inline int gridMarkX(int item) { return 14 + 10 * ((item - 1) / 15); }
inline int gridMarkY(int item) { return 6 + (item - 1) % 15; }

// From field 1 of the start-up screen: `typed` (full fields move on by
// themselves), `sex` a row further down and "Y" for the printer below it;
// true once the printer's field shows it.
inline bool typeStartupWithPrinter(harness::PtySession& s, const std::string& typed, const std::string& sex) {
  s.send(typed);
  s.sendKey(platform::key::Down);
  s.send(sex);
  s.sendKey(platform::key::Down);
  s.send("Y");
  return s.waitUntil([](const harness::PtySession& p) { return p.rowHas(11, "[Y]"); });
}

// Up from field 1 to the on-line choice (row 16), its context line shown,
// and `key` typed there; the full field moves on to row 6.
inline bool chooseOnline(harness::PtySession& s, const std::string& key) {
  s.sendKey(platform::key::Up);
  if (!s.waitForText("Enter a Y to answer questions directly on the computer.")) return false;
  s.send(key);
  return true;
}

// Items 1 to keys.size() keyed into the grid, one key each; after each key
// the mark must reach the next item (item 1 after the last when `wraps`)
// and, when `stored` is not 0, the cell (two right of its mark) show it.
inline void keyGrid(harness::PtySession& s, const std::string& keys, bool wraps, char32_t stored = 0) {
  const int items = static_cast<int>(keys.size());
  for (int item = 1; item <= items; ++item) {
    s.send(std::string(1, keys[static_cast<std::size_t>(item - 1)]));
    const int next = wraps && item == items ? 1 : item + 1;
    // The screen may arrive in pieces: the mark at the top of the next
    // column comes before the cell at the bottom of this one.
    ASSERT_TRUE(s.waitUntil([&](const harness::PtySession& p) {
      return cellAt(p, gridMarkX(next), gridMarkY(next)) == kRatingMark &&
             (stored == 0 || cellAt(p, gridMarkX(item) + 2, gridMarkY(item)) == stored);
    })) << "item " << item << "\n"
        << s.dump();
  }
}

// Items 1 to `items` answered on the on-line screens of 22 items, key
// `answer(item)` each. After a screen's last item the next screen starts
// with the next item; after any other the mark stands one row down and the
// answer, upper case, at column 77 (in brackets when `bracketed`).
template <class Answer>
void answerOnline(harness::PtySession& s, int items, Answer answer, bool bracketed) {
  for (int item = 1; item <= items; ++item) {
    const char key = answer(item);
    s.send(std::string(1, key));
    const int row = 3 + (item - 1) % 22;
    if (item % 22 == 0) {
      const std::string next = std::to_string(item + 1) + ". ";
      ASSERT_TRUE(s.waitUntil([&](const harness::PtySession& p) { return p.row(3).find(next) == 5; }))
          << item << "\n"
          << s.dump();
    } else {
      const char32_t shown = static_cast<char32_t>(std::toupper(static_cast<unsigned char>(key)));
      ASSERT_TRUE(s.waitUntil([&](const harness::PtySession& p) {
        return cellAt(p, 75, row + 1) == kRatingMark && cellAt(p, 77, row) == shown &&
               (!bracketed || (cellAt(p, 76, row) == U'[' && cellAt(p, 78, row) == U']'));
      })) << item
          << "\n"
          << s.dump();
    }
  }
}

// The result screen, its `header` on row 2, waiting for a key on row 25.
inline bool resultScreenShown(harness::PtySession& s, const std::string& header) {
  return s.waitUntil([](const harness::PtySession& p) { return p.rowHas(25, "Press a Key"); }) &&
         s.rowHas(2, header);
}

// Space takes a screen waiting for a key back to the start-up screen.
inline bool backToStartup(harness::PtySession& s) {
  s.send(" ");
  return s.waitForText("[ Startup  Data ]");
}

// Leaving the on-line screens with every item answered: F2, the note that
// data entry is completed, and F7, the examiner's key, on to the results.
inline bool completedOnline(harness::PtySession& s) {
  s.sendKey(platform::key::F2);
  if (!s.waitForText("Data Entry is now completed.")) return false;
  s.sendKey(platform::key::F7);
  return true;
}

// From a screen waiting for a key: back to the start-up screen, where F10
// ends the program with 0.
inline void expectBackThenQuit(harness::PtySession& s) {
  ASSERT_TRUE(backToStartup(s)) << s.dump();
  s.sendKey(platform::key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// Space takes the message `message` away from `row`; true once it is gone.
// Keys sent while it stands would be dropped with it.
inline bool dismissMessage(harness::PtySession& s, int row, const std::string& message) {
  s.send(" ");
  return s.waitUntil([&](const harness::PtySession& p) { return !p.rowHas(row, message); });
}

// F3 saves; true once its message on `messageRow` has been taken away.
inline bool saveData(harness::PtySession& s, int messageRow) {
  s.sendKey(platform::key::F3);
  return s.waitForText("Data Saved:  Press a Key") && dismissMessage(s, messageRow, "Data Saved");
}

// F5 clears the data; true once the name field stands empty.
inline bool clearData(harness::PtySession& s) {
  s.sendKey(platform::key::F5);
  return s.waitUntil([](const harness::PtySession& p) { return p.rowHas(8, "[........]"); });
}

// F4 (load) or F6 (remove): the picker's `prompt`, then `file` chosen, one
// down past "..".
inline bool pickFile(harness::PtySession& s, int functionKey, const std::string& prompt, const std::string& file) {
  s.sendKey(functionKey);
  if (!s.waitForText(prompt) || !s.waitForText(file)) return false;
  s.sendKey(platform::key::Down);
  s.sendKey(platform::key::Enter);
  return true;
}

// From the start-up screen: the data saved, cleared and loaded back from
// `file`, up to the "Data Loaded" message (row 25), for the caller to look
// at the fields before it is taken away.
inline bool savedClearedAndLoaded(harness::PtySession& s, const std::string& file) {
  return saveData(s, 25) && clearData(s) && pickFile(s, platform::key::F4, "FILE to LOAD", file) &&
         s.waitForText("Data Loaded:  Press a Key");
}

// After savedClearedAndLoaded: field 1 (row 6) and the name (row 8) shown
// as `form` and `name` in their brackets, the message taken away, and F10
// ends the program with 0.
inline void expectLoadedThenQuit(harness::PtySession& s, const std::string& form, const std::string& name) {
  EXPECT_TRUE(s.rowHas(6, form)) << s.dump();
  EXPECT_TRUE(s.rowHas(8, name)) << s.dump();
  ASSERT_TRUE(dismissMessage(s, 25, "Data Loaded")) << s.dump();
  s.sendKey(platform::key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
}

// What went to the printer (LPT1 at printer.out in `dir`), checked to be
// what `program --report file` writes.
inline std::string printedAsReported(const TempDir& dir, const std::string& program, const std::string& file) {
  const std::string printed = dir.read("printer.out");
  const Outcome report = runProgram(dir, program, "--report " + file);
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(printed, report.out);
  return printed;
}

// `program --report file` with the instrument text file `textFile` holding
// `texts`: the report's bytes, checked to be written (exit 0) with `err`
// on standard error.
inline std::string reportWithTexts(const TempDir& dir, const std::string& program, const std::string& file,
                                   const std::string& textFile, const std::string& texts, const std::string& err) {
  dir.write(textFile, texts);
  const Outcome r = runProgram(dir, program, "--report " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, err);
  return r.out;
}

// --report refusing an unscoreable test: exit 3, nothing written, one line
// on standard error and no word of the instrument text file `textFile`.
inline void expectUnscoreableRefusal(const Outcome& r, const std::string& textFile) {
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.err.find(textFile), std::string::npos) << r.err;
}

}  // namespace test_support
