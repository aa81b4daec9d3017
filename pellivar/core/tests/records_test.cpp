#include "pellivar/core/records.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pellivar {
namespace {

// The entry forms bind their integer fields to signed 16-bit variables; the
// record's own numbers must be those variables, with no copies in between.
TEST(Records, EachEntryFieldIsBoundToItsOwnSixteenBitAnswer) {
  struct Case {
    int field;
    int drawing;
    int item;
  };
  const Case cases[] = {{1, kFemaleDrawing, 1},  {5, kFemaleDrawing, 5},  {6, kFemaleDrawing, 6},
                        {26, kFemaleDrawing, 26}, {27, kMaleDrawing, 1},   {31, kMaleDrawing, 5},
                        {32, kMaleDrawing, 6},    {52, kMaleDrawing, 26}};
  for (const Case& c : cases) {
    DrawingAnswers answers{};
    std::int16_t* bound = &answerForField(answers, c.field);
    *bound = 999;
    EXPECT_EQ(answerAt(answers, c.drawing, c.item), 999) << "field " << c.field;
    answerAt(answers, c.drawing, c.item) = 0;
    EXPECT_EQ(answers, DrawingAnswers{}) << "field " << c.field << " reaches another answer too";
  }

  SubjectRecord subject;
  std::int16_t* age = &subject.age;
  *age = 99;
  EXPECT_EQ(subject.age, 99);
}

}  // namespace
}  // namespace pellivar
