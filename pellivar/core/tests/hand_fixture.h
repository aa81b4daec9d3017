#pragma once
// KLEE: a boy of 10 who answered both drawings, worked by hand against the
// M 8-13 norms (the expected report lines are in report_test.cpp).
#include "pellivar/core/records.h"

namespace pellivar::test_fixture {

inline TestData klee() {
  TestData d;
  d.subject.sex = "M";
  d.subject.age = 10;
  d.subject.name = "KLEE";
  d.subject.race = "other";
  d.subject.testDate = "1 May 1990";
  d.subject.examiner = "Dr Jones";
  //                        items 1..26; 0 = not answered
  const int female[26] = {34, 120, 12, 3, 2, 5, 4, 4, 0, 1, 5, 1, 3, 4, 5, 2, 1, 3, 5, 2, 4, 3, 5, 1, 4, 0};
  const int male[26] = {40, 0, 0, 0, 5, 4, 3, 0, 0, 2, 4, 0, 4, 4, 4, 1, 2, 2, 4, 0, 3, 3, 4, 1, 3, 2};
  for (int n = 1; n <= kItemCount; ++n) {
    answerAt(d.drawingAnswers, kFemaleDrawing, n) = female[n - 1];
    answerAt(d.drawingAnswers, kMaleDrawing, n) = male[n - 1];
  }
  return d;
}

}  // namespace pellivar::test_fixture
