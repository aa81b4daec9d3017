// brunnel's --scores rows: the hand-worked subjects of the report tests
// under their headers, the cutoffs and the decision, and the files that
// give no scores.
#include "brunnel/core/score_columns.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "brunnel/core/tests/fixture.h"
#include "tests/support/temp_dir.h"

namespace brunnel {
namespace {

using test::all;
using test::dataFile;

struct ScoreColumns : ::testing::Test {
  test_support::TempDir tmp{"brunnel-scores"};
  test_support::CurrentDirectory inside{tmp.path()};
  kit::ScoresTable table = scoresTable();

  // The row of `file` as header -> cell.
  std::map<std::string, std::string> cells(const std::string& file, kit::RowStatus status = kit::RowStatus::Ok) {
    const std::vector<std::string> header = kit::scoresHeader(table);
    const std::vector<std::string> row = kit::scoresCells(table, file, table.row(file));
    EXPECT_EQ(row.size(), header.size());
    EXPECT_EQ(table.row(file).status, status);
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < header.size() && i < row.size(); ++i) m[header[i]] = row[i];
    return m;
  }
  void expect(std::map<std::string, std::string>& m,
              std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [header, value] : expected) {
      SCOPED_TRACE(header);
      ASSERT_TRUE(m.count(header));
      EXPECT_EQ(m[header], value);
    }
  }
};

TEST_F(ScoreColumns, OneRaterHandWorked) {
  // Anger/Self-Control rated 2, 2, 1, 1 with item 2 empty (filled in with
  // the mean 2: raw 8, T 71), Crying Spells 2 (T 81), Enuresis empty, the
  // rest 0: TOTAL 10, T 45.6.
  std::vector<std::string> r1 = all("0");
  r1[2 - 1] = r1[18 - 1] = "";
  r1[26 - 1] = r1[27 - 1] = r1[14 - 1] = "2";
  r1[30 - 1] = r1[56 - 1] = "1";
  tmp.write("JDOE.BRN", dataFile({"1", "12", "JDOE", "M", "White, \"other\"", "Y", "1 May 1990", "North School",
                                  "Mild"},
                                 r1, all("")));
  auto m = cells("JDOE.BRN");
  expect(m, {{"raters", "1"}, {"age", "12"}, {"name", "JDOE"}, {"sex", "M"}, {"race", "White, \"other\""},
             {"test_date", "1 May 1990"}, {"facility", "North School"}, {"retardation", "Mild"}, {"status", "ok"},
             {"anger_self_control_raw", "8"}, {"anger_self_control_mark", "*"}, {"anger_self_control_t", "71"},
             {"anxiety_disorder_raw", "0"}, {"anxiety_disorder_mark", ""}, {"anxiety_disorder_t", "44"},
             {"crying_spells_raw", "2"}, {"crying_spells_t", "81"},
             {"enuresis_encopresis_raw", ""}, {"enuresis_encopresis_mark", "*"}, {"enuresis_encopresis_t", ""},
             {"total_score_raw", "10"}, {"total_score_t", "46"},
             // Cutoffs 6.0, 1.5 and 29.0; one scale at cutoff is no positive screen.
             {"anger_self_control_at_cutoff", "yes"}, {"anxiety_disorder_at_cutoff", "no"},
             {"crying_spells_at_cutoff", "yes"}, {"enuresis_encopresis_at_cutoff", "no"},
             {"total_score_at_cutoff", "no"}, {"dual_diagnosis", "negative"}});
  // The whole row as a spreadsheet reads it: the race quoted.
  std::ostringstream out, err;
  EXPECT_EQ(kit::runScores("brunnel", table, {"JDOE.BRN"}, out, err), 0);
  EXPECT_NE(out.str().find("\r\nJDOE.BRN,1,12,JDOE,M,\"White, \"\"other\"\"\",1 May 1990,North School,Mild,ok,8,*,71,"),
            std::string::npos)
      << out.str();
}

TEST_F(ScoreColumns, TwoRatersAverageAndAPositiveScreen) {
  // Rater 2 left everything empty: each item takes rater 1's 2, so every
  // scale has 10.0 (marked), TOTAL 120.0 with T 126.3.
  tmp.write("PAIR.BRN", dataFile({"2", "9", "PAIR", "F"}, all("2"), all("")));
  auto m = cells("PAIR.BRN");
  expect(m, {{"anger_self_control_raw", "10.0"}, {"anger_self_control_mark", "*"}, {"anger_self_control_t", "78"},
             {"crying_spells_raw", "2.0"}, {"crying_spells_t", "81"}, {"total_score_raw", "120.0"},
             {"total_score_t", "126"}, {"total_score_at_cutoff", "yes"}, {"dual_diagnosis", "positive"}});
}

TEST_F(ScoreColumns, UnscoreableAndRefusedFiles) {
  // Only 30 of rater 1's responses: four scales keep too few items.
  std::string bytes = dataFile({"1", "7", "SHORT"}, all("1"), {});
  std::size_t cut = 0;
  for (int n = 0; n < 15 + 30; ++n) cut = bytes.find("\r\n", cut) + 2;
  tmp.write("SHORT.BRN", bytes.substr(0, cut));
  tmp.write("THREE.BRN", dataFile({"3", "7", "THREE"}, all("1"), all("1")));

  auto m = cells("SHORT.BRN", kit::RowStatus::Unscoreable);
  expect(m, {{"name", "SHORT"}, {"status", "unscoreable"}, {"total_score_raw", ""}, {"dual_diagnosis", ""}});

  std::ostringstream out, err;
  EXPECT_EQ(kit::runScores("brunnel", table, {"SHORT.BRN"}, out, err), 0);
  EXPECT_EQ(err.str(), "");
  out.str("");
  EXPECT_EQ(kit::runScores("brunnel", table, {"THREE.BRN", "SHORT.BRN", "GONE.BRN"}, out, err), 1);
  EXPECT_NE(out.str().find("\r\nTHREE.BRN,,,,,,,,,damaged: THREE.BRN: the number of raters (field 1) is not 1 or 2,"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("\r\nSHORT.BRN,1,7,SHORT,,,,,,unscoreable,"), std::string::npos);
  EXPECT_NE(out.str().find("\r\nGONE.BRN,,,,,,,,,"), std::string::npos);
  const std::string messages = err.str();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
}

}  // namespace
}  // namespace brunnel
