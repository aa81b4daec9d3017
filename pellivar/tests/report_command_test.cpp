// pellivar --report FILE, run as the real program: the instrument-text file's
// problem goes with a report, never with a file that cannot be reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "pellivar/core/datafiles.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellivar::testing {
namespace {

TEST(ReportCommand, AMissingFileIsOneLineThoughTheTextFileIsBadToo) {
  test_support::TempDir dir;
  dir.write("PELLIVAR.TXT", "bogus\n");
  const test_support::ProgramRun r = test_support::runProgram(dir, "pellivar", "--report NOPE.PLV");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "pellivar: Cannot read NOPE.PLV: no such file\n");
}

TEST(ReportCommand, ABadTextFileIsToldBeforeTheReportOfAFileThatLoaded) {
  test_support::TempDir dir;
  TestData data;
  data.subject.name = "JKLEE";
  data.subject.sex = "F";
  data.subject.age = 7;
  ASSERT_TRUE(saveData(data, dir.slashed()).ok());
  dir.write("PELLIVAR.TXT", "bogus\n");
  const test_support::ProgramRun r = test_support::runProgram(dir, "pellivar", "--report JKLEE.PLV");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.rfind("pellivar: PELLIVAR.TXT not used: ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.out.find("JKLEE"), std::string::npos);
}

}  // namespace
}  // namespace pellivar::testing
