// The print service: a document goes out as a PDF where the printer names
// one, else as the printer stream.
#include "kit/services.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(Services, APrinterNamesAPdfByItsEndingInAnyCase) {
  struct Case {
    const char* destination;
    bool pdf;
  };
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
  io.print = [&stream](std::string_view bytes) -> std::optional<std::string> {
    stream += bytes;
    return std::nullopt;
  };
  EXPECT_EQ(io.printReport(d), std::nullopt);
  EXPECT_EQ(stream, "A\r\n\f\r\n");

  io.printDocument = [&documents](const ReportDocument&) -> std::optional<std::string> {
    ++documents;
    return "Cannot write out.pdf: read-only";
  };
  EXPECT_EQ(io.printReport(d), "Cannot write out.pdf: read-only");
  EXPECT_EQ(documents, 1);
  EXPECT_EQ(stream, "A\r\n\f\r\n") << "nothing more in the stream";

  EXPECT_EQ(Services{}.printReport(d), "no printer");
}

}  // namespace
}  // namespace kit
