/*
 * Checks the PDF writer from outside: some tests write a small made-up document into a temporary
 * directory and read the file back through pdf_tools, while others compare bytes, sizes, messages
 * or names directly. numbered builds the document and fixedDate pins the creation date, so that
 * results do not depend on the clock. Tests that set an environment variable clear it again, since
 * it holds for the whole process.
 */
#include "kit/pdf/pdf_report.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "kit/pdf/tests/pdf_tools.h"
#include "tests/support/outcome.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

using test_support::reasonOf;

// A stream of `count` numbered lines, no form feed, and a T profile.
ReportDocument numbered(int count) {
  // The single measure gives the chart page something to draw; a count of 0 leaves the stream
  // without lines.
  ReportDocument d;
  d.program = "demo";
  d.version = "1.0";
  d.title = "DEMO";
  for (int i = 1; i <= count; ++i) d.lines.push_back("LINE " + std::to_string(i));
  ProfileMeasure m;
  m.label = "Scale";
  m.value = 57;
  m.text = "57";
  d.profile.measures.push_back(m);
  return d;
}

PdfOptions fixedDate() {
  PdfOptions o;
  // This is 2023-11-14 22:13:20 UTC, which the metadata test expects to read back.
  o.created = 1700000000;
  return o;
}

TEST(PdfReport, PaperSizesByNameWithA4ForAnyOther) {
  EXPECT_DOUBLE_EQ(paperSizeNamed("Letter")->width, 612);
  EXPECT_DOUBLE_EQ(paperSizeNamed("letter")->height, 792);
  EXPECT_NEAR(paperSizeNamed("a4")->width, 595.28, 0.01);
  EXPECT_NEAR(paperSizeNamed("A4")->height, 841.89, 0.01);
  // An unknown name gives an empty optional; systemPaperSize depends on that to pass on to its
  // next source.
  EXPECT_FALSE(paperSizeNamed("tabloid-ish"));

  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(systemPaperSize().name, "letter");
  ::unsetenv("PAPERSIZE");
}

TEST(PdfReport, AStreamWithoutFormFeedsIsCutIntoPagesOf66Lines) {
  test_support::TempDir dir{"kit-pdf"};
  const std::string path = dir.str() + "/long.pdf";
  ASSERT_EQ(reasonOf(writePdf(numbered(140), path, fixedDate())), "");
  EXPECT_EQ(pdf_tools::info(path, "Pages"), "4");  // the chart, then 66 + 66 + 8
  const std::vector<std::string> second = pdf_tools::squeezed(pdf_tools::pageText(path, 2, 2));
  ASSERT_EQ(second.size(), 66u);
  EXPECT_EQ(second.front(), "LINE 1");
  EXPECT_EQ(second.back(), "LINE 66");
  const std::vector<std::string> last = pdf_tools::squeezed(pdf_tools::pageText(path, 4, 4));
  ASSERT_EQ(last.size(), 8u);
  EXPECT_EQ(last.front(), "LINE 133");
  // The page number stands in the margin of every page.
  EXPECT_NE(pdf_tools::pageText(path, 3, 3).find("page 3 of 4"), std::string::npos);
}

TEST(PdfReport, TheSameDocumentAndDateGiveTheSameBytes) {
  // 70 lines make two report pages, 66 and 4, so the comparison covers a page break as well as the
  // chart.
  const common::Result<std::string> first = renderPdf(numbered(70), fixedDate());
  const common::Result<std::string> second = renderPdf(numbered(70), fixedDate());
  ASSERT_EQ(reasonOf(first), "");
  ASSERT_EQ(reasonOf(second), "");
  EXPECT_EQ(*first, *second);

  // SOURCE_DATE_EPOCH stands in for the date when none is given.
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  // No options are passed, so created is empty and the date is read from the variable; paper and
  // font have the same defaults as in fixedDate.
  const common::Result<std::string> fromEnvironment = renderPdf(numbered(70));
  ::unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(reasonOf(fromEnvironment), "");
  EXPECT_EQ(*fromEnvironment, *first);
}

TEST(PdfReport, NoPdfIsMadeWithoutItsFontOrForAnUnscoreableTest) {
  test_support::TempDir dir{"kit-pdf"};
  const std::string path = dir.str() + "/kept.pdf";
  // An earlier file at the target shows whether a failed write leaves it alone.
  dir.write("kept.pdf", "the earlier file");

  PdfOptions noFont = fixedDate();
  noFont.font = "No Such Mono Font";
  const std::string missing = reasonOf(writePdf(numbered(10), path, noFont));
  EXPECT_NE(missing.find("No Such Mono Font is not installed"), std::string::npos) << missing;
  EXPECT_EQ(missing.find('\n'), std::string::npos);

  // renderPdf looks at this flag before the font, and the reason given here has to come through in
  // its message.
  ReportDocument unscoreable = numbered(0);
  unscoreable.unscoreable = true;
  unscoreable.reason = "too many items missing";
  const std::string refused = reasonOf(writePdf(unscoreable, path, fixedDate()));
  EXPECT_NE(refused.find("too many items missing"), std::string::npos) << refused;

  EXPECT_EQ(dir.read("kept.pdf"), "the earlier file");
  // The count includes kept.pdf itself, hence 1.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1) << "no temporary left behind";
}

TEST(PdfReport, TheTitleAndTheProgramGoIntoTheMetadata) {
  test_support::TempDir dir{"kit-pdf"};
  const std::string path = dir.str() + "/meta.pdf";
  ASSERT_EQ(reasonOf(writePdf(numbered(3), path, fixedDate())), "");
  EXPECT_EQ(pdf_tools::info(path, "Title"), "DEMO");
  EXPECT_EQ(pdf_tools::info(path, "Creator"), "demo 1.0");
  EXPECT_EQ(pdf_tools::info(path, "CreationDate"), "Tue Nov 14 22:13:20 2023 UTC");
}

TEST(PdfReport, NamesOfPdfsForDataFiles) {
  EXPECT_EQ(pdfNameFor("SMITH.TLV"), "SMITH.TLV.pdf");
  EXPECT_EQ(pdfNameFor("subjects/SMITH.TLV"), "SMITH.TLV.pdf");
}

}  // namespace
}  // namespace kit
