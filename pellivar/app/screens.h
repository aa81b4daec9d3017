#pragma once
// The fixed parts of the screens: the title, the start-up data screen, the
// entry screen, the function-key line, the help window and the one-line
// messages that wait for a key.
#include <string_view>

#include "kit/core/messages.h"
#include "kit/data_screens.h"
#include "kit/title.h"
#include "pellivar/app/state.h"
#include "pellivar/core/report_command.h"
#include "platform/console.h"

namespace pellivar {

inline constexpr std::string_view kKeyLineText =
    "[ F1-Help   F2-Print   F3-Save   F4-Load   F5-Remove     F9-Clear   F10-Quit ]";

// The title sequence with the program's texts.
kit::TitleSequence titleSequence(const InstrumentTexts& texts);
// The title screen: hidden cursor, the sequence, then the normal cursor.
void showTitleScreen(platform::Console& console, const Program& state);

void drawStartupScreen(platform::Console& console, const Program& state);
void drawEntryScreen(platform::Console& console, const Program& state);

// F1: the help window until a key is pressed.
void showHelpWindow(platform::Console& console, const Program& state);

// Failure lines, centred on the engine's message row like its own messages.
inline constexpr kit::MessageStyle kMessageStyle{"Error: ", "  Press a Key", 78};

// A line in that style (a failed command): the beep and the line on row 23
// in the message colours until a key is pressed.
void showLine(platform::Console& console, const Program& state, std::string_view line);

}  // namespace pellivar
