// Job control and deadly signals with every real program in a
// pseudo-terminal: stopped, the terminal is the shell's; continued, the
// screen is back as it was and keys are read; a signal that ends a program
// leaves the terminal sane and the last recovery copy written.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using harness::PtySession;

struct Program {
  const char* name;
  std::function<bool(const PtySession&)> titleShown;  // its (last) title screen waits for a key
  int titleScreens;                                   // keys that take it past them
  const char* entryText;                              // on the first screen after the title
  std::string typed;                                  // a value typed there, shown in its field
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

bool pressAKey(const PtySession& s) { return s.rowHas(24, " Press a Key "); }

const Program kPrograms[] = {
    {"halvex", pressAKey, 1, "Please type your LAST NAME, and press enter", "SMITH"},
    {"tolvane", [](const PtySession& s) { return s.rowHas(8, " Tolvane ") && s.rowHas(24, "Press a Key"); }, 2,
     "Enter Sex", "M"},
    {"pellivar", [](const PtySession& s) { return s.rowHas(8, "Pellivar") && s.rowHas(24, "Press a Key"); }, 1,
     "Enter Sex", "M"},
    {"brunnel", pressAKey, 1, "[ Startup  Data ]", "1"},
    {"quillam", pressAKey, 1, "[ Startup  Data ]", "S"},
    {"vorka", pressAKey, 1, "[ Startup  Data ]", "S"},
};

class ProgramSignals : public ::testing::TestWithParam<Program> {
 protected:
  test_support::TempDir tmp_{"program-signals"};
  const Program& p_ = GetParam();

  std::unique_ptr<PtySession> startAtEntry() {
    auto s = std::make_unique<PtySession>(harness::binaryPath(p_.name), std::vector<std::string>{}, tmp_.str(),
                                          std::vector<std::pair<std::string, std::string>>{{"LPT1", tmp_.file("lpt")}});
    EXPECT_TRUE(s->waitUntil(p_.titleShown)) << s->dump();
    for (int i = 0; i < p_.titleScreens; ++i) {
      if (i > 0) {
        EXPECT_TRUE(s->waitUntil(pressAKey)) << s->dump();
      }
      s->send(" ");
    }
    EXPECT_TRUE(s->waitForText(p_.entryText)) << s->dump();
    // The whole screen drawn, for it to be compared with the one after.
    EXPECT_TRUE(s->settle()) << s->dump();
    return s;
  }

  // Stopped by `stop`, the shell's text written, continued: the screen as it
  // was, the program's modes, and the next key typed into the field.
  void stopAndContinue(int stop) {
    std::unique_ptr<PtySession> started = startAtEntry();
    if (HasFailure()) return;
    PtySession& s = *started;
    const std::string before = s.dump();
    s.signal(stop);
    ASSERT_TRUE(s.waitForStop()) << s.dump();
    if (stop == SIGTSTP) {
      EXPECT_TRUE(s.lineModes());
      EXPECT_FALSE(s.alternateScreen());
      EXPECT_FALSE(s.mouseReporting());
    }
    s.shellTakesTerminal("\x1b[H\x1b[2J[1]+  Stopped                 " + std::string(p_.name) + "\r\n$ fg\r\n");
    s.signal(SIGCONT);
    ASSERT_TRUE(s.waitUntil([&](const PtySession& t) { return t.dump() == before; })) << s.dump();
    EXPECT_FALSE(s.lineModes());
    EXPECT_TRUE(s.alternateScreen());
    s.send(p_.typed);
    EXPECT_TRUE(s.waitUntil([&](const PtySession& t) { return t.dump() != before && t.dump().find(p_.typed) != std::string::npos; }))
        << s.dump();
  }
};

TEST_P(ProgramSignals, StopGivesTheTerminalBackAndContinueRedrawsAndReadsKeys) { stopAndContinue(SIGTSTP); }

TEST_P(ProgramSignals, ContinueAfterAnUncatchableStopRedrawsAndReadsKeys) { stopAndContinue(SIGSTOP); }

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramSignals, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& i) { return std::string(i.param.name); });

// Signals nothing in the program asks for: each ends it as the signal does,
// with the terminal sane and the value typed just before in the copy.
TEST(ProgramDeadlySignals, EndTheProgramAsTheSignalDoesWithTheTerminalSaneAndTheCopyWritten) {
  for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGPWR, SIGXCPU, SIGABRT, SIGSEGV}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    test_support::TempDir tmp{"deadly-signals"};
    PtySession s(harness::binaryPath("vorka"), {}, tmp.str(), {{"LPT1", tmp.file("lpt")}});
    ASSERT_TRUE(s.waitUntil(pressAKey)) << s.dump();
    s.send(" ");
    ASSERT_TRUE(s.waitForText("[ Startup  Data ]")) << s.dump();
    s.send("S12");
    ASSERT_TRUE(s.waitForText("Enter a Name or ID Code")) << s.dump();
    s.send("SMITH");
    ASSERT_TRUE(s.waitUntil([](const PtySession& t) { return t.rowHas(8, "[SMITH"); })) << s.dump();
    s.signal(sig);
    EXPECT_EQ(s.waitForExit(), 128 + sig);
    EXPECT_TRUE(s.lineModes());
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_FALSE(s.mouseReporting());
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(tmp.path()))
      if (e.path().extension() == ".recovery") found.push_back(e.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(tmp.read(found[0].filename().string()).find("SMITH"), std::string::npos);
  }
}

}  // namespace
