/*
 * Checks what a command tells its caller: a failure becomes one line with control bytes escaped,
 * and a report goes out byte for byte or ends in an exit code and a line on the error stream.
 */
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

}  // namespace
