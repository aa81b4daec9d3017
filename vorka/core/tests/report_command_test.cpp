/*
 * Runs the report command on files written into a temporary directory and checks exit code, output
 * and error text. Exit 0 comes with a report, 1 with a missing or damaged file or a failed write,
 * 3 with an unscoreable test. Several tests start from the valid subject and change one thing, so
 * that a refusal has one cause; the random test then mixes faults freely.
 */
#include "vorka/core/report_command.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/report_run.h"
#include "tests/support/temp_dir.h"
#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

using test_subject::fileBytes;

// Joins lines without printerBytes, so the expected bytes do not depend on the code being tested.
std::string withCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Runs each test in a fresh current directory.
class ReportCommand : public test_support::ReportRunFixture<&runReportCommand> {
 protected:
  // Exit `code`, nothing on standard output, one line on standard error.
  void expectRefused(const std::string& file, int code, const char* what) {
    EXPECT_EQ(run(file), code) << what;
    EXPECT_EQ(out.str(), "") << what;
    const std::string message = err.str();
    // Must come before the next check: for an empty message both find and size() - 1 give npos,
    // and the comparison would hold.
    ASSERT_FALSE(message.empty()) << what;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << what;
    EXPECT_EQ(message.rfind("vorka: ", 0), 0u) << what;
  }
  test_support::TempDir tmp{"vorka-report"};
  // Declared after tmp because it uses its path; it is also destroyed first, before the directory
  // object goes.
  test_support::CurrentDirectory inside{tmp.path()};
};

TEST_F(ReportCommand, PrintsTheHandWorkedReportAsThePrinterReceivesIt) {
  tmp.write("JDOE.VRK", fileBytes(test_subject::fields(), test_subject::responses()));
  ASSERT_EQ(run("JDOE.VRK"), 0);
  EXPECT_EQ(err.str(), "");
  const InstrumentTexts texts = defaultTexts();
  const std::vector<std::string> items(texts.items.begin(), texts.items.end());
  EXPECT_EQ(out.str(), withCrLf(test_subject::expectedReport(items, texts.reportHeaderCredits, texts.reportCredits)));
}

TEST_F(ReportCommand, ScoresTheFormFieldOneNames) {
  ratingshell::StartupFields fields = test_subject::fields();
  fields[0] = "O";
  tmp.write("ALLYES.VRK", fileBytes(fields, ratingshell::Responses(kItemCount, "Y")));
  ASSERT_EQ(run("ALLYES.VRK"), 0);
  // Keyed Y on the others form are 4, 4, 4, 4, 3, 3, 4 and 4 items, 30 in all; the self form would
  // give 49.
  EXPECT_NE(out.str().find("\r\nTOTAL SCORE                                30\r\n"), std::string::npos);
}

TEST_F(ReportCommand, UnscoreableGivesExitThreeAndNoReport) {
  ratingshell::Responses r(kItemCount, "Y");
  // Alternates empty and "0", as both count as unanswered; eight are still allowed.
  for (int item = 1; item <= 8; ++item) r[item - 1] = item % 2 ? "" : "0";
  tmp.write("EIGHT.VRK", fileBytes(test_subject::fields(), r));
  EXPECT_EQ(run("EIGHT.VRK"), 0) << err.str();
  // Item 9 is the ninth unanswered one and tips the test over the limit.
  r[8] = "";
  tmp.write("NINE.VRK", fileBytes(test_subject::fields(), r));
  expectRefused("NINE.VRK", 3, "nine unanswered");
  EXPECT_NE(err.str().find("9 of 56"), std::string::npos) << err.str();
  // A file cut short after the fields has every response empty.
  std::string fieldsOnly;
  for (const std::string& f : test_subject::fields()) fieldsOnly += f + "\r\n";
  tmp.write("SHORT.VRK", fieldsOnly);
  expectRefused("SHORT.VRK", 3, "no responses");
}

TEST_F(ReportCommand, MissingOrDamagedFilesGiveExitOne) {
  expectRefused("NOBODY.VRK", 1, "missing");
  std::filesystem::create_directory(tmp.path() / "DIR.VRK");
  expectRefused("DIR.VRK", 1, "a directory");
  // Fields the start-up screen's F2 refuses: the print never sees them.
  const std::pair<int, const char*> badFields[] = {{1, ""}, {1, "X"}, {1, "s"}, {3, ""}, {2, "4x"}, {4, "X"}};
  for (const auto& [number, value] : badFields) {
    ratingshell::StartupFields fields = test_subject::fields();
    // The pairs number the fields from 1, the container from 0.
    fields[static_cast<std::size_t>(number - 1)] = value;
    tmp.write("BADFIELD.VRK", fileBytes(fields, test_subject::responses()));
    expectRefused("BADFIELD.VRK", 1, value);
  }
  // Responses the grid cannot store; "1" and "y" it stores as "Y".
  for (const char* answer : {"1", "y", "2", "X", "YN"}) {
    ratingshell::Responses responses = test_subject::responses();
    responses[40] = answer;
    tmp.write("BADANSWER.VRK", fileBytes(test_subject::fields(), responses));
    expectRefused("BADANSWER.VRK", 1, answer);
    EXPECT_NE(err.str().find("item 41"), std::string::npos) << err.str();
  }
  // Age and sex may be left empty.
  ratingshell::StartupFields optional = test_subject::fields();
  optional[1] = optional[3] = "";
  tmp.write("OPTIONAL.VRK", fileBytes(optional, test_subject::responses()));
  EXPECT_EQ(run("OPTIONAL.VRK"), 0) << err.str();
}

TEST_F(ReportCommand, AFailedWriteGivesExitOne) {
  tmp.write("JDOE.VRK", fileBytes(test_subject::fields(), test_subject::responses()));
  // A stream with badbit set takes no output, which forces the write error on a valid file.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(runReportCommand("JDOE.VRK", out, err), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos);
}

TEST_F(ReportCommand, RandomFilesGiveAReportOrOneLineOfRefusal) {
  // Files near the format (a form, fields, response lines, stray bytes), so
  // that every outcome is reached.
  std::mt19937 random(15);
  // Copies the choice into a string at once, so the c_str() of a temporary may be passed, as the
  // later fields do.
  auto pick = [&](std::initializer_list<const char*> choices) {
    return std::string(choices.begin()[random() % choices.size()]);
  };
  int outcomes[4] = {};
  // The seed is fixed, so a failing round can be repeated.
  for (int round = 0; round < 300; ++round) {
    const std::string end = pick({"\r\n", "\n", "\r"});
    std::string bytes = pick({"S", "O", "", "X", "s"}) + end;
    bytes += pick({"", "41", "4x"}) + end;
    bytes += pick({"JDOE", "JDOE", "JDOE", "", "\xff\x1a"}) + end;
    bytes += pick({"", "M", "F", "X"}) + end;
    for (int f = 5; f <= 15; ++f) bytes += pick({"", "41", "JDOE", "\xff\x1a", std::string(60, 'z').c_str()}) + end;
    // Files cut short now and then; a stray or unanswered answer now and
    // then, so that whole, scoreable files are common too.
    const int responses = static_cast<int>(random() % 4 == 0 ? random() % 56 : 56 + random() % 10);
    for (int i = 0; i < responses; ++i) {
      // One line in 60 is stray and 6 in 60 are unanswered: about 5.6 of 56 items, below the limit
      // of 8 on average.
      const unsigned kind = random() % 60;
      bytes += (kind == 0 ? pick({"x", "YNY", "1"}) : kind < 7 ? pick({"0", ""}) : pick({"Y", "N"})) + end;
    }
    if (random() % 4 == 0) bytes += pick({"\xff", "\x0c", "Y", "\r\n\r\n"});
    SCOPED_TRACE(round);
    tmp.write("RANDOM.VRK", bytes);
    const int code = run("RANDOM.VRK");
    // A fatal failure stops the test here, before the code is used as an index into the four
    // outcomes.
    ASSERT_NO_FATAL_FAILURE(test_support::expectReportOrRefusal("vorka", code, out.str(), err.str()));
    ++outcomes[code];
  }
  // Shows that the mix really reached a report, a damaged file and an unscoreable test; otherwise
  // the rounds would prove little.
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
  EXPECT_GT(outcomes[3], 0);
}

TEST_F(ReportCommand, ControlBytesOfAStoredFormAreShownEscaped) {
  ratingshell::StartupFields fields = test_subject::fields();
  fields[0] = "\x1b[2J";
  tmp.write("ESC.VRK", fileBytes(fields, test_subject::responses()));
  expectRefused("ESC.VRK", 1, "a form of control bytes");
  // A raw escape byte could act on the terminal, so it has to appear as the visible text \x1B.
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("\\x1B[2J"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace vorka
