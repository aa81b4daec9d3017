#pragma once
// Pieces the file-picker tests share: where the two layouts put each entry,
// the entries as the picker lists them, a whole-page check, and the display
// recorded at every key.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/directory.h"
#include "platform/scripted_console.h"

namespace picker_fixture {

inline std::string pad12(const std::string& s) { return s + std::string(12 - s.size(), ' '); }

// Box geometry of the two layouts.
struct Geometry {
  int left, right, columns;
};
inline constexpr Geometry kDetailed{13, 67, 1};
inline constexpr Geometry kWide{4, 75, 5};

// Where entry n stands when `first` is the first visible entry.
inline int entryColumn(const Geometry& g, int first, int n) { return g.left + 1 + 14 * ((n - first) % g.columns); }
inline int entryRow(const Geometry& g, int first, int n) { return 6 + (n - first) / g.columns; }

// The 12-character name column of entry n as shown.
inline std::string nameAt(const platform::Screen& s, const Geometry& g, int first, int n) {
  return s.text(entryRow(g, first, n), entryColumn(g, first, n) + 1, 12);
}

// The entries in the order the picker lists them: subdirectories, then the
// matching files, each as the file system returns them.
inline std::vector<std::string> listedNames(const std::string& dir, const std::string& pattern) {
  const common::Result<platform::Listing> listing = platform::listDirectory(dir, pattern);
  std::vector<std::string> names;
  EXPECT_TRUE(listing.ok()) << listing.error();
  if (!listing.ok()) return names;
  for (const auto& d : listing->directories)
    if (!d.hidden) names.push_back(d.name);
  for (const auto& f : listing->files)
    if (!f.hidden) names.push_back(f.name);
  return names;
}

// Checks a whole page: every visible entry's name in its place, entry `hi`
// alone in the highlight colours, and the cells after the last entry blank.
inline void expectPage(const platform::Screen& s, const Geometry& g, const std::vector<std::string>& names,
                       int first, int hi) {
  const int count = static_cast<int>(names.size());
  const int last = std::min(first + 8 * g.columns - 1, count);
  for (int n = first; n <= last; ++n) {
    SCOPED_TRACE("entry " + std::to_string(n));
    EXPECT_EQ(nameAt(s, g, first, n), pad12(names[static_cast<std::size_t>(n - 1)]));
    const bool lit = s.at(entryColumn(g, first, n), entryRow(g, first, n)).attr == platform::attr(0, 3);
    EXPECT_EQ(lit, n == hi);
  }
  for (int n = last + 1; n < first + 8 * g.columns; ++n)
    EXPECT_EQ(s.text(entryRow(g, first, n), entryColumn(g, first, n), 14), std::string(14, ' '));
}

// Records the display each time the picker waits for a key.
struct Shots {
  std::vector<platform::Screen> screens;
  explicit Shots(platform::ScriptedConsole& c) {
    c.onKey([this](const platform::Screen& s, int) { screens.push_back(s); });
  }
  const platform::Screen& operator[](std::size_t i) const { return screens.at(i); }
};

}  // namespace picker_fixture
