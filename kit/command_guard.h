#pragma once
// A command run so that a failure nobody foresaw costs only the command:
// the examiner's data stay in memory and the form goes on.
#include <functional>
#include <optional>
#include <string>

#include "platform/console.h"

namespace kit {

// Runs `command`. When it throws, the windows it left open are closed and
// the reason is returned for the program to show; nothing when it did not.
std::optional<std::string> runGuarded(platform::Console& console, const std::function<void()>& command);

}  // namespace kit
