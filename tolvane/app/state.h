#pragma once
// Everything the running program holds, in one place, passed explicitly.
#include <cstdint>
#include <deque>
#include <string>

#include "kit/services.h"
#include "platform/screen.h"
#include "tolvane/app/colours.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace tolvane {

// The form engine keeps numbers as 16-bit variables. Each number field of the
// form being run is bound to one of these stand-ins for a record's number,
// copied to and from the record around every key the program itself looks at.
struct NumberMirror {
  int* number = nullptr;   // the record's field
  std::int16_t value = 0;  // what the engine shows and stores
};

struct ProgramState {
  TestData data;                 // the subject and the eight stories the forms are bound to
  bool keyLineShown = false;     // the function-key line covers row 1
  platform::SavedRect keyLineUnder;
  bool quitRequested = false;
  ColourScheme colours = ColourScheme::colour();
  bool colourDisplay = true;
  InstrumentTexts texts = defaultTexts();
  std::string textsError;        // why the instrument-text file was not used, when one was there
  // Printer, file picker, and where data and dictionary files live.
  kit::Services io{kit::printTo(platform::Printer("LPT1.PRN")), kit::filePicker(), ""};
  // One stand-in per number ever bound to a field, made at its first binding
  // (a deque, so that adding one moves none the engine already points to).
  std::deque<NumberMirror> numbers;
};

// Records -> mirrors (after the program changed the records) and back (after
// the engine stored them).
void numbersToMirrors(ProgramState& state);
void mirrorsToNumbers(ProgramState& state);

}  // namespace tolvane
