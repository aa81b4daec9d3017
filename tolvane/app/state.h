#pragma once
// Everything the running program holds, in one place, passed explicitly.
#include <string>

#include "platform/printer.h"
#include "platform/screen.h"
#include "tolvane/app/colours.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace tolvane {

inline constexpr const char* kVersionText = " 2.0 ";

struct ProgramState {
  TestData data;                 // the subject and the eight stories the forms are bound to
  bool keyLineShown = false;     // the function-key line covers row 1
  platform::SavedRect keyLineUnder;
  bool quitRequested = false;
  ColourScheme colours = ColourScheme::colour();
  bool colourDisplay = true;
  InstrumentTexts texts = defaultTexts();
  platform::Printer printer{"LPT1.PRN"};
  std::string directory;         // where data and dictionary files live: "" or ending in "/"
};

// `name` in the program's directory.
inline std::string inDirectory(const ProgramState& state, const std::string& name) {
  return state.directory + name;
}

}  // namespace tolvane
