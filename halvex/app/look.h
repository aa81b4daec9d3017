#pragma once
// Colours and the pieces of drawing that several screens share.
#include <cstdint>
#include <string>
#include <string_view>

#include "halvex/core/texts.h"

#include "kit/core/messages.h"
#include "kit/picker_window.h"
#include "kit/title.h"
#include "platform/console.h"
#include "platform/mapped_console.h"
#include "platform/screen.h"

namespace halvex::look {

using platform::attr;

inline constexpr std::uint8_t kFrame = attr(15, 1);      // white on blue
inline constexpr std::uint8_t kTitleBar = attr(15, 4);   // white on red
inline constexpr std::uint8_t kYellow = attr(14, 1);     // yellow on blue
inline constexpr std::uint8_t kPanel = attr(14, 0);      // yellow on black
inline constexpr std::uint8_t kHighlight = attr(1, 7);   // blue on light grey
inline constexpr std::uint8_t kBarCell = attr(15, 0);    // white on black
inline constexpr std::uint8_t kBlinking = 244;           // red on light grey, blinking
inline constexpr std::uint8_t kShadow = attr(0, 0);      // black
inline constexpr std::uint8_t kField = attr(4, 7);       // red on light grey
inline constexpr std::uint8_t kMonoPrompt = attr(15, 0);
inline constexpr std::uint8_t kMonoField = attr(0, 7);
inline constexpr std::uint8_t kPlain = attr(7, 0);       // the screen left at the end

// Failure lines in the message window: the widest text it can hold.
inline constexpr kit::MessageStyle kMessageStyle{"", "  Press a Key", 72};

// The frame every framed screen has: border, title bar, tag, optional
// "F1 - Help", the line under the title bar and the credits on row 25.
void drawFrame(platform::Screen& s, std::string_view tag, bool withHelp, std::string_view credits);

// A small window (26,16)-(54,18) with `text` at (28,17) until a key; the
// key buffer is then emptied and the window closed.
void notice(platform::Console& console, std::string_view text);

// Waits for a key, empties the key buffer and closes the top window: how
// every help and message window ends.
void closeOnKey(platform::Console& console, int col, int row);

// The title sequence with the program's texts.
kit::TitleSequence titleSequence(const InstrumentTexts& texts);

// The window the file picker stands on, for loading or removing.
kit::PickerWindow pickerWindow(std::string_view purpose);

// The one-colour scheme: the screens are drawn in the colours above and
// shown through this table, so that the page reads plain, the phrases and
// the choice box bright, and chosen answers, the title bar, windows and
// messages in reverse video.
platform::AttributeMap monochromeMap();

}  // namespace halvex::look
