// tolvane's --scores rows: the hand-worked subject's figures under their
// headers, missing marks as empty cells, and files that cannot be loaded.
#include "tolvane/core/score_columns.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace tolvane {
namespace {

// The row as header -> cell, checking that it has the header's width.
std::map<std::string, std::string> cellsOf(const TestData& data) {
  const kit::ScoresTable table = scoresTable();
  const kit::ScoresRow row = scoresRow(data);
  EXPECT_EQ(row.status, kit::RowStatus::Ok);
  EXPECT_EQ(row.particulars.size(), table.particulars.size());
  EXPECT_EQ(row.scores.size(), table.scores.size());
  std::map<std::string, std::string> cells;
  for (std::size_t i = 0; i < table.particulars.size() && i < row.particulars.size(); ++i)
    cells[table.particulars[i]] = row.particulars[i];
  for (std::size_t i = 0; i < table.scores.size() && i < row.scores.size(); ++i)
    cells[table.scores[i]] = row.scores[i];
  return cells;
}

TestData handSubject() {
  TestData data;
  data.subject.sex = "M";
  data.subject.age = 34;
  data.subject.name = "JSMITH";
  data.subject.examiner = "Dr Jones";
  data.stories = test_fixtures::handFixture();
  return data;
}

TEST(ScoreColumns, HandWorkedSubjectAsThePrintedReportRoundsIt) {
  auto cells = cellsOf(handSubject());
  // Raw texts and T texts of the 23 measures (male norms), worked by hand
  // in the scoring tests: shares as whole percentages, means cut to 3.
  const std::pair<const char*, const char*> expected[] = {
      {"hostile_feelings_raw", "25"},       {"hostile_feelings_t", "55"},
      {"hostile_actions_raw", "50"},        {"hostile_actions_t", "63"},
      {"strong_feelings_raw", "50"},        {"strong_feelings_t", "41"},
      {"initiates_feelings_raw", "50"},     {"initiates_feelings_t", "30"},
      {"initiates_actions_raw", "33"},      {"initiates_actions_t", "33"},
      {"pos_extreme_outcomes_raw", "33"},   {"pos_extreme_outcomes_t", "59"},
      {"neg_extreme_outcomes_raw", "33"},   {"neg_extreme_outcomes_t", "67"},
      {"total_extreme_outcomes_raw", "67"}, {"total_extreme_outcomes_t", "70"},
      {"pos_extreme_ratings_raw", "15"},    {"pos_extreme_ratings_t", "46"},
      {"neg_extreme_ratings_raw", "6"},     {"neg_extreme_ratings_t", "50"},
      {"total_extreme_ratings_raw", "21"},  {"total_extreme_ratings_t", "47"},
      {"average_outcome_raw", "3.3"},       {"average_outcome_t", "51"},
      {"character_distinction_raw", "3.5"}, {"character_distinction_t", "78"},
      {"evaluative_style_raw", "4.7"},      {"evaluative_style_t", "43"},
      {"smart_raw", "4.4"},                 {"smart_t", "39"},
      {"kind_raw", "5.0"},                  {"kind_t", "47"},
      {"capable_raw", "4.7"},               {"capable_t", "46"},
      {"caring_raw", "4.3"},                {"caring_t", "35"},
      {"successful_raw", "5.0"},            {"successful_t", "53"},
      {"happy_raw", "4.7"},                 {"happy_t", "59"},
      {"trustworthy_raw", "4.5"},           {"trustworthy_t", "43"},
      {"leader_raw", "4.3"},                {"leader_t", "46"},
      {"honest_raw", "5.0"},
      // Impulsivity: |0.50 - 0.25| = 0.25 to one decimal, halves away.
      {"impulsivity_raw", "0.3"},
      // Heroes: story 1's and 4's heroes both feel hostile, and perpetrate.
      {"profile_hostile_feel_heroes", "1.00"},
      {"profile_perpetrates_ha_heroes", "1.00"},
      // Items left blank: feelings and actions count the 5 blank stories.
      {"blank_stories", "5"},               {"blank_outcomes", "5"},
      {"blank_relationships", "6"},         {"blank_heroes", "5"},
      {"blank_feelings", "6"},              {"blank_actions", "5"},
      {"blank_ratings", "17"},
      {"anxiety_total_blank", "79"},        // 5 + 6 + 6 + 5 + 57
  };
  for (const auto& [header, value] : expected) {
    SCOPED_TRACE(header);
    ASSERT_TRUE(cells.count(header));
    EXPECT_EQ(cells[header], value);
  }
  EXPECT_EQ(cells.count("honest_t"), 0u);  // the report prints no T for it
  EXPECT_EQ(cells["name"], "JSMITH");
  EXPECT_EQ(cells["age"], "34");
  EXPECT_EQ(cells["examiner"], "Dr Jones");
}

TEST(ScoreColumns, MissingMarksAreEmptyCellsAndTheSexStaysAsStored) {
  TestData empty;  // no story coded, no sex: scored as male
  auto cells = cellsOf(empty);
  EXPECT_EQ(cells["sex"], "");
  for (const char* h : {"hostile_feelings_raw", "hostile_feelings_t", "average_outcome_raw", "honest_raw",
                        "impulsivity_raw", "impulsivity_t", "profile_hostile_feel_heroes", "profile_trustworthy_blacks"}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(cells[h], "");
  }
  EXPECT_EQ(cells["blank_stories"], "8");
  EXPECT_EQ(cells["blank_ratings"], "8");
  EXPECT_EQ(cells["anxiety_total_blank"], "104");
}

TEST(ScoreColumns, FilesAreLoadedAsTheReportLoadsThem) {
  test_support::TempDir tmp{"tolvane-scores"};
  test_support::CurrentDirectory inside{tmp.path()};
  TestData data = handSubject();
  data.subject.race = "White, \"other\"";
  ASSERT_TRUE(saveData(data).ok());
  tmp.write("SHORT.TLV", std::string(100, '\0'));
  TestData orphan;
  orphan.subject.name = "ORPHAN";
  tmp.write("ORPHAN.TLV", encodeSubject(orphan.subject));  // its story file is missing

  std::ostringstream out, err;
  const int code =
      kit::runScores("tolvane", scoresTable(), {"ABSENT.TLV", "JSMITH.TLV", "SHORT.TLV", "ORPHAN.TLV"}, out, err);
  EXPECT_EQ(code, 1);
  std::istringstream lines(out.str());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].rfind("JSMITH.TLV,M,34,JSMITH,\"White, \"\"other\"\"\",,Dr Jones,,,ok,25,55,50,63,", 0), 0u)
      << rows[2];
  for (const std::size_t i : {1u, 3u, 4u}) {
    SCOPED_TRACE(rows[i]);
    // The file, eight empty particulars, the status (quoted when the reason has a comma).
    const std::size_t status = rows[i].find(",,,,,,,,,");
    ASSERT_NE(status, std::string::npos);
    EXPECT_NE(rows[i].find("damaged: ", status), std::string::npos);
    EXPECT_EQ(rows[i].substr(rows[i].size() - 3), ",,\r");
  }
  EXPECT_NE(rows[4].find("ORPHAN.TL2"), std::string::npos);
  const std::string messages = err.str();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 3) << messages;
}

}  // namespace
}  // namespace tolvane
