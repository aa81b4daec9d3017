// Failure lines keep their cause whole, give way in a path's middle, and
// never pass a control byte on.
#include <gtest/gtest.h>

#include "kit/core/messages.h"

namespace kit {
namespace {

constexpr MessageStyle kWindow{"", "  Press a Key", 40};         // 27 for the reason
constexpr MessageStyle kRow{"Error: ", ".  Press a Key.", 50};   // 35, 28 with the prefix

TEST(FailureLine, Cases) {
  struct Case {
    const char* what;
    std::string reason;
    const MessageStyle& style;
    std::string line;
  };
  const Case cases[] = {
      {"fits as it is", "Cannot write A.HVX: EFBIG", kWindow, "Cannot write A.HVX: EFBIG  Press a Key"},
      {"first letter capitalised, final stop dropped", "cannot open x.", kRow, "Error: Cannot open x.  Press a Key."},
      {"the prefix goes before anything else", "Cannot read JONES.TL2: no such file", kRow,
       "Cannot read JONES.TL2: no such file.  Press a Key."},
      // 42 long, 15 over: the path of 22 becomes 7; its name "/A.HVX" does
      // not fit, so one character before "..." and three of the name after.
      {"a path gives way in its middle", "Cannot write /home/examiner/x/A.HVX: EROFS", kWindow,
       "Cannot write /...HVX: EROFS  Press a Key"},
      // 30 long, 3 over: the path of 20 becomes 17, "/A.HVX" and 8 before.
      {"the file name stays when there is room", "Gone /examiner/data/A.HVX: EIO", kWindow,
       "Gone /examine.../A.HVX: EIO  Press a Key"},
      // 40 long, 13 over: the path of 32 (29 a's) becomes 19, "/" and 13 a's
      // before "...", "/b" after.
      {"a colon after the path is not part of it", "Gone /" + std::string(29, 'a') + "/b: x", kWindow,
       "Gone /" + std::string(13, 'a') + ".../b: x  Press a Key"},
      // Too long even with the path at its shortest: the file name stays,
      // the rest goes after a whole word.
      {"the file name outlasts the end of a long reason", "Bad /x/y/A.HVX: item 16 holds 7, not 0 to 4", kWindow,
       "Bad .../A.HVX: item 16...  Press a Key"},
      // No path: cut after a whole word, never inside "127".
      {"no path: whole words and a mark", "Printer command failed with exit status 127", kWindow,
       "Printer command failed...  Press a Key"},
      {"control bytes escaped", "Name \"\x1b[2J\"\n", kWindow, "Name \"\\x1B[2J\"\\x0A  Press a Key"},
      {"high bytes escaped", "Caf\xe9", kWindow, "Caf\\xE9  Press a Key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = failureLine(c.reason, c.style);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(line.size(), c.style.width);
  }
}

TEST(FailureLine, AWordLongerThanTheRowIsCutToFit) {
  const std::string line = failureLine(std::string(200, 'x'), kRow);
  EXPECT_EQ(line, "X" + std::string(31, 'x') + "..." + ".  Press a Key.");
}

TEST(Printable, KeepsPrintableAsciiAndEscapesTheRest) {
  EXPECT_EQ(printable(std::string("a~ \x7f\x00\x9b", 6)), "a~ \\x7F\\x00\\x9B");
}

}  // namespace
}  // namespace kit
