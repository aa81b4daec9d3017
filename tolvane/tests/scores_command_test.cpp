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

// A folder too big to name on the command line reads the same from the
// names on standard input and from the folder itself, with one header row;
// the anonymised table drops the identifying particulars. (bench/scores-many
// runs this on 100,000 subjects.)
TEST(ScoresCommand, NamesFromStandardInputOrTheFolderGiveOneTable) {
  test_support::TempDir dir{"tolvane-scores"};
  constexpr int kSubjects = 300;
  for (int i = kSubjects; i >= 1; --i) {  // written out of order: the folder's rows are sorted
    TestData d;
    d.subject = {"F", 40, "S" + std::to_string(1000 + i), "race", "date", "examiner", "n1", "n2"};
    dir.write(subjectFileName(d.subject.name), encodeSubject(d.subject));
    dir.write(storyFileName(d.subject.name), encodeStories(d.stories));
  }
  std::string names;
  for (int i = 1; i <= kSubjects; ++i) names += "S" + std::to_string(1000 + i) + ".TLV\n";
  dir.write("names.txt", names);
  const test_support::ProgramRun fromInput = test_support::runProgram(dir, "tolvane", "--scores - < names.txt");
  const test_support::ProgramRun fromFolder = test_support::runProgram(dir, "tolvane", "--scores .");
  for (const test_support::ProgramRun* r : {&fromInput, &fromFolder}) {
    EXPECT_EQ(r->status, 0) << r->err;
    const auto table = readCsv(r->out);
    ASSERT_EQ(table.size(), kSubjects + 1u);
    EXPECT_EQ(table[0][0], "file");
    for (std::size_t row = 1; row < table.size(); ++row) {
      EXPECT_EQ(table[row][9], "ok") << row;
      EXPECT_NE(table[row][0], "file");
    }
  }
  const auto inputTable = readCsv(fromInput.out);
  const auto folderTable = readCsv(fromFolder.out);
  EXPECT_EQ(inputTable[1][0], "S1001.TLV");
  EXPECT_EQ(folderTable[1][0], "./S1001.TLV");
  EXPECT_EQ(folderTable[kSubjects][0], "./S1300.TLV");
  for (std::size_t row = 1; row < inputTable.size(); ++row) {
    auto a = inputTable[row], b = folderTable[row];
    a.erase(a.begin());
    b.erase(b.begin());
    EXPECT_EQ(a, b) << row;
  }

  const test_support::ProgramRun anonymous = test_support::runProgram(dir, "tolvane", "--scores --anonymise .");
  EXPECT_EQ(anonymous.status, 0) << anonymous.err;
  const auto table = readCsv(anonymous.out);
  ASSERT_EQ(table.size(), kSubjects + 1u);
  EXPECT_EQ(std::vector<std::string>(table[0].begin(), table[0].begin() + 4),
            (std::vector<std::string>{"seq", "sex", "age", "status"}));
  EXPECT_EQ(std::vector<std::string>(table[2].begin(), table[2].begin() + 4),
            (std::vector<std::string>{"2", "F", "40", "ok"}));
  EXPECT_EQ(anonymous.out.find("S1002"), std::string::npos);
  EXPECT_EQ(anonymous.out.find("examiner"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
