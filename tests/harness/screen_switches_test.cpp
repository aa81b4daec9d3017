// The screen switches with every real program in a pseudo-terminal: --plain
// sends nothing but ASCII, --no-mouse no mouse mode, and SCORING_OPTIONS
// gives them as the command line does.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using harness::PtySession;
using Env = std::vector<std::pair<std::string, std::string>>;

struct Program {
  const char* name;
  int titleScreens;       // keys that take it past its title screens
  const char* entryText;  // on the first screen after them
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

const Program kPrograms[] = {
    {"halvex", 1, "Please type your LAST NAME, and press enter"},
    {"tolvane", 2, "Enter Sex"},
    {"pellivar", 1, "Enter Sex"},
    {"brunnel", 1, "[ Startup  Data ]"},
    {"quillam", 1, "[ Startup  Data ]"},
    {"vorka", 1, "[ Startup  Data ]"},
};

class ScreenSwitches : public ::testing::TestWithParam<Program> {
 protected:
  test_support::TempDir tmp_{"screen-switches"};
  const Program& p_ = GetParam();

  // Started with `args` and `env`, taken past the title screens to the first
  // entry screen, then ended with Ctrl+C's neighbour, a SIGTERM.
  std::string walk(const std::vector<std::string>& args, Env env, bool& mouse) {
    env.emplace_back("LPT1", tmp_.file("lpt"));
    PtySession s(harness::binaryPath(p_.name), args, tmp_.str(), env);
    for (int i = 0; i < p_.titleScreens; ++i) {
      EXPECT_TRUE(s.waitForText("Press a Key")) << s.dump();
      s.pump(100);
      s.send(" ");
      s.pump(100);
    }
    EXPECT_TRUE(s.waitForText(p_.entryText)) << s.dump();
    mouse = s.mouseReporting();
    s.signal(SIGTERM);
    s.waitForExit();
    return s.output();
  }
};

bool allAscii(const std::string& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) > 127) return false;
  return true;
}

bool mouseModeSent(const std::string& bytes) {
  for (const char* mode : {"\x1b[?1000", "\x1b[?1002", "\x1b[?1003", "\x1b[?1006"})
    if (bytes.find(mode) != std::string::npos) return true;
  return false;
}

TEST_P(ScreenSwitches, PlainSendsOnlyAsciiAndNoMouseNoMouseMode) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    Env env;
    bool plain, mouse;
  };
  const Case cases[] = {
      {"default", {}, {}, false, true},
      {"both switches", {"--no-mouse", "--plain"}, {}, true, false},
      {"plain alone", {"--plain"}, {}, true, true},
      {"from SCORING_OPTIONS", {}, {{"SCORING_OPTIONS", "--plain --no-mouse"}}, true, false},
      {"variable and line together", {"--plain"}, {{"SCORING_OPTIONS", "--no-mouse"}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool mouse = false;
    const std::string out = walk(c.args, c.env, mouse);
    // Without --plain the frames are the box characters, sent as UTF-8.
    EXPECT_EQ(allAscii(out), c.plain);
    EXPECT_EQ(mouse, c.mouse);
    EXPECT_EQ(mouseModeSent(out), c.mouse);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ScreenSwitches, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& i) { return std::string(i.param.name); });

// A word in SCORING_OPTIONS that is no screen switch stops the start with one
// line, before the terminal is touched.
TEST(ScreenSwitchesVariable, AnUnknownWordIsRefusedBeforeTheScreens) {
  test_support::TempDir tmp("screen-switches-bad");
  PtySession s(harness::binaryPath("halvex"), {}, tmp.str(), {{"SCORING_OPTIONS", "--plain --colour"}});
  EXPECT_EQ(s.waitForExit(), 2);
  EXPECT_FALSE(s.alternateScreen());
  EXPECT_NE(s.output().find("SCORING_OPTIONS"), std::string::npos) << s.output();
}

}  // namespace
