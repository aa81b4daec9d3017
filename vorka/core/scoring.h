#pragma once
// Scoring of both forms: eight factors of seven yes/no items, each raw score
// the number of its items answered in the keyed direction, unanswered items
// filled from their factor's answered items, and the TOTAL of the eight.
#include <array>
#include <string>
#include <string_view>

#include "ratingshell/core/datafile.h"
#include "vorka/core/instrument.h"

namespace vorka {

inline constexpr int kFactorCount = 8;
inline constexpr int kScoreCount = 9;  // the eight factors and the TOTAL, index 8
inline constexpr int kTotal = 8;
inline constexpr int kItemsPerFactor = 7;
inline constexpr int kMostUnanswered = 8;  // one more and the test is unscoreable
inline constexpr int kNameWidth = 42;
inline constexpr int kRawWidth = 3;

struct Factor {
  const char* name;
  std::array<int, kItemsPerFactor> items;  // in item order
  // Rating-by-Others: the items keyed "Y"; the factor's other items are
  // keyed "N". Zero pads the list.
  std::array<int, 4> othersYes;
};

// Factors 1 to 8 (index 0 to 7).
const std::array<Factor, kFactorCount>& factors();
// "TOTAL SCORE" and the factors' names, index as in Scores.
const char* scoreName(int index);

// The factor (1-8) holding item `item` (1-56); 0 for any other number.
int factorOfItem(int item);
// The answer, 'Y' or 'N', that adds 1 to the item's factor on `form`; a
// space for a number that is no item.
char keyedAnswer(Form form, int item);

struct Scores {
  // Per item, item 1 first: the value an unanswered item was filled with
  // (0 or 1); 0 for an answered item and where no fill applies.
  std::array<int, kItemCount> fill{};
  std::array<int, kScoreCount> raw{};
  std::array<std::string, kScoreCount> rawText;    // the raw, or "--" for 0
  std::array<std::string, kScoreCount> scoreLine;  // name padded to 42, raw text right-aligned in 3
  int unanswered = 0;         // items empty or "0"
  bool itemsMissing = false;  // as the missing-data note set it
  bool unscoreable = false;
};

// Scores `responses` on `form`. Unanswered items are filled only when
// `itemsMissing` is set, as the missing-data note leaves it; more than 8
// unanswered items then make the test unscoreable, with every raw 0.
Scores scoreResponses(const ratingshell::Responses& responses, Form form, bool itemsMissing);

// Name padded to 42, then the raw text right-aligned in 3.
std::string scoreLine(std::string_view name, std::string_view rawText);

}  // namespace vorka
