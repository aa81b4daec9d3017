// quillam --pdf on a saved Self form: the chart of the factors' T scores,
// then the report.
#include <gtest/gtest.h>

#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/temp_dir.h"

namespace quillam {
namespace {

TEST(PdfCommand, ASelfFormReadsAsItsReportAfterItsChart) {
  test_support::TempDir dir{"quillam-pdf"};
  std::string image = "S\r\n10\r\nKIM\r\nM\r\nReferral\r\nY\r\nToday\r\nOne\r\nTwo\r\n";
  for (int f = 10; f <= 15; ++f) image += "\r\n";
  for (int item = 1; item <= 64; ++item) image += std::string(item <= 62 ? (item % 2 ? "3" : "4") : "") + "\r\n";
  dir.write("KIM.QLM", image);
  pdf_tools::expectPdfOfFile(dir, "quillam", "KIM.QLM", [](const std::string& h) {
    return h.size() > 2 && h.compare(h.size() - 2, 2, "_t") == 0;
  });
}

}  // namespace
}  // namespace quillam
