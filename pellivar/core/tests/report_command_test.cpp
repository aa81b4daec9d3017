/*
 * Runs the report command on files built byte by byte and checks its exit code, its output and its
 * error text. A valid pair gives the whole report as printer bytes, with the answer file found
 * through the name stored in the subject file. A missing or invalid file, or an output stream that
 * fails, gives exit code 1 and a message. The tests run in a fresh current directory, since the
 * command looks for the answer file there.
 */
#include "pellivar/core/report_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "pellivar/core/tests/byte_image.h"
#include "tests/support/report_output.h"
#include "tests/support/temp_dir.h"

namespace pellivar {
namespace {

namespace fs = std::filesystem;
using test_images::putAnswer;
using test_support::expectPrinterPages;
using test_images::putText;
using test_images::putWord;

// An empty sex leaves its two bytes at zero, which reads as no sex entered. The age goes into the
// low byte, so 100 can be stored here to test the refusal of an age above 99. The two notes stay
// empty.
std::string subjectImage(const std::string& name, const std::string& sex = "F", unsigned age = 12) {
  std::string image(158, '\0');
  if (!sex.empty()) putText(image, 0, sex);
  putWord(image, 2, age, 0);
  putText(image, 4, name);
  putText(image, 13, "White");
  putText(image, 34, "1 May 1990");
  putText(image, 55, "Dr Jones");
  return image;
}

// Female drawing: item 6 answered 5, item 4 (race) 2.
std::string answersImage() {
  // The items left at zero count as not answered, so the male column prints dashes.
  std::string image(104, '\0');
  putAnswer(image, 1, 4, 2);
  putAnswer(image, 1, 6, 5);
  return image;
}

// Runs each test in a fresh current directory.
class ReportCommand : public test_support::ReportCommandTest {
 protected:
  // The hook through which the shared fixture reaches this command; it passes no texts, so the
  // command's default ones are used.
  int command(const std::string& file, std::ostream& o, std::ostream& e) override {
    return runReportCommand(file, o, e);
  }
};

TEST_F(ReportCommand, PrintsTheReportAsThePrinterReceivesIt) {
  tmp.write("KLEE.PLV", subjectImage("KLEE"));
  tmp.write("KLEE.PL2", answersImage());
  ASSERT_EQ(run("KLEE.PLV"), 0);
  EXPECT_EQ(err.str(), "");
  const std::string bytes = out.str();
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // output begins with the heading.
  EXPECT_EQ(bytes.rfind(std::string(29, ' ') + "PELLIVAR  \r\n \r\n"
                        "     Subject: KLEE        Sex: FEMALE     Age: 12    Race: White \r\n\r\n"
                        "     Examiner: Dr Jones                   Date of Testing: 1 May 1990     \r\n\r\n",
                        0),
            0u);
  // (5 - 4.08) / 1.00 x 10 + 50 = 59.2 with the F 8-13 norms.
  EXPECT_NE(bytes.find("\r\n           6.  Liked by children                5     ---     5.00     59\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\n          Her race           :   hispanic\r\n"), std::string::npos);
  expectPrinterPages(bytes, 2);
  // The form feed that ends the last page is a line of its own and gets a line ending too.
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
}

TEST_F(ReportCommand, TheCallersTextsAndTheDefaultsOfAnEmptySubject) {
  tmp.write("NONAME.PLV", subjectImage("NONAME", "", 0));
  tmp.write("NONAME.PL2", std::string(104, '\0'));
  // Calls the command directly, because command() has no parameter for texts. The empty sex and
  // the age of 0 are printed as MALE and 7.
  InstrumentTexts texts = defaultTexts();
  texts.reportCredits2 = "Publisher of this site";
  ASSERT_EQ(runReportCommand("NONAME.PLV", out, err, texts), 0);
  EXPECT_NE(out.str().find("Sex:   MALE     Age: 7     Race: White \r\n"), std::string::npos);
  EXPECT_NE(out.str().find("\r\nPublisher of this site\r\n"), std::string::npos);
}

TEST_F(ReportCommand, AnswerFileComesFromTheNameInside) {
  tmp.write("KLEE.PL2", answersImage());
  fs::create_directory("copies");
  // There is no OTHER.PL2 beside this file, so success already shows that the stored name was
  // used; the race word shows that the answers were read.
  tmp.write("copies/OTHER.PLV", subjectImage("KLEE"));
  ASSERT_EQ(run("copies/OTHER.PLV"), 0);
  EXPECT_NE(out.str().find("Subject: KLEE "), std::string::npos);
  EXPECT_NE(out.str().find("hispanic"), std::string::npos);
}

// The steps build on each other: the answer file is first absent, then short, then holds a bad
// code, and is then made valid again, so that the later refusals can come only from the subject
// file.
TEST_F(ReportCommand, MissingOrInvalidFilesGiveOneLineAndExit1) {
  expectRefused("NOBODY.PLV", "no subject file");

  tmp.write("KLEE.PLV", subjectImage("KLEE"));
  expectRefused("KLEE.PLV", "no answer file");

  tmp.write("KLEE.PL2", answersImage().substr(0, 103));
  expectRefused("KLEE.PLV", "short answer file");

  std::string badRace = answersImage();
  putAnswer(badRace, 2, 4, 6);
  tmp.write("KLEE.PL2", badRace);
  expectRefused("KLEE.PLV", "race code 6");

  tmp.write("KLEE.PL2", answersImage());
  tmp.write("OLD.PLV", subjectImage("KLEE", "F", 100));
  expectRefused("OLD.PLV", "age 100");

  fs::create_directory("inner");
  // A valid answer file waits where the stored name points, so a command that followed the slash
  // would succeed and fail the test.
  tmp.write("inner/X.PL2", answersImage());
  tmp.write("EVIL.PLV", subjectImage("inner/X"));
  expectRefused("EVIL.PLV", "name with a slash inside");

  fs::create_directory("DIR.PLV");
  expectRefused("DIR.PLV", "a directory");

  // A stored name that would clear the terminal is shown, not obeyed.
  tmp.write("ESC.PLV", subjectImage("a/\x1b[2J"));
  expectRefused("ESC.PLV", "a control sequence in the stored name");
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
  EXPECT_NE(err.str().find("\\x1B[2J"), std::string::npos) << err.str();
}

// Here the control byte comes first and the slash after it, so the escaping must cover the start
// of the name too.
TEST_F(ReportCommand, ControlBytesOfAStoredNameAreShownEscaped) {
  tmp.write("ESC.PLV", subjectImage("\x1b[2J/x"));
  expectRefused("ESC.PLV", "a name of control bytes and a slash");
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("\\x1B[2J/x"), std::string::npos) << err.str();
}

TEST_F(ReportCommand, AFailedWriteIsNoSuccess) {
  tmp.write("KLEE.PLV", subjectImage("KLEE"));
  tmp.write("KLEE.PL2", answersImage());
  std::ostringstream broken;
  // The stream is broken before the first write while both files are valid, so the exit code of 1
  // can come only from the output.
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(runReportCommand("KLEE.PLV", broken, err), 1);
  EXPECT_FALSE(err.str().empty());
}

}  // namespace
}  // namespace pellivar
