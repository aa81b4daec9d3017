#pragma once
// Adding up the sixteen answers and placing the total in its band.
#include <array>
#include <string>

namespace halvex {

// answers[i] is the answer to item i + 1: 0 "Very Little" .. 4 "Very Much".
using Answers = std::array<int, 16>;

inline constexpr int kMaxAnswer = 4;

enum class Band { Average, Above, High, VeryHigh };

int totalOf(const Answers& answers);
Band bandOf(int total);
// The sentence shown and printed for a total.
std::string interpretationOf(int total);

}  // namespace halvex
