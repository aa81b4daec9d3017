#pragma once
// Rater arrays for the tests: every item rated, then chosen items changed;
// and the data file as saved, written out independently of the encoder.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "brunnel/core/scoring.h"

namespace brunnel::test {

// Every item rated `rating`, then each (item, rating) pair applied; "" empties an item.
inline Responses ratings(std::initializer_list<std::pair<int, const char*>> changes, const char* rating = "0") {
  Responses r(kItemCount, rating);
  for (const auto& [item, value] : changes) r[item - 1] = value;
  return r;
}

// Every one of the 60 items rated `rating`.
inline std::vector<std::string> all(const char* rating) { return std::vector<std::string>(60, rating); }

// A data file as saved: 15 field lines, then rater 1's and rater 2's
// responses, CR LF after every line; what is not given stays empty.
inline std::string dataFile(const std::vector<std::string>& fieldLines, const std::vector<std::string>& rater1,
                            const std::vector<std::string>& rater2) {
  std::string bytes;
  for (int n = 0; n < 15; ++n) bytes += (n < static_cast<int>(fieldLines.size()) ? fieldLines[n] : "") + "\r\n";
  for (const auto* set : {&rater1, &rater2})
    for (int i = 0; i < 60; ++i) bytes += (i < static_cast<int>(set->size()) ? (*set)[i] : "") + "\r\n";
  return bytes;
}

}  // namespace brunnel::test
