// Refused keys beep; a flood of them must not stall the program, and keys
// the program takes are never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/mapped_console.h"
#include "platform/scripted_console.h"

namespace platform {
namespace {

using Tone = ScriptedConsole::Tone;

// A field that takes digits until Enter and refuses anything else with the
// error beep, as the programs' fields do.
std::string digitField(Console& console) {
  std::string taken;
  for (;;) {
    const int k = console.readKey();
    if (k == key::Enter) return taken;
    if (k >= '0' && k <= '9') taken += static_cast<char>(k);
    else console.tone(750, 150);
  }
}

TEST(TypeAhead, AFloodOfRefusedKeysDoesNotHoldBackTheKeysBehindIt) {
  ScriptedConsole c;
  c.typeAhead(std::string(300, 'x') + "42\r");
  EXPECT_EQ(digitField(c), "42");
  EXPECT_EQ(c.keysLeft(), 0u);
  // Every refused key sounded; none held the program, as each had another behind it.
  ASSERT_EQ(c.tones().size(), 300u);
  for (const Tone& t : c.tones()) EXPECT_EQ(t.hertz, 750);
  EXPECT_LE(c.nowMs(), 2000);
}

TEST(TypeAhead, TheLastRefusedKeyOfAFloodWaitsItsBeep) {
  ScriptedConsole c;
  c.typeAhead(std::string(300, 'x'));
  c.type("7\r");  // typed after the flood has been dealt with
  EXPECT_EQ(digitField(c), "7");
  ASSERT_EQ(c.tones().size(), 300u);
  EXPECT_EQ(c.tones().back(), (Tone{750, 150, 0}));
  EXPECT_EQ(c.nowMs(), 150);
}

TEST(TypeAhead, APasteTheFieldTakesLosesNoKey) {
  std::string digits;
  for (int i = 0; i < 500; ++i) digits += static_cast<char>('0' + i % 10);
  ScriptedConsole c;
  c.typeAhead(digits + "\r");
  EXPECT_EQ(digitField(c), digits);
  EXPECT_TRUE(c.tones().empty());
}

TEST(TypeAhead, RefusedKeysTypedOneByOneEachSoundAndWait) {
  ScriptedConsole c;
  c.type("a1b\r");
  EXPECT_EQ(digitField(c), "1");
  EXPECT_EQ(c.tones(), (std::vector<Tone>{{750, 150, 0}, {750, 150, 0}}));
  EXPECT_EQ(c.nowMs(), 300);
}

TEST(TypeAhead, ClicksKeepTheirLengthWhileKeysWait) {
  ScriptedConsole c;
  c.typeAhead("ab");
  EXPECT_EQ(c.readKey(), 'a');
  c.tone(500, 20);  // a click is no beep: it times the screen it belongs to
  EXPECT_EQ(c.tones(), (std::vector<Tone>{{500, 20, 0}}));
  EXPECT_EQ(c.nowMs(), 20);
}

TEST(TypeAhead, FlushKeysDiscardsWhatWasTypedAhead) {
  ScriptedConsole c;
  c.typeAhead("abc");
  c.type("d");
  EXPECT_EQ(c.readKey(), 'a');
  c.flushKeys();
  EXPECT_EQ(c.readKey(), 'd');
  EXPECT_EQ(c.keysLeft(), 0u);
}

// A console that hands everything on to another, as a display wrapper does:
// the type-ahead rule holds through it when it hands on the two hooks too.
class HandingOn : public Console {
 public:
  explicit HandingOn(Console& device) : device_(device) {}
  bool keyPressed() override { return device_.keyPressed(); }
  void flushKeys() override { device_.flushKeys(); }
  void sound(int hertz) override { device_.sound(hertz); }
  void noSound() override { device_.noSound(); }
  bool typedAhead() override { return device_.typedAhead(); }
  void passWithoutWaiting(int milliseconds) override { device_.passWithoutWaiting(milliseconds); }
  bool isColour() const override { return device_.isColour(); }
  Date today() const override { return device_.today(); }

 protected:
  void present() override { device_.refresh(); }
  int nextKey() override { return device_.readKey(); }
  void wait(int milliseconds) override { device_.delay(milliseconds); }

 private:
  Console& device_;
};

TEST(TypeAhead, HoldsThroughAConsoleThatHandsOnToAnother) {
  ScriptedConsole device;
  device.typeAhead(std::string(300, 'x') + "5\r");
  HandingOn c(device);
  EXPECT_EQ(digitField(c), "5");
  EXPECT_EQ(device.tones().size(), 300u);
  EXPECT_LE(device.nowMs(), 2000);
}

// The display wrapper of the monochrome programs is such a console.
TEST(TypeAhead, HoldsThroughTheMonochromeDisplayWrapper) {
  ScriptedConsole device;
  device.typeAhead(std::string(300, 'x') + "5\r");
  AttributeMap same{};
  for (int a = 0; a < 256; ++a) same[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);
  MappedConsole c(device, same);
  EXPECT_EQ(digitField(c), "5");
  EXPECT_EQ(device.tones().size(), 300u);
  EXPECT_LE(device.nowMs(), 2000);
}

}  // namespace
}  // namespace platform
