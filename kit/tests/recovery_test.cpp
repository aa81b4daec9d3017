// The recovery copy on a scripted console: when it is written, when it goes,
// and what a start makes of copies found in the directory.
#include "kit/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "kit/title.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using platform::ScriptedConsole;

// A program of one text: letters are typed into it, S saves, C clears, Q
// quits. Its copy's time runs on the console's virtual clock. With `kept`
// set, what a clear or a quit discards unsaved is kept as TOY.TXT.
struct Toy {
  ScriptedConsole& console;
  std::string directory;
  std::string text;
  std::vector<std::string> shown;
  const KeptCopies* kept = nullptr;
  Recovery recovery;

  Toy(ScriptedConsole& c, std::string dir, Recovery::FolderCheck writable = {})
      : console(c),
        directory(dir),
        recovery("toy", dir, [&c] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(c.nowMs())); },
                 [] { return std::time_t(1766572320); }, std::move(writable)) {}

  RecoveryHooks hooks() {
    RecoveryHooks h;
    h.snapshot = [this] { return recovery::Parts{text}; };
    h.restore = [this](const recovery::Parts& parts) -> common::Result<void> {
      if (parts.size() != 1 || parts[0].find('!') != std::string::npos) return common::failure("not a toy's text");
      text = parts[0];
      return common::success();
    };
    h.subject = [this] { return text; };
    h.kept = kept;
    h.keptFiles = [this] { return std::vector<KeptCopies::File>{{"TOY.TXT", text}}; };
    h.style = MessageStyle{"", "  Press a Key", 100};
    // As a message window does: on row 25 until a key, then put back.
    h.show = [this](platform::Console& c, std::string_view line) {
      shown.emplace_back(line);
      const platform::SavedRect under = c.screen().save(platform::Rect{1, 25, 80, 25});
      c.screen().write(1, 25, line, 0x70);
      c.readKey();
      c.screen().restore(under);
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
        recovery.keepUnsaved();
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
    const common::Result<std::string> bytes = common::readWholeFile(tmp_.file(name), 1 << 20);
    if (!bytes.ok()) return "(none)";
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

TEST_F(RecoveryRun, DamagedOrRefusedCopiesAreSetAsideAndReportedInOneLine) {
  const std::string garbage = "toy recovery copy 1\nwritten 5\nparts 1\n40\nshort";
  {
    tmp_.write(".toy-999997.recovery", garbage);
    ScriptedConsole console;
    console.type(" Q");
    Toy toy(console, tmp_.str());
    toy.run();
    EXPECT_EQ(toy.shown, std::vector<std::string>{"Recovery copy (cut short) kept as .toy-999997.damaged  Press a Key"});
    EXPECT_EQ(tmp_.read(".toy-999997.damaged"), garbage);
  }
  // Forty planted at once: one line to press through, not forty.
  std::vector<std::string> planted;
  for (int n = 0; n < 40; ++n) {
    const std::string inst = std::to_string(900000 + n);
    tmp_.write(".toy-" + inst + ".recovery",
               n % 2 ? garbage : recovery::encodeCopy("toy", recovery::Copy{10, {"bad!"}}));
    planted.push_back(".toy-" + inst + ".damaged");
  }
  ScriptedConsole console;
  console.type(" Q");
  Toy toy(console, tmp_.str());
  toy.run();
  EXPECT_EQ(toy.shown, std::vector<std::string>{"40 damaged recovery copies kept as .damaged  Press a Key"});
  planted.push_back(".toy-999997.damaged");
  std::sort(planted.begin(), planted.end());
  EXPECT_EQ(hiddenFiles(), planted);
  EXPECT_EQ(toy.text, "");
}

// A copy that fails while the examiner types is told once, in a notice that
// takes no key: the key typed while it stands goes into the data.
TEST_F(RecoveryRun, ACopyThatCannotBeWrittenIsToldOnceAndTakesNoKey) {
  tmp_.write("not-a-directory", "");
  ScriptedConsole console;
  console.type("a").pause(10).type("x").type("b").pause(2000).type("Q");
  Toy toy(console, tmp_.file("not-a-directory"));
  console.screen().write(1, 25, "row 25 as the program drew it", 0x07);
  const platform::Screen before = console.screen();
  std::vector<platform::Screen> atKey;
  console.onKey([&](const platform::Screen& s, int) { atKey.push_back(s); });
  toy.run();
  EXPECT_EQ(toy.shown, std::vector<std::string>{"Cannot keep a recovery copy: Not a directory"});
  EXPECT_EQ(toy.text, "axb");
  // The notice has gone again when 'x' reaches the program.
  ASSERT_EQ(atKey.size(), 4u);
  EXPECT_EQ(atKey[1], before);
}

// A folder where nothing can be made is said at start, once, with the title's
// standing prompt taken away first; the copy's failures are not told again.
TEST_F(RecoveryRun, AReadOnlyFolderIsSaidAtStartAndNotAgain) {
  TitleSequence title;
  title.fillAttribute = 0x1f;
  title.window = platform::Rect{10, 4, 70, 20};
  title.panel = platform::Rect{12, 7, 68, 13};
  title.title = {12, 8, "Toy", 0x0e};
  title.keepPrompt = true;
  ScriptedConsole console;
  console.type("t").type(" ").type("a").pause(2000).type("b").pause(2000).type("Q");
  showTitle(console, title);
  tmp_.write("not-a-directory", "");
  Toy toy(console, tmp_.file("not-a-directory"), [](const std::string&) { return EROFS; });
  std::string row24;
  toy.recovery.start(console, [&] {
    RecoveryHooks h = toy.hooks();
    h.show = [&, show = h.show](platform::Console& c, std::string_view line) {
      row24 = c.screen().text(24, 33, 13);
      show(c, line);
    };
    return h;
  }());
  EXPECT_EQ(toy.shown,
            std::vector<std::string>{"This folder is read-only: nothing can be saved here  Press a Key"});
  EXPECT_EQ(row24, std::string(13, '\xb2'));  // the shade the prompt stood on
  for (int k = console.readKey(); k != 'Q'; k = console.readKey()) toy.text += static_cast<char>(k);
  EXPECT_EQ(toy.shown.size(), 1u);
  EXPECT_EQ(toy.text, "ab");
}

// Names planted for this process's number (a folder, a link) do not leave it
// without a copy: it takes one no one could have planted.
TEST_F(RecoveryRun, PlantedNamesLeaveTheCopyANameOfItsOwn) {
  const std::string pid = std::to_string(::getpid());
  fs::create_directory(tmp_.file(".toy-" + pid + ".lock"));
  ScriptedConsole console;
  console.type("a").pause(10).type("Q");
  Toy toy(console, tmp_.str());
  std::string atQ;
  console.onKey([&](const platform::Screen&, int k) {
    if (k == 'Q') atQ = copyText(toy.recovery.copyFileName());
  });
  toy.run();
  EXPECT_TRUE(toy.shown.empty());
  EXPECT_EQ(atQ, "a");
  EXPECT_EQ(toy.recovery.copyFileName().rfind(".toy-" + pid + "-", 0), 0u) << toy.recovery.copyFileName();

  fs::remove(tmp_.file(".toy-" + pid + ".lock"));
  fs::create_symlink(tmp_.file("elsewhere"), tmp_.file(".toy-" + pid + ".lock"));
  ScriptedConsole second;
  second.type("b").pause(10).type("Q");
  Toy again(second, tmp_.str());
  std::string atSecondQ;
  second.onKey([&](const platform::Screen&, int k) {
    if (k == 'Q') atSecondQ = copyText(again.recovery.copyFileName());
  });
  again.run();
  EXPECT_EQ(atSecondQ, "b");
  EXPECT_FALSE(tmp_.exists("elsewhere"));
}

TEST_F(RecoveryRun, ADirectoryThatComesLaterGetsTheCopyAtTheNextWrite) {
  ScriptedConsole console;
  // By 'x', which goes into the text, the directory is there.
  console.type("a").pause(10).type("x").type("b").pause(2000).type("Q");
  Toy toy(console, tmp_.file("later"));
  std::string atQ;
  console.onKey([&](const platform::Screen&, int k) {
    if (k == 'x') fs::create_directory(tmp_.file("later"));
    if (k == 'Q') atQ = copyText("later/" + toy.recovery.copyFileName());
  });
  toy.run();
  ASSERT_EQ(toy.shown.size(), 1u);
  EXPECT_EQ(atQ, "axb");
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

// What a clear or a quit discards unsaved is kept as the program's own file;
// what was saved is not kept again.
TEST_F(RecoveryRun, ClearAndQuitKeepWhatWasNotSaved) {
  const KeptCopies kept(tmp_.str(), [] { return std::time_t(1766572320); });
  ScriptedConsole console;
  console.type("ab").pause(1500).type("C").type("cd").type("S").type("C").type("ef").pause(1500).type("Q");
  Toy toy(console, tmp_.str());
  toy.kept = &kept;
  toy.run();
  EXPECT_TRUE(toy.shown.empty());
  std::vector<std::string> texts;
  for (const auto& dated : fs::directory_iterator(tmp_.path() / "kept")) texts.push_back(tmp_.read("kept/" + dated.path().filename().string() + "/TOY.TXT"));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "ef"}));
  toy.recovery = Recovery();
  EXPECT_TRUE(hiddenFiles().empty());  // the quit's copy turned into a kept one
}

// Where nothing can be kept, the clear still clears and says so in one
// line; the quit leaves the recovery copy for the next start.
TEST_F(RecoveryRun, WhenNothingCanBeKeptTheActionGoesAheadAndTheCopyStays) {
  tmp_.write("kept", "");
  const KeptCopies kept(tmp_.str());
  ScriptedConsole console;
  console.type("ab").type("C").type(" ").type("cd").pause(1500).type("Q").type(" ");
  Toy toy(console, tmp_.str());
  toy.kept = &kept;
  toy.run();
  EXPECT_EQ(toy.shown, (std::vector<std::string>{"No copy kept: kept is not a folder  Press a Key",
                                                 "No copy kept: kept is not a folder  Press a Key"}));
  toy.recovery = Recovery();
  EXPECT_EQ(hiddenFiles(), std::vector<std::string>{".toy-" + std::to_string(::getpid()) + ".recovery"});
  EXPECT_EQ(copyText(hiddenFiles()[0]), "cd");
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
