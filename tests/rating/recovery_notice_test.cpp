// brunnel typed at an examiner's pace while its recovery copy cannot be
// written: the notice that says so takes none of the keys, on the start-up
// screen and in the grid alike.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "brunnel/app/description.h"
#include "common/lines.h"
#include "platform/keys.h"
#include "ratingshell/app/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/walk.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;

// Each key after a pause long enough for the copy to be tried.
void typeSlowly(platform::ScriptedConsole& console, std::string_view keys) {
  for (char k : keys) console.pause(1200).type(std::string(1, k));
}

TEST(RatingRecoveryNotice, KeysTypedWhileTheCopyFailsAllGoWhereTheyWereMeant) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  struct Case {
    const char* where;
    bool failsFromTheStart;  // else at the grid
  };
  for (const Case c : {Case{"start-up screen", true}, Case{"grid", false}}) {
    SCOPED_TRACE(c.where);
    test_support::TempDir dir{"rating-notice"};
    const std::string copies = dir.file("copies");
    if (c.failsFromTheStart)
      dir.write("copies", "");  // a file where the folder should be
    else
      fs::create_directory(copies);
    test_support::Walk w;
    typeSlowly(w.console, "112SMITH");
    w.console.keys({key::F2});
    typeSlowly(w.console, "0120120120");
    w.console.pause(1200).keys({key::Esc, key::F3, ' ', key::F10});
    w.console.onKey([&](const platform::Screen& s, int k) {
      w.shots.push_back(s);
      if (k == key::F2 && !c.failsFromTheStart) {
        fs::remove_all(copies);
        dir.write("copies", "");
      }
    });

    ratingshell::Program shell(d, w.standIns(dir.slashed()), false);
    shell.recovery = kit::Recovery(
        "brunnel", copies,
        [&w] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(w.console.nowMs())); });
    shell.recovery.start(w.console, shell.recoveryHooks());
    shell.mainLoop(w.console);

    const std::string saved = dir.read("SMITH.BRN");
    const std::vector<std::string_view> lines = common::splitLines(saved, 1000);
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "12");
    EXPECT_EQ(lines[2], "SMITH");
    std::string ratings;
    for (std::size_t i = 0; i < 10; ++i) ratings += std::string(lines[lines.size() - 120 + i]);
    EXPECT_EQ(ratings, "0120120120");
    EXPECT_EQ(w.console.keysLeft(), 0u);
  }
}

}  // namespace
