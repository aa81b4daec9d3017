/*
 * Checks that the document built from a scored input says the same as the printed report. Both
 * tests score known answers, build the document from the built-in texts and compare it, once for
 * the total's place among the profile's bands and once for the lines, bytes and particulars.
 */
#include "halvex/core/document.h"

#include <gtest/gtest.h>

#include "halvex/core/tests/answers.h"

namespace halvex {
namespace {

TEST(Document, TheTotalStandsInItsBandOnTheRuler) {
  // The ruler's lines: Average to 24, Above to 30, High to 35, Very High on.
  struct Case {
    int total;
    const char* band;
  };
  const Case cases[] = {{0, "Average"}, {24, "Average"}, {25, "Above"}, {30, "Above"},
                        {31, "High"},   {35, "High"},    {36, "Very High"}, {64, "Very High"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const ReportInput in = scoredInput({2026, 12, 22}, "SMITH", test_answers::answersSumming(c.total));
    const kit::ReportDocument d = reportDocument(in, defaultTexts());
    ASSERT_EQ(d.profile.measures.size(), 1u);
    const kit::ProfileMeasure& m = d.profile.measures[0];
    EXPECT_EQ(m.value, c.total);
    EXPECT_EQ(m.text, std::to_string(c.total));
    EXPECT_EQ(m.band, c.band);
    EXPECT_EQ(m.low, 0.0);
    EXPECT_EQ(m.high, 64.0);
    int containing = 0;
    // Bands are half open, from included and to excluded, so even at an edge such as 24 or 25
    // exactly one must hold the total; a gap would count 0 and an overlap 2.
    for (const kit::ProfileBand& b : d.profile.bands)
      if (b.from <= c.total && c.total < b.to) {
        ++containing;
        EXPECT_EQ(b.name, c.band);
      }
    EXPECT_EQ(containing, 1);
  }
}

TEST(Document, LinesAndParticularsAreTheReportsOwn) {
  const ReportInput in = scoredInput({2026, 1, 5}, "SMITH", test_answers::everyAnswer(2));
  const kit::ReportDocument d = reportDocument(in, defaultTexts());
  EXPECT_EQ(d.lines, reportLines(in, defaultTexts()));
  EXPECT_EQ(kit::printerBytes(d), reportBytes(in, defaultTexts()));
  EXPECT_EQ(d.particulars, (std::vector<std::string>{"Client: SMITH", "Report Date: 1-5-2026"}));
  EXPECT_EQ(d.program, "halvex");
  EXPECT_EQ(d.version, "1.0");
}

}  // namespace
}  // namespace halvex
