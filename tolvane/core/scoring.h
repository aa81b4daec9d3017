#pragma once
// Norms by sex and the 23 story measures with their T scores, texts and
// captions.
//
// Indexing: arrays are 0-based; measure n (1..23) is at [n-1], norm entry
// e (1..24) at [e-1]. The accessors take the 1-based numbers.
#include <array>
#include <string>
#include <string_view>

#include "tolvane/core/analysis.h"
#include "tolvane/core/records.h"

namespace tolvane {

// Norm means and standard deviations: entries 1..22 belong to measures 1..22,
// entry 23 to the impulsivity difference, entry 24 to the total symptom score.
inline constexpr int kNormCount = 24;
struct Norms {
  std::array<double, kNormCount> normMean{};  // [entry-1]
  std::array<double, kNormCount> normSd{};    // [entry-1]
  double mean(int entry) const { return normMean.at(static_cast<std::size_t>(entry - 1)); }
  double sd(int entry) const { return normSd.at(static_cast<std::size_t>(entry - 1)); }
};

// The male set for "M" and "m", the female set for anything else.
const Norms& normsForSex(std::string_view sex);

// Sets an empty sex to "M" in the record itself, then returns its norm set.
Norms selectNorms(SubjectRecord& subject);

// (raw - mean) / sd x 10 + 50, unclamped (measures clamp it at 0 themselves).
inline double tFromRaw(double raw, double mean, double sd) { return (raw - mean) / sd * 10 + 50; }

// The measures by their number.
enum class Measure {
  HostileFeelings = 1,
  HostileActions,
  StrongFeelings,
  InitiatesFeelings,
  InitiatesActions,
  PositiveExtremeOutcomes,
  NegativeExtremeOutcomes,
  TotalExtremeOutcomes,
  PositiveExtremeRatings,
  NegativeExtremeRatings,
  TotalExtremeRatings,
  AverageOutcome,
  CharacterDistinction,
  EvaluativeStyle,
  SmartScore,
  KindScore,
  CapableScore,
  CaringScore,
  SuccessfulScore,
  HappyScore,
  TrustworthyScore,
  LeaderScore,
  HonestScore  // no T score (t stays 0)
};
inline constexpr int kMeasureCount = 23;
inline constexpr int measureNumber(Measure m) { return static_cast<int>(m); }

// A measure that cannot be computed: raw kMissingRaw, t kMissingT, both
// texts "---".
inline constexpr const char* kMissingText = "---";

struct MeasureScore {
  double raw = 0;  // shares 0..1 (measures 1-11), means or mean differences otherwise
  double t = 0;    // (raw - mean) / sd x 10 + 50, never below 0; 999 when missing
};

struct MeasureText {
  std::string raw;  // at most 3: measures 1-11 a whole percentage, 12-23 two decimals cut to 3 ("3.2")
  std::string t;    // at most 3: t as a whole number
};

struct MeasureResults {
  std::array<MeasureScore, kMeasureCount> measureScores{};  // [n-1]
  std::array<MeasureText, kMeasureCount> measureText{};     // [n-1]
  std::array<std::string, kMeasureCount> measureCaption{};  // [n-1], 22 characters each

  const MeasureScore& score(int n) const { return measureScores.at(static_cast<std::size_t>(n - 1)); }
  const MeasureScore& score(Measure m) const { return score(measureNumber(m)); }
  const MeasureText& text(int n) const { return measureText.at(static_cast<std::size_t>(n - 1)); }
  const MeasureText& text(Measure m) const { return text(measureNumber(m)); }
  const std::string& caption(int n) const { return measureCaption.at(static_cast<std::size_t>(n - 1)); }
  const std::string& caption(Measure m) const { return caption(measureNumber(m)); }
  // True when the measure was marked missing (t is exactly 999).
  bool missing(int n) const { return isMissingT(score(n).t); }
  bool missing(Measure m) const { return missing(measureNumber(m)); }
};

// Computes the measures from the stories. `analysis` must come from
// analyseCharacters over the same stories: it decides which measures are
// missing. `norms` usually comes from selectNorms.
MeasureResults scoreMeasures(const Stories& stories, const Norms& norms, const CharacterAnalysis& analysis);

// Code classes of the relationship, feelings and actions codes.
enum class CodeClass {
  FeelingHostile,
  FeelingOtherA,
  FeelingOtherB,
  FeelingStrong,
  FeelingWeak,
  FeelingInitiated,
  FeelingReceived,
  ActionHostile,
  ActionOtherA,
  ActionOtherB,
  ActionInitiated,
  ActionReceived
};

// A stored code as it is classified: upper-cased, an empty code as 'Z'.
char classifiedCode(std::string_view code);

// True when the (already classified) letter belongs to the class.
bool inCodeClass(CodeClass cls, char letter);

}  // namespace tolvane
