// tolvane --scores *.TLV, run as the real program on a folder of saved
// subjects: the output reads back as one table, a row per subject.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace tolvane {
namespace {

// Reads RFC 4180 text as a spreadsheet does: records of fields, quoted
// fields with their doubled quotes, commas and line breaks kept.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = records.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      records.emplace_back(1);
    } else {
      field += c;
    }
  }
  if (records.back().size() == 1 && records.back()[0].empty()) records.pop_back();
  return records;
}

TEST(ScoresCommand, AFolderOfSubjectsReadsBackAsOneTable) {
  test_support::TempDir dir{"tolvane-scores"};
  TestData a;
  a.subject = {"M", 34, "ADAMS", "White", "1 May 1990", "Dr Jones", "first, \"quiet\"", "two\r\nlines"};
  a.stories = test_fixtures::handFixture();
  TestData b;
  b.subject.name = "BAKER";  // nothing coded
  ASSERT_TRUE(saveData(a, dir.slashed()).ok());
  ASSERT_TRUE(saveData(b, dir.slashed()).ok());

  const test_support::ProgramRun r = test_support::runProgram(dir, "tolvane", "--scores *.TLV");
  ASSERT_NE(r.status, -1) << "tolvane did not exit";
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  const auto table = readCsv(r.out);
  ASSERT_EQ(table.size(), 3u);
  for (const auto& record : table) EXPECT_EQ(record.size(), table[0].size());
  auto cell = [&](std::size_t row, const std::string& header) {
    for (std::size_t i = 0; i < table[0].size(); ++i)
      if (table[0][i] == header) return table[row][i];
    ADD_FAILURE() << "no column " << header;
    return std::string();
  };
  EXPECT_EQ(cell(1, "file"), "ADAMS.TLV");
  EXPECT_EQ(cell(1, "notes1"), "first, \"quiet\"");
  EXPECT_EQ(cell(1, "notes2"), "two\r\nlines");
  EXPECT_EQ(cell(1, "hostile_feelings_raw"), "25");  // the hand-worked subject, male norms
  EXPECT_EQ(cell(1, "character_distinction_t"), "78");
  EXPECT_EQ(cell(2, "file"), "BAKER.TLV");
  EXPECT_EQ(cell(2, "status"), "ok");
  EXPECT_EQ(cell(2, "sex"), "M");  // saving stores an empty sex as M
  EXPECT_EQ(cell(2, "hostile_feelings_raw"), "");
  EXPECT_EQ(cell(2, "blank_stories"), "8");
}

}  // namespace
}  // namespace tolvane
