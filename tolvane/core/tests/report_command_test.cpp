/*
 * Runs the report command on binary subject and story files written into a temporary directory,
 * then checks the printed bytes, the error text and the exit code. The image builders give a valid
 * pair of files, and the refusal cases shorten or alter one of them at a time. The subject file is
 * named on the command line, while the story file is found through the name stored inside it, so a
 * test needs both on disk before it runs the command.
 */
#include "tolvane/core/report_command.h"

#include "tolvane/core/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/byte_image.h"
#include "tests/support/report_output.h"
#include "tests/support/temp_dir.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test_support::expectPrinterPages;
using test_support::putText;

// All 158 bytes start as zero, so a field not set here reads as empty. The stored name is what
// selects the story file.
std::string subjectImage(const std::string& name) {
  std::string image(158, '\0');
  putText(image, 0, "M");
  image[2] = 34;
  putText(image, 4, name);
  putText(image, 13, "White");
  putText(image, 34, "1 May 1990");
  putText(image, 55, "Dr Jones");
  return image;
}

// Story 1 coded with two characters (feelings C and empty, actions A and b,
// Smart 2 and 2, Kind 6 and 3, outcome 5); stories 2 to 8 untouched.
std::string storiesImage() {
  // Eight stories of 54 bytes make 432. In story 1 the nine ratings of character 1 take two bytes
  // each from offset 12, and those of character 2 start at 36. Offset 32, the second character's
  // feeling, stays zero.
  std::string image(432, '\0');
  putText(image, 0, "2");
  image[2] = 1;   // hero
  image[4] = 5;   // outcome
  putText(image, 6, "D");
  putText(image, 8, "C");
  putText(image, 10, "A");
  image[12] = 2;  // Smart of character 1
  image[14] = 6;  // Kind
  putText(image, 30, "a");
  putText(image, 34, "b");
  image[36] = 2;
  image[38] = 3;
  return image;
}

// Runs each test in a fresh current directory.
class ReportCommand : public test_support::ReportCommandTest {
 protected:
  void write(const std::string& name, const std::string& bytes) const { tmp.write(name, bytes); }
  int command(const std::string& file, std::ostream& o, std::ostream& e) override {
    return runReportCommand(file, o, e);
  }
};

TEST_F(ReportCommand, PrintsTheReportAsThePrinterReceivesIt) {
  write("JSMITH.TLV", subjectImage("JSMITH"));
  write("JSMITH.TL2", storiesImage());
  write("TOLVANE.TXT", "# credits of this site\ncredits1=First credits\r\ncredits2=Second\ncredits3=Third\n");
  ASSERT_EQ(run("JSMITH.TLV"), 0);
  EXPECT_EQ(err.str(), "");
  const std::string bytes = out.str();

  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(bytes.rfind("                      TOLVANE\r\n \r\n"
                        "Subject: JSMITH      Sex:   MALE     Age: 34    Race: White \r\n\r\n"
                        "Examiner: Dr Jones                   Date of Testing: 1 May 1990     \r\n\r\n",
                        0),
            0u);
  EXPECT_NE(bytes.find("\r\n Feelings              50%   73   Projects a great deal of hostility.\r\n"),
            std::string::npos);
  // Only story 1 is coded, so each of these counts is 8 - 1 = 7.
  EXPECT_NE(bytes.find("\r\nITEMS LEFT BLANK: STORY:     7   OUTCOME:   7     RELATIONSHIPS:   7   HERO:  7\r\n"),
            std::string::npos);
  // The credits from the text file, then the final page break.
  const std::string rule(79, '-');
  const std::string tail = "\r\n \r\nFirst credits\r\n" + rule + "\r\n\r\n\r\nSecond\r\nThird\r\n\f\r\n";
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  expectPrinterPages(bytes, 3);
}

TEST_F(ReportCommand, WithoutTextFileTheCreditsArePlaceholders) {
  write("JSMITH.TLV", subjectImage("JSMITH"));
  write("JSMITH.TL2", storiesImage());
  ASSERT_EQ(run("JSMITH.TLV"), 0);
  EXPECT_NE(out.str().find("\r\n" + defaultTexts().reportCredits1 + "\r\n"), std::string::npos);
}

// The subject file sits in another directory under another name, yet JSMITH.TL2 is taken from the
// current directory. Neither OTHER.TL2 nor copies/JSMITH.TL2 exists.
TEST_F(ReportCommand, StoryFileComesFromTheNameInside) {
  write("JSMITH.TL2", storiesImage());
  fs::create_directory("copies");
  write("copies/OTHER.TLV", subjectImage("JSMITH"));
  ASSERT_EQ(run("copies/OTHER.TLV"), 0);
  EXPECT_NE(out.str().find("Subject: JSMITH "), std::string::npos);
}

TEST_F(ReportCommand, MissingOrInvalidFilesGiveOneLineAndExit1) {
  expectRefused("NOBODY.TLV", "no subject file");

  write("JSMITH.TLV", subjectImage("JSMITH"));
  expectRefused("JSMITH.TLV", "no story file");

  // One byte less than the 432 of a full story file.
  write("JSMITH.TL2", storiesImage().substr(0, 431));
  expectRefused("JSMITH.TLV", "short story file");

  // The full story file is put back first, so that the missing 158th byte of the subject file is
  // the only reason left to refuse.
  write("JSMITH.TL2", storiesImage());
  write("SHORT.TLV", subjectImage("JSMITH").substr(0, 157));
  expectRefused("SHORT.TLV", "short subject file");

  // A story file waits where the unsafe name leads.
  fs::create_directory("inner");
  write("inner/X.TL2", storiesImage());
  write("EVIL.TLV", subjectImage("inner/X"));
  expectRefused("EVIL.TLV", "name with a slash inside");
  write("DOTS.TLV", subjectImage(".."));
  expectRefused("DOTS.TLV", "name .. inside");

  fs::create_directory("DIR.TLV");
  expectRefused("DIR.TLV", "a directory");
}

TEST_F(ReportCommand, ControlBytesOfAStoredNameAreShownEscaped) {
  // The name is an escape sequence that clears a terminal's screen, so the message must not repeat
  // it raw.
  write("ESC.TLV", subjectImage("\x1b[2J"));
  expectRefused("ESC.TLV", "no story file for the name");
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("\\x1B[2J"), std::string::npos) << err.str();
}

TEST_F(ReportCommand, AnUnusedTextFileIsOneLineAndTheReportStillGoesOut) {
  write("JSMITH.TLV", subjectImage("JSMITH"));
  write("JSMITH.TL2", storiesImage());
  write("TOLVANE.TXT", "credits1=fine\ncredits9=no such key\n");
  ASSERT_EQ(run("JSMITH.TLV"), 0);
  EXPECT_EQ(err.str(), "tolvane: TOLVANE.TXT not used: line 2, unknown key \"credits9\"\n");
  EXPECT_NE(out.str().find("\r\n" + defaultTexts().reportCredits1 + "\r\n"), std::string::npos);
}

TEST_F(ReportCommand, AFailedWriteIsNoSuccess) {
  write("JSMITH.TLV", subjectImage("JSMITH"));
  write("JSMITH.TL2", storiesImage());
  std::ostringstream broken;
  // With badbit set every insertion fails, although both input files are good.
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(runReportCommand("JSMITH.TLV", broken, err), 1);
  EXPECT_FALSE(err.str().empty());
}

}  // namespace
}  // namespace tolvane
