// halvex --report FILE, run as the real program on files the test writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "halvex/core/report.h"
#include "kit/core/version.h"
#include "tests/support/run_program.h"
#include "walk.h"

namespace halvex::testing {
namespace {

using Outcome = test_support::ProgramRun;

Outcome halvex(const TempDir& dir, const std::string& args) { return test_support::runProgram(dir, "halvex", args); }

// tm_year counts from 1900 and tm_mon from 0, so both need their offset to give a calendar date.
// The date is local time, to match the one the report prints.
ReportDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return ReportDate{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

// Counts line ends, not lines: text without a final newline counts one less, so a result of 1 also
// shows that the message is terminated.
int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(ReportCommand, WritesTheReportOfASavedFile) {
  TempDir dir;
  const Answers twos = everyAnswer(2);
  dir.write("Smith.HVX", dataFileBytes("Smith", twos));
  const Outcome r = halvex(dir, "--report Smith.HVX");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const ReportDate d = today();
  // The first line is cut just after its CRLF. Month and day carry no leading zero, which is why
  // plain to_string matches them.
  EXPECT_EQ(r.out.substr(0, r.out.find("\r\n") + 2),
            "HALVEX Version 1.0                                     Report Date:   " + std::to_string(d.month) +
                "-" + std::to_string(d.day) + "-" + std::to_string(d.year) + "\r\n");
  EXPECT_NE(r.out.find("\r\n    Client:  Smith\r\n\r\n \r\n    Score: 32\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n    Interpretation: This score suggests high anxiety sensitivity.\r\n"), std::string::npos);
  // With every answer 2, all sixteen items fall in the SOME group, so item 1 follows that heading
  // directly.
  EXPECT_NE(r.out.find("Items answered:  SOME \r\n  1.  "), std::string::npos);
  EXPECT_EQ(r.out, reportBytes(scoredInput(d, "Smith", twos), defaultTexts()));
}

TEST(ReportCommand, ReadsShortFilesAsTheLoadDoes) {
  TempDir dir;
  // Bare LF ends, an empty line, a non-number, no final newline and only four answer lines are all
  // accepted. What is not a number, or not there, counts 0: 4 + 0 + 0 + 3 = 7.
  dir.write("A.HVX", "van der Berg\n4\n\nx\n3");
  const Outcome r = halvex(dir, "--report A.HVX");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\r\n    Client:  van der Berg\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n    Score: 7\r\n"), std::string::npos);
  // The bar has one star more than the score, so 7 gives eight and a score of 0 still shows one.
  EXPECT_NE(r.out.find("\r\n    ********\r\n"), std::string::npos);
}

TEST(ReportCommand, MissingOrRefusedFilesAreOneLineOnStandardError) {
  TempDir dir;
  // Fifteen valid answers come first, so the refusal has to name item 16, the first value above 4.
  dir.write("Bad.HVX", "Bad\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n5\r\n");
  dir.write("Dahl.BRN", std::string(30, '\n'));  // another program's file: too many lines
  struct Case {
    const char* args;
    const char* says;
  };
  // "." is the directory itself, which must fail in the same way as an absent file.
  const Case cases[] = {
      {"--report Absent.HVX", "Absent.HVX"},
      {"--report Bad.HVX", "item 16 holds 5"},
      {"--report .", "."},
      {"--report Dahl.BRN", "Dahl.BRN: not a halvex data file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = halvex(dir, c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(ReportCommand, HelpVersionAndWrongArguments) {
  TempDir dir;
  Outcome r = halvex(dir, "--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("--report FILE"), std::string::npos);
  r = halvex(dir, "--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "halvex 1.0 (scoring-suite " + std::string(kit::kSuiteVersion) + ")\n");
  // A missing argument exits 2, which keeps wrong usage apart from the 1 given for a file that
  // cannot be reported.
  r = halvex(dir, "--report");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err, "");
}

TEST(ReportCommand, TheTextFileReplacesThePlaceholders) {
  TempDir dir;
  // Answers{4} sets item 1 and leaves the other fifteen at 0, so item 1 stands alone under VERY
  // MUCH and the group's closing blank line comes right after it.
  dir.write("A.HVX", dataFileBytes("A", Answers{4}));
  dir.write("HALVEX.TXT", "# wording for this site\r\nreport1=1.  First item as printed\r\n");
  Outcome r = halvex(dir, "--report A.HVX");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Items answered:  VERY MUCH \r\n  1.  First item as printed\r\n \r\n"), std::string::npos);

  // A malformed file: the placeholders, and a warning.
  dir.write("HALVEX.TXT", "report1=First item without its number\r\n");
  // A refused text file costs only its wording: the report is still written in full and the status
  // stays 0.
  r = halvex(dir, "--report A.HVX");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("  " + defaultTexts().itemReport[0] + "\r\n"), std::string::npos);
  EXPECT_NE(r.err.find("HALVEX.TXT not used: line 1"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace halvex::testing
