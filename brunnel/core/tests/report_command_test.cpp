/*
 * Runs the report command on data files written to a temporary directory and checks the exit code,
 * the report text and the error line. The cases cover one and two raters, missing items, an
 * unscoreable test, refused files, random contents and a failed write. The fixture's out and err
 * streams are shared by the run and the checking helpers, so the helpers describe the latest run,
 * and the loops need each run to start with empty streams.
 */
#include "brunnel/core/report_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brunnel/core/tests/fixture.h"
#include "tests/support/report_run.h"
#include "tests/support/temp_dir.h"

namespace brunnel {
namespace {

using test::all;
using test::dataFile;

class ReportCommand : public test_support::ReportRunFixture<&runReportCommand> {
 protected:
  // One line on standard error and nothing on standard output.
  void expectOneErrorLine(const char* what) {
    EXPECT_EQ(out.str(), "") << what;
    const std::string message = err.str();
    // Has to stop the helper here: for an empty message size() - 1 wraps round to npos, which is
    // also what find returns, and the next check would pass.
    ASSERT_FALSE(message.empty()) << what;
    // find gives the first line feed, so finding it at the last position proves there is exactly
    // one line.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << what;
  }
  // Matches a whole line only, with its CR LF on both sides; the very first line of the report has
  // none before it and can't be found this way.
  bool printed(const std::string& line) const { return out.str().find("\r\n" + line + "\r\n") != std::string::npos; }

  // Declared before `inside`, which needs its path. Members are destroyed in reverse, so the
  // current directory is changed back before the temporary one goes.
  test_support::TempDir tmp{"brunnel-report"};
  test_support::CurrentDirectory inside{tmp.path()};
};

TEST_F(ReportCommand, OneRaterWithAnEmptyItemIsFilledInAndMarked) {
  std::vector<std::string> r1 = all("0");
  r1[2 - 1] = "";
  // The four rated items of the scale sum to 2 + 2 + 1 + 1 = 6. Their mean of 1.5 rounds up to 2
  // for the empty item 2, which gives the raw score of 8 expected below.
  r1[26 - 1] = r1[27 - 1] = "2";
  r1[30 - 1] = r1[56 - 1] = "1";
  // Rater 2's block is not looked at with one rater.
  tmp.write("JDOE.BRN", dataFile({"1", "12", "JDOE"}, r1, all("")));
  ASSERT_EQ(run("JDOE.BRN"), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The heading is 42 characters; with CR LF and the first underscore that makes 45, so trailing
  // blanks on the heading would fail the check.
  EXPECT_EQ(out.str().substr(0, 45), "Brunnel   Ver 1.1                   Page 1\r\n_");
  EXPECT_TRUE(printed("Raters           :   1"));
  EXPECT_TRUE(printed("|      Anger/Self-Control      8 * 71    Crying Spells           0   44      |"));
  EXPECT_TRUE(printed("2.  Item 2 (placeholder)        * 2    1.  Item 1 (placeholder)        0      "));
  EXPECT_EQ(out.str().substr(out.str().size() - 3), "\f\r\n");
}

TEST_F(ReportCommand, ZeroIsARatingNotAMissingItem) {
  // The empty age also shows that field 2 may be left blank.
  tmp.write("ZERO.BRN", dataFile({"2", "", "ZERO"}, all("0"), all("0")));
  ASSERT_EQ(run("ZERO.BRN"), 0) << err.str();
  EXPECT_TRUE(printed("|      Anger/Self-Control    0.0   42    Crying Spells         0.0   44      |"));
  EXPECT_TRUE(printed("2.  Item 2 (placeholder)        0.0      1.  Item 1 (placeholder)        0.0      "));
}

TEST_F(ReportCommand, TwoRatersTakeEachOthersRatingForItemsLeftEmpty) {
  // Rater 2 left everything empty: each item takes rater 1's rating.
  tmp.write("PAIR.BRN", dataFile({"2", "9", "PAIR", "F"}, all("2"), all("")));
  // After filling in, both raters have 10 on the scale, so its raw score is 5 * (10 + 10) = 100
  // tenths, printed as 10.0. The mark stays because it is decided from the responses as entered.
  // TOTAL never gets a mark of its own, and its T score may go above 100.
  ASSERT_EQ(run("PAIR.BRN"), 0) << err.str();
  EXPECT_TRUE(printed("|" + std::string(23, ' ') + "TOTAL SCORE  120.0  126  " + std::string(28, ' ') + "|"));  // 126.3
  // T 78.46 and 81.48.
  EXPECT_TRUE(printed("|      Anger/Self-Control   10.0 * 78    Crying Spells         2.0 * 81      |"));
}

TEST_F(ReportCommand, UnscoreableGivesExitThreeAndNoReport) {
  // Only the first 30 responses: items 31 to 60 are read as empty, and
  // scales 3, 4, 5 and 6 keep three or four of them.
  std::string bytes = dataFile({"1", "7", "SHORT"}, all("1"), {});
  std::size_t cut = 0;
  // Each pass steps over one CR LF, so the cut falls right after the 15 field lines and 30
  // responses.
  for (int n = 0; n < 15 + 30; ++n) cut = bytes.find("\r\n", cut) + 2;
  tmp.write("SHORT.BRN", bytes.substr(0, cut));
  // With three or more of its five items empty a scale has at most two ratings, too few for a
  // mean, and is dashed. Four dashed scales are over the limit of three.
  EXPECT_EQ(run("SHORT.BRN"), 3);
  expectOneErrorLine("unscoreable");
  EXPECT_NE(err.str().find("UNSCOREABLE"), std::string::npos);
}

TEST_F(ReportCommand, RefusedFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> fields;
  };
  const std::vector<Case> cases = {
      {"three raters", {"3", "", "BAD"}},
      {"no number of raters", {"", "", "BAD"}},
      {"no name", {"1", "", ""}},
      {"an age with letters", {"1", "1O", "BAD"}},
      {"a sex other than M or F", {"1", "", "BAD", "X"}},
  };
  for (const Case& c : cases) {
    // All ratings are valid here, so only the start-up fields can cause the refusal.
    tmp.write("BAD.BRN", dataFile(c.fields, all("0"), all("0")));
    EXPECT_EQ(run("BAD.BRN"), 1) << c.what;
    expectOneErrorLine(c.what);
  }
  EXPECT_EQ(run("MISSING.BRN"), 1);
  expectOneErrorLine("missing file");
  EXPECT_NE(err.str().find("MISSING.BRN"), std::string::npos);
}

TEST_F(ReportCommand, ARatingTheGridCannotStoreRefusesTheFile) {
  struct Case {
    const char* what;
    int rater, item;
    const char* value;
    const char* named;  // how the message names it
  };
  const Case cases[] = {
      {"a 3", 1, 5, "3", "rater 1, item 5 holds \"3\""},
      {"two digits", 1, 60, "12", "rater 1, item 60 holds \"12\""},
      {"a letter in rater 2's block with one rater", 2, 1, "x", "rater 2, item 1 holds \"x\""},
      {"a control byte", 2, 7, "\t", "rater 2, item 7 holds \"\\x09\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> sets[2] = {all("1"), all("1")};
    sets[c.rater - 1][c.item - 1] = c.value;
    // Field 1 is "1" in every case, so the rater 2 cases show that the second block is checked
    // even when it isn't scored.
    tmp.write("ODD.BRN", dataFile({"1", "", "ODD"}, sets[0], sets[1]));
    EXPECT_EQ(run("ODD.BRN"), 1) << c.what;
    expectOneErrorLine(c.what);
    EXPECT_NE(err.str().find(c.named), std::string::npos) << c.what << ": " << err.str();
  }
}

TEST_F(ReportCommand, ResponsesOfAnyBytesAreScoredOrRefusedWithoutHarm) {
  // Hand-edited files may hold anything in a response line: a file whose
  // lines are all 0, 1, 2 or empty is scored (or unscoreable), any other is
  // refused.
  std::mt19937 random(13);
  // The second 2 makes that rating come up twice as often as 0 or 1.
  const std::string ratingsOnly = "0122";
  const std::string anyBytes = std::string("0122 x.") + '\xff' + '\t';
  int scored = 0;
  for (int round = 0; round < 300; ++round) {
    // Half the files hold nothing but ratings and empty lines.
    const std::string& alphabet = round % 4 < 2 ? ratingsOnly : anyBytes;
    std::vector<std::string> sets[2];
    bool valid = true;
    for (auto& set : sets)
      for (int i = 0; i < 60; ++i) {
        std::string v;
        // From the ratings alphabet a response is empty about one time in four and otherwise one
        // character; from the other it has 0 to 3 characters.
        const std::size_t length = alphabet == ratingsOnly ? random() % 4 == 0 ? 0 : 1 : random() % 4;
        for (std::size_t n = 0; n < length; ++n) v += alphabet[random() % alphabet.size()];
        // The expected outcome is worked out here from the text itself, apart from the command's
        // own check.
        if (!(v.empty() || v == "0" || v == "1" || v == "2")) valid = false;
        set.push_back(v);
      }
    tmp.write("ODD.BRN", dataFile({round % 2 ? "1" : "2", "", "ODD"}, sets[0], sets[1]));
    const int code = run("ODD.BRN");
    if (!valid) {
      EXPECT_EQ(code, 1) << round;
      expectOneErrorLine("refused");
      continue;
    }
    ++scored;
    ASSERT_TRUE(code == 0 || code == 3) << round << ": " << err.str();
    const std::string report = out.str();
    // Each of the two pages ends with one form feed.
    if (code == 0) EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 2);
    else expectOneErrorLine("unscoreable");
  }
  EXPECT_GT(scored, 0);  // the scored branch was taken
}

TEST_F(ReportCommand, FailedWriteGivesExitOne) {
  tmp.write("JDOE.BRN", dataFile({"1", "12", "JDOE"}, all("0"), {}));
  // With the bad bit set beforehand every write to the stream fails, though the file itself loads
  // and scores normally.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(runReportCommand("JDOE.BRN", out, err), 1);
  EXPECT_EQ(err.str(), "brunnel: cannot write the report to standard output\n");
}

}  // namespace
}  // namespace brunnel
