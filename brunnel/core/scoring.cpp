#include "brunnel/core/scoring.h"

#include "common/numtext.h"

namespace brunnel {
namespace {

constexpr int kNoSubstitute = 999;  // an empty item for which no mean was found
constexpr int kBothEmpty = 1000;    // two raters: an item neither rated, not filled in

std::array<std::string, kItemCount> padded(const Responses& responses) {
  std::array<std::string, kItemCount> r;
  for (std::size_t i = 0; i < r.size() && i < responses.size(); ++i) r[i] = responses[i];
  return r;
}

// Only "1" and "2" add to a score; "0", and anything else a file might hold,
// count as no problem.
int value(const std::string& rating) { return rating == "1" ? 1 : rating == "2" ? 2 : 0; }

// sum / count rounded to a whole number, halves up (sum, count > 0).
int roundedMean(int sum, int count) { return (2 * sum + count) / (2 * count); }

void setT(MeasureScore& s, const Measure& m) {
  // T = (raw - mean) / SD * 10 + 50, in hundredths over hundredths. The one
  // division of two exact integers lands exactly on a half when the true
  // value is one (42.5 is exact in binary), and no other quotient with a
  // divisor this small comes near enough a half to be mistaken for one.
  const long long num = 10LL * (s.rawTenths * 10LL - m.meanHundredths) + 50LL * m.sdHundredths;
  s.t = static_cast<double>(num) / m.sdHundredths;
  s.tText = std::to_string(common::roundHalfAway(s.t));
}

// An unscoreable test shows TOTAL raw and T as 0.
void setUnscoreableTotal(Scores& s) {
  MeasureScore& total = s.measures[kTotal - 1];
  total.rawTenths = 0;
  total.t = 0;
  total.tText = "0";
}

const std::string kDashes = "---";

}  // namespace

Scores scoreSingleRater(const Responses& rater1, bool itemsMissing) {
  const std::array<std::string, kItemCount> r = padded(rater1);
  auto empty = [&](int item) { return r[item - 1].empty(); };
  Scores s;
  s.itemsMissing = itemsMissing;
  std::array<int, kItemCount + 1> substitute{};

  if (itemsMissing) {
    for (int k = 1; k <= kScaleCount; ++k) {
      int count = kScaleItems, sum = 0;
      for (int item : measure(k).items) {
        if (empty(item)) --count;
        else sum += value(r[item - 1]);
      }
      // A mean needs at least three rated items and must be above 0.
      const bool hasMean = count > 2 && sum > 0;
      for (int item : measure(k).items) {
        if (!empty(item)) continue;
        substitute[item] = hasMean ? roundedMean(sum, count) : kNoSubstitute;
        s.measures[k - 1].mark = '*';
      }
    }
    for (int k = kScaleCount + 1; k < kTotal; ++k)
      if (empty(measure(k).items[0])) s.measures[k - 1].mark = '*';
  }

  int dashed = 0;
  std::array<bool, kMeasureCount + 1> isDashed{};
  for (int k = 1; k <= kScaleCount; ++k) {
    int raw = 0;
    for (int item : measure(k).items) {
      if (!empty(item)) raw += value(r[item - 1]);
      else if (substitute[item] == kNoSubstitute) isDashed[k] = true;
      else raw += substitute[item];
    }
    if (isDashed[k]) {
      raw = 0;
      ++dashed;
    }
    s.measures[k - 1].rawTenths = raw * 10;
  }
  s.unscoreable = dashed > 3;
  for (int item = 1; item <= kItemCount; ++item) {
    ItemScore& is = s.items[item - 1];
    is.missing = empty(item);
    is.rating = r[item - 1].substr(0, 1);
    is.substitute = substitute[item] == kNoSubstitute ? 0 : substitute[item];
  }
  int total = 0;
  for (int k = 1; k < kTotal; ++k) {
    if (isBehaviour(k)) s.measures[k - 1].rawTenths = value(r[measure(k).items[0] - 1]) * 10;
    total += s.measures[k - 1].rawTenths;
  }
  s.measures[kTotal - 1].rawTenths = s.unscoreable ? 0 : total;

  for (int k = 1; k <= kTotal; ++k) setT(s.measures[k - 1], measure(k));
  if (s.unscoreable) setUnscoreableTotal(s);
  for (int k = 1; k <= kTotal; ++k) {
    MeasureScore& m = s.measures[k - 1];
    if (isDashed[k] || (!isScale(k) && m.mark == '*')) {
      m.rawText = m.tText = kDashes;
    } else {
      m.rawText = std::to_string(m.rawTenths / 10);
    }
  }
  return s;
}

namespace {

using PairRatings = std::array<std::array<std::string, kItemCount>, 2>;
using ItemFlags = std::array<bool, kItemCount + 1>;        // by item number
using MeasureFlags = std::array<bool, kMeasureCount + 1>;  // by measure number

// An item one rater left empty takes the other's rating. True when some
// item is empty for both (marked in `bothEmpty`).
bool fillFromOtherRater(PairRatings& r, ItemFlags& bothEmpty) {
  bool anyBothEmpty = false;
  for (int i = 0; i < kItemCount; ++i) {
    const bool e1 = r[0][i].empty(), e2 = r[1][i].empty();
    if (e1 && e2) bothEmpty[i + 1] = anyBothEmpty = true;
    else if (e1) r[0][i] = r[1][i];
    else if (e2) r[1][i] = r[0][i];
  }
  return anyBothEmpty;
}

// An item empty for both raters takes its scale's rounded mean.
void fillFromScaleMeans(PairRatings& r, ItemFlags& bothEmpty) {
  for (int k = 1; k <= kScaleCount; ++k) {
    int count = 2 * kScaleItems, sum = 0;
    for (int item : measure(k).items) {
      if (bothEmpty[item]) count -= 2;
      sum += value(r[0][item - 1]) + value(r[1][item - 1]);
    }
    // A mean needs at least three items rated by someone and must be above 0.
    if (count <= 4 || sum == 0) continue;
    const std::string fill = std::to_string(roundedMean(sum, count));
    for (int item : measure(k).items) {
      if (!bothEmpty[item]) continue;
      r[0][item - 1] = r[1][item - 1] = fill;
      bothEmpty[item] = false;
    }
  }
}

// The report's "*" on every measure (the total aside) with an item that
// either rater left empty.
void markMissingItems(const PairRatings& entered, Scores& s) {
  for (int k = 1; k < kTotal; ++k) {
    const int n = isScale(k) ? kScaleItems : 1;
    for (int j = 0; j < n; ++j) {
      const int i = measure(k).items[j] - 1;
      if (entered[0][i].empty() || entered[1][i].empty()) s.measures[k - 1].mark = '*';
    }
  }
}

// Each rater's raw scores. A scale with an item still empty for both is
// dashed; returns how many times (once per rater) a scale was.
int sumRaterScores(const PairRatings& r, const ItemFlags& bothEmpty, Scores& s, MeasureFlags& isDashed) {
  int dashedCount = 0;
  for (int rater = 0; rater < 2; ++rater) {
    std::array<int, kMeasureCount>& raw = s.raterRaw[rater];
    for (int k = 1; k <= kScaleCount; ++k) {
      int sum = 0;
      for (int item : measure(k).items) sum += value(r[rater][item - 1]) + (bothEmpty[item] ? kBothEmpty : 0);
      if (sum >= kBothEmpty) {
        sum = 0;
        isDashed[k] = true;
        ++dashedCount;
      }
      raw[k - 1] = sum;
    }
    int total = 0;
    for (int k = 1; k < kTotal; ++k) {
      if (isBehaviour(k)) raw[k - 1] = value(r[rater][measure(k).items[0] - 1]);
      total += raw[k - 1];
    }
    raw[kTotal - 1] = total;
  }
  return dashedCount;
}

// The raters' mean per measure with its T score and texts, and per item.
void combineRaters(const PairRatings& entered, const PairRatings& r, const MeasureFlags& isDashed, Scores& s) {
  for (int k = 1; k <= kTotal; ++k) {
    MeasureScore& m = s.measures[k - 1];
    m.rawTenths = 5 * (s.raterRaw[0][k - 1] + s.raterRaw[1][k - 1]);
    setT(m, measure(k));
  }
  if (s.unscoreable) setUnscoreableTotal(s);
  for (int k = 1; k <= kTotal; ++k) {
    MeasureScore& m = s.measures[k - 1];
    if (isDashed[k]) {
      m.rawText = m.tText = kDashes;
    } else {
      m.rawText = std::to_string(m.rawTenths / 10) + "." + std::to_string(m.rawTenths % 10);
    }
  }
  for (int i = 0; i < kItemCount; ++i) {
    ItemScore& is = s.items[i];
    is.missing = entered[0][i].empty() || entered[1][i].empty();
    is.meanTenths = 5 * (value(r[0][i]) + value(r[1][i]));
  }
}

}  // namespace

Scores scoreCombined(const Responses& rater1, const Responses& rater2, bool itemsMissing1, bool itemsMissing2) {
  // Working copies; the callers' arrays stay as entered.
  const PairRatings entered{padded(rater1), padded(rater2)};
  PairRatings r = entered;
  ItemFlags bothEmpty{};
  Scores s;
  s.combined = true;
  s.itemsMissing = itemsMissing1 || itemsMissing2;

  if (s.itemsMissing) {
    if (fillFromOtherRater(r, bothEmpty)) fillFromScaleMeans(r, bothEmpty);
    markMissingItems(entered, s);
  }
  MeasureFlags isDashed{};
  const int dashedCount = sumRaterScores(r, bothEmpty, s, isDashed);
  // A scale left without a rating by both raters counts once per rater.
  s.unscoreable = dashedCount > 3;
  combineRaters(entered, r, isDashed, s);
  return s;
}

Scores scoreRaters(std::string_view raters, const Responses& rater1, const Responses& rater2, bool itemsMissing1,
                   bool itemsMissing2) {
  if (raters == "1") return scoreSingleRater(rater1, itemsMissing1);
  return scoreCombined(rater1, rater2, itemsMissing1, itemsMissing2);
}

std::string scoreLine(const Scores& scores, int k) {
  const MeasureScore& m = scores.measure(k);
  const int rawWidth = k == kTotal ? 5 : 4;
  return std::string(measure(k).scoreName) + common::rightJustify(m.rawText, rawWidth) + " " + m.mark +
         common::rightJustify(m.tText, 3) + "  ";
}

bool atCutoff(const Scores& scores, int k) { return scores.measure(k).rawTenths >= measure(k).cutoffTenths; }

CutoffList cutoffList(const Scores& scores) {
  CutoffList list;
  list.lines.fill(std::string(kCutoffNameWidth, ' '));
  list.lines[0] = common::leftJustify("(none)", static_cast<int>(kCutoffNameWidth));
  int n = 0;
  for (int k = 1; k <= kScaleCount; ++k)
    if (atCutoff(scores, k)) list.lines[n++] = std::string(measure(k).cutoffName);
  const bool totalAtCutoff = atCutoff(scores, kTotal);
  if (totalAtCutoff) list.lines[n] = std::string(measure(kTotal).cutoffName);
  list.positive = totalAtCutoff || n >= 2;
  int m = 0;
  for (int k = kScaleCount + 1; k < kTotal; ++k)
    if (atCutoff(scores, k))
      list.lines[m++] += std::string(8, ' ') + std::string(measure(k).cutoffName);
  if (m == 0) list.lines[0] += std::string(8, ' ') + "(none)";
  return list;
}

}  // namespace brunnel
