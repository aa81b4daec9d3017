// vorka --pdf on the hand-worked subject: the raw sums as bars, then the
// report of 116 lines and one form feed, on two pages of 66 and 50.
#include <gtest/gtest.h>

#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/temp_dir.h"
#include "vorka/core/tests/subject.h"

namespace vorka {
namespace {

TEST(PdfCommand, TheHandWorkedSubjectReadsAsItsReportAfterItsChart) {
  test_support::TempDir dir{"vorka-pdf"};
  dir.write("JDOE.VRK", test_subject::fileBytes(test_subject::fields(), test_subject::responses()));
  pdf_tools::expectPdfOfFile(dir, "vorka", "JDOE.VRK", [](const std::string& h) {
    return h.size() > 4 && h.compare(h.size() - 4, 4, "_raw") == 0;
  });
  const std::string pdf = dir.str() + "/JDOE.VRK.pdf";
  EXPECT_EQ(pdf_tools::info(pdf, "Pages"), "3");
  // "21 of 56": the TOTAL against the number of items.
  EXPECT_NE(pdf_tools::pageText(pdf, 1, 1).find("21 of 56"), std::string::npos);
}

}  // namespace
}  // namespace vorka
