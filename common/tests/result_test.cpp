/*
 * Checks that failures travel as one-line texts: through Result itself, from system error numbers,
 * and from a subject image of the wrong size.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "common/os_error.h"
#include "common/result.h"
#include "common/subject.h"

namespace {

// Returns either a plain value or a failure, so both conversions into Result are exercised.
common::Result<int> half(int n) {
  if (n % 2 != 0) return common::failure(std::to_string(n) + " is odd");
  return n / 2;
}

TEST(Result, CarriesTheValueOrTheOneLineReason) {
  const auto whole = half(8);
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(*whole, 4);
  const auto odd = half(7);
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(odd.error(), "7 is odd");

  // A failure handed on from one Result type to another keeps its reason.
  const common::Result<void> action = odd.failure();
  EXPECT_FALSE(action.ok());
  EXPECT_EQ(action.error(), "7 is odd");
  EXPECT_TRUE(common::success().ok());
}

TEST(OsError, OneWordingForEveryProgram) {
  // ENOENT has its own short wording; the system's text usually goes on to mention a directory.
  EXPECT_EQ(common::osError("Cannot read", "NOPE.TLV", ENOENT), "Cannot read NOPE.TLV: no such file");
  // The system's text otherwise, in the same lower case.
  EXPECT_EQ(common::osError("Cannot write", "SAVED.DAT", EACCES), "Cannot write SAVED.DAT: permission denied");
  EXPECT_EQ(common::osErrorText(EISDIR), "is a directory");
}

TEST(WrongSize, OneByteIsSingular) {
  common::SubjectRecord s;
  // The size is judged before the content, so the message names the length even though the image
  // is a single zero byte.
  const common::Result<void> one = common::decodeSubject(std::string(1, '\0'), s);
  ASSERT_FALSE(one.ok());
  EXPECT_EQ(one.error(), "it is 1 byte long, not 158");
  EXPECT_EQ(common::decodeSubject(std::string(2, '\0'), s).error(), "it is 2 bytes long, not 158");
}

}  // namespace
