#pragma once
// The title sequence every program opens with: the screen filled with the
// medium shade, a window that grows from its centre with its shadow, a
// panel cleared in it, the title revealed from its last character with a
// tick per step, the program's own lines, and " Press a Key ".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"

namespace kit {

// A text written on the title screen. With `centreWidth` set the text is
// cut to that width and centred in the columns from `column` on.
struct TitleText {
  int column, row;
  std::string text;
  std::uint8_t attribute;
  int centreWidth = 0;
};

struct TitleSequence {
  std::uint8_t fillAttribute;          // of the shade (character 178) over the whole screen
  platform::Rect window;               // single border, with a shadow
  std::uint8_t windowAttribute;
  std::uint8_t shadowAttribute;
  int growStepMs;                      // how long each step of the growing window shows
  platform::Rect panel;                // cleared inside the window, without a border
  std::uint8_t panelAttribute;
  TitleText title;                     // revealed from its last character
  std::vector<TitleText> lines;        // written once the title stands
  int promptColumn = 33, promptRow = 24;
  std::uint8_t promptAttribute;        // of " Press a Key "
  // After the key: false puts back what " Press a Key " covered before the
  // window closes; true leaves it standing.
  bool keepPrompt = false;
  // After the key: the window closed (false) or the whole screen cleared
  // in `clearAttribute` (true).
  bool clearScreen = false;
  std::uint8_t clearAttribute = 0x07;
};

// Runs the sequence and returns the key that ended it. The ticks always
// sound: a program's sound switch is not known this early. On a plain
// display the title stands at once, without the reveal and its ticks.
int showTitle(platform::Console& console, const TitleSequence& title);

// Puts back what the title's " Press a Key " covered when the title left it
// standing (keepPrompt) and it still stands on `screen`: for a notice shown
// before the next screen covers it, so that only one prompt waits.
void clearTitlePrompt(platform::Screen& screen);
// The same for a title screen of a program's own: its prompt, drawn over
// `under`, stands on `screen` after its key.
void titlePromptStands(platform::Screen& screen, const platform::SavedRect& under);

}  // namespace kit
