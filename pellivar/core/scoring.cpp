#include "pellivar/core/scoring.h"

#include <cstdlib>
#include <numeric>

#include "common/numtext.h"

namespace pellivar {
namespace {

// Means and SDs in hundredths, one row per normed score k = 1..24; columns
// M <=7, M 8-13, M >=14, F <=7, F 8-13, F >=14, each mean then SD.
// clang-format off
constexpr int kNormTable[kNormCount][12] = {
    {400, 96, 359, 81, 389, 64, 440, 56, 382, 67, 403, 61},           // 1 ACCEPTANCE scale
    {423, 120, 369, 122, 404, 88, 461, 72, 408, 100, 413, 77},        // 2 item 6
    {409, 101, 352, 110, 383, 80, 424, 82, 374, 92, 399, 71},         // 3 item 7
    {407, 128, 373, 101, 380, 78, 436, 82, 380, 92, 405, 70},         // 4 item 8
    {363, 124, 342, 111, 386, 90, 438, 90, 365, 116, 392, 81},        // 5 item 9
    {425, 81, 359, 77, 378, 59, 433, 55, 382, 70, 394, 53},           // 6 MASTERY scale
    {417, 120, 373, 103, 374, 83, 460, 85, 392, 110, 393, 64},        // 7 item 11
    {449, 96, 370, 110, 394, 75, 448, 79, 400, 103, 414, 68},         // 8 item 14
    {443, 97, 369, 124, 381, 86, 454, 87, 396, 107, 391, 76},         // 9 item 22
    {433, 99, 364, 118, 389, 89, 441, 98, 388, 120, 399, 77},         // 10 item 13
    {426, 103, 357, 103, 373, 74, 440, 81, 388, 97, 389, 62},         // 11 item 21
    {384, 145, 323, 127, 357, 83, 379, 147, 329, 131, 378, 74},       // 12 item 18
    {432, 101, 376, 109, 401, 72, 464, 53, 418, 84, 416, 63},         // 13 BASIC TRUST scale
    {433, 111, 365, 125, 402, 80, 459, 90, 403, 104, 417, 74},        // 14 item 23
    {435, 118, 379, 126, 393, 87, 467, 57, 430, 93, 406, 75},         // 15 item 15
    {427, 124, 383, 119, 410, 83, 473, 61, 420, 100, 425, 73},        // 16 item 19
    {222, 129, 201, 127, 196, 89, 123, 67, 172, 110, 182, 79},        // 17 item 10
    {260, 161, 267, 130, 231, 96, 171, 113, 238, 132, 204, 92},       // 18 item 16
    {69, 21, 50, 20, 32, 20, 76, 16, 57, 21, 38, 20},                 // 19 DENIAL
    {17, 16, 18, 18, 5, 20, 8, 10, 12, 12, 2, 5},                     // 20 DEMEANING
    {85, 14, 69, 20, 37, 26, 82, 18, 68, 20, 38, 21},                 // 21 EXTREME THINKING
    {167, 110, 197, 124, 230, 107, 117, 60, 152, 89, 209, 97},        // 22 item 12
    {216, 134, 225, 137, 262, 107, 202, 148, 228, 135, 208, 94},      // 23 item 24
    {238, 135, 194, 113, 212, 83, 190, 114, 168, 95, 191, 76},        // 24 item 17
};
// clang-format on

const std::vector<int> kAcceptanceItems = {6, 7, 8, 9};
// These are item numbers. They match the items of entries 6 to 11, which the report prints above
// the mastery scale, so the two lists must change together.
const std::vector<int> kMasteryItems = {11, 13, 14, 18, 21, 22};
const std::vector<int> kBasicTrustItems = {15, 19, 23};
const std::vector<int> kNoItems;

using K = EntryKind;
// clang-format off
constexpr std::array<EntryDefinition, kScoreCount + 1> kEntries = {{
    {K::Item, 0, 0},                                                                          // (unused)
    {K::Item, 6, 2},   {K::Item, 7, 3},   {K::Item, 8, 4},   {K::Item, 9, 5},   {K::Scale, 0, 1},   // 1-5
    {K::Item, 11, 7},  {K::Item, 13, 10}, {K::Item, 14, 8},  {K::Item, 18, 12}, {K::Item, 21, 11},  // 6-10
    {K::Item, 22, 9},  {K::Scale, 0, 6},                                                         // 11-12
    {K::Item, 15, 15}, {K::Item, 19, 16}, {K::Item, 23, 14}, {K::Scale, 0, 13},                  // 13-16
    {K::Item, 10, 17}, {K::Item, 16, 18}, {K::Item, 20, 0},                                      // 17-19
    {K::Item, 12, 22}, {K::Item, 17, 24}, {K::Item, 24, 23},                                     // 20-22
    {K::Denial, 0, 19}, {K::Demeaning, 0, 20}, {K::ExtremeThinking, 0, 21},                      // 23-25
    {K::Item, 25, 0},  {K::Item, 26, 0},                                                         // 26-27
}};
// clang-format on

constexpr int kFavourable[] = {6, 7, 8, 9, 11, 13, 14, 15, 18, 19, 21, 22, 23};
// Items 25 and 26 are in neither list, so they get an average of their own but never count towards
// denial, demeaning or extreme thinking.
constexpr int kUnfavourable[] = {10, 12, 16, 17, 20, 24};

// Brings a fraction to lowest terms with a positive denominator: 6/4 becomes 3/2 and 0/4 becomes
// 0/1. The sign has to move to the numerator before the gcd, which is taken of values that are not
// negative.
Fraction reduced(long long num, long long den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const long long g = std::gcd(num < 0 ? -num : num, den);
  return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

Fraction add(const Fraction& a, const Fraction& b) { return reduced(a.num * b.den + b.num * a.den, a.den * b.den); }

// The average of an item over both drawings: the mean of two answers, or the
// one answer given, or 0.
Fraction itemAverage(const DrawingAnswers& answers, int item) {
  const int f = answerAt(answers, kFemaleDrawing, item);
  const int m = answerAt(answers, kMaleDrawing, item);
  // Answers 4 and 3 give 7/2. If only one drawing was answered, the other adds 0, so 4 and 0 give
  // 4, not 2; two zeros give 0, which scoreDrawings treats as unanswered.
  if (f > 0 && m > 0) return reduced(f + m, 2);
  return Fraction{f + m, 1};
}

// (average - mean) / sd * 10 + 50 with mean and sd in hundredths.
Fraction tScoreOf(const Fraction& average, int meanHundredths, int sdHundredths) {
  const long long a = average.num;
  const long long b = average.den;
  // The formula multiplied out over sd * b, so no division happens before the end. An average of
  // 7/2 with mean 400 and sd 96 gives (7000 - 8000 + 9600) / 192 = 1075/24, about 44.79.
  return reduced(1000 * a - 10 * meanHundredths * b + 50 * sdHundredths * b, static_cast<long long>(sdHundredths) * b);
}

// Sets the numbers, the fractions and the texts together, so that whichever form a caller reads
// says the entry is missing.
ScoreEntry missingEntry() {
  ScoreEntry e;
  e.average = kMissingScore;
  e.tScore = kMissingScore;
  e.exactAverage = Fraction{kMissingScore, 1};
  e.exactT = Fraction{kMissingScore, 1};
  e.averageText = "----";
  e.tText = "----";
  return e;
}

}  // namespace

std::string fractionText(const Fraction& value, int decimals) {
  // The shared rule judges halves on the value's decimal digits, so an exact
  // 1/8 or 191/2 is the half it is whatever the double's last bit.
  return common::formatFixed(value.value(), decimals);
}

// Entry 0 is only padding that lets entries be counted from 1. Entry 7, for example, is item 13
// with norm row 10. A number outside the table makes at() throw.
const EntryDefinition& entryDefinition(int entry) { return kEntries.at(static_cast<std::size_t>(entry)); }

const std::vector<int>& scaleItems(int entry) {
  switch (entry) {
    case kAcceptanceEntry:
      return kAcceptanceItems;
    case kMasteryEntry:
      return kMasteryItems;
    case kBasicTrustEntry:
      return kBasicTrustItems;
    // Other entries get an empty list, so a caller can loop over the result without checking the
    // kind.
    default:
      return kNoItems;
  }
}

bool isFavourableItem(int item) {
  for (int f : kFavourable)
    if (f == item) return true;
  return false;
}

bool isUnfavourableItem(int item) {
  for (int u : kUnfavourable)
    if (u == item) return true;
  return false;
}

AgeBand ageBandOf(int age) {
  // The bands meet without a gap: 7 is in the first, 8 and 13 in the second, 14 in the third.
  if (age <= 7) return AgeBand::UpTo7;
  if (age <= 13) return AgeBand::From8To13;
  return AgeBand::From14;
}

Norms normsFor(bool male, AgeBand band) {
  // Each band takes two columns, the mean and then the SD, and the female half starts at column 6.
  // A female subject aged 8 to 13 gives 6 + 2 * 1 = 8, so the acceptance norms are 382 and 67.
  // This relies on the bands being numbered 0, 1, 2 in the order of the columns.
  const int column = (male ? 0 : 6) + 2 * static_cast<int>(band);
  Norms norms;
  for (int k = 1; k <= kNormCount; ++k) {
    norms.meanHundredths[static_cast<std::size_t>(k)] = kNormTable[k - 1][column];
    norms.sdHundredths[static_cast<std::size_t>(k)] = kNormTable[k - 1][column + 1];
  }
  return norms;
}

Norms selectNorms(SubjectRecord& subject) {
  // Must come before the lookup below, where a sex that is not male selects the female columns.
  // Age 0 would fall in the same band as 7, so writing 7 changes what the subject record shows,
  // not the norms.
  if (subject.sex.empty()) subject.sex = "M";
  if (subject.age == 0) subject.age = 7;
  return normsFor(isMale(subject.sex), ageBandOf(subject.age));
}

namespace {

// Each entry's average as an exact fraction, and whether it is missing
// whatever its value.
struct Averages {
  std::array<Fraction, kScoreCount + 1> average{};
  std::array<bool, kScoreCount + 1> missing{};
};

// Items, then the scales over their items' averages: a scale with two or
// more of its items unanswered in both drawings is missing.
void averageItemsAndScales(const DrawingAnswers& answers, Averages& out) {
  for (int e = 1; e <= kScoreCount; ++e)
    if (entryDefinition(e).kind == EntryKind::Item)
      out.average[static_cast<std::size_t>(e)] = itemAverage(answers, entryDefinition(e).item);
  for (int e : {kAcceptanceEntry, kMasteryEntry, kBasicTrustEntry}) {
    Fraction sum;
    int unanswered = 0;
    for (int item : scaleItems(e)) {
      const Fraction a = itemAverage(answers, item);
      if (a.num == 0) ++unanswered;
      sum = add(sum, a);
    }
    if (unanswered >= 2)
      out.missing[static_cast<std::size_t>(e)] = true;
    else
      out.average[static_cast<std::size_t>(e)] =
          reduced(sum.num, sum.den * (static_cast<long long>(scaleItems(e).size()) - unanswered));
  }
}

// Denial and demeaning over the answered favourable and unfavourable items
// of both drawings: the counts of each drawing, and the shares of both
// with extreme thinking.
void countDenialAndDemeaning(const DrawingAnswers& answers, Averages& out, Scores& scores) {
  int answeredBoth = 0;
  int denialBoth = 0;
  int demeaningBoth = 0;
  std::array<int, kDrawingCount> answered{};
  for (int d = 1; d <= kDrawingCount; ++d) {
    int denial = 0;
    int demeaning = 0;
    for (int item = kFirstRating; item <= kItemCount; ++item) {
      const bool favourable = isFavourableItem(item);
      if (!favourable && !isUnfavourableItem(item)) continue;
      const int a = answerAt(answers, d, item);
      if (a > 0) ++answered[static_cast<std::size_t>(d - 1)];
      if (a == (favourable ? 5 : 1)) ++denial;
      if (a == (favourable ? 1 : 5)) ++demeaning;
    }
    scores.denialCount[static_cast<std::size_t>(d - 1)] = denial;
    scores.demeaningCount[static_cast<std::size_t>(d - 1)] = demeaning;
    answeredBoth += answered[static_cast<std::size_t>(d - 1)];
    denialBoth += denial;
    demeaningBoth += demeaning;
  }
  if (answeredBoth == 0) {
    out.missing[kDenialEntry] = out.missing[kDemeaningEntry] = out.missing[kExtremeThinkingEntry] = true;
  } else {
    out.average[kDenialEntry] = reduced(denialBoth, answeredBoth);
    out.average[kDemeaningEntry] = reduced(demeaningBoth, answeredBoth);
    out.average[kExtremeThinkingEntry] = reduced(denialBoth + demeaningBoth, answeredBoth);
  }
  for (int d = 1; d <= kDrawingCount; ++d) {
    if (answered[static_cast<std::size_t>(d - 1)] == 0) {
      scores.denialCount[static_cast<std::size_t>(d - 1)] = kMissingScore;
      scores.demeaningCount[static_cast<std::size_t>(d - 1)] = kMissingScore;
    }
  }
}

// The entries from their averages: the texts and, where the entry has a
// norm, the T score. An average of exactly 0 is missing too, the count
// measures included.
void fillEntries(const Averages& averages, const Norms& norms, Scores& scores) {
  for (int e = 1; e <= kScoreCount; ++e) {
    ScoreEntry& entry = scores.entries[static_cast<std::size_t>(e)];
    const Fraction& a = averages.average[static_cast<std::size_t>(e)];
    if (averages.missing[static_cast<std::size_t>(e)] || a.num == 0) {
      entry = missingEntry();
      continue;
    }
    entry.exactAverage = a;
    entry.average = a.value();
    entry.averageText = fractionText(a, 2);
    const int k = entryDefinition(e).norm;
    if (k == 0) {
      entry.tScore = kMissingScore;
      entry.exactT = Fraction{kMissingScore, 1};
      entry.tText = "----";
      continue;
    }
    entry.exactT =
        tScoreOf(a, norms.meanHundredths[static_cast<std::size_t>(k)], norms.sdHundredths[static_cast<std::size_t>(k)]);
    entry.tScore = entry.exactT.value();
    entry.tText = fractionText(entry.exactT, 0);
  }
}

}  // namespace

Scores scoreDrawings(const DrawingAnswers& answers, const Norms& norms) {
  Averages averages;
  averageItemsAndScales(answers, averages);
  Scores scores;
  countDenialAndDemeaning(answers, averages, scores);
  fillEntries(averages, norms, scores);
  return scores;
}

}  // namespace pellivar
