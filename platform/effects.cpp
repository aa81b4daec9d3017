/*
 * Draws ever larger boxes from the centre over a saved background, then restores it and opens the
 * real window.
 */
#include "platform/effects.h"

#include <algorithm>

namespace platform {

void growWindow(Console& console, Rect r, BoxStyle style, std::uint8_t attribute, bool shadow,
                std::uint8_t shadowAttribute, int stepMs) {
  Screen& s = console.screen();
  const SavedRect under = s.save(Screen::windowExtent(r, shadow));
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  for (int k = 1;; ++k) {
    Rect step{std::max(r.left, cx - k), std::max(r.top, cy - k), std::min(r.right, cx + k),
              std::min(r.bottom, cy + k)};
    // Full size is left to openWindow: columns 10 to 15 (cx 12) get there at k = 3.
    if (step == r) break;
    // Each step covers the one before, so no trail is left.
    s.fill(Rect{step.left + 1, step.top + 1, step.right - 1, step.bottom - 1}, ' ', attribute);
    s.box(step, style, attribute);
    console.delay(stepMs);
  }
  // Without this the last step would still lie beneath the opened window.
  s.restore(under);
  s.openWindow(r, style, attribute, shadow, shadowAttribute);
  console.refresh();
}

}  // namespace platform
