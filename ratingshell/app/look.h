#pragma once
// Colours and sounds every rating program shares.
#include <cstdint>

#include "kit/sounds.h"
#include "platform/screen.h"

namespace ratingshell::look {

using platform::attr;

inline constexpr std::uint8_t kWhiteOnBlue = attr(15, 1);
inline constexpr std::uint8_t kYellowOnBlue = attr(14, 1);
inline constexpr std::uint8_t kWhiteOnRed = attr(15, 4);
inline constexpr std::uint8_t kYellowOnRed = attr(14, 4);
inline constexpr std::uint8_t kWhiteOnBlack = attr(15, 0);
inline constexpr std::uint8_t kYellowOnBlack = attr(14, 0);
inline constexpr std::uint8_t kBlack = attr(0, 0);
inline constexpr std::uint8_t kBlinkingRedOnGrey = attr(4, 15);
inline constexpr std::uint8_t kPlain = attr(7, 0);  // the screen left at the end

inline constexpr std::uint8_t kMark = 16;  // the right-pointing triangle

// The rating programs' own sounds; field 10 "Y" silences them all.
inline constexpr kit::sound::Tone kClick{20, 30};      // six steps of 5 ms
inline constexpr kit::sound::Tone kErrorBeep{650, 90};
inline constexpr int kCellToneMs = 30;                  // six steps of 5 ms

}  // namespace ratingshell::look
