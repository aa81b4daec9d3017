// pellivar's --scores rows: the hand-worked boy of the report tests under
// his headers, dashes as empty cells, and files that cannot be loaded.
#include "pellivar/core/score_columns.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "pellivar/core/datafiles.h"
#include "pellivar/core/tests/hand_fixture.h"
#include "tests/support/temp_dir.h"

namespace pellivar {
namespace {

// Pairs headers with cells by position. The size checks do not stop the test, so both loops are
// also bounded by the row to avoid reading past a short one.
std::map<std::string, std::string> cellsOf(const TestData& data) {
  const kit::ScoresTable table = scoresTable();
  const kit::ScoresRow row = scoresRow(data);
  EXPECT_EQ(row.particulars.size(), table.particulars.size());
  EXPECT_EQ(row.scores.size(), table.scores.size());
  std::map<std::string, std::string> cells;
  for (std::size_t i = 0; i < table.particulars.size() && i < row.particulars.size(); ++i)
    cells[table.particulars[i]] = row.particulars[i];
  for (std::size_t i = 0; i < table.scores.size() && i < row.scores.size(); ++i) cells[table.scores[i]] = row.scores[i];
  return cells;
}

TEST(ScoreColumns, HandWorkedSubjectAsTheScoreTablePrintsIt) {
  // KLEE against the M 8-13 norms, worked by hand in the report tests.
  auto cells = cellsOf(test_fixture::klee());
  // Acceptance averages 4.5, 3.5 and 4 and leaves out the unanswered item 9: 12 / 3 = 4.00, and
  // (4.00 - 3.59) / 0.81 * 10 + 50 rounds to 55. Denial has 9 + 2 extreme answers among 18 + 15
  // answered, so 11 / 33 prints as 0.33. No answer counts as demeaning, and an average of 0 is
  // treated as missing, which leaves those cells empty.
  const std::pair<const char*, const char*> expected[] = {
      {"sex", "M"}, {"age", "10"}, {"name", "KLEE"}, {"race", "other"}, {"examiner", "Dr Jones"},
      {"item6_female", "5"}, {"item6_male", "4"}, {"item6_avg", "4.50"}, {"item6_t", "57"},
      {"item8_female", "4"}, {"item8_male", ""}, {"item8_avg", "4.00"}, {"item8_t", "53"},
      {"item9_female", ""}, {"item9_male", ""}, {"item9_avg", ""}, {"item9_t", ""},
      {"acceptance_avg", "4.00"}, {"acceptance_t", "55"},
      {"mastery_avg", "3.50"}, {"mastery_t", "49"},
      {"basic_trust_avg", "4.50"}, {"basic_trust_t", "57"},
      {"item20_female", "2"}, {"item20_avg", "2.00"}, {"item20_t", ""},  // experimental: no T
      {"denial_female", "9"}, {"denial_male", "2"}, {"denial_avg", "0.33"}, {"denial_t", "42"},
      {"demeaning_female", ""}, {"demeaning_avg", ""}, {"demeaning_t", ""},
      {"extreme_thinking_avg", "0.33"}, {"extreme_thinking_t", "32"},
      {"item26_female", ""}, {"item26_male", "2"}, {"item26_avg", "2.00"}, {"item26_t", ""},
  };
  for (const auto& [header, value] : expected) {
    SCOPED_TRACE(header);
    // Needed before the lookup below, because operator[] would insert an empty cell for an unknown
    // header and so satisfy the rows that expect one.
    ASSERT_TRUE(cells.count(header));
    EXPECT_EQ(cells[header], value);
  }
  EXPECT_EQ(cells.count("acceptance_female"), 0u);  // a scale shows no drawings
}

TEST(ScoreColumns, TheSexAndAgeStayAsStoredAndFilesLoadAsTheReportLoadsThem) {
  TestData empty;  // scored as a boy of 7, listed as stored
  auto cells = cellsOf(empty);
  EXPECT_EQ(cells["sex"], "");
  EXPECT_EQ(cells["age"], "0");

  test_support::TempDir tmp{"pellivar-scores"};
  test_support::CurrentDirectory inside{tmp.path()};
  TestData klee = test_fixture::klee();
  // A comma and quotes, so the cell has to be quoted and its inner quotes doubled.
  klee.subject.notes1 = "seen twice, \"calm\"";
  ASSERT_TRUE(saveData(klee).ok());
  TestData orphan;
  orphan.subject.name = "ORPHAN";
  // Written directly because saveData would create the answer file too.
  tmp.write("ORPHAN.PLV", encodeSubject(orphan.subject));  // no answer file
  std::ostringstream out, err;
  // One file that cannot be loaded makes the result 1, yet the other file's row is still written.
  EXPECT_EQ(kit::runScores("pellivar", scoresTable(), {"KLEE.PLV", "ORPHAN.PLV"}, out, err), 1);
  EXPECT_NE(out.str().find("\r\nKLEE.PLV,M,10,KLEE,other,1 May 1990,Dr Jones,\"seen twice, \"\"calm\"\"\",,ok,5,4,4.50,57,"),
            std::string::npos)
      << out.str();
  // The particulars stay empty even though the subject file itself can be read.
  EXPECT_NE(out.str().find("\r\nORPHAN.PLV,,,,,,,,,"), std::string::npos);
  EXPECT_NE(err.str().find("ORPHAN.PL2"), std::string::npos) << err.str();
  // rfind with position 0 tests only the start of the text.
  EXPECT_EQ(err.str().rfind("pellivar: ", 0), 0u);
}

}  // namespace
}  // namespace pellivar
