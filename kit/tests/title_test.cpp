// The title sequence: what stands when it waits, the ticks, and how it ends.
#include <gtest/gtest.h>

#include "kit/sounds.h"
#include "kit/title.h"
#include "platform/mapped_console.h"
#include "platform/scripted_console.h"

namespace kit {
namespace {

using platform::attr;

// The numbers are chosen to be checked by hand: the window spans columns 10 to 70 and rows 4 to
// 20, and the title is 12 characters long, blanks included. Fields not set here keep their
// defaults, among them the prompt at column 33, row 24, and both end flags false.
TitleSequence sample() {
  TitleSequence t;
  t.fillAttribute = attr(15, 1);
  t.window = platform::Rect{10, 4, 70, 20};
  t.windowAttribute = attr(14, 1);
  t.shadowAttribute = attr(0, 0);
  t.growStepMs = 5;
  t.panel = platform::Rect{12, 7, 68, 13};
  t.panelAttribute = attr(14, 0);
  t.title = {12, 8, "    Quillam ", attr(14, 0)};
  t.lines = {{12, 10, "QUILLAM", attr(14, 0), 55}, {31, 16, "   Version  1.0   ", attr(14, 0)}};
  t.promptAttribute = attr(14, 0);
  return t;
}

TEST(Title, WaitsWithEverythingStandingAndTicksOncePerCharacter) {
  platform::ScriptedConsole console({'x'});
  std::vector<platform::Screen> seen;
  // Copies the screen while the sequence waits, because the window is closed and the prompt's
  // cells are put back right after the key.
  console.onKey([&](const platform::Screen& s, int) { seen.push_back(s); });
  EXPECT_EQ(showTitle(console, sample()), 'x');
  ASSERT_EQ(seen.size(), 1u);
  const platform::Screen& s = seen[0];
  EXPECT_EQ(s.text(8, 12, 12), "    Quillam ");
  // QUILLAM has 7 characters in a width of 55, so (55 - 7) / 2 = 24 blanks stand on each side.
  EXPECT_EQ(s.text(10, 12, 55), std::string(24, ' ') + "QUILLAM" + std::string(24, ' '));
  EXPECT_EQ(s.text(24, 33, 13), " Press a Key ");
  EXPECT_EQ(s.at(1, 1).ch, 178);
  EXPECT_EQ(s.at(10, 4).ch, 218);
  EXPECT_EQ(s.at(9, 5).ch, 219);  // the shadow
  std::vector<platform::ScriptedConsole::Tone> ticks;
  for (const auto& t : console.tones())
    if (t.hertz == 500) ticks.push_back(t);
  ASSERT_EQ(ticks.size(), 12u);
  for (const auto& t : ticks) EXPECT_EQ(t.milliseconds, 20);
  // Measured from start to start: 20 ms of tone, then 30 ms of silence.
  EXPECT_EQ(ticks[1].startMs - ticks[0].startMs, 50);
}

TEST(Title, EndsClosedWithThePromptPutBackOrCleared) {
  platform::ScriptedConsole closing({'x'});
  showTitle(closing, sample());
  EXPECT_EQ(closing.screen().windowDepth(), 0u);
  EXPECT_EQ(closing.screen().at(33, 24).ch, 178);
  EXPECT_EQ(closing.screen().at(40, 10).ch, 178);

  TitleSequence keep = sample();
  keep.keepPrompt = true;
  platform::ScriptedConsole kept({'x'});
  showTitle(kept, keep);
  EXPECT_EQ(kept.screen().text(24, 33, 13), " Press a Key ");
  // A notice before the next screen takes the standing prompt away first.
  clearTitlePrompt(kept.screen());
  EXPECT_EQ(kept.screen().at(33, 24).ch, 178);
  EXPECT_EQ(kept.screen().at(45, 24).ch, 178);

  // Once the next screen has drawn over it, nothing is put back.
  platform::ScriptedConsole covered({'x'});
  showTitle(covered, keep);
  covered.screen().write(33, 24, "Startup", attr(7, 0));
  clearTitlePrompt(covered.screen());
  EXPECT_EQ(covered.screen().text(24, 33, 13), "Startupa Key ");

  TitleSequence clear = sample();
  clear.clearScreen = true;
  platform::ScriptedConsole cleared({'x'});
  showTitle(cleared, clear);
  EXPECT_EQ(cleared.screen().windowDepth(), 0u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(cleared.screen().text(row), std::string(80, ' ')) << row;
  EXPECT_EQ(cleared.screen().at(1, 1).attr, attr(7, 0));
}


// A plain display: the title whole from the first showing, no ticks, and
// rows of nothing but ASCII with frames as "+-|" and the shade as spaces.
TEST(Title, PlainShowsTheTitleAtOnceInAscii) {
  platform::ScriptedConsole console({'x'});
  console.setPlain(true);
  std::vector<std::string> rows;
  console.onKey([&](const platform::Screen&, int) {
    for (int y = 1; y <= platform::kRows; ++y) rows.push_back(console.row(y));
  });
  EXPECT_EQ(showTitle(console, sample()), 'x');
  for (const auto& t : console.tones()) EXPECT_NE(t.hertz, 500);
  ASSERT_EQ(rows.size(), 25u);
  for (const std::string& r : rows)
    for (char c : r) EXPECT_LT(static_cast<unsigned char>(c), 128u) << r;
  EXPECT_EQ(rows[0], std::string(80, ' '));
  EXPECT_EQ(rows[3].substr(9, 61), "+" + std::string(59, '-') + "+");
  EXPECT_EQ(rows[7].substr(9, 14), "|     Quillam ");
  EXPECT_EQ(rows[4].substr(8, 2), " |");  // the shadow's block is a space too
}

// A one-colour scheme shown through a mapped console is as plain as the
// device under it: still no reveal.
TEST(Title, PlainReachesThroughAMappedConsole) {
  platform::ScriptedConsole device({'x'});
  device.setPlain(true);
  platform::AttributeMap same{};
  for (int a = 0; a < 256; ++a) same[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);
  platform::MappedConsole mapped(device, same);
  EXPECT_TRUE(mapped.plain());
  EXPECT_EQ(showTitle(mapped, sample()), 'x');
  for (const auto& t : device.tones()) EXPECT_NE(t.hertz, 500);
}

}  // namespace
}  // namespace kit
