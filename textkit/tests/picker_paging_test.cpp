// Paging cases of the file picker that the row-aligned 45-entry fixture
// cannot tell apart: a layout switch onto a last page that does not start a
// row, and PgDn that would carry the highlight past the last entry.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "textkit/picker.h"
#include "textkit/tests/picker_fixture.h"

namespace {

namespace key = platform::key;
using namespace picker_fixture;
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
    names_ = listedNames(dir_, "*.HVX");
    ASSERT_EQ(static_cast<int>(names_.size()), files + 1);
  }

  // The display before each key (Esc is added at the end).
  std::vector<Screen> run(std::vector<int> keys) {
    keys.push_back(key::Esc);
    ScriptedConsole con(keys);
    Shots shots(con);
    EXPECT_EQ(textkit::PickFile(con, dir_ + "*.HVX", true).status, 1);
    return shots.screens;
  }

  void expectPage(const Screen& s, const Geometry& g, int first, int hi) const {
    picker_fixture::expectPage(s, g, names_, first, hi);
  }

  test_support::TempDir tmp_{"pickpage"};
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
  expectPage(s[1], kDetailed, 36, 43);
  expectPage(s[2], kDetailed, 36, 42);
  expectPage(s[3], kWide, 4, 42);
  // 42 stands at column 5 + 14 x ((42 - 4) mod 5) = 47, row 6 + 38 div 5 = 13.
  EXPECT_EQ(s[3].at(47, 13).attr, attr(0, 3));
  expectPage(s[4], kDetailed, 36, 42);
  expectPage(s[5], kWide, 4, 42);
  expectPage(s[6], kWide, 1, 2);
  expectPage(s[7], kDetailed, 1, 2);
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
  expectPage(s[4], kDetailed, 33, 33);
  expectPage(s[11], kDetailed, 33, 40);
  expectPage(s[12], kDetailed, 38, 45);
}

}  // namespace
