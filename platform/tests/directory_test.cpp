/*
 * Checks mask matching, directory listings and the current directory against real entries on disk.
 * The mask table needs no files; the listing tests make their own in a temporary directory, list
 * it with a mask and look entries up by name, so that they rely on no order beyond ".." standing
 * first. Failures are checked through the returned Result and its exact message.
 */
#include "platform/directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// dir() ends in "/", so a relative name can be appended to it directly.
class TempDir : public test_support::TempDir {
 public:
  TempDir() : test_support::TempDir("dir") {}
  std::string dir() const { return slashed(); }
  std::string file(const std::string& rel, std::size_t size) const {
    const std::string p = dir() + rel;
    // The stream is a temporary, closed when this statement ends, so the bytes are written before
    // the caller changes the mode or the time stamp.
    std::ofstream(p, std::ios::binary) << std::string(size, 'z');
    return p;
  }
};

std::map<std::string, platform::DirEntry> byName(const std::vector<platform::DirEntry>& v) {
  std::map<std::string, platform::DirEntry> m;
  // Entries with the same name collapse into one here, so sizes taken from the map count distinct
  // names.
  for (const auto& e : v) m[e.name] = e;
  return m;
}

TEST(DirectoryMask, CaseInsensitiveWildcards) {
  // Case is ignored on both sides. "*.*" takes README though it has no dot, while "?" stands for
  // exactly one character, so DATA.TL fails "*.TL?".
  const struct {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"smith.hvx", "*.HVX", true},  {"SMITH.HVX", "*.hvx", true},  {"Smith.Hvx", "SMITH.*", true},
      {"a.tlv", "*.HVX", false},     {"x.hvx.bak", "*.HVX", false}, {"README", "*.*", true},
      {"AB.C", "?B.C", true},        {"B.C", "?B.C", false},        {"anything", "*", true},
      {"DATA.TL2", "*.TL?", true},   {"DATA.TL", "*.TL?", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::matchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(DirectoryListing, EntriesAttributesAndGroups) {
  TempDir t;
  fs::create_directory(t.dir() + "SUB");
  fs::create_directory(t.dir() + ".cache");
  const std::string ro = t.file("ro.HVX", 12);
  ::chmod(ro.c_str(), 0444);
  const std::string rw = t.file("RW.hvx", 3000);
  ::chmod(rw.c_str(), 0644);
  t.file(".dot.HVX", 1);
  t.file("other.TLV", 1);
  ::mkfifo((t.dir() + "pipe.HVX").c_str(), 0644);
  fs::create_symlink(t.dir() + "nowhere", t.dir() + "dangling.HVX");
  const std::time_t stamp = 637000000;  // a fixed moment in 1990
  // Access time first, then modification time. They are set after the contents, as a later write
  // would move the modification time.
  timeval tv[2] = {{stamp, 0}, {stamp, 0}};
  ::utimes(rw.c_str(), tv);

  const common::Result<platform::Listing> listed = platform::listDirectory(t.dir(), "*.HVX");
  ASSERT_TRUE(listed.ok()) << listed.error();
  const platform::Listing& l = *listed;
  // front() needs an element, so an empty list has to end the test here.
  ASSERT_GE(l.directories.size(), 1u);
  EXPECT_EQ(l.directories.front().name, "..");
  const auto dirs = byName(l.directories);
  EXPECT_EQ(dirs.size(), 3u);  // "..", SUB, .cache; never "."
  EXPECT_FALSE(dirs.count("."));
  EXPECT_TRUE(dirs.at("SUB").directory);
  EXPECT_FALSE(dirs.at("SUB").hidden);
  EXPECT_TRUE(dirs.at(".cache").hidden);
  EXPECT_FALSE(dirs.at("..").hidden);

  const auto files = byName(l.files);
  EXPECT_EQ(files.size(), 3u);  // ro, RW and the hidden one; no pipe, no dangling link, no .TLV
  EXPECT_TRUE(files.at("ro.HVX").readOnly);
  EXPECT_EQ(files.at("ro.HVX").size, 12u);
  EXPECT_FALSE(files.at("RW.hvx").readOnly);
  EXPECT_EQ(files.at("RW.hvx").size, 3000u);
  EXPECT_EQ(files.at("RW.hvx").modified, stamp);
  EXPECT_FALSE(files.at("RW.hvx").directory);
  EXPECT_TRUE(files.at(".dot.HVX").hidden);

  // Without the trailing "/" the same listing.
  const common::Result<platform::Listing> again = platform::listDirectory(t.dir().substr(0, t.dir().size() - 1), "*.hvx");
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_EQ(again->files.size(), 3u);
}

TEST(DirectoryListing, RootHasNoParentAndMissingDirectoryIsAnError) {
  const common::Result<platform::Listing> root = platform::listDirectory("/", "*.*");
  ASSERT_TRUE(root.ok()) << root.error();
  for (const auto& d : root->directories) EXPECT_NE(d.name, "..");

  TempDir t;
  const common::Result<platform::Listing> none = platform::listDirectory(t.dir() + "absent/", "*.*");
  ASSERT_FALSE(none.ok());
  // The message repeats the path as it was passed, with its trailing "/".
  EXPECT_EQ(none.error(), "Cannot read " + t.dir() + "absent/: no such file");
}

TEST(DirectoryListing, CurrentDirectory) {
  TempDir t;
  std::string here;
  {
    test_support::CurrentDirectory inside(t.path());
    here = platform::currentDirectory();
  }
  EXPECT_EQ(here, t.str());
}

}  // namespace
