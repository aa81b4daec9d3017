// halvex's row of the --scores table: the total and the band of the ruler.
#include <gtest/gtest.h>

#include "halvex/core/score_columns.h"
#include "halvex/core/tests/answers.h"

namespace halvex {
namespace {

TEST(ScoreColumns, TotalAndBandAtTheBandEdges) {
  const struct {
    int total;
    const char* band;
  } cases[] = {{0, "Average"}, {24, "Average"}, {25, "Above"},     {30, "Above"},
               {31, "High"},   {35, "High"},    {36, "Very High"}, {64, "Very High"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    const kit::ScoresRow row = scoresRow(DataFile{"Smith", test_answers::answersSumming(c.total)});
    EXPECT_EQ(row.status, kit::RowStatus::Ok);
    EXPECT_EQ(row.particulars, std::vector<std::string>{"Smith"});
    EXPECT_EQ(row.scores, (std::vector<std::string>{std::to_string(c.total), c.band}));
  }
  EXPECT_EQ(scoresTable().scores.size(), 2u);
}

}  // namespace
}  // namespace halvex
