/*
 * Checks the data file's format from both sides: the line count and exact text that encoding
 * gives, and what decoding makes of long, short or empty input. Written bytes are split by the
 * test's own code before the decoder sees them, so a mistake shared by writer and reader would
 * still show. The last test goes through real files in a temporary directory.
 */
#include "ratingshell/core/datafile.h"

#include <gtest/gtest.h>

#include <string>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace ratingshell {
namespace {

const FileLayout kTwoRaters{2, 60};  // 135 lines
const FileLayout kSixtyFour{1, 64};  // 79 lines
const FileLayout kFiftySix{1, 56};   // 71 lines

std::size_t countLines(const std::string& bytes) {
  std::size_t n = 0;
  // Stepping by 2 skips the pair just counted, so the result is the number of line endings.
  for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
  return n;
}

TEST(RatingFile, LineCountsOfTheThreeLayouts) {
  for (auto [layout, lines] : {std::pair{kTwoRaters, 135u}, {kSixtyFour, 79u}, {kFiftySix, 71u}}) {
    EXPECT_EQ(layout.lineCount(), lines);
    EXPECT_EQ(countLines(encodeRatingFile(emptyRatingFile(layout), layout)), lines);
  }
}

TEST(RatingFile, WritesValuesAsStoredInFileOrder) {
  RatingFile f = emptyRatingFile(kTwoRaters);
  f.fields[0] = "2";
  f.fields[2] = "SMITH";
  f.sets[0][0] = "1";
  f.sets[0][59] = "0";
  f.sets[1][0] = "2";
  const std::string bytes = encodeRatingFile(f, kTwoRaters);
  // The 12 bytes are 3 for field 1, 2 for the empty field 2 and 7 for the name.
  EXPECT_EQ(bytes.substr(0, 12), "2\r\n\r\nSMITH\r\n");
  // Line 16 is rater 1's item 1, line 75 its item 60, line 76 rater 2's item 1.
  const auto lines = [&] {
    std::vector<std::string> v;
    std::size_t pos = 0;
    for (std::size_t p; (p = bytes.find("\r\n", pos)) != std::string::npos; pos = p + 2) v.push_back(bytes.substr(pos, p - pos));
    return v;
  }();
  ASSERT_EQ(lines.size(), 135u);
  EXPECT_EQ(lines[15], "1");
  EXPECT_EQ(lines[74], "0");
  EXPECT_EQ(lines[75], "2");
  EXPECT_EQ(decodeRatingFile(bytes, kTwoRaters).sets, f.sets);
  EXPECT_EQ(decodeRatingFile(bytes, kTwoRaters).fields, f.fields);
}

TEST(RatingFile, ReadingCutsLongLinesAndTreatsMissingLinesAsEmpty) {
  const std::string longField(45, 'x');
  // Two fields and 13 bare line feeds make up the 15 field lines, so "123" is the first response
  // and is cut to "12". Both kinds of line ending occur in one input.
  const std::string bytes = longField + "\nB\r\n" + std::string(13, '\n') + "123\n5";
  const RatingFile f = decodeRatingFile(bytes, kFiftySix);
  EXPECT_EQ(f.fields[0], std::string(40, 'x'));
  EXPECT_EQ(f.fields[1], "B");
  EXPECT_EQ(f.sets[0][0], "12");
  EXPECT_EQ(f.sets[0][1], "5");  // a last line without an ending still counts
  EXPECT_EQ(f.sets[0][2], "");
  EXPECT_EQ(f.sets[0][55], "");
  EXPECT_EQ(decodeRatingFile("", kFiftySix).sets[0].size(), 56u);
}

TEST(RatingFile, ReadRefusesWhatIsNoDataFile) {
  test_support::TempDir dir;
  std::string error;
  EXPECT_FALSE(readRatingFile(dir.str() + "/NONE.VRK", kFiftySix, error));
  EXPECT_NE(error.find("NONE.VRK"), std::string::npos);
  // The cap for 71 lines is 71 * 256 = 18176 bytes, far below this 1 MiB file.
  ASSERT_TRUE(common::writeFileAtomic(dir.str() + "/BIG.VRK", std::string(1 << 20, '1')).ok());
  EXPECT_FALSE(readRatingFile(dir.str() + "/BIG.VRK", kFiftySix, error));
  EXPECT_NE(error.find("too large"), std::string::npos);
  // One line is enough for a readable file; the lines it lacks are no error.
  ASSERT_TRUE(common::writeFileAtomic(dir.str() + "/OK.VRK", "O\r\n").ok());
  auto ok = readRatingFile(dir.str() + "/OK.VRK", kFiftySix, error);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->fields[0], "O");
}

}  // namespace
}  // namespace ratingshell
