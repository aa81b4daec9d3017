// Kept copies on plain files: what a save replaces and a remove removes goes
// into kept/, byte for byte, within the bounds; a copy that cannot be kept
// never stops the action.
#include "kit/core/kept.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/kept_names.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// 2027-01-04 16:40:12 local time.
std::time_t at(int year, int month, int day, int hour = 16, int minute = 40, int second = 12) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class KeptTest : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"kept"};
  std::time_t now_ = at(2027, 1, 4);
  KeptCopies kept_{tmp_.str(), [this] { return now_; }};

  // Every file under kept/, as "FOLDER/NAME" -> bytes.
  std::map<std::string, std::string> keptFiles() const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(tmp_.path() / "kept", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file())
        files[it->path().parent_path().filename().string() + "/" + it->path().filename().string()] =
            tmp_.read("kept/" + it->path().parent_path().filename().string() + "/" + it->path().filename().string());
    return files;
  }
  std::string folder(int n = 1) const {
    std::tm local{};
    localtime_r(&now_, &local);
    return common::keptFolderName(local, ::getpid(), n);
  }
};

TEST_F(KeptTest, ASaveThatChangesAFileKeepsTheWholePairItReplacedAndNothingElse) {
  tmp_.write("SMITH.TLV", "old subject");
  tmp_.write("SMITH.TL2", "same stories");
  {
    Keeping keeping(kept_);
    ASSERT_TRUE(common::writeFileAtomic(tmp_.file("SMITH.TL2"), "same stories").ok());
    ASSERT_TRUE(common::writeFileAtomic(tmp_.file("SMITH.TLV"), "new subject").ok());
    ASSERT_TRUE(common::writeFileAtomic(tmp_.file("JONES.TLV"), "a new file replaces nothing").ok());
    EXPECT_TRUE(keeping.finish().ok());
  }
  // The unchanged partner goes with it, so the pair loads back from kept/.
  EXPECT_EQ(keptFiles(), (std::map<std::string, std::string>{{folder() + "/SMITH.TLV", "old subject"},
                                                             {folder() + "/SMITH.TL2", "same stories"}}));
  EXPECT_EQ(tmp_.read("SMITH.TLV"), "new subject");

  // Saved again with the same bytes: nothing new is kept, no empty folder.
  {
    Keeping keeping(kept_);
    ASSERT_TRUE(common::writeFileAtomic(tmp_.file("SMITH.TLV"), "new subject").ok());
    EXPECT_TRUE(keeping.finish().ok());
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp_.path() / "kept"), fs::directory_iterator()), 1);
}

TEST_F(KeptTest, ARemoveMovesThePairIntoOneFolderAndInsideKeptDeletes) {
  tmp_.write("SMITH.TLV", "subject");
  tmp_.write("SMITH.TL2", "stories");
  {
    Keeping keeping(kept_);
    EXPECT_TRUE(common::removeFile(tmp_.file("SMITH.TL2")).ok());
    EXPECT_TRUE(common::removeFile(tmp_.file("SMITH.TLV")).ok());
    EXPECT_FALSE(common::removeFile(tmp_.file("MISSING.TLV")).ok());  // an error, as without keeping
    EXPECT_TRUE(keeping.finish().ok());
  }
  EXPECT_FALSE(tmp_.exists("SMITH.TLV"));
  EXPECT_EQ(keptFiles(), (std::map<std::string, std::string>{{folder() + "/SMITH.TLV", "subject"},
                                                              {folder() + "/SMITH.TL2", "stories"}}));
  // The examiner empties kept/ with the same key.
  {
    Keeping keeping(kept_);
    EXPECT_TRUE(common::removeFile(tmp_.file("kept/" + folder() + "/SMITH.TLV")).ok());
    EXPECT_TRUE(common::removeFile(tmp_.str() + "/./kept/../kept/" + folder() + "/SMITH.TL2").ok());
    EXPECT_TRUE(keeping.finish().ok());
  }
  EXPECT_TRUE(keptFiles().empty());
  // The dated folder went with its last file.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp_.path() / "kept"), fs::directory_iterator()), 0);
}

TEST_F(KeptTest, TwoKeepsInOneSecondTakeTwoFoldersAndWatchingEndsWithTheScope) {
  ASSERT_TRUE(kept_.keep({{"A.HVX", "first"}}).ok());
  ASSERT_TRUE(kept_.keep({{"A.HVX", "second"}}).ok());
  EXPECT_EQ(keptFiles(),
            (std::map<std::string, std::string>{{folder() + "/A.HVX", "first"}, {folder(2) + "/A.HVX", "second"}}));
  { Keeping keeping(kept_); }
  tmp_.write("B.HVX", "b");
  EXPECT_TRUE(common::removeFile(tmp_.file("B.HVX")).ok());
  EXPECT_EQ(keptFiles().size(), 2u);
}

// Where no copy can be kept the action goes ahead as without keeping, and
// one reason says why.
TEST_F(KeptTest, WhenNoCopyCanBeKeptTheActionStillGoesAhead) {
  tmp_.write("kept", "a file where the folder should be");
  tmp_.write("SMITH.HVX", "old");
  tmp_.write("JONES.HVX", "jones");
  Keeping keeping(kept_);
  EXPECT_TRUE(common::writeFileAtomic(tmp_.file("SMITH.HVX"), "new").ok());
  EXPECT_TRUE(common::removeFile(tmp_.file("JONES.HVX")).ok());
  const common::Result<void> kept = keeping.finish();
  ASSERT_FALSE(kept.ok());
  EXPECT_EQ(kept.error(), "No copy kept: kept is not a folder");
  EXPECT_EQ(tmp_.read("SMITH.HVX"), "new");
  EXPECT_FALSE(tmp_.exists("JONES.HVX"));
}

TEST_F(KeptTest, OffByTheEnvironmentNothingIsKept) {
  ::setenv(kKeepingOffVariable, "1", 1);
  KeptCopies off = KeptCopies::fromEnvironment(tmp_.str());
  ::unsetenv(kKeepingOffVariable);
  EXPECT_FALSE(off.on());
  EXPECT_TRUE(KeptCopies::fromEnvironment(tmp_.str()).on());
  tmp_.write("SMITH.HVX", "old");
  Keeping keeping(off);
  EXPECT_TRUE(common::removeFile(tmp_.file("SMITH.HVX")).ok());
  EXPECT_TRUE(keeping.finish().ok());
  EXPECT_FALSE(tmp_.exists("kept"));
}

TEST(KeptBounds, TheNewestTwoHundredWithinNinetyDaysStay) {
  const std::time_t now = at(2027, 6, 30, 12, 0, 0);
  std::vector<std::string> names{"notes", "2027-13-01_000000_1", "2027-04-01_120000_7-x"};
  std::tm t{};
  // 210 folders, one an hour back from now; then two older than 90 days
  // (1 Apr 12:00 is 90 days before 30 Jun 12:00: it stays).
  for (int h = 0; h < 210; ++h) {
    const std::time_t when = now - h * 3600;
    localtime_r(&when, &t);
    names.push_back(common::keptFolderName(t, 100 + h));
  }
  for (const std::time_t when : {at(2027, 4, 1, 11, 59, 59), at(2027, 4, 1, 12, 0, 0), at(2026, 1, 1)}) {
    localtime_r(&when, &t);
    names.push_back(common::keptFolderName(t, 9));
  }
  std::vector<std::string> beyond = KeptCopies::beyondBounds(names, now);
  std::sort(beyond.begin(), beyond.end());
  std::vector<std::string> expected;
  for (int h = 200; h < 210; ++h) expected.push_back(names[3 + h]);
  expected.push_back(names[3 + 210]);      // 1 Apr 11:59:59
  expected.push_back(names[3 + 211]);      // 1 Apr 12:00:00, beyond the newest 200 anyway
  expected.push_back(names[3 + 212]);      // 1 Jan 2026
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(beyond, expected);

  // Within the count, only age counts.
  const std::vector<std::string> few{names[3], names[3 + 211], names[3 + 210]};
  EXPECT_EQ(KeptCopies::beyondBounds(few, now), std::vector<std::string>{names[3 + 210]});
}

TEST_F(KeptTest, PrunedWhenACopyIsKept) {
  std::tm t{};
  for (int d = 1; d <= 200; ++d) {
    const std::time_t when = now_ - d * 60;
    localtime_r(&when, &t);
    fs::create_directories(tmp_.path() / "kept" / common::keptFolderName(t, 1));
  }
  fs::create_directories(tmp_.path() / "kept" / "not a dated folder");
  ASSERT_TRUE(kept_.keep({{"A.HVX", "a"}}).ok());
  std::size_t folders = 0;
  for (const auto& e : fs::directory_iterator(tmp_.path() / "kept")) folders += e.is_directory();
  EXPECT_EQ(folders, 201u);  // the newest 200 dated ones and the other folder
  const std::time_t oldest = now_ - 200 * 60;
  localtime_r(&oldest, &t);
  EXPECT_FALSE(tmp_.exists("kept/" + common::keptFolderName(t, 1)));
  EXPECT_TRUE(tmp_.exists("kept/not a dated folder"));
}

}  // namespace
}  // namespace kit
