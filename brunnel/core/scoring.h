#pragma once
// Scoring of one rater's or two raters' ratings into the 21 measures, their
// T scores and texts, the score lines, and the cutoff list with the
// dual-diagnosis decision. Pure functions: the responses passed in are never
// changed, so the filling-in of missing items never reaches stored data.
#include <array>
#include <string>
#include <string_view>

#include "brunnel/core/instrument.h"
#include "ratingshell/core/datafile.h"

namespace brunnel {

using ratingshell::Responses;

struct MeasureScore {
  // The raw score in tenths: a single rater's whole number times 10, or the
  // mean of two raters' whole numbers (a multiple of 5). Kept as an integer
  // so that cutoffs and T halves are decided exactly.
  int rawTenths = 0;
  double t = 0;             // T score, without bounds
  std::string rawText;      // "---", "8", "3.5"
  std::string tText;        // "---", "71"
  char mark = ' ';          // '*' when an item of the measure was missing
};

// What the report's second page shows for one item.
struct ItemScore {
  bool missing = false;  // single: empty; two raters: empty for either rater
  std::string rating;    // single: the rating as entered, one character or nothing
  int substitute = 0;    // single: the value scored in place of an empty item, 0 when none
  int meanTenths = 0;    // two raters: the mean of both ratings after filling in, in tenths
};

struct Scores {
  bool combined = false;
  bool unscoreable = false;
  // A rater's missing-items flag was set: "* indicates missing data."
  bool itemsMissing = false;
  std::array<MeasureScore, kMeasureCount> measures;
  std::array<ItemScore, kItemCount> items;
  // Two raters: each rater's whole-number raw per measure, after filling in.
  std::array<std::array<int, kMeasureCount>, 2> raterRaw{};

  const MeasureScore& measure(int k) const { return measures[k - 1]; }
  const ItemScore& item(int i) const { return items[i - 1]; }
};

// One rater. `itemsMissing` is the rater's flag from the grid's missing-data
// check; only with it set are empty items filled in and marked.
Scores scoreSingleRater(const Responses& rater1, bool itemsMissing);

// Two raters, each with its flag; either flag set fills in missing items.
Scores scoreCombined(const Responses& rater1, const Responses& rater2, bool itemsMissing1, bool itemsMissing2);

// Start-up field 1 "1" scores rater 1 alone; any other value both raters.
Scores scoreRaters(std::string_view raters, const Responses& rater1, const Responses& rater2, bool itemsMissing1,
                   bool itemsMissing2);

// Measure k's score line: name, raw text right-aligned in 4 (5 for TOTAL),
// a space, the mark, the T text right-aligned in 3, two spaces; 32
// characters, 25 for TOTAL.
std::string scoreLine(const Scores& scores, int k);

inline constexpr int kCutoffLines = 11;
inline constexpr std::size_t kCutoffNameWidth = 24;

struct CutoffList {
  // Scales (and TOTAL SCORE) at or above their cutoffs in the first 24
  // characters; behaviours at cutoff after 8 more spaces.
  std::array<std::string, kCutoffLines> lines;
  bool positive = false;
};

CutoffList cutoffList(const Scores& scores);

}  // namespace brunnel
