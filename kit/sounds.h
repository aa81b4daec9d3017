#pragma once
// The standard sounds of the suite, named once.
#include "platform/console.h"

namespace kit::sound {

struct Tone {
  int hertz;
  int milliseconds;
};

// The error beep: a refused entry, a rule message, a confirmation. The form
// engine sounds the same tone for the keys it refuses.
inline constexpr Tone kErrorBeep{750, 150};
// The tick of each step of the title reveal, and the pause after it.
inline constexpr Tone kTitleTick{500, 20};
inline constexpr int kTitleTickPauseMs = 30;
// A key a single-line prompt does not take.
inline constexpr Tone kRefusedKeyClick{500, 50};
// The two-tone signal (a save done, a load abandoned): high, then low.
inline constexpr Tone kSignalHigh{800, 150};
inline constexpr Tone kSignalLow{600, 100};

inline void play(platform::Console& console, Tone t) { console.tone(t.hertz, t.milliseconds); }
inline void errorBeep(platform::Console& console) { play(console, kErrorBeep); }
inline void twoTone(platform::Console& console) {
  play(console, kSignalHigh);
  play(console, kSignalLow);
}

}  // namespace kit::sound
