// --report and --scores of a data file holding a control sequence: shown
// escaped on a terminal, passed as stored into a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/pty_harness.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// A brunnel data file whose race field retitles the terminal and clears it.
const std::string kRace = "\x1b]2;owned\x07\x1b[2J";

std::string hostileFile() {
  std::string bytes;
  const std::vector<std::string> fields = {"1", "12", "EVIL", "M", kRace};
  for (int n = 0; n < 15; ++n) bytes += (n < static_cast<int>(fields.size()) ? fields[n] : "") + "\r\n";
  for (int i = 0; i < 60; ++i) bytes += "0\r\n";
  for (int i = 0; i < 60; ++i) bytes += "\r\n";
  return bytes;
}

TEST(CommandOutputOnATerminal, ControlBytesOfADataFileAreShownNotObeyed) {
  for (const char* command : {"--report", "--scores"}) {
    SCOPED_TRACE(command);
    test_support::TempDir tmp{"command-output"};
    tmp.write("EVIL.BRN", hostileFile());

    harness::PtySession s(harness::binaryPath("brunnel"), {command, "EVIL.BRN"}, tmp.str());
    EXPECT_EQ(s.waitForExit(), 0) << s.dump();
    EXPECT_NE(s.output().find("\\x1B]2;owned\\x07\\x1B[2J"), std::string::npos) << s.output();
    EXPECT_EQ(s.output().find(kRace), std::string::npos);

    // Into a file the bytes go as stored.
    const test_support::ProgramRun run = test_support::runProgram(tmp, "brunnel", std::string(command) + " EVIL.BRN");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(kRace), std::string::npos);
  }
}

}  // namespace
