#pragma once
// Drawing a screen layout of kit/core onto a platform screen.
#include "kit/core/screen_layout.h"
#include "platform/screen.h"

namespace kit {

void draw(platform::Screen& s, const PlacedText& text);
// The frames first, then the texts, in their order.
void draw(platform::Screen& s, const ScreenLayout& layout);

}  // namespace kit
