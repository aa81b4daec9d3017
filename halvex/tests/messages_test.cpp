// One-line failure messages keep their cause readable within the width a
// message window can hold.
#include <gtest/gtest.h>

#include "halvex/app/look.h"
#include "walk.h"

namespace halvex::testing {
namespace {

constexpr std::string_view kPressAKey = "  Press a Key";

std::string failureMessage(std::string_view reason) { return kit::failureLine(reason, look::kMessageStyle); }

TEST(Messages, ARefusedFileWithAFullLengthNameKeepsTheWholeReason) {
  Walk w;
  std::string bad = "Other\r\n";
  for (int item = 1; item <= 16; ++item) bad += item == 16 ? "7\r\n" : "1\r\n";
  w.dir.write("ABCDEFGH.HVX", bad);
  w.pickResult = {(w.dir.path() / "ABCDEFGH.HVX").string(), textkit::PickChosen};
  w.startWithName("Q");
  w.press({key::End, key::F7, key::F4});
  const std::size_t message = w.press({'k'});
  w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  EXPECT_NE(w.at(message).text(17).find("Not loaded: ABCDEFGH.HVX: item 16 holds 7, not 0 to 4  Press a Key"),
            std::string::npos)
      << w.at(message).text(17);
}

TEST(Messages, ALongPathGivesWayToTheCause) {
  // 59 characters before "  Press a Key": "Cannot open " (12) and the
  // cause (14) leave 33 for the 79-character path: its first 22 characters,
  // "..." and its file name.
  const std::string path = "/" + std::string(70, 'p') + "/lpt.out";
  EXPECT_EQ(failureMessage("Cannot open " + path + ": no such file"),
            "Cannot open /" + std::string(21, 'p') + ".../lpt.out: no such file  Press a Key");

  // A reason that fits is shown as it is.
  EXPECT_EQ(failureMessage("Cannot write Kept.HVX: Read-only file system"),
            "Cannot write Kept.HVX: Read-only file system" + std::string(kPressAKey));
}

TEST(Messages, TextFileReasonsFitWhole) {
  const std::string bad[] = {
      "\n\n\n\n\n\n\n\n\n\n\nitem12=12.  two spaces\n",
      "\n\n\n\n\n\n\n\n\n\n\nitem2.2=  two spaces\n",
      "\n\n\n\n\n\n\n\n\n\n\ninstruction1=tab\there\n",
      "\n\n\n\n\n\n\n\n\n\n\ncredits.report=" + std::string(74, 'c') + "\n",
  };
  for (const std::string& content : bad) {
    std::string error;
    applyTextFile(content, error);
    ASSERT_NE(error.find("HALVEX.TXT not used: line 12, "), std::string::npos) << error;
    EXPECT_EQ(failureMessage(error), error + std::string(kPressAKey));
  }
}

}  // namespace
}  // namespace halvex::testing
