#pragma once
// Rater arrays for the tests: every item rated, then chosen items changed.
#include <initializer_list>
#include <string>
#include <utility>

#include "brunnel/core/scoring.h"

namespace brunnel::test {

// Every item rated `rating`, then each (item, rating) pair applied; "" empties an item.
inline Responses ratings(std::initializer_list<std::pair<int, const char*>> changes, const char* rating = "0") {
  Responses r(kItemCount, rating);
  for (const auto& [item, value] : changes) r[item - 1] = value;
  return r;
}

}  // namespace brunnel::test
