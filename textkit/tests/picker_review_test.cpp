// Paging cases of the file picker that the row-aligned 45-entry fixture
// cannot tell apart: a layout switch onto a last page that does not start a
// row, and PgDn that would carry the highlight past the last entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "textkit/picker.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using platform::attr;
using platform::Screen;
using platform::ScriptedConsole;

class PickerPaging : public ::testing::Test {
 protected:
  // ".." plus `files` files.
  void make(int files) {
    dir_ = tmp_.slashed();
    for (int i = 1; i <= files; ++i)
      std::ofstream(dir_ + "G" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".HVX") << "x";
    platform::Listing listing;
    ASSERT_FALSE(platform::listDirectory(dir_, "*.HVX", listing).has_value());
    for (const auto& d : listing.directories) names_.push_back(d.name);
    for (const auto& f : listing.files) names_.push_back(f.name);
    ASSERT_EQ(static_cast<int>(names_.size()), files + 1);
  }

  // The display before each key (Esc is added at the end).
  std::vector<Screen> run(std::vector<int> keys) {
    keys.push_back(key::Esc);
    ScriptedConsole con(keys);
    std::vector<Screen> shots;
    con.onKey([&](const Screen& s, int) { shots.push_back(s); });
    EXPECT_EQ(textkit::PickFile(con, dir_ + "*.HVX", true).status, 1);
    return shots;
  }

  // Entry n at column left + 1 + 14 x ((n - first) mod columns), row
  // 6 + (n - first) div columns; only `hi` in black on cyan; the cells
  // after the last visible entry blank.
  void expectPage(const Screen& s, bool wide, int first, int hi) const {
    const int left = wide ? 4 : 13, columns = wide ? 5 : 1;
    const int count = static_cast<int>(names_.size());
    const int last = std::min(first + 8 * columns - 1, count);
    for (int n = first; n <= last; ++n) {
      SCOPED_TRACE("entry " + std::to_string(n));
      const int col = left + 1 + 14 * ((n - first) % columns), row = 6 + (n - first) / columns;
      std::string name = names_[static_cast<std::size_t>(n - 1)];
      name.resize(12, ' ');
      EXPECT_EQ(s.text(row, col + 1, 12), name);
      EXPECT_EQ(s.at(col, row).attr == attr(0, 3), n == hi);
    }
    for (int n = last + 1; n < first + 8 * columns; ++n) {
      const int col = left + 1 + 14 * ((n - first) % columns), row = 6 + (n - first) / columns;
      EXPECT_EQ(s.text(row, col, 14), std::string(14, ' '));
    }
  }

  test_support::TempDir tmp_{"pickrev"};
  std::string dir_;
  std::vector<std::string> names_;
};

// 43 entries. Entry 42 lies on the last wide page (entries 41-80 counted
// from 1), so the wide layout shows the last 40 entries, 4-43, even though
// entry 4 does not start a row counted from entry 1. Back in the detailed
// layout the page of eight holding 42 is the last one (41-48), so it shows
// the last eight, 36-43. PgUp from first 4: first max(1, 4 - 40) = 1,
// highlight max(1, 42 - 40) = 2; Space then shows the detailed page 1-8.
TEST_F(PickerPaging, SwitchOntoALastPageThatDoesNotStartARow) {
  make(42);
  const auto s = run({key::CtrlEnd, key::Up, ' ', ' ', ' ', key::PgUp, ' '});
  ASSERT_EQ(s.size(), 8u);
  expectPage(s[1], false, 36, 43);
  expectPage(s[2], false, 36, 42);
  expectPage(s[3], true, 4, 42);
  // 42 stands at column 5 + 14 x ((42 - 4) mod 5) = 47, row 6 + 38 div 5 = 13.
  EXPECT_EQ(s[3].at(47, 13).attr, attr(0, 3));
  expectPage(s[4], false, 36, 42);
  expectPage(s[5], true, 4, 42);
  expectPage(s[6], true, 1, 2);
  expectPage(s[7], false, 1, 2);
}

// 45 entries, detailed: PgDn four times shows 33-40; Down seven times
// highlights 40. PgDn: first 41 passes the end, so the final page 38-45
// is shown, and the highlight 40 + 8 = 48 would pass the last entry, so it
// stops on 45.
TEST_F(PickerPaging, PageDownStopsTheHighlightOnTheLastEntry) {
  make(44);
  std::vector<int> keys(4, key::PgDn);
  keys.insert(keys.end(), 7, key::Down);
  keys.push_back(key::PgDn);
  const auto s = run(keys);
  ASSERT_EQ(s.size(), 13u);
  expectPage(s[4], false, 33, 33);
  expectPage(s[11], false, 33, 40);
  expectPage(s[12], false, 38, 45);
}

}  // namespace
