// tolvane --pdf, run as the real program on saved subjects: the chart page
// first, then the report page for page, one PDF per file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace tolvane {
namespace {

// The size test must come first: with a longer `end` the unsigned subtraction would wrap and
// compare would throw out_of_range. For "age_t" and "_t" the compare starts at 5 - 2 = 3 and
// matches.
bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Saves one subject with stories and one with only a name; the tests rely on the resulting names
// ADAMS.TLV and BAKER.TLV. The ASSERTs need a void function and return only from this helper, so
// after a failed save the calling test still goes on.
void saveSubjects(const test_support::TempDir& dir) {
  TestData a;
  a.subject = {"M", 34, "ADAMS", "White", "1 May 1990", "Dr Jones", "", ""};
  a.stories = test_fixtures::handFixture();
  TestData b;
  b.subject.name = "BAKER";  // nothing coded: every measure missing
  ASSERT_TRUE(saveData(a, dir.slashed()).ok());
  ASSERT_TRUE(saveData(b, dir.slashed()).ok());
}

TEST(PdfCommand, EachSubjectGivesAPdfThatReadsAsItsReportAfterItsChart) {
  test_support::TempDir dir{"tolvane-pdf"};
  saveSubjects(dir);
  for (const char* file : {"ADAMS.TLV", "BAKER.TLV"})
    pdf_tools::expectPdfOfFile(dir, "tolvane", file, [](const std::string& h) { return endsWith(h, "_t"); });
  // Three report pages behind the chart.
  EXPECT_EQ(pdf_tools::info(dir.str() + "/ADAMS.TLV.pdf", "Pages"), "4");
}

TEST(PdfCommand, AMissingFileIsOneLineAndTheOthersAreStillWritten) {
  test_support::TempDir dir{"tolvane-pdf"};
  saveSubjects(dir);
  // The missing file is named first, so ADAMS.TLV.pdf can exist only if the run went on past the
  // failure.
  const test_support::ProgramRun r = test_support::runProgram(dir, "tolvane", "--pdf NOPE.TLV ADAMS.TLV");
  EXPECT_EQ(r.status, 1);
  // Counting newlines holds the message to one line, and rfind with position 0 can match only at
  // the very start, so a result of 0 means the text begins with the program's name.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.err.rfind("tolvane: ", 0), 0u) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ADAMS.TLV.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "NOPE.TLV.pdf"));
}

TEST(PdfCommand, AFolderOrTheNamesOnStandardInputStandForTheirFiles) {
  test_support::TempDir dir{"tolvane-pdf"};
  saveSubjects(dir);
  ASSERT_EQ(test_support::runProgram(dir, "tolvane", "--pdf .").status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ADAMS.TLV.pdf"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BAKER.TLV.pdf"));
  // Both PDFs of the folder run are removed first. Left in place, BAKER's would make the next
  // check pass without any work, and ADAMS's would fail the check that unlisted files are skipped.
  std::filesystem::remove(dir.path() / "ADAMS.TLV.pdf");
  std::filesystem::remove(dir.path() / "BAKER.TLV.pdf");
  dir.write("names.txt", "BAKER.TLV\n");
  ASSERT_EQ(test_support::runProgram(dir, "tolvane", "--pdf - <names.txt").status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BAKER.TLV.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ADAMS.TLV.pdf"));
}

TEST(PdfCommand, TheSameSubjectAndDateGiveTheSameBytes) {
  test_support::TempDir dir{"tolvane-pdf"};
  saveSubjects(dir);
  // The trailing space makes this a shell assignment in front of the command, so it holds for that
  // one run and has to be repeated for the second.
  const std::string run = "SOURCE_DATE_EPOCH=1700000000 ";
  // The first PDF is moved aside because the second run writes to the same name. The steps are
  // joined with &&, so a failure in one gives a nonzero status instead of a comparison with a
  // stale file.
  ASSERT_EQ(pdf_tools::run("cd '" + dir.str() + "' && " + run + "'" + harness::binaryPath("tolvane") +
                           "' --pdf ADAMS.TLV && mv ADAMS.TLV.pdf first.pdf && " + run + "'" +
                           harness::binaryPath("tolvane") + "' --pdf ADAMS.TLV")
                .status,
            0);
  EXPECT_EQ(dir.read("first.pdf"), dir.read("ADAMS.TLV.pdf"));
  // 1700000000 is 2023-11-14 22:13:20 UTC.
  const std::string pdf = dir.str() + "/ADAMS.TLV.pdf";
  EXPECT_EQ(pdf_tools::info(pdf, "CreationDate"), "Tue Nov 14 22:13:20 2023 UTC");
  EXPECT_EQ(pdf_tools::info(pdf, "Title"), "ADAMS");
}

}  // namespace
}  // namespace tolvane
