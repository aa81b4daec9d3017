// FILE... operands: a file as given, "-" for names on the input, a folder
// for its files of the program's extension, sorted, in any case.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "kit/core/file_list.h"
#include "tests/support/outcome.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

std::vector<std::string> expand(const std::vector<std::string>& operands, const std::string& input = "") {
  std::istringstream in(input);
  common::Result<std::vector<std::string>> files = expandFileOperands(operands, ".TLV", in);
  EXPECT_EQ(test_support::reasonOf(files), "");
  return files.ok() ? std::move(files).value() : std::vector<std::string>{};
}

TEST(FileList, FilesAndNamesFromTheInputKeepTheirOrder) {
  EXPECT_EQ(expand({"B.TLV", "A.TLV"}), (std::vector<std::string>{"B.TLV", "A.TLV"}));
  // Any name at all is taken from the input, spaces included; empty lines are not names.
  EXPECT_EQ(expand({"-"}, "./Z.TLV\n\nsub dir/A B.TLV\nplain\n"),
            (std::vector<std::string>{"./Z.TLV", "sub dir/A B.TLV", "plain"}));
  EXPECT_EQ(expand({"X.TLV", "-", "Y.TLV", "-"}, "IN.TLV"),
            (std::vector<std::string>{"X.TLV", "IN.TLV", "Y.TLV"}));
}

TEST(FileList, AFolderGivesItsOwnFilesSortedByName) {
  const test_support::TempDir dir("filelist");
  for (const char* name : {"SMITH.TLV", "adams.tlv", "Jones.Tlv", "SMITH.TL2", "NOTES.TXT", "TLV", ".TLV"})
    dir.write(name, "x");
  std::filesystem::create_directory(dir.path() / "SUB.TLV");  // a folder is no data file
  dir.write("SUB.TLV/INNER.TLV", "x");                          // and is not entered
  const std::string d = dir.str();
  EXPECT_EQ(expand({d}), (std::vector<std::string>{d + "/Jones.Tlv", d + "/SMITH.TLV", d + "/adams.tlv"}));
  EXPECT_EQ(expand({d + "/", "ONE.TLV"}),
            (std::vector<std::string>{d + "/Jones.Tlv", d + "/SMITH.TLV", d + "/adams.tlv", "ONE.TLV"}));
}

TEST(FileList, AnUnreadableFolderIsAFailure) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any folder";
  const test_support::TempDir dir("filelist");
  std::filesystem::create_directory(dir.path() / "LOCKED");
  std::filesystem::permissions(dir.path() / "LOCKED", std::filesystem::perms::none);
  std::istringstream in;
  const common::Result<std::vector<std::string>> files = expandFileOperands({dir.file("LOCKED")}, ".TLV", in);
  ASSERT_FALSE(files.ok());
  EXPECT_NE(files.error().find("LOCKED"), std::string::npos) << files.error();
  EXPECT_EQ(files.error().find('\n'), std::string::npos);
}

TEST(FileList, ExtensionsMatchInAnyCaseAndNeedAName) {
  EXPECT_TRUE(hasExtension("a.hvx", ".HVX"));
  EXPECT_TRUE(hasExtension("A.HvX", ".HVX"));
  EXPECT_FALSE(hasExtension(".HVX", ".HVX"));
  EXPECT_FALSE(hasExtension("A.HVX2", ".HVX"));
  EXPECT_FALSE(hasExtension("AHVX", ".HVX"));
}

}  // namespace
}  // namespace kit
