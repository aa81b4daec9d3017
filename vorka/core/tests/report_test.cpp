/*
 * Compares the report with the hand-worked subject line by line, so that a mismatch names its
 * line, and checks the line ends separately.
 */
#include "vorka/core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

TEST(Report, HandWorkedSubjectLineByLine) {
  InstrumentTexts texts = defaultTexts();
  std::vector<std::string> items;
  for (int n = 1; n <= kItemCount; ++n) {
    texts.items[n - 1] = "Q" + std::to_string(n);
    items.push_back("Q" + std::to_string(n));
  }
  texts.reportHeaderCredits = "HC";
  texts.reportCredits = "RC";
  // The missing-items flag is true because the subject has unanswered items; with false no fill
  // would be computed and every note would read 0.
  const Scores scores = scoreResponses(test_subject::responses(), Form::Self, true);
  const std::vector<std::string> lines = reportLines(test_subject::fields(), test_subject::responses(), scores, texts);
  const std::vector<std::string> expected = test_subject::expectedReport(items, "HC", "RC");
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(Report, PrinterBytesEndEveryLineInCarriageReturnLineFeed) {
  // The form feed gets a line end like the other lines, and an empty line is a bare CR LF.
  EXPECT_EQ(printerBytes({"A", "", " ", "\f"}), "A\r\n\r\n \r\n\f\r\n");
}

}  // namespace
}  // namespace vorka
