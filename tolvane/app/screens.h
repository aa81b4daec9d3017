#pragma once
// The fixed parts of the screens: title, acknowledgements, start-up data
// screen, story-entry screen, function-key line, help window and the
// one-line messages that wait for a key.
#include <cstdint>
#include <string_view>

#include "kit/core/messages.h"
#include "kit/data_screens.h"
#include "kit/title.h"
#include "platform/console.h"
#include "tolvane/app/state.h"

namespace tolvane {

inline constexpr std::string_view kKeyLineText =
    "[ F1-Help F2-Print F3-Save F4-Load F5-Remove F7-Dictionary F9-Clear F10-Quit ]";

// The title sequence with the program's texts.
kit::TitleSequence titleSequence(const InstrumentTexts& texts);

// The title screen with its clicks, then the acknowledgements panel; each
// waits for a key.
void showTitleScreens(platform::Console& console, const Program& state);

void drawStartupScreen(platform::Console& console, const Program& state);
void drawStoryScreen(platform::Console& console, const Program& state);

// F1: the help window until a key is pressed.
void showHelpWindow(platform::Console& console, const Program& state);

// The error beep.
void beep(platform::Console& console);

// A rule that needs explaining: beep and `text` at (4,23) in 15 on 0 until a
// key is pressed.
void showRuleMessage(platform::Console& console, std::string_view text);

// Failure lines on the message row, columns 4 to 79.
inline constexpr kit::MessageStyle kMessageStyle{"Error: ", ".  Press a Key.", 76};

// A failure, shown as a rule message: kit::failureLine in kMessageStyle.
void showFailure(platform::Console& console, std::string_view what);

}  // namespace tolvane
