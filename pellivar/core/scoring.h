#pragma once
// Scoring of the two drawings: item averages over both drawings, three
// scales, denial, demeaning and extreme thinking, and T scores against norms
// by sex and age band.
//
// Averages and norms are exact decimals and their texts must round decimal
// halves as printed (1/8 gives "0.13", a T of exactly 95.5 gives "96"), so
// every score is computed as an exact fraction; the doubles are a convenience.
#include <array>
#include <string>
#include <vector>

#include "pellivar/core/records.h"

namespace pellivar {

// An exact fraction; den > 0.
struct Fraction {
  long long num = 0;
  long long den = 1;
  double value() const { return static_cast<double>(num) / static_cast<double>(den); }
  bool operator==(const Fraction&) const = default;
};

// `value` rounded to `decimals` places by the shared rule (common::
// formatFixed): halves away from zero, no leading spaces, never "-0".
std::string fractionText(const Fraction& value, int decimals);

inline constexpr int kScoreCount = 27;  // score entries, in the order of the report
inline constexpr int kNormCount = 24;   // normed scores
inline constexpr int kMissingScore = 999;

// The score entries that are not single items.
inline constexpr int kAcceptanceEntry = 5;
inline constexpr int kMasteryEntry = 12;
inline constexpr int kBasicTrustEntry = 16;
inline constexpr int kDenialEntry = 23;
inline constexpr int kDemeaningEntry = 24;
inline constexpr int kExtremeThinkingEntry = 25;

enum class EntryKind { Item, Scale, Denial, Demeaning, ExtremeThinking };

// What score entry e (1..27) is: an item (its number), a scale (the entry's
// member items), or one of the three count measures; and which normed score
// gives its T score (0 = none).
struct EntryDefinition {
  EntryKind kind;
  int item;  // Item only
  int norm;  // 1..24, 0 = no T score
};
const EntryDefinition& entryDefinition(int entry);

// The member items of a scale entry (5, 12 or 16).
const std::vector<int>& scaleItems(int entry);

// Favourable and unfavourable items, counted for denial and demeaning.
bool isFavourableItem(int item);
bool isUnfavourableItem(int item);

enum class AgeBand { UpTo7, From8To13, From14 };
AgeBand ageBandOf(int age);

// Norm means and standard deviations in hundredths, [k] for k = 1..24.
struct Norms {
  std::array<int, kNormCount + 1> meanHundredths{};
  std::array<int, kNormCount + 1> sdHundredths{};
  double normMean(int k) const { return meanHundredths.at(static_cast<std::size_t>(k)) / 100.0; }
  double normSd(int k) const { return sdHundredths.at(static_cast<std::size_t>(k)) / 100.0; }
};

// The norms of one group.
Norms normsFor(bool male, AgeBand band);

// Chooses the norms for the subject. An empty sex becomes "M" and an age of 0
// becomes 7, and both stay in `subject` (the start-up screen then shows them).
// Male is "M" or "m"; every other sex takes the female norms.
Norms selectNorms(SubjectRecord& subject);

struct ScoreEntry {
  double average = 0;  // kMissingScore when missing
  double tScore = 0;   // kMissingScore when missing or not normed
  Fraction exactAverage;
  Fraction exactT;
  std::string averageText;  // two decimals, or "----"
  std::string tText;        // whole number, or "----"
  bool missing() const { return average == kMissingScore; }
};

struct Scores {
  std::array<ScoreEntry, kScoreCount + 1> entries{};  // [1..27]
  // Per drawing, [d-1]: the extreme answers counted for denial and for
  // demeaning; kMissingScore when the drawing has none of the 19 items answered.
  std::array<int, kDrawingCount> denialCount{};
  std::array<int, kDrawingCount> demeaningCount{};

  const ScoreEntry& entry(int e) const { return entries.at(static_cast<std::size_t>(e)); }
  int denialCountOf(int drawing) const { return denialCount.at(static_cast<std::size_t>(drawing - 1)); }
  int demeaningCountOf(int drawing) const { return demeaningCount.at(static_cast<std::size_t>(drawing - 1)); }
};

// Scores both drawings against `norms`.
Scores scoreDrawings(const DrawingAnswers& answers, const Norms& norms);

}  // namespace pellivar
