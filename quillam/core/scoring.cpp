#include "quillam/core/scoring.h"

#include <algorithm>

#include "common/numtext.h"

namespace quillam {
namespace {

bool isReversed(int item) {
  return std::find(kReversedSelfItems.begin(), kReversedSelfItems.end(), item) != kReversedSelfItems.end();
}

// A whole number for sum / count, an exact half going up.
int roundedMean(int sum, int count) { return (2 * sum + count) / (2 * count); }

// Unanswered items get their set's mean; a set without any answer leaves the
// marker on its items.
void fillUnanswered(Score& s, Form form) {
  for (int item = 1; item <= s.itemCount; ++item)
    if (responseValue(s.scored[item - 1]) == 0) ++s.unanswered;
  s.unscoreable = s.unanswered > kMaxUnanswered;
  for (const FactorSet& set : factorSets(form)) {
    int count = 0, sum = 0;
    for (int item : set.items) {
      const int value = responseValue(s.scored[item - 1]);
      if (value == 0) {
        s.fill[item] = kFillMarker;
      } else {
        ++count;
        sum += value;
      }
    }
    if (count == 0) continue;
    for (int item : set.items)
      if (s.fill[item] == kFillMarker) s.fill[item] = roundedMean(sum, count);
  }
}

// A set's raw: answers and fill values; a set that had no answer at all
// carries the marker and scores 0.
int setRaw(const Score& s, const FactorSet& set) {
  int raw = 0;
  for (int item : set.items) raw += responseValue(s.scored[item - 1]) + s.fill[item];
  return raw > kFillMarker ? 0 : raw;
}

// What an item whose set had no answer at all counts in the TOTAL.
int standardizationValue(Form form, int item) {
  const int factor = factorOf(form, item);
  if (form == Form::Self) return factor == 1 ? 4 : factor == 3 ? 3 : 2;
  return factor == 1 ? 2 : 3;
}

// The TOTAL: the sum of every item, the reversed factor's items turned to
// 6 minus themselves (twice its raw off, 6 an item on: 138 for the Self
// form's 23, 120 for the Teacher form's 20), and on the Self form the four
// reversed items as 6 minus their fill or else their answer.
int totalRaw(const Score& s, Form form, int reversedFactorRaw) {
  int sum = 0;
  for (int item = 1; item <= s.itemCount; ++item) {
    const int value = responseValue(s.scored[item - 1]);
    const int fill = s.fill[item];
    if (form == Form::Self && isReversed(item))
      sum += 6 - (fill != 0 ? fill : value);
    else
      sum += value + fill;
  }
  return form == Form::Self ? sum - 2 * reversedFactorRaw + 138 : sum - 2 * reversedFactorRaw + 120;
}

}  // namespace

FactorScore scoreLine(std::string_view name, int raw, Norm norm) {
  FactorScore f;
  f.name = std::string(name);
  f.raw = raw;
  // T = (raw - mean) / SD x 10 + 50 with mean and SD in tenths:
  // (10 raw - M) x 10 / D + 50 = (100 raw - 10 M + 50 D) / D.
  const long long numerator = 100LL * raw - 10LL * norm.meanTenths + 50LL * norm.sdTenths;
  if (raw > 0 && numerator > 0) {
    f.tNumerator = numerator;
    f.tDenominator = norm.sdTenths;
    f.t = static_cast<int>((2 * numerator + norm.sdTenths) / (2LL * norm.sdTenths));
  }
  f.rawText = raw == 0 ? "--" : std::to_string(raw);
  f.tText = f.rawText == "--" ? "--" : std::to_string(f.t);
  f.line = common::leftJustify(f.name, static_cast<int>(kNameWidth)) + common::rightJustify(f.rawText, kRawWidth) +
           common::rightJustify(f.tText, kTWidth);
  return f;
}

Score scoreTest(const Subject& subject, const ratingshell::Responses& responses, bool itemsMissing) {
  const Form form = subject.form;
  Score s;
  s.subject = subject;
  s.itemCount = itemCount(form);
  s.itemsMissing = itemsMissing;
  s.scored = responses;
  s.scored.resize(kGridItems);

  if (itemsMissing) fillUnanswered(s, form);
  if (form == Form::Self) {
    s.setAside = s.scored[kFixedSelfItem - 1];
    s.scored[kFixedSelfItem - 1].clear();
    s.fill[kFixedSelfItem] = kFixedSelfValue;
  }

  const std::span<const FactorSet> sets = factorSets(form);
  const std::size_t factorCount = sets.size() - 1;  // the last set is the miscellaneous one
  std::vector<int> raws;
  for (std::size_t k = 0; k < factorCount; ++k) raws.push_back(setRaw(s, sets[k]));

  for (int item = 1; item <= s.itemCount; ++item)
    if (s.fill[item] == kFillMarker) s.fill[item] = standardizationValue(form, item);

  // Self counts its factor 1 reversed, Teacher its factor 2.
  raws.push_back(totalRaw(s, form, form == Form::Self ? raws[0] : raws[1]));
  if (s.unscoreable) std::fill(raws.begin(), raws.end(), 0);

  const int group = ageGroup(subject.age);
  for (std::size_t k = 0; k < raws.size(); ++k) {
    const int factor = static_cast<int>(k) + 1;
    s.factors.push_back(scoreLine(sets[k].name, raws[k], normFor(form, subject.male, group, factor)));
  }
  return s;
}

}  // namespace quillam
