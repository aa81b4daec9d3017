// The print service: a document goes out as a PDF where the printer names
// one, else as the printer stream.
#include "kit/services.h"

#include <gtest/gtest.h>

#include "tests/support/outcome.h"

namespace kit {
namespace {

using test_support::reasonOf;

TEST(Services, APrinterNamesAPdfByItsEndingInAnyCase) {
  struct Case {
    const char* destination;
    bool pdf;
  };
  // The refused cases cover a different ending, a command that merely ends in .pdf, the ending
  // with no name before it, a text shorter than the ending, and an empty one.
  const Case cases[] = {{"out.pdf", true},   {"/tmp/REPORT.PDF", true}, {"a.Pdf", true},  {"LPT1.PRN", false},
                        {"|lp -d x.pdf", false}, {".pdf", false},       {"pdf", false},   {"", false}};
  for (const Case& c : cases) EXPECT_EQ(namesPdf(c.destination), c.pdf) << c.destination;
}

TEST(Services, AReportGoesToTheDocumentPrinterWhenThereIsOneElseAsTheStream) {
  ReportDocument d;
  d.lines = {"A", kPageBreak};
  std::string stream;
  int documents = 0;
  Services io;
  io.print = [&stream](std::string_view bytes) -> common::Result<void> {
    stream += bytes;
    return common::success();
  };
  EXPECT_EQ(reasonOf(io.printReport(d)), "");
  // "A" goes out with CR LF, and the page break as a form feed with its own CR LF.
  EXPECT_EQ(stream, "A\r\n\f\r\n");

  // The stream printer stays set, so the unchanged stream below shows that a failing document
  // printer does not fall back to it.
  io.printDocument = [&documents](const ReportDocument&) -> common::Result<void> {
    ++documents;
    return common::failure("Cannot write out.pdf: read-only");
  };
  EXPECT_EQ(reasonOf(io.printReport(d)), "Cannot write out.pdf: read-only");
  EXPECT_EQ(documents, 1);
  EXPECT_EQ(stream, "A\r\n\f\r\n") << "nothing more in the stream";

  // Both print functions are empty here.
  EXPECT_EQ(reasonOf(Services{}.printReport(d)), "no printer");
}

}  // namespace
}  // namespace kit
