#pragma once
// The screen switches a start was given, as the terminal shows the screens.
#include "kit/core/command_line.h"
#include "platform/console.h"

namespace kit {

inline platform::DisplayOptions displayOptions(const ScreenChoice& choice) {
  return platform::DisplayOptions{choice.plain(), choice.mouse()};
}

}  // namespace kit
