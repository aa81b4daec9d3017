#pragma once
// Number-to-text rules shared by every report: fixed decimals, no leading
// spaces, halves rounded away from zero, never "-0".
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// `value` with `decimals` digits after the point (0 gives no point).
// Halves are judged on the value's decimal form to twelve significant digits,
// so 0.125 gives "0.13" and a computed 2.675 gives "2.68" although 2.675 is
// not exact in binary.
std::string formatFixed(double value, int decimals);

// The same text written into [first, last) without touching the heap, for
// the loops that format thousands of numbers; returns the end of the text, or
// nullptr (and writes nothing) when it does not fit. kFixedRoom always holds
// a value with up to kFixedRoomDecimals decimals.
char* formatFixed(char* first, char* last, double value, int decimals);
inline constexpr int kFixedRoomDecimals = 20;
inline constexpr std::size_t kFixedRoom = 1 + 309 + 1 + kFixedRoomDecimals;

// Rounds to a whole number, halves away from zero (12.5 -> 13, -12.5 -> -13).
long long roundHalfAway(double value);

// Rounds to a whole number with exact halves going up (12.5 -> 13, -12.5 -> -12).
long long roundHalfUp(double value);

// Pads on the left to `width`; a longer text is cut to its first `width` characters.
std::string rightJustify(std::string_view text, int width);

// Pads on the right to `width`; a longer text is cut to its first `width` characters.
std::string leftJustify(std::string_view text, int width);

}  // namespace common
