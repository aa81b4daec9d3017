#pragma once
// Answer sets the tests build again and again.
#include "halvex/core/scoring.h"

namespace halvex::test_answers {

// Every one of the sixteen answers `value`.
inline Answers everyAnswer(int value) {
  Answers a{};
  a.fill(value);
  return a;
}

// Answers whose sum is `total`, filled from item 1 with 4s.
inline Answers answersSumming(int total) {
  Answers a{};
  for (int i = 0; i < 16 && total > 0; ++i) {
    a[i] = total >= 4 ? 4 : total;
    total -= a[i];
  }
  return a;
}

}  // namespace halvex::test_answers
