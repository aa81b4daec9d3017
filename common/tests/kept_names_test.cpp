/*
 * Checks that a dated folder name and the time it states convert both ways, and that such a folder
 * under "kept" decides where a partner file is looked for.
 */
#include "common/kept_names.h"

#include <gtest/gtest.h>

namespace {

TEST(KeptNames, DatedFolderNamesAndTheTimeTheySay) {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 4;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  t.tm_isdst = -1;
  // mktime may rewrite the structure it is given, so it gets a copy and `t` stays as set for the
  // name checks.
  std::tm copy = t;
  const std::time_t when = std::mktime(&copy);
  EXPECT_EQ(common::keptFolderName(t, 4242), "2027-01-04_090507_4242");
  EXPECT_EQ(common::keptFolderName(t, 4242, 2), "2027-01-04_090507_4242-2");
  EXPECT_EQ(common::keptFolderTime("2027-01-04_090507_4242"), when);
  EXPECT_EQ(common::keptFolderTime("2027-01-04_090507_4242-2"), when);
  // Month 13 and hour 25 have the right shape but are out of range, so matching digits alone is
  // not enough.
  for (const char* other : {"kept", "2027-01-04_090507_", "2027-01-04_090507_42x", "2027-01-04-090507_42",
                            "2027-13-04_090507_42", "2027-01-04_250507_42", "2027-01-04_090507_42-", "2027-1-04_090507_4"})
    EXPECT_FALSE(common::keptFolderTime(other)) << other;
}

// A kept pair loads together; anywhere else the partner is looked for in the
// data directory, wherever the chosen file was.
TEST(KeptNames, ThePartnerOfAKeptFileIsBesideIt) {
  const std::string dated = "2027-01-04_090507_4242";
  EXPECT_EQ(common::partnerDirectory("kept/" + dated + "/SMITH.TLV", ""), "kept/" + dated);
  EXPECT_EQ(common::partnerDirectory("/data/kept/" + dated + "/SMITH.TLV", "/data/"), "/data/kept/" + dated);
  EXPECT_EQ(common::partnerDirectory("SMITH.TLV", "/data/"), "/data/");
  EXPECT_EQ(common::partnerDirectory("old/SMITH.TLV", ""), "");
  // A dated folder directly under "kept" is required: either condition alone, as here and below,
  // gives back the data directory as passed.
  EXPECT_EQ(common::partnerDirectory("kept/SMITH.TLV", ""), "");
  EXPECT_EQ(common::partnerDirectory("other/" + dated + "/SMITH.TLV", ""), "");
  EXPECT_EQ(common::partnerDirectory("/data/kept/notes/SMITH.TLV", "/data/"), "/data/");
}

}  // namespace
