// The recovery copy on a scripted console: when it is written, when it goes,
// and what a start makes of copies found in the directory.
#include "kit/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using platform::ScriptedConsole;

// A program of one text: letters are typed into it, S saves, C clears, Q
// quits. Its copy's time runs on the console's virtual clock.
struct Toy {
  ScriptedConsole& console;
  std::string directory;
  std::string text;
  std::vector<std::string> shown;
  Recovery recovery;

  Toy(ScriptedConsole& c, std::string dir)
      : console(c),
        directory(dir),
        recovery("toy", dir, [&c] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(c.nowMs())); },
                 [] { return std::time_t(1766572320); }) {}

  RecoveryHooks hooks() {
    RecoveryHooks h;
    h.snapshot = [this] { return recovery::Parts{text}; };
    h.restore = [this](const recovery::Parts& parts) -> std::optional<std::string> {
      if (parts.size() != 1 || parts[0].find('!') != std::string::npos) return "not a toy's text";
      text = parts[0];
      return std::nullopt;
    };
    h.subject = [this] { return text; };
    h.style = MessageStyle{"", "  Press a Key", 100};
    // As a message window does: shown until a key.
    h.show = [this](platform::Console& c, std::string_view line) {
      shown.emplace_back(line);
      c.readKey();
    };
    return h;
  }

  void run() {
    recovery.start(console, hooks());
    for (;;) {
      const int k = console.readKey();
      if (k == 'S') {
        recovery.settled();
      } else if (k == 'C') {
        text.clear();
        recovery.settled();
      } else if (k == 'Q') {
        recovery.discard();
        return;
      } else {
        text += static_cast<char>(k);
      }
    }
  }
};

class RecoveryRun : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"recovery"};

  // The text a copy holds, or "(none)".
  std::string copyText(const std::string& name) const {
    std::string error;
    const std::optional<std::string> bytes = common::readWholeFile(tmp_.file(name), 1 << 20, error);
    if (!bytes) return "(none)";
    const std::optional<recovery::Copy> copy = recovery::decodeCopy("toy", *bytes, error);
    return copy && copy->parts.size() == 1 ? copy->parts[0] : "(damaged: " + error + ")";
  }
  std::vector<std::string> hiddenFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.path()))
      if (e.path().filename().string().front() == '.') names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RecoveryRun, WrittenAtQuietMomentsAtMostOnceASecondAndGoneOnSave) {
  ScriptedConsole console;
  console.type("a").pause(50).type("b").pause(50).type("c").pause(2000).type("S").pause(50).type("Q");
  Toy toy(console, tmp_.str());
  std::vector<std::string> atKey;
  console.onKey([&](const platform::Screen&, int) {
    atKey.push_back(toy.recovery.copyFileName().empty() ? "(none)" : copyText(toy.recovery.copyFileName()));
  });
  toy.run();
  // At 'b' the first quiet moment has written "a"; at 'c' (50 ms later) the
  // copy waits; the long pause brings it up to date; S removes it.
  EXPECT_EQ(atKey, (std::vector<std::string>{"(none)", "a", "a", "abc", "(none)"}));
  EXPECT_TRUE(toy.shown.empty());
}

TEST_F(RecoveryRun, UnchangedDataTouchNoFileAtStartAtQuietMomentsOrAtAnEnd) {
  {
    ScriptedConsole console;
    // Long quiet moments around a save that changes nothing, then an end
    // without a quit.
    console.pause(2000).type("S").pause(2000);
    Toy toy(console, tmp_.str());
    std::vector<std::vector<std::string>> atKey;
    console.onKey([&](const platform::Screen&, int) { atKey.push_back(hiddenFiles()); });
    EXPECT_THROW(toy.run(), platform::ScriptExhausted);
    EXPECT_EQ(atKey, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(toy.recovery.copyFileName(), "");
  }
  EXPECT_TRUE(hiddenFiles().empty());
}

TEST_F(RecoveryRun, TypingAheadWritesNothingUntilItStopsAndQuitLeavesNothing) {
  ScriptedConsole console;
  console.typeAhead("xyz").pause(10).type("Q");
  Toy toy(console, tmp_.str());
  std::vector<std::string> atKey;
  console.onKey([&](const platform::Screen&, int) {
    atKey.push_back(toy.recovery.copyFileName().empty() ? "(none)" : copyText(toy.recovery.copyFileName()));
  });
  toy.run();
  EXPECT_EQ(atKey, (std::vector<std::string>{"(none)", "(none)", "(none)", "xyz"}));
  EXPECT_EQ(toy.recovery.copyFileName(), ".toy-" + std::to_string(::getpid()) + ".recovery");
  EXPECT_EQ(hiddenFiles(), std::vector<std::string>{".toy-" + std::to_string(::getpid()) + ".lock"});
  toy.recovery = Recovery();
  EXPECT_TRUE(hiddenFiles().empty());
}

TEST_F(RecoveryRun, ClearRemovesTheCopyAndAnEndWithoutQuitKeepsTheLatestData) {
  {
    ScriptedConsole console;
    console.type("a").pause(10).type("C").pause(10).type("b").pause(10).typeAhead("cd");
    Toy toy(console, tmp_.str());
    EXPECT_THROW(toy.run(), platform::ScriptExhausted);
  }
  // Cleared once; then "bcd" typed, of which "cd" arrived too fast to be
  // written before the script ran out: the end writes what memory held.
  const std::vector<std::string> left = hiddenFiles();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(copyText(left[0]), "bcd");
}

TEST_F(RecoveryRun, AStaleCopyIsTakenUpAndARunningInstancesIsLeftAlone) {
  // Another instance, running: its copy holds "theirs".
  ScriptedConsole otherConsole;
  otherConsole.type("theirs").pause(10);
  Toy other(otherConsole, tmp_.str());
  EXPECT_THROW(other.run(), platform::ScriptExhausted);
  const std::string theirs = other.recovery.copyFileName();
  ASSERT_EQ(copyText(theirs), "theirs");

  tmp_.write(".toy-999999.recovery", recovery::encodeCopy("toy", recovery::Copy{1766572320, {"mine"}}));
  ScriptedConsole console;
  console.type(" ").type("s").pause(10).type("Q");  // the offer's key, then more typing
  Toy toy(console, tmp_.str());
  std::string offered;
  console.onKey([&](const platform::Screen&, int k) {
    if (k == 's') offered = copyText(toy.recovery.copyFileName());
  });
  toy.run();
  ASSERT_EQ(toy.shown.size(), 1u);
  EXPECT_EQ(toy.shown[0].rfind("Unsaved data of mine from ", 0), 0u) << toy.shown[0];
  EXPECT_NE(toy.shown[0].find(" restored:  F3 saves them"), std::string::npos) << toy.shown[0];
  // Taken up as this instance's own: renamed, not rewritten.
  EXPECT_EQ(offered, "mine");
  EXPECT_FALSE(tmp_.exists(".toy-999999.recovery"));
  EXPECT_EQ(toy.text, "mines");
  EXPECT_EQ(copyText(theirs), "theirs");
}

TEST_F(RecoveryRun, DamagedOrRefusedCopiesAreSetAsideAndReported) {
  const std::string garbage = "toy recovery copy 1\nwritten 5\nparts 1\n40\nshort";
  tmp_.write(".toy-999997.recovery", garbage);
  tmp_.write(".toy-999998.recovery", recovery::encodeCopy("toy", recovery::Copy{10, {"bad!"}}));
  ScriptedConsole console;
  console.type("  Q");
  Toy toy(console, tmp_.str());
  toy.run();
  ASSERT_EQ(toy.shown.size(), 2u);
  std::sort(toy.shown.begin(), toy.shown.end());
  EXPECT_EQ(toy.shown[0], "Recovery copy (cut short) kept as .toy-999997.damaged  Press a Key");
  EXPECT_EQ(toy.shown[1], "Recovery copy (not a toy's text) kept as .toy-999998.damaged  Press a Key");
  EXPECT_EQ(tmp_.read(".toy-999997.damaged"), garbage);
  EXPECT_EQ(hiddenFiles(), (std::vector<std::string>{".toy-999997.damaged", ".toy-999998.damaged"}));
  EXPECT_EQ(toy.text, "");
}

TEST_F(RecoveryRun, ACopyThatCannotBeWrittenIsToldOnceAndTypingGoesOn) {
  tmp_.write("not-a-directory", "");
  ScriptedConsole console;
  // 'x' dismisses the message; the second change is not told again.
  console.type("a").pause(10).type("x").type("b").pause(2000).type("Q");
  Toy toy(console, tmp_.file("not-a-directory"));
  toy.run();
  ASSERT_EQ(toy.shown.size(), 1u);
  EXPECT_EQ(toy.shown[0], "Cannot keep a recovery copy: Not a directory  Press a Key");
  EXPECT_EQ(toy.text, "ab");
}

TEST_F(RecoveryRun, ADirectoryThatComesLaterGetsTheCopyAtTheNextWrite) {
  ScriptedConsole console;
  // 'x' dismisses the message; by then the directory is there.
  console.type("a").pause(10).type("x").type("b").pause(2000).type("Q");
  Toy toy(console, tmp_.file("later"));
  std::string atQ;
  console.onKey([&](const platform::Screen&, int k) {
    if (k == 'x') fs::create_directory(tmp_.file("later"));
    if (k == 'Q') atQ = copyText("later/" + toy.recovery.copyFileName());
  });
  toy.run();
  ASSERT_EQ(toy.shown.size(), 1u);
  EXPECT_EQ(atQ, "ab");
}

TEST_F(RecoveryRun, ALockLeftWithoutACopyIsClearedAtStart) {
  tmp_.write(".toy-999996.lock", "");
  tmp_.write(".toy-999995.lock", "");
  tmp_.write(".toy-999995.recovery", recovery::encodeCopy("toy", recovery::Copy{10, {"kept"}}));
  ScriptedConsole console;
  console.type(" Q");
  Toy toy(console, tmp_.str());
  toy.run();
  // The copy was taken up (and quit); the lone lock is gone.
  EXPECT_EQ(toy.shown.size(), 1u);
  toy.recovery = Recovery();
  EXPECT_TRUE(hiddenFiles().empty());
}

TEST_F(RecoveryRun, OffDoesNothing) {
  ScriptedConsole console;
  console.type("a").pause(10).type("Q");
  Toy toy(console, tmp_.str());
  toy.recovery = Recovery();
  toy.run();
  EXPECT_TRUE(hiddenFiles().empty());
}

}  // namespace
}  // namespace kit
