#pragma once
// Test support for a program's `--report FILE` called in process: its two
// streams caught afresh for each run, and what any outcome must look like.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace test_support {

// The command as each program's core offers it, with its built-in texts.
using ReportCommandFn = int (*)(const std::string& path, std::ostream& out, std::ostream& err);

// A fixture whose run(file) calls its command with empty `out` and `err`.
class ReportStreamsTest : public ::testing::Test {
 protected:
  virtual int command(const std::string& file, std::ostream& out, std::ostream& err) = 0;

  int run(const std::string& file) {
    out.str("");
    err.str("");
    return command(file, out, err);
  }
  std::ostringstream out, err;
};

// The same for a command known when the test is compiled.
template <ReportCommandFn reportCommand>
class ReportRunFixture : public ReportStreamsTest {
 protected:
  int command(const std::string& file, std::ostream& o, std::ostream& e) override { return reportCommand(file, o, e); }
};

// Any outcome of `program --report`: 0 with the whole report (up to its
// closing form-feed line) and nothing on `err`, or 1 or 3 with nothing
// written and one line on `err` that names the program.
inline void expectReportOrRefusal(const std::string& program, int code, const std::string& out,
                                  const std::string& err) {
  ASSERT_TRUE(code == 0 || code == 1 || code == 3) << code;
  if (code == 0) {
    EXPECT_EQ(err, "");
    EXPECT_TRUE(out.ends_with("\r\n\f\r\n"));
  } else {
    EXPECT_EQ(out, "");
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(err.rfind(program + ": ", 0), 0u) << err;
  }
}

}  // namespace test_support
