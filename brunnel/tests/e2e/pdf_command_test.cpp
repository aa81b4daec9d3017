// brunnel --pdf: the chart with the cut-offs and the decision, then the two
// report pages; an unscoreable test gives no PDF and exit 3.
#include <gtest/gtest.h>

#include <filesystem>

#include "brunnel/core/tests/fixture.h"
#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace brunnel {
namespace {

const std::vector<std::string> kFields = {"1", "12", "JDOE", "M", "White", "Y", "1 May 1990", "North School", "Mild"};

TEST(PdfCommand, TheHandWorkedSubjectReadsAsItsReportAfterItsChart) {
  test_support::TempDir dir{"brunnel-pdf"};
  // Scale 1 rated 2, 2, 1, 1 with item 2 empty, Crying Spells 2, Enuresis empty.
  dir.write("JDOE.BRN", test::dataFile(kFields,
                                       test::ratings({{2, ""}, {26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}, {14, "2"},
                                                      {18, ""}}),
                                       {}));
  pdf_tools::expectPdfOfFile(dir, "brunnel", "JDOE.BRN", [](const std::string& h) {
    return h.size() > 2 && h.compare(h.size() - 2, 2, "_t") == 0;
  });
  const std::string chart = pdf_tools::pageText(dir.str() + "/JDOE.BRN.pdf", 1, 1);
  EXPECT_NE(chart.find("The subject tests negative for dual diagnosis on all scoring criteria."), std::string::npos)
      << chart;
}

TEST(PdfCommand, AnUnscoreableTestGivesNoPdfAndExit3) {
  test_support::TempDir dir{"brunnel-pdf"};
  // An item empty in each of scales 1 to 4, the rest 0: four scales without a score.
  dir.write("JDOE.BRN", test::dataFile(kFields, test::ratings({{2, ""}, {1, ""}, {16, ""}, {9, ""}}), {}));
  const test_support::ProgramRun r = test_support::runProgram(dir, "brunnel", "--pdf JDOE.BRN");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "brunnel: JDOE.BRN: UNSCOREABLE: Too many items missing.\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "JDOE.BRN.pdf"));
}

}  // namespace
}  // namespace brunnel
