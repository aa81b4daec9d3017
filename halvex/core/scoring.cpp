/*
 * Adds up the answers and places the total in a band. interpretationOf asks bandOf, so the
 * cut-offs stand in one place.
 */
#include "halvex/core/scoring.h"

#include <numeric>

namespace halvex {

int totalOf(const Answers& answers) { return std::accumulate(answers.begin(), answers.end(), 0); }

// Each test relies on the ones before it: 31 fails the first two and falls in High, which covers
// 31 to 35.
Band bandOf(int total) {
  if (total <= 24) return Band::Average;
  if (total <= 30) return Band::Above;
  if (total <= 35) return Band::High;
  return Band::VeryHigh;
}

std::string interpretationOf(int total) {
  switch (bandOf(total)) {
    case Band::Average: return "This score suggests average anxiety sensitivity.";
    case Band::Above: return "This score suggests above average anxiety sensitivity.";
    case Band::High: return "This score suggests high anxiety sensitivity.";
    case Band::VeryHigh: break;
  }
  return "This score suggests very high anxiety sensitivity..";
}

}  // namespace halvex
