/*
 * Notes the window depth, runs the command, and on a std::exception closes windows down to that
 * depth; other thrown types pass through.
 */
#include "kit/command_guard.h"

#include <exception>

namespace kit {

std::optional<std::string> runGuarded(platform::Console& console, const std::function<void()>& command) {
  platform::Screen& s = console.screen();
  const std::size_t depth = s.windowDepth();
  try {
    command();
  } catch (const std::exception& e) {
    while (s.windowDepth() > depth) s.closeWindow();
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace kit
