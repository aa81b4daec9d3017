// A command that throws costs only itself: its windows closed, its reason
// handed back, the screen as it was before it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/command_guard.h"
#include "platform/scripted_console.h"
#include "tests/support/outcome.h"

namespace kit {
namespace {

using platform::attr;
using platform::BoxStyle;
using platform::Rect;

TEST(CommandGuard, AThrowingCommandsWindowsAreClosedAndItsReasonReturned) {
  platform::ScriptedConsole console;
  platform::Screen& s = console.screen();
  s.openWindow(Rect{2, 2, 30, 10}, BoxStyle::Single, attr(15, 1));  // the program's own, stays
  const platform::Screen before = s;
  const auto failed = runGuarded(console, [&] {
    s.openWindow(Rect{5, 5, 60, 15}, BoxStyle::Double, attr(15, 4));
    s.openWindow(Rect{9, 10, 75, 14}, BoxStyle::Double, attr(15, 4));
    throw std::runtime_error("printer gone");
  });
  EXPECT_EQ(test_support::reasonOf(failed), "printer gone");
  EXPECT_EQ(s.windowDepth(), 1u);
  EXPECT_TRUE(s == before);
}

TEST(CommandGuard, ACommandThatReturnsKeepsWhatItLeft) {
  platform::ScriptedConsole console;
  platform::Screen& s = console.screen();
  const auto failed = runGuarded(console, [&] { s.openWindow(Rect{5, 5, 60, 15}, BoxStyle::Double, attr(15, 4)); });
  EXPECT_EQ(test_support::reasonOf(failed), "");
  EXPECT_EQ(s.windowDepth(), 1u);
}

}  // namespace
}  // namespace kit
