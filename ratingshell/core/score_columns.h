#pragma once
// What the rating programs' `--scores` rows share: the start-up fields that
// are the subject's particulars.
#include <array>
#include <string>
#include <vector>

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

}  // namespace ratingshell
