// Printing to a PDF: with LPT1 naming a .pdf file, F2 on the results writes
// the report there as a PDF, replacing the file; a PDF that cannot be
// written is the usual one-line message and the subject is kept.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "halvex/core/report.h"
#include "halvex/core/texts.h"
#include "kit/pdf/tests/pdf_tools.h"
#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using harness::PtySession;

// Title, name, End to the finished screen (every item "Very Little"), F7.
void toResults(PtySession& s) {
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(24, " Press a Key "); })) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitForText("Please type your LAST NAME, and press enter")) << s.dump();
  s.send("Printer");
  s.sendKey(key::Enter);
  ASSERT_TRUE(s.waitForText("[  Page 1 of 4  ]")) << s.dump();
  s.sendKey(key::End);
  ASSERT_TRUE(s.waitForText("Thank you.   You are now finished with the HALVEX")) << s.dump();
  s.sendKey(key::F7);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(7, "Score: 0") && p.rowHas(23, "F10-Quit"); }))
      << s.dump();
}

TEST(PdfPrint, APrintWritesTheReportAsAPdfInPlaceOfTheStream) {
  test_support::TempDir tmp{"halvex-pdf"};
  tmp.write("out.pdf", "an older file");
  PtySession s(harness::binaryPath("halvex"), {}, tmp.str(), {{"LPT1", "out.pdf"}});
  toResults(s);
  s.sendKey(key::F2);
  s.sendKey(key::F3);  // the save's notice comes once the print is done
  ASSERT_TRUE(s.waitForText("Data Saved:   Press a Key")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(17, "Data Saved"); })) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);

  const std::string pdf = (tmp.path() / "out.pdf").string();
  EXPECT_EQ(tmp.read("out.pdf").rfind("%PDF-", 0), 0u) << "the older file is replaced, not appended to";
  EXPECT_EQ(pdf_tools::run("qpdf --check '" + pdf + "'").status, 0);
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  const halvex::ReportDate today{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
  const halvex::Answers none{};
  EXPECT_EQ(pdf_tools::squeezed(pdf_tools::pageText(pdf, 2)),
            pdf_tools::squeezed(halvex::reportBytes(halvex::scoredInput(today, "Printer", none), halvex::defaultTexts())));
  EXPECT_FALSE(fs::exists(tmp.path() / "LPT1.PRN")) << "no text stream besides";
}

TEST(PdfPrint, APdfThatCannotBeWrittenIsOneMessageAndTheSubjectStays) {
  test_support::TempDir tmp{"halvex-pdf"};
  PtySession s(harness::binaryPath("halvex"), {}, tmp.str(), {{"LPT1", "no-such-folder/out.pdf"}});
  toResults(s);
  s.sendKey(key::F2);
  ASSERT_TRUE(s.waitForText("Cannot write no-such-folder/out.pdf: ")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.dump().find("out.pdf") == std::string::npos; })) << s.dump();
  s.sendKey(key::F3);
  ASSERT_TRUE(s.waitForText("Data Saved:   Press a Key")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(17, "Data Saved"); })) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
  EXPECT_TRUE(fs::exists(tmp.path() / "Printer.HVX"));
  EXPECT_FALSE(fs::exists(tmp.path() / "no-such-folder"));
}

}  // namespace
