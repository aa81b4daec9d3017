#pragma once
// Pieces the form-engine tests share: the engine's default colours and fill
// character, its error beep, and a two-field form several cases start from.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/scripted_console.h"
#include "textkit/form.h"

namespace form_fixture {

inline constexpr std::uint8_t kCurrentAttr = 15 + 16 * 1;  // default current-field colours
inline constexpr std::uint8_t kOtherAttr = 1 + 16 * 7;     // default other-field colours
inline constexpr std::uint8_t kMessageAttr = 14 + 16 * 4;  // default message colours
inline constexpr char kFill = '\xFA';                      // default fill character 250

// How many of the console's tones are the engine's beep (750 Hz, 150 ms).
inline int beeps(const platform::ScriptedConsole& con) {
  return static_cast<int>(std::count_if(con.tones().begin(), con.tones().end(), [](const auto& t) {
    return t.hertz == 750 && t.milliseconds == 150;
  }));
}

// Integer field 1, "##" at (10,10) with the limits low..high, and text
// field 2, "***" at (14,10), each the other's neighbour every way.
inline void integerAndTextField(textkit::FormEngine& eng, std::int16_t& n, std::string& next, int low, int high) {
  eng.Create_Fields(2);
  eng.Add_Field(1, 2, 2, 2, 2, 10, 10);
  eng.Integer_Field(1, &n, "##", low, high);
  eng.Add_Field(2, 1, 1, 1, 1, 14, 10);
  eng.Text_Field(2, &next, "***");
}

}  // namespace form_fixture
