// halvex --pdf on a saved file: the total on the band ruler, then the report.
#include <gtest/gtest.h>

#include "halvex/core/datafile.h"
#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/temp_dir.h"

namespace halvex {
namespace {

TEST(PdfCommand, ASavedFileReadsAsItsReportAfterItsRuler) {
  test_support::TempDir dir{"halvex-pdf"};
  Answers answers{};
  answers.fill(2);  // 16 x 2 = 32: High
  dir.write("Smith.HVX", encodeDataFile("Smith", answers));
  pdf_tools::expectPdfOfFile(dir, "halvex", "Smith.HVX",
                             [](const std::string& h) { return h == "total_raw" || h == "band"; });
}

}  // namespace
}  // namespace halvex
