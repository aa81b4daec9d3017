#pragma once
// Number-to-text rules shared by every report: fixed decimals, no leading
// spaces, halves rounded away from zero, never "-0".
#include <string>
#include <string_view>

namespace common {

// `value` with `decimals` digits after the point (0 gives no point).
// Halves are judged on the value's decimal form to twelve significant digits,
// so 0.125 gives "0.13" and a computed 2.675 gives "2.68" although 2.675 is
// not exact in binary.
std::string formatFixed(double value, int decimals);

// Rounds to a whole number, halves away from zero (12.5 -> 13, -12.5 -> -13).
long long roundHalfAway(double value);

// Rounds to a whole number with exact halves going up (12.5 -> 13, -12.5 -> -12).
long long roundHalfUp(double value);

// Pads on the left to `width`; a longer text is cut to its first `width` characters.
std::string rightJustify(std::string_view text, int width);

// Pads on the right to `width`; a longer text is cut to its first `width` characters.
std::string leftJustify(std::string_view text, int width);

}  // namespace common
