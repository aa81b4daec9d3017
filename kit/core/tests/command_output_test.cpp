#include "kit/core/command_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "kit/core/command_line.h"

namespace {

// A stream whose every write fails, as standard output on a full disk.
struct FailingBuffer : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
  // Taking none of the characters offered makes the ostream set badbit, which is how the writer
  // learns of the failure.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CommandOutput, AFailureIsOneLineWithControlBytesEscaped) {
  std::ostringstream err;
  kit::commandFailure(err, "brunnel", "\x1b[2J.BRN: cannot be read\n");
  EXPECT_EQ(err.str(), "brunnel: \\x1B[2J.BRN: cannot be read\\x0A\n");
}

TEST(CommandOutput, AReportIsWrittenWholeOrItsFailureSaid) {
  std::ostringstream out, err;
  // The explicit length 5 keeps the NUL and the b after it.
  EXPECT_EQ(kit::writeReport(out, err, "vorka", std::string_view("a\r\n\0b", 5)), kit::kExitDone);
  EXPECT_EQ(out.str(), std::string("a\r\n\0b", 5));
  EXPECT_EQ(err.str(), "");

  FailingBuffer failing;
  std::ostream broken(&failing);
  std::ostringstream err2;
  EXPECT_EQ(kit::writeReport(broken, err2, "vorka", "report"), kit::kExitFileFailed);
  EXPECT_EQ(err2.str(), "vorka: cannot write the report to standard output\n");
}

// On a terminal a stored control sequence is shown, not obeyed; the
// report's line and page ends pass. Into a file or pipe nothing changes.
TEST(CommandOutput, ControlBytesAreEscapedOnATerminalOnly) {
  const std::string stored("A\r\n\f\x1b]2;t\x07\x1b[2J\tZ\x9b\0~", 19);
  const struct {
    bool terminal;
    std::string shown;
  } cases[] = {
      {true, "A\r\n\f\\x1B]2;t\\x07\\x1B[2J\\x09Z\\x9B\\x00~"},
      {false, stored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terminal ? "terminal" : "file or pipe");
    std::ostringstream out, err;
    {
      kit::CommandOutput output(out, c.terminal);
      EXPECT_EQ(kit::writeReport(output.stream(), err, "brunnel", stored), kit::kExitDone);
      output.stream() << '\x1b' << 'x';  // one byte at a time, as operator<< sends a char
    }
    EXPECT_EQ(out.str(), c.shown + (c.terminal ? "\\x1Bx" : "\x1bx"));
    EXPECT_EQ(err.str(), "");
  }
  // A failing output stays a failure through the escaping.
  FailingBuffer failing;
  std::ostream broken(&failing);
  std::ostringstream err;
  kit::CommandOutput output(broken, true);
  EXPECT_EQ(kit::writeReport(output.stream(), err, "vorka", "a\x1b"), kit::kExitFileFailed);
}

}  // namespace
