// vorka's --scores rows: the hand-worked subject under its headers, the
// fill count, and the files that give no scores.
#include "vorka/core/score_columns.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/temp_dir.h"
#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

using test_subject::fileBytes;

// Each test gets its own directory and the table under test; inside follows tmp because it needs
// the path, and is destroyed before it.
struct ScoreColumns : ::testing::Test {
  test_support::TempDir tmp{"vorka-scores"};
  test_support::CurrentDirectory inside{tmp.path()};
  kit::ScoresTable table = scoresTable();

  // Runs the table over the files, checks the exit code on the spot and returns the printed text;
  // the error text is handed out only when asked for.
  std::string table_for(const std::vector<std::string>& files, int expectedExit, std::string* messages = nullptr) {
    std::ostringstream out, err;
    EXPECT_EQ(kit::runScores("vorka", table, files, out, err), expectedExit);
    if (messages) *messages = err.str();
    return out.str();
  }
};

TEST_F(ScoreColumns, HandWorkedSubjectAsItsReportPrintsIt) {
  // subject.h: raws 4, 2, --, 7, 3, --, 1, 4 and TOTAL 21; items 6, 15, 10,
  // 12, 13 and 52 unanswered, each printed with its fill.
  ratingshell::StartupFields fields = test_subject::fields();
  // The comma and the quotes force the cell to be quoted, with each inner quote doubled in the
  // expected row.
  fields[4] = "Race, \"as stated\"";
  tmp.write("JDOE.VRK", fileBytes(fields, test_subject::responses()));
  EXPECT_EQ(kit::scoresHeader(table),
            (std::vector<std::string>{"file", "form", "age", "name", "sex", "race", "test_date", "facility",
                                      "retardation", "status", "schizophrenia_raw", "affective_disorder_raw",
                                      "psychosexual_disorder_raw", "adjustment_disorder_raw", "anxiety_disorder_raw",
                                      "somatoform_disorder_raw", "personality_disorder_raw",
                                      "inappropriate_adjustment_raw", "total_score_raw", "filled_items"}));
  // The two "--" raws become empty cells, the TOTAL is 4 + 2 + 7 + 3 + 1 + 4 = 21, and the last 6
  // counts the filled items.
  EXPECT_EQ(table_for({"JDOE.VRK"}, 0),
            "file,form,age,name,sex,race,test_date,facility,retardation,status,schizophrenia_raw,"
            "affective_disorder_raw,psychosexual_disorder_raw,adjustment_disorder_raw,anxiety_disorder_raw,"
            "somatoform_disorder_raw,personality_disorder_raw,inappropriate_adjustment_raw,total_score_raw,"
            "filled_items\r\n"
            "JDOE.VRK,S,41,JDOE,F,\"Race, \"\"as stated\"\"\",DATE,FACILITY,LEVEL,ok,4,2,,7,3,,1,4,21,6\r\n");
}

TEST_F(ScoreColumns, UnscoreableAndDamagedFiles) {
  ratingshell::Responses r(kItemCount, "Y");
  // Nine unanswered items, one above the limit.
  for (int item = 1; item <= 9; ++item) r[item - 1] = item % 2 ? "" : "0";
  tmp.write("NINE.VRK", fileBytes(test_subject::fields(), r));
  ratingshell::StartupFields fields = test_subject::fields();
  fields[0] = "X";
  tmp.write("BADFORM.VRK", fileBytes(fields, test_subject::responses()));

  const std::string empties(10, ',');  // the nine raws and the fill count
  // An unscoreable file is a valid result here: the exit code stays 0, unlike the report command's
  // 3.
  std::string out = table_for({"NINE.VRK"}, 0);
  // Cuts off the header line, which ends at the first CR LF.
  EXPECT_EQ(out.substr(out.find("\r\n") + 2), "NINE.VRK,S,41,JDOE,F,RACE,DATE,FACILITY,LEVEL,unscoreable" + empties + "\r\n");
  std::string messages;
  // A damaged and a missing file make the exit code 1, yet the file between them still gets its
  // row.
  out = table_for({"BADFORM.VRK", "NINE.VRK", "NOBODY.VRK"}, 1, &messages);
  EXPECT_NE(out.find("\r\nBADFORM.VRK,,,,,,,,,"
                     "\"damaged: Damaged file BADFORM.VRK: the form (first line) is \"\"X\"\", not O or S\"" +
                     empties + "\r\nNINE.VRK,"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\r\nNOBODY.VRK,,,,,,,,,"), std::string::npos);
  // One message each for the damaged and the missing file; the unscoreable one gives none.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
  EXPECT_EQ(messages.rfind("vorka: Damaged file BADFORM.VRK", 0), 0u) << messages;
}

}  // namespace
}  // namespace vorka
