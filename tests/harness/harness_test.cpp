// The terminal backend through a real pseudo-terminal: the key-echo fixture
// is started as a process, keys go in as terminal bytes, the screen is read
// back through a terminal emulator.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

using harness::PtySession;
namespace key = platform::key;

namespace {

class KeyEcho : public ::testing::Test {
 protected:
  PtySession& start(const std::vector<std::pair<std::string, std::string>>& env = {}) {
    session_ = std::make_unique<PtySession>(harness::binaryPath("keyecho"), std::vector<std::string>{}, dir_, env);
    EXPECT_TRUE(session_->waitForText("Key 0:   0")) << session_->dump();
    // Rows are drawn top to bottom: the corner cell comes last.
    EXPECT_TRUE(session_->waitUntil([](const PtySession& s) { return s.row(25).substr(79) == "#"; }))
        << session_->dump();
    return *session_;
  }

  static std::string keyLine(int n, int code) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "Key %d: %3d", n, code);
    return buf;
  }

  // After the program has ended: its screen is gone, modes are reset and
  // nothing was left printed on the terminal.
  static void expectRestored(PtySession& s) {
    EXPECT_TRUE(s.lineModes());
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_FALSE(s.mouseReporting());
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(s.dump().find("Key echo"), std::string::npos) << s.dump();
  }

  static bool blank(const std::string& screen) { return screen.find_first_not_of(" \n") == std::string::npos; }

  test_support::TempDir tmp_{"keyecho"};
  std::string dir_ = tmp_.str();
  std::unique_ptr<PtySession> session_;
};

TEST_F(KeyEcho, EveryKeyArrivesAsItsCodeThroughTheTerminal) {
  PtySession& s = start();
  const int keys[] = {key::F1,       key::F2,       key::F3,        key::F4,       key::F5,
                      key::F6,       key::F7,       key::F8,        key::F9,       key::Up,
                      key::Down,     key::Left,     key::Right,     key::Home,     key::End,
                      key::PgUp,     key::PgDn,     key::Ins,       key::Del,      key::Enter,
                      key::Tab,      key::ShiftTab, key::Backspace, key::AltE,     key::AltD,
                      key::CtrlLeft, key::CtrlRight, key::CtrlHome, key::CtrlEnd,  key::Esc,
                      key::MouseLeftButton, key::MouseRightButton, key::MouseUp, key::MouseDown,
                      'x',           '7'};
  int n = 0;
  for (int k : keys) {
    s.sendKey(k);
    ASSERT_TRUE(s.waitForText(keyLine(++n, k))) << "key " << k << "\n" << s.dump();
  }
  // What other terminals send for some of them, and Backspace as 8.
  const struct {
    const char* bytes;
    int code;
  } others[] = {
      {"\x08", key::Backspace}, {"\x1b[[A", key::F1},    {"\x1b[11~", key::F1},
      {"\x1b[1~", key::Home},   {"\x1b[4~", key::End},   {"\x1bOA", key::Up},
      {"\x1bOd", key::CtrlLeft}, {"\x1b[7^", key::CtrlHome},
  };
  for (const auto& o : others) {
    s.send(o.bytes);
    ASSERT_TRUE(s.waitForText(keyLine(++n, o.code))) << "code " << o.code << "\n" << s.dump();
  }
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
  expectRestored(s);
  EXPECT_TRUE(blank(s.dump())) << s.dump();
}

TEST_F(KeyEcho, EscTwiceEndsWithStatusZero) {
  PtySession& s = start();
  s.sendKey(key::Esc);
  ASSERT_TRUE(s.waitForText(keyLine(1, key::Esc)));
  s.sendKey(key::Esc);
  EXPECT_EQ(s.waitForExit(), 0);
  expectRestored(s);
}

TEST_F(KeyEcho, BoxesGlyphsAndColoursComeOutAsMapped) {
  PtySession& s = start();
  // Double window at columns 6-74, rows 2-21, with its shadow.
  EXPECT_EQ(s.row(2).substr(0, 5 + 3), "     ╔") << s.dump();
  EXPECT_NE(s.row(2).find("╗"), std::string::npos);
  EXPECT_NE(s.row(21).find("╚"), std::string::npos);
  EXPECT_NE(s.row(21).find("╝"), std::string::npos);
  EXPECT_EQ(s.row(3).substr(0, 4 + 3 + 3), "    █║");  // shadow column left of the frame
  EXPECT_EQ(s.row(1).substr(0, 5), "     ");           // not on the window's first row
  // Shadow row under the window: columns 6 to 72.
  std::string shadowRow = "    █";
  for (int c = 6; c <= 72; ++c) shadowRow += "█";
  EXPECT_EQ(s.row(22).substr(0, shadowRow.size()), shadowRow);
  EXPECT_EQ(s.row(22).substr(shadowRow.size(), 2), "  ");
  // Title centred: column 40 - 8 / 2 = 36.
  EXPECT_EQ(s.row(3).find("Key echo"), std::string("    █║").size() + (36 - 7));
  EXPECT_NE(s.row(5).find("Glyphs: ░▒▓ █ · ►◄↑↓"), std::string::npos) << s.row(5);
  EXPECT_NE(s.row(7).find("┌"), std::string::npos);
  EXPECT_NE(s.row(7).find("┐"), std::string::npos);
  EXPECT_NE(s.row(10).find("└"), std::string::npos);
  EXPECT_NE(s.row(8).find("│ Single"), std::string::npos);
  EXPECT_NE(s.row(7).find("╔══"), std::string::npos);
  EXPECT_NE(s.row(7).find("╒═"), std::string::npos);
  EXPECT_NE(s.row(10).find("╛"), std::string::npos);
  EXPECT_NE(s.row(15).find("Colour display: yes"), std::string::npos);

  // DOS palette order to the terminal's: blue 1 -> 4, red 4 -> 1, cyan 3 ->
  // 6, brown 6 -> 3, bright yellow 14 -> 11, white 15 -> 15.
  const struct {
    int col, row, fg, bg;
    bool blink;
  } cells[] = {
      {9, 12, 1, 7, false},   // red on grey
      {19, 12, 11, 1, false}, // yellow on red
      {31, 12, 6, 0, false},  // cyan on black
      {43, 12, 15, 1, true},  // white on red, blinking
      {50, 12, 3, 2, false},  // brown on green
      {36, 3, 11, 4, false},  // title: yellow on blue
      {6, 2, 15, 4, false},   // frame: white on blue
      {5, 3, 8, 0, false},    // shadow: dark grey on black
      {80, 25, 15, 1, false}, // the bottom-right cell: white on red
      {1, 1, 7, 4, false},    // background: grey on blue
  };
  for (const auto& c : cells) {
    SCOPED_TRACE("cell " + std::to_string(c.col) + "," + std::to_string(c.row));
    const auto st = s.style(c.col, c.row);
    EXPECT_EQ(st.foreground, c.fg);
    EXPECT_EQ(st.background, c.bg);
    EXPECT_EQ(st.blink, c.blink);
  }
  EXPECT_EQ(s.row(25).substr(79), "#");
  // The cursor stands after the key line.
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_EQ(s.cursorRow(), 17);
  EXPECT_EQ(s.cursorColumn(), 9 + 10);
}

TEST_F(KeyEcho, EightColourTerminalsShowBrightThroughBold) {
  for (const char* term : {"linux", "screen"}) {
    SCOPED_TRACE(term);
    PtySession& s = start({{"TERM", term}});
    const auto yellowOnRed = s.style(19, 12);
    EXPECT_EQ(yellowOnRed.foreground, 3);
    EXPECT_TRUE(yellowOnRed.bold);
    EXPECT_EQ(yellowOnRed.background, 1);
    const auto redOnGrey = s.style(9, 12);
    EXPECT_EQ(redOnGrey.foreground, 1);
    EXPECT_FALSE(redOnGrey.bold);
    EXPECT_EQ(redOnGrey.background, 7);
    const auto shadow = s.style(5, 3);  // dark grey: black made bright
    EXPECT_EQ(shadow.foreground, 0);
    EXPECT_TRUE(shadow.bold);
    EXPECT_EQ(shadow.background, 0);
    EXPECT_NE(s.row(2).find("╔"), std::string::npos) << s.dump();
    // Keys as these terminals send them.
    s.send("\x1b[[A");
    EXPECT_TRUE(s.waitForText(keyLine(1, key::F1)));
    s.send("\x1b[1~");
    EXPECT_TRUE(s.waitForText(keyLine(2, key::Home)));
    s.sendKey(key::F10);
    EXPECT_EQ(s.waitForExit(), 0);
    expectRestored(s);
  }
}

TEST_F(KeyEcho, NoColorGivesMonochrome) {
  PtySession& s = start({{"NO_COLOR", "1"}});
  EXPECT_NE(s.row(15).find("Colour display: no"), std::string::npos) << s.dump();
  const auto redOnGrey = s.style(9, 12);
  EXPECT_EQ(redOnGrey.foreground, -1);
  EXPECT_EQ(redOnGrey.background, -1);
  EXPECT_TRUE(redOnGrey.reverse);
  const auto cyanOnBlack = s.style(31, 12);
  EXPECT_EQ(cyanOnBlack.foreground, -1);
  EXPECT_FALSE(cyanOnBlack.reverse);
  EXPECT_TRUE(s.style(43, 12).blink);
  EXPECT_TRUE(s.style(19, 12).bold);  // bright foreground
}

TEST_F(KeyEcho, OneCellChangeCostsAFewDozenBytes) {
  PtySession& s = start();
  ASSERT_TRUE(s.settle());
  const std::size_t full = s.bytesRead();
  s.sendKey('a');
  ASSERT_TRUE(s.waitForText(keyLine(1, 'a')));
  ASSERT_TRUE(s.settle());
  // The same key again changes one cell: the count.
  const std::size_t before = s.bytesRead();
  s.sendKey('a');
  ASSERT_TRUE(s.waitForText(keyLine(2, 'a')));
  ASSERT_TRUE(s.settle());
  const std::size_t oneCell = s.bytesRead() - before;
  std::cout << "full screen: " << full << " bytes, one-cell change: " << oneCell << " bytes\n";
  RecordProperty("full_screen_bytes", static_cast<int>(full));
  RecordProperty("one_cell_bytes", static_cast<int>(oneCell));
  EXPECT_LT(oneCell, 48u);
  EXPECT_GT(full, 2000u);  // the first screen is drawn whole
}

TEST_F(KeyEcho, BeepRingsTheBellOnceAndClicksAreSilent) {
  PtySession& s = start();
  EXPECT_EQ(s.bells(), 0);
  s.sendKey('b');
  ASSERT_TRUE(s.waitForText(keyLine(1, 'b')));
  EXPECT_EQ(s.bells(), 1);
  s.sendKey('c');
  ASSERT_TRUE(s.waitForText(keyLine(2, 'c')));
  EXPECT_EQ(s.bells(), 1);
}

// A hundred beeps of 100 ms typed at once would hold the program ten
// seconds; beeps with keys waiting behind them do not wait.
TEST_F(KeyEcho, AFloodOfBeepingKeysDoesNotHoldBackTheNextKey) {
  PtySession& s = start();
  s.send(std::string(100, 'b') + "x");
  ASSERT_TRUE(s.waitForText(keyLine(101, 'x'), 3000)) << s.dump();
  EXPECT_GE(s.bells(), 1);
  // A lone beep still rings.
  ASSERT_TRUE(s.settle());
  const int before = s.bells();
  s.sendKey('b');
  ASSERT_TRUE(s.waitForText(keyLine(102, 'b')));
  EXPECT_EQ(s.bells(), before + 1);
}

// Every signal that ends a program by default, a crash's among them: the
// terminal is sane and the program still dies of that signal.
TEST_F(KeyEcho, SignalsEndTheProgramAndRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPWR, SIGXCPU, SIGABRT, SIGSEGV,
                  SIGBUS, SIGPIPE, SIGVTALRM, SIGRTMIN + 2}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    PtySession& s = start();
    s.signal(sig);
    EXPECT_EQ(s.waitForExit(), 128 + sig);
    expectRestored(s);
  }
}

// Stopped, the terminal is the shell's; continued, the program takes it
// again, shows the screen as it was and reads keys.
TEST_F(KeyEcho, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  PtySession& s = start();
  s.sendKey('a');
  ASSERT_TRUE(s.waitForText(keyLine(1, 'a')));
  const std::string before = s.dump();
  EXPECT_FALSE(s.lineModes());

  s.signal(SIGTSTP);
  ASSERT_TRUE(s.waitForStop()) << s.dump();
  EXPECT_TRUE(s.lineModes());
  EXPECT_FALSE(s.alternateScreen());
  EXPECT_FALSE(s.mouseReporting());
  EXPECT_TRUE(s.cursorVisible());
  s.shellTakesTerminal("[1]+  Stopped                 keyecho\r\n$ fg\r\n");

  s.signal(SIGCONT);
  ASSERT_TRUE(s.waitUntil([&](const PtySession& p) { return p.dump() == before; })) << s.dump();
  EXPECT_TRUE(s.alternateScreen());
  EXPECT_TRUE(s.mouseReporting());
  EXPECT_FALSE(s.lineModes());
  s.sendKey(key::F1);
  ASSERT_TRUE(s.waitForText(keyLine(2, key::F1))) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
  expectRestored(s);
}

// SIGSTOP cannot be caught: the shell's text lands on the program's screen
// and the shell puts its own modes back. On continue the screen is drawn
// again whole, in the program's modes.
TEST_F(KeyEcho, ContinueAfterAnUncaughtStopRedrawsTheScreen) {
  PtySession& s = start();
  const std::string before = s.dump();
  s.signal(SIGSTOP);
  ASSERT_TRUE(s.waitForStop());
  s.shellTakesTerminal("\x1b[H\x1b[2J[1]+  Stopped (signal)        keyecho\r\n$ fg\r\n");
  ASSERT_NE(s.dump(), before);
  s.signal(SIGCONT);
  ASSERT_TRUE(s.waitUntil([&](const PtySession& p) { return p.dump() == before; })) << s.dump();
  EXPECT_FALSE(s.lineModes());
  s.sendKey('x');
  ASSERT_TRUE(s.waitForText(keyLine(1, 'x'))) << s.dump();
}

// A malformed sequence and a control string (a pasted title, a terminal's
// reply) are no keys: the program goes on, the key after them arrives.
TEST_F(KeyEcho, MalformedSequencesAndControlStringsAreNoKeys) {
  PtySession& s = start();
  s.send("\x1bO99999999999D");
  s.send("\x1b]2;typed?\x07\x1bP1$r0m\x1b\\x");
  ASSERT_TRUE(s.waitForText(keyLine(2, 'x'))) << s.dump();
  EXPECT_EQ(s.dump().find(keyLine(3, 0).substr(0, 6)), std::string::npos) << s.dump();
}

// Under a file-size limit a save fails with its message and leaves no
// temporary file; SIGQUIT then ends the program with the terminal restored.
TEST_F(KeyEcho, FileSizeLimitFailsTheSaveAndQuitRestoresTheTerminal) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = 1024;
  // The program inherits the limit; this process has it only while it starts.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::unique_ptr<PtySession> started;
  try {
    started = std::make_unique<PtySession>(harness::binaryPath("keyecho"), std::vector<std::string>{}, dir_);
  } catch (...) {
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_TRUE(started);
  PtySession& s = *started;
  ASSERT_TRUE(s.waitForText("Key 0:   0")) << s.dump();
  s.sendKey('s');
  ASSERT_TRUE(s.waitForText("Save: Cannot write SAVED.DAT: file too large")) << s.dump();
  ASSERT_TRUE(s.waitForText(keyLine(1, 's')));
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  s.sendKey('x');
  ASSERT_TRUE(s.waitForText(keyLine(2, 'x'))) << "still running\n" << s.dump();
  s.signal(SIGQUIT);
  EXPECT_EQ(s.waitForExit(), 128 + SIGQUIT);
  expectRestored(s);
}

// A printer command still running when the program is ended by a signal
// is ended with it, whatever it started.
TEST_F(KeyEcho, SignalEndsAPrinterCommandThatIsStillRunning) {
  const std::string pids = tmp_.file("PIDS");
  PtySession& s = start({{"LPT1", "|sleep 100 & echo $! > PIDS; echo $$ >> PIDS; sleep 100"}});
  s.sendKey('p');
  std::vector<int> started;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(harness::kWaitMs);
  while (started.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    s.pump(10);
    std::ifstream in(pids);
    started.clear();
    for (int pid; in >> pid;) started.push_back(pid);
  }
  ASSERT_EQ(started.size(), 2u);
  s.signal(SIGTERM);
  EXPECT_EQ(s.waitForExit(), 128 + SIGTERM);
  expectRestored(s);
  for (int pid : started) {
    bool running = true;
    const auto gone = std::chrono::steady_clock::now() + std::chrono::milliseconds(harness::kWaitMs);
    while (running && std::chrono::steady_clock::now() < gone) {
      std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
      const std::string stat((std::istreambuf_iterator<char>(in)), {});
      const auto name = stat.rfind(')');
      running = name != std::string::npos && name + 2 < stat.size() && stat[name + 2] != 'Z';  // a zombie has ended
      if (running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(running) << "process " << pid << " outlived the program";
  }
}

TEST_F(KeyEcho, ExceptionAndProgramExitRestoreTheTerminal) {
  {
    PtySession& s = start();
    s.sendKey('X');
    EXPECT_EQ(s.waitForExit(), 1);
    expectRestored(s);
    // The reason is printed once the terminal is back to normal.
    EXPECT_NE(s.dump().find("keyecho: failure asked for"), std::string::npos) << s.dump();
  }
  {
    PtySession& s = start();
    s.sendKey('Q');
    EXPECT_EQ(s.waitForExit(), 3);
    expectRestored(s);
    EXPECT_TRUE(blank(s.dump())) << s.dump();
  }
}

// An unknown terminal type, and one that cannot put the cursor where it is
// wanted, are refused alike.
TEST_F(KeyEcho, UnusableTerminalTypeIsAOneLineErrorNotACrash) {
  for (const char* term : {"no-such-terminal-type", "dumb"}) {
    SCOPED_TRACE(term);
    PtySession s(harness::binaryPath("keyecho"), {}, dir_, {{"TERM", term}});
    EXPECT_EQ(s.waitForExit(), 1);
    EXPECT_EQ(s.row(1), ("keyecho: cannot use the terminal \"" + std::string(term) + "\"").append(80, ' ').substr(0, 80))
        << s.dump();
    EXPECT_TRUE(blank(s.dump().substr(81))) << s.dump();
  }
}

TEST_F(KeyEcho, SmallTerminalShowsAMessageUntilResized) {
  PtySession& s = start();
  s.resize(60, 20);
  // The notice may reach the screen in pieces: wait for all of it.
  ASSERT_TRUE(s.waitForText("Please make it larger")) << s.dump();
  EXPECT_TRUE(s.waitForText("This one has 60 columns and 20 lines.")) << s.dump();
  EXPECT_EQ(s.dump().find("Key echo"), std::string::npos);
  // Too small for the sentences: the size needed still shows, whole.
  s.resize(20, 4);
  ASSERT_TRUE(s.waitForText("Needs 80x25, has")) << s.dump();
  EXPECT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(3, "20x4."); })) << s.dump();
  s.resize(80, 25);
  ASSERT_TRUE(s.waitForText("Key echo")) << s.dump();
  EXPECT_TRUE(s.waitForText("Key 0:   0"));
  EXPECT_EQ(s.dump().find("larger"), std::string::npos);
  // Keys work again.
  s.sendKey(key::F1);
  EXPECT_TRUE(s.waitForText(keyLine(1, key::F1)));
}

TEST_F(KeyEcho, CursorShapeReachesTheTerminal) {
  PtySession& s = start();
  EXPECT_EQ(s.cursorStyle(), PtySession::CursorStyle::Underline);
  s.sendKey('i');
  ASSERT_TRUE(s.waitForText(keyLine(1, 'i')));
  EXPECT_TRUE(s.waitUntil([](const PtySession& p) { return p.cursorStyle() == PtySession::CursorStyle::Block; }));
  s.sendKey('i');
  ASSERT_TRUE(s.waitForText(keyLine(2, 'i')));
  EXPECT_TRUE(s.waitUntil([](const PtySession& p) { return p.cursorStyle() == PtySession::CursorStyle::Underline; }));
}

TEST_F(KeyEcho, XtermIsAskedForEscPrefixedAltKeysAndGetsItsSettingBack) {
  PtySession& s = start();
  const std::string& out = s.output();
  // Meta mode on (smm) would make Alt+E arrive as an eight-bit character.
  EXPECT_EQ(out.find("\x1b[?1034h"), std::string::npos);
  const auto on = out.find("\x1b[?1036;1039h");
  EXPECT_NE(on, std::string::npos);
  EXPECT_LT(out.find("\x1b[?1036;1039s"), on);  // saved before it is changed
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);
  EXPECT_NE(s.output().find("\x1b[?1036;1039r", on), std::string::npos);
}

}  // namespace
