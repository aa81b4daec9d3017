/*
 * Runs textkit::runListBox on scripted keys and compares the complete box before each key with the
 * expected first visible entry and highlighted entry. run() fills the screen with a known pattern,
 * records the displays and keeps the screens from before and after, so that damage outside the box
 * or a failed restore shows up. expectBox() checks the frame, scroll marks and surroundings and
 * calls expectLine() for each visible entry. Entry numbers count from 1 throughout.
 */
#include "textkit/listbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"

namespace {

namespace key = platform::key;
using platform::attr;
using platform::Screen;
using platform::ScriptedConsole;

// The checks below expect the frame's top on row 3 and at most 20 visible lines.
const textkit::ListBoxLayout kLayout{3, 20, 0};
// In order: frame, ordinary line, highlighted line.
const textkit::ListBoxStyle kStyle{attr(14, 1), attr(7, 1), attr(15, 4)};

// Entries of exactly 20 characters, numbered so that each line is known.
std::vector<std::string> entries(int count) {
  std::vector<std::string> v;
  for (int i = 1; i <= count; ++i) {
    std::string s = "phrase " + std::to_string(i);
    // Padding to 19 leaves the last cell for a letter, so an entry cut one character short is
    // noticed. Letters repeat after 26 entries, but the number still tells entries 1 and 27 apart.
    s.resize(19, ' ');
    v.push_back(s + static_cast<char>('a' + (i - 1) % 26));
  }
  return v;
}

struct BoxRun {
  std::vector<Screen> shots;  // the display before each key
  textkit::ListBoxResult result;
  Screen before, after;
};

// Starts with entry 1 highlighted and requires silence in every run, even for keys the list does
// not use.
BoxRun run(const std::vector<std::string>& list, std::vector<int> keys) {
  ScriptedConsole con(std::move(keys));
  // Each cell holds its column's last digit, so an overwritten or shifted cell differs from its
  // surroundings.
  for (int r = 1; r <= platform::kRows; ++r)
    for (int c = 1; c <= platform::kColumns; ++c) con.screen().put(c, r, static_cast<std::uint8_t>('0' + c % 10), attr(1, 7));
  BoxRun out;
  out.before = con.screen();
  con.onKey([&](const Screen& s, int) { out.shots.push_back(s); });
  out.result = textkit::runListBox(con, list, kLayout, kStyle, 1);
  out.after = con.screen();
  EXPECT_TRUE(con.tones().empty());
  return out;
}

// For 20-character entries the box stands at columns 26 to 52.
constexpr int kLeft = 26, kRight = 52;

// The line of the box showing `entry` highlighted or not.
void expectLine(const Screen& s, int line, const std::string& entry, bool lit) {
  const int row = 3 + line;
  // The 25 cells inside the frame are a mark, two blanks, the 20-character entry, a blank and a
  // second mark, hence the offsets 0, 1, 3, 23 and 24.
  const std::string text = s.text(row, kLeft + 1, 25);
  EXPECT_EQ(text.substr(3, 20), entry) << "line " << line;
  EXPECT_EQ(text[23], ' ') << "line " << line;
  EXPECT_EQ(static_cast<unsigned char>(text[0]), lit ? 16 : ' ') << "line " << line;
  EXPECT_EQ(text.substr(1, 2), "  ");
  EXPECT_EQ(static_cast<unsigned char>(text[24]), lit ? 17 : ' ') << "line " << line;
  for (int c = kLeft + 1; c < kRight; ++c) ASSERT_EQ(s.at(c, row).attr, lit ? attr(15, 4) : attr(7, 1)) << c;
}

// Checks the whole box: `first` the entry on line 1, `hi` the highlighted one.
void expectBox(const Screen& s, const std::vector<std::string>& list, int lines, int first, int hi) {
  EXPECT_EQ(s.at(kLeft, 3).ch, 218);
  EXPECT_EQ(s.at(kRight, 3).ch, 191);
  EXPECT_EQ(s.at(kLeft, 4 + lines).ch, 192);
  EXPECT_EQ(s.at(kRight, 4 + lines).ch, 217);
  EXPECT_EQ(s.at(kLeft, 3).attr, attr(14, 1));
  // Cells just outside the box must keep the background digit: '5' at column 25, '3' at 53 and '6'
  // below the lower left corner.
  EXPECT_EQ(s.at(kLeft - 1, 4).ch, '0' + (kLeft - 1) % 10);
  EXPECT_EQ(s.at(kRight + 1, 4).ch, '0' + (kRight + 1) % 10);
  EXPECT_EQ(s.at(kLeft, 5 + lines).ch, '0' + kLeft % 10);
  for (int line = 1; line <= lines; ++line)
    expectLine(s, line, list[static_cast<std::size_t>(first + line - 2)], first + line - 1 == hi);
  const int count = static_cast<int>(list.size());
  EXPECT_EQ(s.at(kRight, 4).ch, first > 1 ? 24 : 179);
  EXPECT_EQ(s.at(kRight, 3 + lines).ch, first + lines - 1 < count ? 25 : 179);
  // With two lines or fewer, row 5 could be the last line, which may carry a mark, or the frame's
  // bottom.
  if (lines > 2) {
    EXPECT_EQ(s.at(kRight, 5).ch, 179);
  }
}

TEST(ListBox, FiveEntriesWrap) {
  const auto list = entries(5);
  const BoxRun r = run(list, {key::Down, key::Down, key::Down, key::Down, key::Down, key::Up, key::PgDn, key::PgUp,
                           key::End, key::Home, 'x', key::Left, key::Esc});
  // Highlight before each key. The fifth Down wraps from 5 to 1 and Up wraps back to 5; PgDn stays
  // there, PgUp goes to 1, and 'x' and Left change nothing.
  const int states[] = {1, 2, 3, 4, 5, 1, 5, 5, 1, 5, 1, 1, 1};
  ASSERT_EQ(r.shots.size(), std::size(states));
  for (std::size_t i = 0; i < r.shots.size(); ++i) {
    SCOPED_TRACE("before key " + std::to_string(i));
    expectBox(r.shots[i], list, 5, 1, states[i]);
  }
  EXPECT_EQ(r.result.key, key::Esc);
  EXPECT_EQ(r.after, r.before);
}

TEST(ListBox, FortyEntriesScrollWithArrowMarks) {
  const auto list = entries(40);
  std::vector<int> keys(19, key::Down);  // to line 20
  for (int k : {key::Down, key::Up, key::End, key::Down, key::Home, key::Up, key::PgDn, key::PgDn, key::PgUp,
                key::PgUp, key::Enter})
    keys.push_back(k);
  const BoxRun r = run(list, keys);
  // (first entry shown, highlighted entry) before each key.
  std::vector<std::pair<int, int>> states;
  for (int i = 1; i <= 20; ++i) states.push_back({1, i});
  // Unlike the short list, this one does not wrap: Down at 40 and Up at 1 stay put. PgDn moves
  // view and highlight by 20, from (1,1) to (21,21); the next one cannot scroll further, so only
  // the highlight moves, to 40. PgUp mirrors this through (1,20) to (1,1).
  for (auto s : {std::pair{2, 21}, {2, 20}, {21, 40}, {21, 40}, {1, 1}, {1, 1}, {21, 21}, {21, 40}, {1, 20}, {1, 1}})
    states.push_back(s);
  ASSERT_EQ(r.shots.size(), states.size());
  for (std::size_t i = 0; i < r.shots.size(); ++i) {
    SCOPED_TRACE("before key " + std::to_string(i));
    expectBox(r.shots[i], list, 20, states[i].first, states[i].second);
  }
  EXPECT_EQ(r.result.key, key::Enter);
  EXPECT_EQ(r.result.index, 1);
  EXPECT_EQ(r.after, r.before);
}

TEST(ListBox, WidthFollowsTheLongestEntry) {
  const std::vector<std::string> list = {"short", "a longer entry", "mid"};
  const textkit::ListBoxGeometry g = textkit::listBoxGeometry(list, kLayout);
  // "a longer entry" has 14 characters; the frame, marks and blanks add 7, giving the width 21.
  EXPECT_EQ(g.textWidth, 14);
  EXPECT_EQ(g.lines, 3);
  // width 21: (80 - 21) / 2 = 29.
  EXPECT_EQ(g.box, (platform::Rect{29, 3, 49, 7}));
  // Here the width is 27, and (80 - 27) / 2 rounds down to 26.
  EXPECT_EQ(textkit::listBoxGeometry(entries(20), kLayout).box, (platform::Rect{26, 3, 52, 24}));

  ScriptedConsole con({key::Down, key::Enter});
  std::vector<Screen> shots;
  con.onKey([&](const Screen& s, int) { shots.push_back(s); });
  const auto r = textkit::runListBox(con, list, kLayout, kStyle, 1);
  // Columns 31 to 47 lie between the two marks at 30 and 48; shorter entries are padded to the
  // same width.
  EXPECT_EQ(shots[1].text(5, 31, 17), "  a longer entry ");
  EXPECT_EQ(shots[1].text(4, 30, 19), "   short" + std::string(11, ' '));
  EXPECT_EQ(shots[1].at(30, 5).ch, 16);
  EXPECT_EQ(shots[1].at(48, 5).ch, 17);
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.key, key::Enter);
}

}  // namespace
