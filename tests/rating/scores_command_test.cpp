// The rating shell's command line offers --scores with the program's table.
#include <gtest/gtest.h>

#include <sstream>

#include "ratingshell/app/entry.h"
#include "tests/support/temp_dir.h"
#include "vorka/core/score_columns.h"

namespace {

TEST(ScoresCommandLine, OfferedWithTheProgramsTableAndUnscoreableIsNoFailure) {
  ratingshell::ProgramEntry vorka;
  vorka.program = "vorka";
  vorka.version = "2.0";
  vorka.extension = ".VRK";
  const auto screens = [](bool) { return 0; };
  // Without a table in the entry the option is left out of the usage text.
  EXPECT_EQ(kit::usage(ratingshell::ratingCommandLine(vorka, screens)).find("--scores"), std::string::npos);
  // The command line below is built from the entry, so the table has to be set first.
  vorka.scores = vorka::scoresTable();
  const kit::CommandLine line = ratingshell::ratingCommandLine(vorka, screens);
  EXPECT_NE(kit::usage(line).find("vorka --scores FILE..."), std::string::npos) << kit::usage(line);

  test_support::TempDir dir("rating-scores");
  dir.write("EMPTY.VRK", "S\r\n\r\nKIM\r\n");  // every response empty: unscoreable
  std::ostringstream out, err;
  // An unscoreable file still gets its row, with form, empty age and name, and the run ends with
  // 0; only the call without a file below ends with 2.
  EXPECT_EQ(kit::runCommandLine(line, {"--scores", dir.file("EMPTY.VRK")}, out, err), 0);
  EXPECT_NE(out.str().find(",S,,KIM,,,,,,unscoreable,"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(kit::runCommandLine(line, {"--scores"}, out, err), 2);
}

}  // namespace
