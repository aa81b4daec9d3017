#pragma once
// Screen effects that take time: they draw, show and wait through a Console.
#include "platform/console.h"

namespace platform {

// Opens a window (as Screen::openWindow) that grows from its centre to full
// size, one column on each side and one row up and down per step, showing
// each step for `stepMs`. The window is on the stack afterwards as usual.
void growWindow(Console& console, Rect r, BoxStyle style, std::uint8_t attribute, bool shadow,
                std::uint8_t shadowAttribute, int stepMs);

}  // namespace platform
