#pragma once
// A Console that shows its display through another one with every attribute
// translated by a table: how a program gives a one-colour display a scheme
// of its own (plain, bright, reverse) without drawing anything twice.
#include <array>
#include <cstdint>

#include "platform/console.h"

namespace platform {

using AttributeMap = std::array<std::uint8_t, 256>;

class MappedConsole : public Console {
 public:
  // `device` must outlive this console; the display starts as the device's.
  MappedConsole(Console& device, const AttributeMap& map);

  bool keyPressed() override { return device_.keyPressed(); }
  bool waitForKey(int milliseconds) override { return device_.waitForKey(milliseconds); }
  void flushKeys() override { device_.flushKeys(); }
  void sound(int hertz) override { device_.sound(hertz); }
  void noSound() override { device_.noSound(); }
  // Handed on, so that a flood of refused keys cannot stall a monochrome
  // program either.
  bool typedAhead() override { return device_.typedAhead(); }
  void passWithoutWaiting(int milliseconds) override { device_.passWithoutWaiting(milliseconds); }
  bool isColour() const override { return device_.isColour(); }
  Date today() const override { return device_.today(); }
  void numLockOff() override { device_.numLockOff(); }

 protected:
  void present() override;
  int nextKey() override { return device_.readKey(); }
  void wait(int milliseconds) override { device_.delay(milliseconds); }

 private:
  Console& device_;
  AttributeMap map_;
};

}  // namespace platform
