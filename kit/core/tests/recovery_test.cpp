// The recovery copy's pure pieces: names, the file, when to write, which
// copy to take up, and the lines the examiner reads.
#include "kit/core/recovery.h"

#include <gtest/gtest.h>

namespace kit::recovery {
namespace {

using namespace std::chrono_literals;

// An instance is digits, with an optional further number after a hyphen, so reading one back can't
// simply stop at the first hyphen: "4242-2" has to come back whole.
TEST(RecoveryNames, CopyNamesAreHiddenAndTellTheirInstance) {
  EXPECT_EQ(copyName("halvex", "4242"), ".halvex-4242.recovery");
  EXPECT_EQ(lockName("halvex", "4242"), ".halvex-4242.lock");
  EXPECT_EQ(damagedName("halvex", "4242-2"), ".halvex-4242-2.damaged");
  EXPECT_EQ(instanceOfCopy("halvex", ".halvex-4242.recovery"), "4242");
  EXPECT_EQ(instanceOfCopy("halvex", ".halvex-4242-2.recovery"), "4242-2");
  EXPECT_EQ(instanceOfLock("halvex", ".halvex-4242.lock"), "4242");
  EXPECT_FALSE(instanceOfLock("halvex", ".halvex-4242.recovery"));
  // Each name misses in one way: another program's prefix, no leading dot, an empty instance, a
  // suffix after the ending, another ending, a letter in the instance, or a plain data file.
  for (const char* other : {".tolvane-4242.recovery", "halvex-4242.recovery", ".halvex-.recovery",
                            ".halvex-4242.recovery.tmpAbC123", ".halvex-4242.damaged", ".halvex-42x.recovery",
                            ".halvex-4242.lock", "SMITH.HVX"})
    EXPECT_FALSE(instanceOfCopy("halvex", other)) << other;
}

TEST(RecoveryFile, PartsComeBackByteForByte) {
  // Binary records with zeros, line ends and a part that is empty.
  const Copy copy{1766572320, {std::string("A\0\r\n\nB", 6), "", std::string(432, '\0')}};
  std::string error;
  const std::optional<Copy> back = decodeCopy("tolvane", encodeCopy("tolvane", copy), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->writtenAt, copy.writtenAt);
  EXPECT_EQ(back->parts, copy.parts);
}

TEST(RecoveryFile, DamageOfAnyKindIsRefused) {
  const std::string good = encodeCopy("halvex", Copy{100, {"SMITH\r\n2\r\n", "x"}});
  std::string flipped = good;
  // One letter changes and the length doesn't, so every part still ends where it did and only the
  // content can give the damage away.
  flipped[flipped.find("SMITH")] = 'Q';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 20)},
      {"cut in a part", good.substr(0, good.find("SMITH") + 3)},
      {"cut before the checksum", good.substr(0, good.find("end "))},
      {"a changed byte", flipped},
      {"bytes after the end", good + "x"},
      {"another program's", encodeCopy("tolvane", Copy{100, {"SMITH\r\n2\r\n", "x"}})},
      {"no parts", encodeCopy("halvex", Copy{100, {}})},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeCopy("halvex", c.bytes, error)) << c.what;
    // A refusal must also give its reason, whichever check made it.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(RecoverySchedule, WritesAtQuietMomentsAtMostOncePerInterval) {
  Schedule s(1000ms);
  const Schedule::Clock::time_point t0{};
  // Settling sets the state that needs no copy; later states are compared with it.
  s.settle({"saved"});
  EXPECT_EQ(s.atQuietMoment({"saved"}, t0).step, Schedule::Step::None);
  // -1 means there is nothing to wait for, so no further call need be timed.
  EXPECT_EQ(s.atQuietMoment({"saved"}, t0).againMs, -1);

  // The first change is written at once.
  EXPECT_EQ(s.atQuietMoment({"typed 1"}, t0).step, Schedule::Step::Write);
  // The schedule only decides. The caller reports what it did, and the interval runs from the time
  // given here.
  s.written({"typed 1"}, t0);
  EXPECT_EQ(s.atQuietMoment({"typed 1"}, t0 + 5s).step, Schedule::Step::None);
  // More typing within the second waits for the rest of it.
  const Schedule::Decision soon = s.atQuietMoment({"typed 2"}, t0 + 300ms);
  EXPECT_EQ(soon.step, Schedule::Step::None);
  // 1000 ms less the 300 already gone. At exactly 1000 ms, below, the write is due.
  EXPECT_EQ(soon.againMs, 700);
  EXPECT_EQ(s.atQuietMoment({"typed 2"}, t0 + 1000ms).step, Schedule::Step::Write);
  s.written({"typed 2"}, t0 + 1000ms);

  // Typed back to what was saved: the copy goes.
  EXPECT_EQ(s.atQuietMoment({"saved"}, t0 + 1100ms).step, Schedule::Step::Remove);
  // The removal came only 100 ms after the last write, so it doesn't wait for the interval. Once
  // it is reported, the same state asks for nothing more.
  s.removed();
  EXPECT_EQ(s.atQuietMoment({"saved"}, t0 + 1200ms).step, Schedule::Step::None);
}

TEST(RecoverySchedule, AFailedWriteIsRetriedNoFasterAndASettleDropsTheNeed) {
  Schedule s(1000ms);
  const Schedule::Clock::time_point t0{};
  s.settle({""});
  // A failure starts the interval as a write does: 400 ms later, 600 are left.
  s.failed(t0);
  EXPECT_EQ(s.atQuietMoment({"a"}, t0 + 400ms).againMs, 600);
  EXPECT_EQ(s.atQuietMoment({"a"}, t0 + 1s).step, Schedule::Step::Write);
  s.written({"a"}, t0 + 1s);
  s.settle({"a"});  // saved
  EXPECT_FALSE(s.dirty({"a"}));
  // Settled, but the copy written before is still there, so it is asked to go until its removal is
  // reported.
  EXPECT_EQ(s.atQuietMoment({"a"}, t0 + 3s).step, Schedule::Step::Remove);
}

TEST(RecoveryTakeUp, OnlyCopiesOfEndedInstancesNewestFirst) {
  // Out of order on purpose, with the newest copy belonging to the instance still running.
  const std::vector<FoundCopy> found = {{"10", 500}, {"11", 900}, {"12", 700}, {"13", 950}};
  std::vector<std::string> asked;
  const std::vector<FoundCopy> stale = staleCopies(found, [&](const std::string& inst) {
    asked.push_back(inst);
    return inst == "13";  // still running
  });
  ASSERT_EQ(stale.size(), 3u);
  EXPECT_EQ(stale[0].instance, "11");
  EXPECT_EQ(stale[1].instance, "12");
  EXPECT_EQ(stale[2].instance, "10");
  EXPECT_EQ(asked.size(), 4u);
}

TEST(RecoveryLines, TheOfferNamesSubjectTimeAndKey) {
  std::tm t{};
  t.tm_mday = 24;
  // Months count from 0, so 11 is December. The day is shown unpadded, hour and minute with two
  // digits.
  t.tm_mon = 11;
  t.tm_hour = 10;
  t.tm_min = 32;
  EXPECT_EQ(whenText(t), "24 Dec 10:32");
  t.tm_mday = 5;
  t.tm_mon = 0;
  t.tm_hour = 9;
  t.tm_min = 5;
  EXPECT_EQ(whenText(t), "5 Jan 09:05");

  // 64 characters; with the suffix of 14 it fills the width of 78 exactly, and the style's prefix
  // is not used.
  const std::string example = "Unsaved data of SMITH from 24 Dec 10:32 restored:  F3 saves them";
  // The suffix always stays: the end is said shorter, then the name is cut
  // to make room, or left out when not even "..." would fit.
  EXPECT_EQ(offerLine("SMITH", "24 Dec 10:32", "F3", MessageStyle{"Error: ", ":  Press a Key", 78}),
            example + ":  Press a Key");
  // 64 and 13 make 77, over 72; the shorter end gives 58 and 13, which is 71.
  EXPECT_EQ(offerLine("SMITH", "24 Dec 10:32", "F3", MessageStyle{"", "  Press a Key", 72}),
            "Unsaved data of SMITH from 24 Dec 10:32 restored: F3 saves  Press a Key");
  // Even the shorter end leaves 80 - 13 - 53 = 14 for a name of 22, so 11 letters and "..." stay.
  EXPECT_EQ(offerLine("Abercrombie-Fitzgerald", "24 Dec 10:32", "F3", MessageStyle{"", "  Press a Key", 80}),
            "Unsaved data of Abercrombie... from 24 Dec 10:32 restored: F3 saves  Press a Key");
  // Here 62 - 13 - 53 is below zero, so the name goes together with its "of"; 49 and 13 fill the
  // row.
  EXPECT_EQ(offerLine("SMITH", "24 Dec 10:32", "F3", MessageStyle{"", "  Press a Key", 62}),
            "Unsaved data from 24 Dec 10:32 restored: F3 saves  Press a Key");
  EXPECT_EQ(offerLine("", "24 Dec 10:32", "F3", MessageStyle{"", "", 80}),
            "Unsaved data from 24 Dec 10:32 restored:  F3 saves them");
  // A stored name may hold control bytes; they are shown escaped, so one byte takes four columns.
  EXPECT_EQ(offerLine("A\x1b[2J", "24 Dec 10:32", "F3", MessageStyle{"", "", 80}),
            "Unsaved data of A\\x1B[2J from 24 Dec 10:32 restored:  F3 saves them");
}

}  // namespace
}  // namespace kit::recovery
