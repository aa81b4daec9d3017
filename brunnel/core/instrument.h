#pragma once
// The instrument's fixed data: the program's constants for the shell, and the
// 21 measures with their items, norms and cutoffs.
#include <array>
#include <string_view>

#include "ratingshell/core/datafile.h"

namespace brunnel {

inline constexpr std::string_view kVersion = "1.1";
inline constexpr std::string_view kHeader = "Brunnel   Ver 1.1";
inline constexpr std::string_view kTitle = " Brunnel ";  // revealed at 20,9 on the title screen
inline constexpr std::string_view kExtension = ".BRN";
inline constexpr std::string_view kFileMask = "*.BRN";
inline constexpr int kItemCount = 60;
// Rater 1's 60 responses, then rater 2's.
inline constexpr ratingshell::FileLayout kFileLayout{2, kItemCount};

inline constexpr int kScaleCount = 10;     // measures 1 to 10, five items each
inline constexpr int kMeasureCount = 21;   // 11 to 20 single-item behaviours, 21 TOTAL SCORE
inline constexpr int kTotal = 21;
inline constexpr int kScaleItems = 5;

// Norms and cutoffs are exact decimals; they are held as integers so that
// halves and cutoffs compare exactly.
struct Measure {
  std::string_view scoreName;   // 21 characters (13 for TOTAL)
  std::string_view cutoffName;  // 24 characters
  std::array<int, kScaleItems> items;  // a behaviour uses items[0] only; TOTAL none
  int meanHundredths;
  int sdHundredths;
  int cutoffTenths;
};

constexpr bool isScale(int k) { return k >= 1 && k <= kScaleCount; }
constexpr bool isBehaviour(int k) { return k > kScaleCount && k < kTotal; }

// Measure k, 1 to 21.
const Measure& measure(int k);

// The measure (1 to 20) that item 1 to 60 belongs to.
int measureOfItem(int item);

}  // namespace brunnel
