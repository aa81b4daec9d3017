#pragma once
// Test support for a program's --report FILE: the command run in a fresh
// current directory, the checks every refusal and every printer stream
// must pass. Header-only so any test target can use it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/report_run.h"
#include "tests/support/temp_dir.h"

namespace test_support {

// Every line ends in CR LF, and the report is `pages` pages, each ended by a
// form-feed line ("\f" right after a line end, then CR LF).
inline void expectPrinterPages(const std::string& bytes, std::size_t pages) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
    }
    if (bytes[i] == '\f') {
      ++breaks;
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\n') << "at byte " << i;
      EXPECT_EQ(bytes.substr(i, 3), "\f\r\n") << "at byte " << i;
    }
  }
  EXPECT_EQ(breaks, pages);
}

// The program's command, run in a fresh current directory; `out` and `err`
// hold what the last run wrote.
class ReportCommandTest : public ReportStreamsTest {
 protected:
  // A failure: exit 1, nothing on standard output, one line on standard error.
  void expectRefused(const std::string& file, const char* what) {
    EXPECT_EQ(run(file), 1) << what;
    EXPECT_EQ(out.str(), "") << what;
    const std::string message = err.str();
    ASSERT_FALSE(message.empty()) << what;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << what;
  }

  TempDir tmp{"report"};
  CurrentDirectory inside{tmp.path()};
};

}  // namespace test_support
