// pellivar --pdf on a saved subject: the chart, then the two report pages.
#include <gtest/gtest.h>

#include "kit/pdf/tests/pdf_tools.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/tests/hand_fixture.h"
#include "tests/support/temp_dir.h"

namespace pellivar {
namespace {

TEST(PdfCommand, TheHandWorkedSubjectReadsAsItsReportAfterItsChart) {
  test_support::TempDir dir{"pellivar-pdf"};
  TestData klee = test_fixture::klee();
  ASSERT_TRUE(saveData(klee, dir.slashed()).ok());
  pdf_tools::expectPdfOfFile(dir, "pellivar", "KLEE.PLV", [](const std::string& h) {
    return h.size() > 2 && h.compare(h.size() - 2, 2, "_t") == 0;
  });
  EXPECT_EQ(pdf_tools::info(dir.str() + "/KLEE.PLV.pdf", "Pages"), "3");
}

}  // namespace
}  // namespace pellivar
