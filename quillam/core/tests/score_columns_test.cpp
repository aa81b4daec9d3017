// quillam's --scores rows: the worked examples under their headers, each
// form's factors in their own columns, the fill count, and the files that
// give no scores.
#include "quillam/core/score_columns.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace quillam {
namespace {

// A saved file line by line: 15 field lines, then 64 response lines, CR LF each.
std::string fileImage(const std::string& form, const std::string& age, const std::string& sex, const char* every,
                      const std::map<int, const char*>& answers = {}, const std::string& referral = "Referral") {
  std::string image = form + "\r\n" + age + "\r\nKIM\r\n" + sex + "\r\n" + referral + "\r\nY\r\nToday\r\nOne\r\nTwo\r\n";
  for (int f = 10; f <= 15; ++f) image += "\r\n";
  for (int item = 1; item <= 64; ++item) {
    const auto a = answers.find(item);
    image += (a != answers.end() ? a->second : item <= (form == "S" ? 62 : 64) ? every : "") + std::string("\r\n");
  }
  return image;
}

struct ScoreColumns : ::testing::Test {
  test_support::TempDir tmp{"quillam-scores"};
  test_support::CurrentDirectory inside{tmp.path()};
  kit::ScoresTable table = scoresTable();

  std::map<std::string, std::string> cells(const std::string& file) {
    const std::vector<std::string> header = kit::scoresHeader(table);
    const std::vector<std::string> row = kit::scoresCells(table, file, table.row(file));
    EXPECT_EQ(row.size(), header.size());
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < header.size() && i < row.size(); ++i) m[header[i]] = row[i];
    return m;
  }
  void expect(const std::string& file, std::initializer_list<std::pair<const char*, const char*>> expected) {
    auto m = cells(file);
    for (const auto& [header, value] : expected) {
      SCOPED_TRACE(file + " " + header);
      ASSERT_TRUE(m.count(header));
      EXPECT_EQ(m[header], value);
    }
  }
};

TEST_F(ScoreColumns, WorkedExamplesOfBothForms) {
  // Self, male, 10, every answer 3: factor 1 is 22 x 3 + item 59's fixed 3 =
  // 69 (T 36.4), TOTAL 186 - 138 + 138 = 186 (T 68.8); item 59 is the one
  // item the report notes as filled.
  tmp.write("SELF.QLM", fileImage("S", "10", "M", "3", {}, "Reading, \"maths\""));
  expect("SELF.QLM", {{"form", "S"}, {"age", "10"}, {"name", "KIM"}, {"sex", "M"}, {"referral", "Reading, \"maths\""},
                      {"test_date", "Today"}, {"comments1", "One"}, {"comments2", "Two"}, {"status", "ok"},
                      {"self_appropriate_social_skills_raw", "69"}, {"self_appropriate_social_skills_t", "36"},
                      {"teacher_appropriate_social_skills_raw", ""}, {"teacher_inappropriate_social_skills_t", ""},
                      {"total_raw", "186"}, {"total_t", "69"}, {"filled_items", "1"}});
  // Teacher, female, 15, the 20 appropriate items 5 and the rest 3: raw 100,
  // T (100 - 71.6) / 12.0 x 10 + 50 = 73.7; TOTAL 126 + 100 + 6 - 200 + 120.
  std::map<int, const char*> fives;
  for (const int item : factorSets(Form::Teacher)[1].items) fives[item] = "5";
  tmp.write("TEACH.QLM", fileImage("T", "15", "F", "3", fives));
  expect("TEACH.QLM", {{"teacher_inappropriate_social_skills_raw", "126"},
                       {"teacher_appropriate_social_skills_raw", "100"},
                       {"teacher_appropriate_social_skills_t", "74"},
                       {"self_appropriate_social_skills_raw", ""},
                       {"total_raw", "152"},
                       {"filled_items", "0"}});
  // Teacher item 2 ("0") is noted filled; item 20 (empty) is miscellaneous
  // and only shows its answer.
  tmp.write("GAPS.QLM", fileImage("T", "10", "F", "4", {{2, "0"}, {20, ""}}));
  expect("GAPS.QLM", {{"teacher_inappropriate_social_skills_raw", "168"}, {"filled_items", "1"}});
}

TEST_F(ScoreColumns, UnscoreableAndRefusedFiles) {
  std::map<int, const char*> nine;
  for (int item = 1; item <= 9; ++item) nine[item] = item % 2 ? "0" : "";
  tmp.write("NINE.QLM", fileImage("T", "10", "F", "4", nine));
  tmp.write("OLD.QLM", fileImage("T", "19", "F", "4"));
  tmp.write("BAD.QLM", fileImage("T", "10", "F", "4", {{7, "9"}}));
  expect("NINE.QLM", {{"name", "KIM"}, {"status", "unscoreable"}, {"total_raw", ""}, {"filled_items", ""}});

  std::ostringstream out, err;
  EXPECT_EQ(kit::runScores("quillam", table, {"NINE.QLM"}, out, err), 0);
  EXPECT_EQ(kit::runScores("quillam", table, {"OLD.QLM", "NINE.QLM", "BAD.QLM"}, out, err), 1);
  EXPECT_NE(out.str().find("\r\nOLD.QLM,,,,,,,,,damaged: OLD.QLM: cannot be scored: Age must be in range 4 through 18.,"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("\r\nBAD.QLM,,,,,,,,,damaged: BAD.QLM: the answer to item 7 is not empty or 0 to 5,"),
            std::string::npos);
  const std::string messages = err.str();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
}

}  // namespace
}  // namespace quillam
