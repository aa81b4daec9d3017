#pragma once
// The one missing value of each kind, and the one test for it.
namespace tolvane {

// A raw value (a share or mean) whose denominator is zero. Consumers test it
// as equality with 9.99, a whole part of 9, or a value above 9, as each of
// them says.
inline constexpr double kMissingRaw = 9.99;
// A T score that could not be computed.
inline constexpr double kMissingT = 999.0;

// Exact equality, as stored.
inline bool isMissingRaw(double value) { return value == kMissingRaw; }
inline bool isMissingT(double t) { return t == kMissingT; }

}  // namespace tolvane
