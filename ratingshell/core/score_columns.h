#pragma once
// What the rating programs' `--scores` rows share: the start-up fields that
// are the subject's particulars, and a file read and scored into its row.
#include <array>
#include <string>
#include <vector>

#include "kit/core/scores_command.h"
#include "ratingshell/core/datafile.h"

namespace ratingshell {

// Fields 1 to 5 and 7 to 9; 6, 10 and 11 are switches (printer, sound,
// on-line administration), not particulars.
inline constexpr std::array<int, 8> kParticularFields{1, 2, 3, 4, 5, 7, 8, 9};

// Those fields as stored, in that order.
inline std::vector<std::string> particularCells(const StartupFields& fields) {
  std::vector<std::string> cells;
  for (const int f : kParticularFields) cells.push_back(fields[static_cast<std::size_t>(f - 1)]);
  return cells;
}

// A row with the particulars; an unscoreable test's row is then whole.
inline kit::ScoresRow particularsRow(const StartupFields& fields, bool unscoreable) {
  kit::ScoresRow row;
  row.particulars = particularCells(fields);
  if (unscoreable) row.status = kit::RowStatus::Unscoreable;
  return row;
}

// The table's row for `path`: the file read and scored by `load` (as
// --report reads it) and made a row by `row`, or the reason it could not be.
template <auto load, auto row>
kit::ScoresRow rowOfFile(const std::string& path) {
  std::string error;
  const auto scored = load(path, error);
  if (!scored) return kit::ScoresRow{kit::RowStatus::Damaged, error, {}, {}};
  return row(*scored);
}

}  // namespace ratingshell
