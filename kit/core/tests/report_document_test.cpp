/*
 * Checks how a report's lines become printer bytes, printed pages and the output of a command on
 * one file. Documents are built from bare lines by one helper, so a test sets just what it is
 * about. The last step of a command is run against string streams, which lets the test compare
 * output, messages and exit code together.
 */
#include "kit/core/report_document.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/core/command_line.h"

namespace kit {
namespace {

ReportDocument withLines(std::vector<std::string> lines) {
  ReportDocument d;
  d.lines = std::move(lines);
  return d;
}

TEST(ReportDocument, PrinterBytesEndEveryLineWithCrLfAndKeepFormFeeds) {
  // A line of one space and an empty line stay different, and the page break is a line like the
  // others, so it gets CR LF after its form feed.
  EXPECT_EQ(printerBytes(withLines({"A", " ", "", kPageBreak})), "A\r\n \r\n\r\n\f\r\n");
}

TEST(ReportDocument, PagesEndAtFormFeedsAndLongStretchesAreCutAt66Lines) {
  // Two printed pages of 3 and 2 lines: the page breaks themselves are no lines.
  auto pages = reportPages(withLines({"a", "b", "c", kPageBreak, "d", "e", kPageBreak}));
  // The break after "e" ends the second page and opens no third one.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(pages[1], (std::vector<std::string>{"d", "e"}));

  // A stream of 140 lines without a form feed: 66 + 66 + 8.
  std::vector<std::string> lines;
  // Each line holds its own number, so the ends of a page show where the cut fell: 66 lines on the
  // first page make "67" the front of the second.
  for (int i = 1; i <= 140; ++i) lines.push_back(std::to_string(i));
  pages = reportPages(withLines(lines));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[1].front(), "67");
  EXPECT_EQ(pages[2].size(), 8u);
  EXPECT_EQ(pages[2].back(), "140");

  // 116 lines and one form feed at the end: 66 + 50, no empty third page.
  lines.resize(116);
  lines.push_back(kPageBreak);
  pages = reportPages(withLines(lines));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].size(), 50u);
}

TEST(ReportDocument, ReportOfAFileWritesTheStreamOrOneLineWithItsExitCode) {
  struct Case {
    const char* name;
    FileDocument file;
    int exit;
    std::string out, err;
  };
  ReportDocument printable = withLines({"X", kPageBreak});
  ReportDocument unscoreable;
  unscoreable.unscoreable = true;
  unscoreable.reason = "too many missing";
  // A warning changes neither the output nor the exit code. The two failures leave the output
  // empty and differ in their code. The damaged file's message already names the file, while the
  // unscoreable one gets the path put before its reason.
  const Case cases[] = {
      {"printed", {printable, "", {}}, kExitDone, "X\r\n\f\r\n", ""},
      {"warning first", {printable, "", {"TEXTS.TXT: line 3 unknown"}}, kExitDone, "X\r\n\f\r\n",
       "prog: TEXTS.TXT: line 3 unknown\n"},
      {"damaged", {std::nullopt, "A.DAT: file is 3 bytes", {}}, kExitFileFailed, "", "prog: A.DAT: file is 3 bytes\n"},
      {"unscoreable", {unscoreable, "", {}}, kExitUnscoreable, "", "prog: A.DAT: too many missing\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    EXPECT_EQ(writeReportOf("prog", "A.DAT", c.file, out, err), c.exit);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

TEST(ReportDocument, TrimmedLabelDropsThePaddingOnly) {
  EXPECT_EQ(trimmedLabel("  TOTAL               "), "TOTAL");
  EXPECT_EQ(trimmedLabel("HONEST (Experimental) "), "HONEST (Experimental)");
  EXPECT_EQ(trimmedLabel("   "), "");
}

}  // namespace
}  // namespace kit
