// One administration with the real program in a pseudo-terminal: title,
// name, sixteen answers, results, print, save, quit.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "halvex/core/datafile.h"
#include "halvex/core/report.h"
#include "halvex/core/texts.h"
#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using harness::PtySession;

class Walk : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"halvex-e2e"};
  fs::path dir_ = tmp_.path();
};

TEST_F(Walk, TitleToResultsPrintSaveQuit) {
  const fs::path printer = dir_ / "printer.out";
  PtySession s(harness::binaryPath("halvex"), {}, dir_.string(), {{"LPT1", printer.string()}});

  // The title waits for a key once the whole title has been revealed.
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) {
    return p.rowHas(8, "  Vantrel-Oskbury-Dane  HALVEX  ") && p.rowHas(24, " Press a Key ");
  })) << s.dump();
  s.send(" ");

  ASSERT_TRUE(s.waitForText("Please type your LAST NAME, and press enter")) << s.dump();
  s.send("Walker");
  s.sendKey(key::Enter);

  // On each page: Right before every item, so items take 1, 2, 3 and 4.
  halvex::Answers answers{};
  for (int page = 1; page <= 4; ++page) {
    ASSERT_TRUE(s.waitForText("[  Page " + std::to_string(page) + " of 4  ]")) << s.dump();
    for (int item = 1; item <= 4; ++item) {
      s.sendKey(key::Right);
      answers[(page - 1) * 4 + item - 1] = item;
      if (page == 1 && item == 1) {
        // What one choice costs on the wire, once the box has moved.
        ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(7, "│  A little  │"); })) << s.dump();
        ASSERT_TRUE(s.settle());
        const std::size_t before = s.bytesRead();
        s.sendKey(key::Enter);
        ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return p.rowHas(7, "  A Little "); })) << s.dump();
        ASSERT_TRUE(s.settle());
        std::cout << "bytes sent for one choice: " << (s.bytesRead() - before) << "\n";
        continue;
      }
      s.sendKey(key::Enter);
    }
  }

  ASSERT_TRUE(s.waitForText("Thank you.   You are now finished with the HALVEX")) << s.dump();
  s.sendKey(key::F7);
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) {
    return p.rowHas(7, "Score: 40") && p.rowHas(23, "F10-Quit");
  })) << s.dump();
  EXPECT_TRUE(s.rowHas(9, "Interpretation: This score suggests very high anxiety sensitivity.."));

  // Print, then save: the save's notice also tells that the print is done.
  s.sendKey(key::F2);
  s.sendKey(key::F3);
  ASSERT_TRUE(s.waitForText("Data Saved:   Press a Key")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitUntil([](const PtySession& p) { return !p.rowHas(17, "Data Saved"); })) << s.dump();
  s.sendKey(key::F10);
  EXPECT_EQ(s.waitForExit(), 0);

  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  const halvex::ReportDate today{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
  EXPECT_EQ(tmp_.read("printer.out"),
            halvex::reportBytes(halvex::scoredInput(today, "Walker", answers), halvex::defaultTexts()));
  EXPECT_EQ(tmp_.read("Walker.HVX"), halvex::encodeDataFile("Walker", answers));
}

}  // namespace
