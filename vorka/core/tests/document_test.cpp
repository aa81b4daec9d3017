/*
 * Checks the document built from the hand-worked subject: its lines have to equal those of
 * reportLines, and its profile has to hold the nine raw sums with their texts, ranges and groups.
 */
#include "vorka/core/document.h"

#include <gtest/gtest.h>

#include "vorka/core/report.h"
#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

TEST(Document, ProfileHoldsEachRawSumAgainstTheNumberOfItsItems) {
  const ratingshell::Responses responses = test_subject::responses();
  const Scores scores = scoreResponses(responses, Form::Self, true);
  const kit::ReportDocument d = reportDocument(test_subject::fields(), responses, scores, defaultTexts());
  EXPECT_EQ(d.lines, reportLines(test_subject::fields(), responses, scores, defaultTexts()));
  // Asserted, because the code below indexes measures 0 to 8.
  ASSERT_EQ(d.profile.measures.size(), 9u);

  // The hand-worked sums: 4, 2, --, 7, 3, --, 1, 4; TOTAL 21 of 56.
  const double raw[] = {4, 2, 0, 7, 3, 0, 1, 4, 21};
  const char* text[] = {"4", "2", "--", "7", "3", "--", "1", "4", "21"};
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const kit::ProfileMeasure& m = d.profile.measures[i];
    EXPECT_EQ(m.kind, kit::MeasureKind::Raw);
    EXPECT_EQ(m.value, raw[i]);
    // A sum of 0 stays a number in value but reads "--" in text.
    EXPECT_EQ(m.text, text[i]);
    EXPECT_EQ(m.low, 0.0);
    // Index 8 is the TOTAL, with 8 x 7 = 56 items and no group.
    EXPECT_EQ(m.high, i == 8 ? 56.0 : 7.0);
    EXPECT_EQ(m.group, i == 8 ? "" : "Factors");
  }
  EXPECT_EQ(d.profile.measures[0].label, "Schizophrenia");
  EXPECT_EQ(d.profile.measures[8].label, "TOTAL SCORE");
}

}  // namespace
}  // namespace vorka
