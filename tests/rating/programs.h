#pragma once
// The three rating programs as the shell's walks take them: each one's
// description and what a walk needs to know to fill its screens.
#include <functional>
#include <string>
#include <vector>

#include "brunnel/app/description.h"
#include "quillam/app/description.h"
#include "ratingshell/app/description.h"
#include "vorka/app/description.h"

namespace rating_test {

struct Instrument {
  std::string name;
  std::function<ratingshell::InstrumentDescription()> describe;
  std::string form;        // a field 1 the screen takes, with one response set to enter
  int items;               // items of that form
  char answer;             // a key every cell takes ...
  std::string stored;      // ... and what it stores
  std::string reportStart; // the report's first characters
  int resultScreens;       // screens waiting for a key after scoring
  std::size_t fileLines;
  int messageRow;          // save, load and remove messages
};

inline std::vector<Instrument> programs() {
  return {
      {"brunnel", [] { return brunnel::description(brunnel::defaultTexts()); }, "1", 60, '1', "1",
       "Brunnel   Ver 1.1" + std::string(19, ' ') + "Page 1", 2, 135, 24},
      {"quillam", [] { return quillam::description(quillam::defaultTexts()); }, "T", 64, '3', "3",
       "QUILLAM Version 2.0", 1, 79, 25},
      {"vorka", [] { return vorka::description(vorka::defaultTexts()); }, "S", 56, '1', "Y", "VORKA  Version  2.0", 1,
       71, 25},
  };
}

inline std::string programName(const ::testing::TestParamInfo<Instrument>& info) { return info.param.name; }

}  // namespace rating_test
