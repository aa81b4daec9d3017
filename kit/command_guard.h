#pragma once
// A command run so that a failure nobody foresaw costs only the command:
// the examiner's data stay in memory and the form goes on.
#include <functional>

#include "common/result.h"

#include "platform/console.h"

namespace kit {

// Runs `command`. When it throws, the windows it left open are closed and
// the reason is returned for the program to show.
common::Result<void> runGuarded(platform::Console& console, const std::function<void()>& command);

}  // namespace kit
