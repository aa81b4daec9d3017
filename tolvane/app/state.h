#pragma once
// Everything the running program holds, in one place, passed explicitly.
#include <string>

#include "kit/colours.h"
#include "kit/data_screens.h"
#include "kit/recovery.h"
#include "kit/services.h"
#include "platform/screen.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace textkit {
class FormEngine;
}

namespace tolvane {

struct ProgramState {
  TestData data;                 // the subject and the eight stories the forms are bound to
  kit::KeyLine keyLine;          // the function-key line over row 1
  bool quitRequested = false;
  kit::ColourScheme colours = kit::ColourScheme::colour();
  bool colourDisplay = true;
  InstrumentTexts texts = defaultTexts();
  std::string textsError;        // why the instrument-text file was not used, when one was there
  // Printer, file picker, and where data and dictionary files live.
  kit::Services io{kit::printTo(platform::Printer("LPT1.PRN")), kit::filePicker(), ""};
  kit::Recovery recovery;                  // off unless main() turns it on
  textkit::FormEngine* engine = nullptr;   // the form running, whose current field the copy reads
};

}  // namespace tolvane
