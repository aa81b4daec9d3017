#pragma once
// Everything the running program holds, in one place, passed explicitly.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/screen.h"
#include "tolvane/app/colours.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace tolvane {

inline constexpr const char* kVersionText = " 2.0 ";

// The form engine keeps numbers as 16-bit variables; these stand in for the
// records' numbers while a form runs and are copied to and from the records
// around every key the program itself looks at.
struct NumberMirrors {
  std::int16_t age = 0;
  struct Story {
    std::int16_t hero = 0, outcome = 0;
    std::array<std::int16_t, kScaleCount> ratings1{}, ratings2{};
  };
  std::array<Story, kStoryCount> stories{};
};

struct ProgramState {
  TestData data;                 // the subject and the eight stories the forms are bound to
  int currentField = 1;          // story-form field the engine last reported
  int currentStory = 1;          // story of that field
  bool keyLineShown = false;     // the function-key line covers row 1
  platform::SavedRect keyLineUnder;
  bool quitRequested = false;
  ColourScheme colours = ColourScheme::colour();
  bool colourDisplay = true;
  InstrumentTexts texts = defaultTexts();
  std::vector<std::string> dictionary;  // the entry table of the last dictionary opened
  platform::Printer printer{"LPT1.PRN"};
  std::string directory;         // where data and dictionary files live: "" or ending in "/"
  NumberMirrors numbers;
};

// Records -> mirrors (before a form shows the numbers) and back (after the
// engine stored them).
void numbersToMirrors(ProgramState& state);
void mirrorsToNumbers(ProgramState& state);

// `name` in the program's directory.
inline std::string inDirectory(const ProgramState& state, const std::string& name) {
  return state.directory + name;
}

}  // namespace tolvane
