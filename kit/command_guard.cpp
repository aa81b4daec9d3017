/*
 * Turns a std::exception from a command into a failed Result, first closing windows down to the
 * depth noted before the command ran.
 */
#include "kit/command_guard.h"

#include <exception>

namespace kit {

common::Result<void> runGuarded(platform::Console& console, const std::function<void()>& command) {
  platform::Screen& s = console.screen();
  const std::size_t depth = s.windowDepth();
  try {
    command();
  } catch (const std::exception& e) {
    while (s.windowDepth() > depth) s.closeWindow();
    return common::failure(e.what());
  }
  return common::success();
}

}  // namespace kit
