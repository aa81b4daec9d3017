// What the rating shell's recovery copy keeps of brunnel's two raters: the
// ratings the grid holds stand in their rater's place, as leaving the grid
// would put them.
#include <gtest/gtest.h>

#include "brunnel/app/description.h"
#include "ratingshell/app/shell.h"
#include "ratingshell/core/datafile.h"

namespace {

TEST(RatingRecovery, TheGridsRatingsStandInTheirRatersPlaceAndComeBackAsALoad) {
  const ratingshell::InstrumentDescription d = brunnel::description(brunnel::defaultTexts());
  ratingshell::Program shell(d, kit::Services{});
  shell.fields[0] = "2";
  shell.fields[2] = "SMITH";
  shell.sets[0][0] = "1";
  shell.currentSet = 2;  // rater 2 in the grid
  shell.working = shell.sets[1];
  shell.working[4] = "2";
  const kit::RecoveryHooks hooks = shell.recoveryHooks();

  const kit::recovery::Parts parts = hooks.snapshot();
  ASSERT_EQ(parts.size(), 1u);
  const ratingshell::RatingFile file = ratingshell::decodeRatingFile(parts[0], d.layout);
  EXPECT_EQ(file.sets[0][0], "1");
  EXPECT_EQ(file.sets[1][4], "2");
  EXPECT_EQ(hooks.subject(), "SMITH");

  ratingshell::Program fresh(d, kit::Services{});
  const kit::RecoveryHooks restore = fresh.recoveryHooks();
  EXPECT_TRUE(restore.restore(parts).ok());
  EXPECT_EQ(fresh.fields[2], "SMITH");
  EXPECT_EQ(fresh.sets[1][4], "2");
  EXPECT_EQ(fresh.currentSet, 0);  // the next entry starts with rater 1, as after a load
}

}  // namespace
