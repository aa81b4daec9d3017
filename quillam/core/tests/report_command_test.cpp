/*
 * Tests the command that turns a saved file into a printed report, from the bytes on disk to the
 * exit code and both output streams. Each test writes a file image into a temporary directory,
 * runs the command on it by its bare name, and compares the output. The outcomes are exit 0 with a
 * report, 1 for a file that can't be used or a failed write, and 3 for an unscoreable test; a
 * refusal leaves standard output empty and puts one line on the error stream.
 */
#include "quillam/core/report_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "quillam/core/texts.h"
#include "tests/support/report_run.h"
#include "tests/support/temp_dir.h"

namespace quillam {
namespace {

// A saved file written out line by line, independently of the encoder: 15
// field lines, then 64 response lines, CR LF each.
std::string fileImage(const std::string& form, const std::string& age, const std::string& sex,
                      const std::string& every, std::initializer_list<std::pair<int, const char*>> answers = {}) {
  // Nine filled field lines here and six empty ones from the loop below make the 15 that come
  // before the responses.
  std::string fieldsPart = form + "\r\n" + age + "\r\nKIM\r\n" + sex + "\r\nReferral\r\nY\r\nToday\r\nOne\r\nTwo\r\n";
  for (int f = 10; f <= 15; ++f) fieldsPart += "\r\n";
  std::string image = fieldsPart;
  for (int item = 1; item <= 64; ++item) {
    std::string value = item <= (form == "S" ? 62 : 64) ? every : "";
    // An override applies to any of the 64 lines and replaces the default; if an item is listed
    // twice, the later entry wins.
    for (const auto& [n, a] : answers)
      if (n == item) value = a;
    image += value + "\r\n";
  }
  return image;
}

class ReportCommand : public test_support::ReportRunFixture<&runReportCommand> {
 protected:
  // The first newline must also be the last character, which proves there is exactly one line. The
  // stream must therefore hold the message of a single run when this is called.
  void expectOneLine() const {
    const std::string message = err.str();
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_EQ(message.rfind("quillam: ", 0), 0u) << message;
  }
  // Declaration order matters: members are built top to bottom, so tmp has to exist before inside
  // can take its path, and they are destroyed in reverse.
  test_support::TempDir tmp{"quillam-report"};
  test_support::CurrentDirectory inside{tmp.path()};
};

TEST_F(ReportCommand, PrintsTheReportOfASavedFile) {
  tmp.write("KIM.QLM", fileImage("S", "10", "M", "3"));
  ASSERT_EQ(run("KIM.QLM"), 0);
  EXPECT_EQ(err.str(), "");
  const std::string bytes = out.str();
  const std::string head = "QUILLAM Version 2.0" + std::string(28, ' ') + defaultTexts().reportHeaderCredits + "\r\n" +
                           std::string(80, '_') + "\r\n \r\nSelf /  Teacher  :   S\r\nAge              :   10\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_NE(bytes.find("\r\nAppropriate Social Skills                  69        36\r\n"
                       "Inappropriate Assertiveness                48        62\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\nTOTAL SCORE                               186        69\r\n\r\n\r\n"), std::string::npos);
  const std::string tail = std::string(78, '_') + "\r\n\f\r\n";
  // Checked first because the subtraction below is unsigned and would wrap if the output were
  // shorter than the tail.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST_F(ReportCommand, PrintsWithTheTextsItIsGiven) {
  tmp.write("KIM.QLM", fileImage("T", "10", "F", "4", {{2, "0"}}));
  InstrumentTexts texts = defaultTexts();
  texts.teacherItems[1] = "2.  Licensed wording";
  texts.reportHeaderCredits = "Site credits";
  texts.reportCredits = "Closing credits";
  std::ostringstream printed;
  // This overload takes the texts and its own output stream, so the report lands in printed and
  // not in the fixture's out.
  ASSERT_EQ(runReportCommand("KIM.QLM", texts, printed, err), 0) << err.str();
  const std::string bytes = printed.str();
  EXPECT_EQ(bytes.rfind("QUILLAM Version 2.0" + std::string(28, ' ') + "Site credits\r\n", 0), 0u);
  // Item 2 of the Teacher form, padded to 71, its "0" and the mean 4 of the other 41.
  EXPECT_NE(bytes.find("\r\n2.  Licensed wording" + std::string(71 - 20, ' ') + "0* 4 used\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nClosing credits\r\n" + std::string(78, '_') + "\r\n\f\r\n"), std::string::npos);
}

TEST_F(ReportCommand, EmptyAndZeroAnswersAreFilledAsAfterTheGrid) {
  // Teacher items 2 ("0") and 20 (empty): filled with their sets' means.
  tmp.write("KIM.QLM", fileImage("T", "10", "F", "4", {{2, "0"}, {20, ""}}));
  ASSERT_EQ(run("KIM.QLM"), 0);
  const std::string bytes = out.str();
  const std::string item2 = defaultTexts().teacherItems[1];
  // Keeps the unsigned 71 - size() below from wrapping into a huge padding length.
  ASSERT_LT(item2.size(), 71u);
  EXPECT_NE(bytes.find("\r\n" + item2 + std::string(71 - item2.size(), ' ') + "0* 4 used\r\n"), std::string::npos);
  // 42 x 4 = 168: the filled item counts as its mean.
  EXPECT_NE(bytes.find("\r\nInappropriate Social Skills               168"), std::string::npos);
}

TEST_F(ReportCommand, UnscoreableGivesExit3AndNothingOnStandardOutput) {
  // Nine unanswered items are one more than the limit of 8. Zeros and empty lines are mixed
  // because both count as unanswered.
  tmp.write("NINE.QLM",
            fileImage("T", "10", "F", "4", {{1, "0"}, {2, "0"}, {3, ""}, {4, ""}, {5, "0"}, {6, "0"}, {7, ""},
                                            {8, ""}, {9, "0"}}));
  EXPECT_EQ(run("NINE.QLM"), 3);
  EXPECT_EQ(out.str(), "");
  expectOneLine();
  // Lines the file lacks are empty responses.
  tmp.write("SHORT.QLM", fileImage("S", "10", "M", "3").substr(0, 60));
  EXPECT_EQ(run("SHORT.QLM"), 3);
  EXPECT_EQ(out.str(), "");
}

TEST_F(ReportCommand, MissingOrDamagedFilesGiveExit1AndOneLine) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: not written
  } cases[] = {
      {"NOBODY.QLM", ""},
      {"NOFORM.QLM", fileImage("", "10", "M", "3")},
      {"OTHERFORM.QLM", fileImage("O", "10", "M", "3")},
      {"YOUNG.QLM", fileImage("S", "3", "M", "3")},
      {"NOSEX.QLM", fileImage("S", "10", "", "3")},
      {"SEXX.QLM", fileImage("S", "10", "X", "3")},
      {"OLD.QLM", fileImage("S", "99999999999", "M", "3")},
      {"SIX.QLM", fileImage("S", "10", "M", "3", {{12, "6"}})},
  };
  // The age in OLD.QLM has eleven digits, more than a 32-bit int can hold, and must be refused
  // like any other age out of range.
  for (const Case& c : cases) {
    if (!c.bytes.empty()) tmp.write(c.name, c.bytes);
    EXPECT_EQ(run(c.name), 1) << c.name;
    EXPECT_EQ(out.str(), "") << c.name;
    expectOneLine();
  }
  // The name exists but is a directory, so it gets past a plain existence check.
  std::filesystem::create_directory("DIR.QLM");
  EXPECT_EQ(run("DIR.QLM"), 1);
  expectOneLine();
}

TEST_F(ReportCommand, RandomFilesGiveAReportOrOneLineOfRefusal) {
  // Files near the format, so that every outcome is reached: fields and
  // answers mostly fitting, now and then not, lines cut short, stray bytes.
  std::mt19937 random(14);
  // Repeating a choice raises its odds: "T" is listed twice among five, so it comes up about two
  // times in five.
  auto pick = [&](std::initializer_list<const char*> choices) {
    return std::string(choices.begin()[random() % choices.size()]);
  };
  // Indexed by exit code 0 to 3; code 2 is not an expected outcome and has no check below.
  int outcomes[4] = {};
  for (int round = 0; round < 300; ++round) {
    const std::string end = pick({"\r\n", "\n", "\r"});
    std::string bytes = pick({"S", "T", "T", "", "O"}) + end;
    bytes += pick({"10", "15", "3", "", "1x", "123456789012345"}) + end;
    bytes += pick({"KIM", "KIM", "", "\xff\x1a"}) + end;
    bytes += pick({"M", "F", "F", "", "X"}) + end;
    for (int f = 5; f <= 15; ++f) bytes += pick({"", "Y", "KIM", std::string(60, 'z').c_str()}) + end;
    // About a quarter of the files stop short with 0 to 63 responses; the rest have 64 to 73, so
    // surplus lines are tried too.
    const int responses = static_cast<int>(random() % 4 == 0 ? random() % 64 : 64 + random() % 10);
    for (int i = 0; i < responses; ++i) {
      // Of 70 kinds, one gives an invalid answer and six give an unanswered item. A file of 64
      // lines thus averages about 5.5 unanswered, which puts files on both sides of the limit of
      // 8.
      const unsigned kind = random() % 70;
      bytes += (kind == 0 ? pick({"6", "x", "345"}) : kind < 7 ? pick({"0", ""}) : pick({"1", "2", "3", "4", "5"})) + end;
    }
    if (random() % 4 == 0) bytes += pick({"\xff", "\x0c", "3", "\r\n\r\n"});
    SCOPED_TRACE(round);
    tmp.write("RANDOM.QLM", bytes);
    const int code = run("RANDOM.QLM");
    // A fatal failure inside the helper ends the test here, before code is used as an index.
    ASSERT_NO_FATAL_FAILURE(test_support::expectReportOrRefusal("quillam", code, out.str(), err.str()));
    ++outcomes[code];
  }
  // Without these counts the loop could pass while its files never reached one of the outcomes.
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
  EXPECT_GT(outcomes[3], 0);
}

TEST_F(ReportCommand, AFailedWriteIsNoSuccess) {
  tmp.write("KIM.QLM", fileImage("S", "10", "M", "3"));
  std::ostringstream broken;
  // With badbit set beforehand every insertion fails, so a file that would print normally must
  // still end in exit 1.
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(runReportCommand("KIM.QLM", broken, err), 1);
  expectOneLine();
}

}  // namespace
}  // namespace quillam
