// vorka's keys that discard, replace or remove a subject: each keeps what
// it would lose in kept/, byte for byte, and the screen says what it always
// said.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/keys.h"
#include "ratingshell/app/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"
#include "vorka/app/description.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;

class RatingKept : public ::testing::Test {
 protected:
  ratingshell::InstrumentDescription d_ = vorka::description(vorka::defaultTexts());
  test_support::TempDir dir_{"rating-kept"};
  test_support::Walk w_;

  // Runs vorka's main loop over the script, with its recovery copy and kept
  // copies on, and quits as the program does.
  void run() {
    kit::Services io = w_.standIns(dir_.slashed());
    io.kept = kit::KeptCopies(dir_.str());
    ratingshell::Program program(d_, io, false);
    program.recovery = kit::Recovery("vorka", dir_.str());
    program.recovery.start(w_.console, program.recoveryHooks());
    program.mainLoop(w_.console);
    program.recovery.discard();
  }
  // Form S, age 45, the name; the cursor then on the sex field.
  void typeSubject(const std::string& name) {
    w_.type("S45");
    w_.type(name);
    w_.press({key::Down});
  }
  // Every kept file by name (one dated folder each here), with its bytes.
  std::multimap<std::string, std::string> kept() const {
    std::multimap<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir_.path() / "kept", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file())
        files.emplace(it->path().filename().string(),
                      dir_.read(fs::relative(it->path(), dir_.path()).string()));
    return files;
  }
};

// Another examiner's Jansen is replaced: the old file is kept; saving the
// same bytes again keeps nothing more.
TEST_F(RatingKept, ASaveOverOtherBytesKeepsTheOldFile) {
  typeSubject("JANSEN");
  w_.press({key::F3, ' '});
  w_.press({key::F10});
  run();
  const std::string first = dir_.read("JANSEN.VRK");

  w_.type("O45JANSEN");  // the other form
  const std::size_t saved = w_.press({key::F3});
  w_.press({' ', key::F3, ' ', key::F10});
  run();
  EXPECT_EQ(w_.textAt(saved + 1, 20, 25, 24), "Data Saved:  Press a Key");
  EXPECT_NE(dir_.read("JANSEN.VRK"), first);
  EXPECT_EQ(kept(), (std::multimap<std::string, std::string>{{"JANSEN.VRK", first}}));
}

TEST_F(RatingKept, ARemoveMovesTheFileInAndARemoveInsideKeptDeletes) {
  dir_.write("JANSEN.VRK", "S\r\n45\r\nJANSEN\r\n");
  w_.pickResult = {dir_.file("JANSEN.VRK"), textkit::PickChosen};
  const std::size_t erased = w_.press({key::F6});
  w_.press({' ', key::F10});
  run();
  EXPECT_EQ(w_.textAt(erased + 1, 24, 25, 25), "File Erased:  Press a Key");
  EXPECT_FALSE(dir_.exists("JANSEN.VRK"));
  const auto files = kept();
  ASSERT_EQ(files, (std::multimap<std::string, std::string>{{"JANSEN.VRK", "S\r\n45\r\nJANSEN\r\n"}}));

  std::string inKept;
  for (const auto& e : fs::recursive_directory_iterator(dir_.path() / "kept"))
    if (e.is_regular_file()) inKept = e.path().string();
  w_.pickResult = {inKept, textkit::PickChosen};
  const std::size_t deleted = w_.press({key::F6});
  w_.press({' ', key::F10});
  run();
  EXPECT_EQ(w_.textAt(deleted + 1, 24, 25, 25), "File Erased:  Press a Key");
  EXPECT_TRUE(kept().empty());
}

// Unsaved data a clear, a load or a quit lets go are kept as F3 would have
// saved them; data as saved or loaded are not kept again.
TEST_F(RatingKept, AClearALoadAndAQuitKeepUnsavedDataAsASaveWouldWriteThem) {
  dir_.write("OTHER.VRK", "O\r\n50\r\nOTHER\r\n");
  w_.pickResult = {dir_.file("OTHER.VRK"), textkit::PickChosen};
  typeSubject("CLEARED");
  w_.press({key::F5});
  typeSubject("LOADOVER");
  w_.press({key::F4, ' '});  // "Data Loaded"
  w_.press({key::F5});        // the loaded data, unchanged: nothing to keep
  typeSubject("QUIT");
  w_.press({key::F10});
  run();
  // What F3 writes for the same keys, in a folder of its own.
  const auto saved = [this](const std::string& name) {
    test_support::TempDir other{"rating-kept-save"};
    test_support::Walk walk;
    walk.type("S45" + name);
    walk.press({key::Down, key::F3, ' ', key::F10});
    ratingshell::Program program(d_, walk.standIns(other.slashed()), false);
    program.mainLoop(walk.console);
    return other.read(name + ".VRK");
  };
  EXPECT_EQ(kept(), (std::multimap<std::string, std::string>{{"CLEARED.VRK", saved("CLEARED")},
                                                              {"LOADOVER.VRK", saved("LOADOVER")},
                                                              {"QUIT.VRK", saved("QUIT")}}));
}

TEST_F(RatingKept, NothingUnsavedNothingKept) {
  w_.pickResult = {dir_.file("SAVED.VRK"), textkit::PickChosen};
  typeSubject("SAVED");
  w_.press({key::F3, ' ', key::F5, key::F4, ' ', key::F3, ' ', key::F10});
  run();
  EXPECT_TRUE(kept().empty());
}

// A folder where no copy can be kept: the remove still removes, with one
// line more.
TEST_F(RatingKept, WhereNoCopyCanBeKeptTheRemoveStillRemoves) {
  dir_.write("kept", "");
  dir_.write("JANSEN.VRK", "S\r\n45\r\nJANSEN\r\n");
  w_.pickResult = {dir_.file("JANSEN.VRK"), textkit::PickChosen};
  const std::size_t told = w_.press({key::F6});
  w_.press({' ', ' ', key::F10});
  run();
  EXPECT_NE(w_.rowAt(told + 1, 25).find("No copy kept: kept is not a folder:  Press a Key"), std::string::npos)
      << w_.rowAt(told + 1, 25);
  EXPECT_EQ(w_.textAt(told + 2, 24, 25, 25), "File Erased:  Press a Key");
  EXPECT_FALSE(dir_.exists("JANSEN.VRK"));
}

}  // namespace
