// halvex --scores FILE..., run as the real program on files the test writes.
#include <gtest/gtest.h>

#include "tests/support/run_program.h"
#include "walk.h"

namespace halvex::testing {
namespace {

using Outcome = test_support::ProgramRun;

Outcome halvex(const TempDir& dir, const std::string& args) { return test_support::runProgram(dir, "halvex", args); }

// Rows end in CRLF, the header included. The names and their order must agree with what --columns
// lists.
const std::string kHeader = "file,name,status,total_raw,band\r\n";

TEST(ScoresCommand, ARowPerFileWithTheReportsScores) {
  TempDir dir;
  dir.write("Smith.HVX", dataFileBytes("Smith", everyAnswer(2)));     // 16 x 2 = 32: high
  dir.write("A.HVX", "van der Berg\n4\n\nx\n3");                     // 4 + 0 + 0 + 3 = 7
  // The comma forces quotes around the field, and the quote inside the name is then doubled:
  // O"Brien, Jo becomes "O""Brien, Jo".
  dir.write("OBrien.HVX", dataFileBytes("O\"Brien, Jo", everyAnswer(4)));  // 64: very high
  const Outcome r = halvex(dir, "--scores Smith.HVX A.HVX OBrien.HVX");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kHeader +
                       "Smith.HVX,Smith,ok,32,High\r\n"
                       "A.HVX,van der Berg,ok,7,Average\r\n"
                       "OBrien.HVX,\"O\"\"Brien, Jo\",ok,64,Very High\r\n");
}

// The good file stands between two bad ones, which shows that a failure neither stops the run nor
// moves a row; one damaged file is enough for status 1.
TEST(ScoresCommand, MissingAndRefusedFilesKeepTheirRowsAndExitOne) {
  TempDir dir;
  dir.write("Smith.HVX", dataFileBytes("Smith", everyAnswer(1)));
  std::string bad = "Bad\r\n";
  for (int i = 1; i <= 15; ++i) bad += "1\r\n";
  dir.write("Bad.HVX", bad + "5\r\n");
  const Outcome r = halvex(dir, "--scores Absent.HVX Smith.HVX Bad.HVX");
  EXPECT_EQ(r.status, 1);
  // getline splits at LF and leaves the CR, so each expected line below ends in \r. Four lines are
  // the header and three rows.
  std::istringstream rows(r.out);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(rows, line)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  // Only the start is compared, as the rest is the reason the file could not be opened. The next
  // check pins the empty last field.
  EXPECT_EQ(lines[1].rfind("Absent.HVX,,damaged: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[1].substr(lines[1].size() - 2), ",\r");
  EXPECT_EQ(lines[2], "Smith.HVX,Smith,ok,16,Average\r");
  // This reason contains a comma, so the status field is quoted; name, total and band stay empty.
  EXPECT_EQ(lines[3], "Bad.HVX,,\"damaged: Bad.HVX: item 16 holds 5, not 0 to 4\",,\r");
  EXPECT_NE(lines[3].find("item 16 holds 5"), std::string::npos) << lines[3];
  // One line on standard error for each, naming the file.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
  // rfind with position 0 tests the prefix alone.
  EXPECT_EQ(r.err.rfind("halvex: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("Absent.HVX"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("item 16 holds 5"), std::string::npos) << r.err;
}

TEST(ScoresCommand, OtherProgramsFilesAreDamagedRows) {
  TempDir dir;
  // The length is given because the bytes hold NULs: 1 + 6 + 2 + 2 = 11. Without it the string
  // would end at the first NUL, after 7.
  dir.write("Rivera.PLV", std::string("\x06RIVERA\x00\x00\r\n", 11));
  dir.write("Holm.VRK", "S\r\n45\r\n" + std::string(20, '\n'));
  const Outcome r = halvex(dir, "--scores Rivera.PLV Holm.VRK");
  EXPECT_EQ(r.status, 1);
  // No comma in this reason, hence no quotes around it.
  EXPECT_EQ(r.out, "file,name,status,total_raw,band\r\n"
                   "Rivera.PLV,,damaged: Rivera.PLV: not a halvex data file,,\r\n"
                   "Holm.VRK,,damaged: Holm.VRK: not a halvex data file,,\r\n");
}

TEST(ScoresCommand, ColumnsAndWrongArguments) {
  TempDir dir;
  Outcome r = halvex(dir, "--scores --columns");
  EXPECT_EQ(r.status, 0);
  // The column list needs no file argument and uses plain LF, unlike the rows.
  EXPECT_EQ(r.out, "file\nname\nstatus\ntotal_raw\nband\n");
  r = halvex(dir, "--scores");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("try halvex --help"), std::string::npos) << r.err;
  r = halvex(dir, "--help");
  EXPECT_NE(r.out.find("halvex --scores FILE..."), std::string::npos) << r.out;
}

}  // namespace
}  // namespace halvex::testing
