#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so files do not carry over. `tmp_` must stay
// declared before `dir_`, which is initialised from it.
class AtomicFileTest : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"atomic"};
  std::string dir_ = tmp_.str();
};

TEST_F(AtomicFileTest, WritesReplacesAndLeavesNoTemporary) {
  std::string path = dir_ + "/A.HVX";
  ASSERT_TRUE(common::writeFileAtomic(path, "first\r\n").ok());
  ASSERT_TRUE(common::writeFileAtomic(path, std::string("se\0cond", 7)).ok());
  auto got = common::readWholeFile(path, 1024);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(*got, std::string("se\0cond", 7));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

TEST_F(AtomicFileTest, FailedWriteKeepsEarlierFileAndReports) {
  std::string path = dir_ + "/B.TLV";
  ASSERT_TRUE(common::writeFileAtomic(path, "old").ok());
  if (geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  auto written = common::writeFileAtomic(path, "new");
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find("B.TLV"), std::string::npos);
  EXPECT_EQ(*common::readWholeFile(path, 1024), "old");
}

// A full disk, made with a file-size limit so that it works for root too.
TEST_F(AtomicFileTest, FullDiskKeepsEarlierFileAndLeavesNoTemporary) {
  std::string path = dir_ + "/C.HVX";
  ASSERT_TRUE(common::writeFileAtomic(path, "old").ok());
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  auto written = common::writeFileAtomic(path, "a longer new text");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(*common::readWholeFile(path, 1024), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

// Refused for root as well: the permission bits are what counts, not access().
TEST_F(AtomicFileTest, ReadOnlyFileIsRefusedAndAWritableOneKeepsItsMode) {
  const std::string path = dir_ + "/Walker.HVX";
  ASSERT_TRUE(common::writeFileAtomic(path, "old").ok());
  for (fs::perms readOnly : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::none}) {
    fs::permissions(path, readOnly);
    const auto written = common::writeFileAtomic(path, "new");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("Walker.HVX"), std::string::npos) << written.error();
    EXPECT_NE(written.error().find("read-only"), std::string::npos) << written.error();
    EXPECT_EQ(fs::status(path).permissions(), readOnly);
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(tmp_.read("Walker.HVX"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
  }
  // Any write bit lets the file be replaced, with the mode it had.
  for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                         fs::perms::owner_write, fs::perms::group_write | fs::perms::owner_read}) {
    fs::permissions(path, mode);
    ASSERT_TRUE(common::writeFileAtomic(path, "new").ok());
    EXPECT_EQ(fs::status(path).permissions(), mode);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(tmp_.read("Walker.HVX"), "new");
  }
}

TEST_F(AtomicFileTest, MissingDirectoryAndFilesReportErrors) {
  EXPECT_FALSE(common::writeFileAtomic(dir_ + "/no/such/X.TLV", "x").ok());
  const auto missing = common::readWholeFile(dir_ + "/missing", 1024);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "Cannot read " + dir_ + "/missing: no such file");
  EXPECT_FALSE(common::removeFile(dir_ + "/missing").ok());
}

// Reads have bounds: nothing but a regular file within the cap is read, and
// nothing blocks or fills memory on the way.
TEST_F(AtomicFileTest, ReadRefusesSpecialAndOversizedFiles) {
  const std::string fifo = dir_ + "/F.HVX";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto read = common::readWholeFile(fifo, 1024);  // returns at once, no writer needed
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("not a regular file"), std::string::npos) << read.error();

  read = common::readWholeFile(dir_, 1024);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("is a directory"), std::string::npos) << read.error();

  read = common::readWholeFile("/dev/zero", 1024);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("not a regular file"), std::string::npos) << read.error();

  // A sparse file of a gigabyte is refused after the cap, not read whole.
  const std::string sparse = dir_ + "/S.HVX";
  { std::ofstream(sparse) << ""; }
  fs::resize_file(sparse, 1ull << 30);
  read = common::readWholeFile(sparse, 4096);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("too large"), std::string::npos) << read.error();

  const std::string exact = dir_ + "/E.HVX";
  ASSERT_TRUE(common::writeFileAtomic(exact, std::string(4096, 'x')).ok());
  EXPECT_TRUE(common::readWholeFile(exact, 4096).ok());
  EXPECT_FALSE(common::readWholeFile(exact, 4095).ok());
}

// The rule a save follows over a file that is there, for a writer that is
// not the superuser (as the file picker's "R" shows it) and for the superuser.
TEST(MayReplace, TheWriteBitOfTheWritersClassDecidesAndRootNeedsAnyWriteBit) {
  const common::Writer user{1000, 100, {100, 24}};
  const common::Writer root{0, 0, {}};
  struct Case {
    mode_t mode;
    uid_t owner;
    gid_t group;
    const common::Writer& writer;
    bool may;
  };
  const Case cases[] = {
      {0644, 0, 0, user, false},      // root's file in a folder open to all
      {0646, 0, 0, user, true},       // others may write
      {0644, 1000, 0, user, true},    // the writer's own
      {0444, 1000, 0, user, false},   // its own, made read-only
      {0464, 1000, 100, user, false}, // the owner's bit counts for the owner, not the group's
      {0664, 0, 100, user, true},     // the writer's primary group may write
      {0664, 0, 24, user, true},      // a further group of the writer's
      {0646, 0, 100, user, false},    // in the group, which may not; others' bit is not the writer's
      {0644, 1000, 100, root, true},  // root keeps its rule: any write bit
      {0002, 1000, 100, root, true},
      {0444, 0, 0, root, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::mayReplace(c.mode, c.owner, c.group, c.writer), c.may)
        << std::oct << c.mode << " owner " << std::dec << c.owner << " group " << c.group << " writer " << c.writer.uid;
}

TEST(TemporaryWriter, TellsTheWriterOfATemporaryAndNothingElse) {
  EXPECT_EQ(common::temporaryWriter(".SMITH.HVX.tmp4242-aB3xYz"), 4242);
  EXPECT_EQ(common::temporaryWriter(".a.tmp.tmp7-000000"), 7);
  for (const char* other : {"SMITH.HVX", ".SMITH.HVX.tmpaB3xYz", ".SMITH.HVX.tmp4242-aB3xY", ".SMITH.HVX.tmp-aB3xYz",
                            "SMITH.HVX.tmp4242-aB3xYz", ".SMITH.HVX.tmp4242-aB3x.z", ".halvex-4242.recovery",
                            ".SMITH.HVX.tmp0-aB3xYz"})
    EXPECT_FALSE(common::temporaryWriter(other)) << other;
}

// A writer killed midway: its temporary names it, and a later start removes
// it once the writer is gone; a running writer's and a fresh one stay.
TEST_F(AtomicFileTest, TemporariesOfWritersGoneAreRemovedOthersStay) {
  // A child that ended is a process number nobody holds for a while.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string gone = ".SMITH.HVX.tmp" + std::to_string(child) + "-aB3xYz";
  const std::string running = ".JONES.HVX.tmp" + std::to_string(::getppid()) + "-aB3xYz";
  const std::string fresh = ".BROWN.HVX.tmp" + std::to_string(child) + "-Qw12Er";
  for (const std::string& name : {gone, running, fresh}) tmp_.write(name, "half");
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  fs::last_write_time(tmp_.file(gone), old);
  fs::last_write_time(tmp_.file(running), old);
  tmp_.write("plain.tmp1-aB3xYz", "not hidden, not ours");
  fs::last_write_time(tmp_.file("plain.tmp1-aB3xYz"), old);

  EXPECT_EQ(common::removeAbandonedTemporaries(dir_), 1);
  EXPECT_FALSE(tmp_.exists(gone));
  EXPECT_TRUE(tmp_.exists(running));
  EXPECT_TRUE(tmp_.exists(fresh));
  EXPECT_TRUE(tmp_.exists("plain.tmp1-aB3xYz"));
}

TEST(PlainFileName, RefusesPathsOutsideTheDirectory) {
  EXPECT_TRUE(common::isPlainFileName("JSMITH.TL2"));
  EXPECT_FALSE(common::isPlainFileName(""));
  EXPECT_FALSE(common::isPlainFileName("."));
  EXPECT_FALSE(common::isPlainFileName(".."));
  EXPECT_FALSE(common::isPlainFileName("../etc/x"));
  EXPECT_FALSE(common::isPlainFileName("/etc/passwd"));
}

}  // namespace
