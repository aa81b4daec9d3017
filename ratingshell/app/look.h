#pragma once
// The mark and the sounds every rating program shares; the colours are the
// kit's (kit/core/screen_layout.h).
#include <cstdint>

#include "kit/sounds.h"
#include "kit/core/screen_layout.h"

namespace ratingshell {
namespace colour = kit::colour;
}

namespace ratingshell::look {

inline constexpr std::uint8_t kMark = 16;  // the right-pointing triangle

// The rating programs' own sounds; field 10 "Y" silences them all.
inline constexpr kit::sound::Tone kClick{20, 30};      // six steps of 5 ms
inline constexpr kit::sound::Tone kErrorBeep{650, 90};
inline constexpr int kCellToneMs = 30;                  // six steps of 5 ms

}  // namespace ratingshell::look
