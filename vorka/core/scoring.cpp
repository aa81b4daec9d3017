/*
 * Turns the answers into fills, raw scores and ready-made text lines, all driven by the one table
 * in factors(). scoreResponses works in passes that build on each other: count the unanswered
 * items, choose fills per factor, sum the raws, clear them if the test is unscoreable, then
 * format. Index 0 to 7 means the same factor in the table, the raws and the lines, with the TOTAL
 * at 8.
 */
#include "vorka/core/scoring.h"

#include <algorithm>

#include "common/numtext.h"

namespace vorka {
namespace {

// An unanswered item not (yet) given a fill value.
constexpr int kUnfilled = 999;

}  // namespace

const std::array<Factor, kFactorCount>& factors() {
  // The row order is part of the scoring: keyedAnswer treats the eighth row differently, so rows
  // cannot be swapped freely.
  static const std::array<Factor, kFactorCount> table = {{
      {"Schizophrenia", {6, 8, 11, 31, 35, 38, 56}, {8, 11, 31, 56}},
      {"Affective Disorder", {15, 21, 25, 30, 47, 50, 54}, {15, 25, 30, 54}},
      {"Psychosexual Disorder", {10, 14, 17, 27, 29, 34, 43}, {10, 14, 34, 43}},
      {"Adjustment Disorder", {16, 19, 32, 39, 41, 45, 48}, {16, 19, 32, 39}},
      {"Anxiety Disorder", {3, 5, 26, 37, 40, 53, 55}, {3, 5, 40, 0}},
      {"Somatoform Disorder", {7, 20, 22, 24, 33, 46, 51}, {20, 33, 46, 0}},
      {"Personality Disorder", {4, 12, 13, 18, 23, 28, 42}, {13, 18, 28, 42}},
      {"Inappropriate Adjustment", {1, 2, 9, 36, 44, 49, 52}, {1, 2, 44, 52}},
  }};
  return table;
}

const char* scoreName(int index) { return index == kTotal ? "TOTAL SCORE" : factors()[index].name; }

int factorOfItem(int item) {
  for (int f = 0; f < kFactorCount; ++f) {
    const auto& items = factors()[f].items;
    if (std::find(items.begin(), items.end(), item) != items.end()) return f + 1;
  }
  return 0;
}

char keyedAnswer(Form form, int item) {
  const int f = factorOfItem(item);
  if (f == 0) return ' ';
  if (form == Form::Self) return f == 8 ? 'N' : 'Y';
  const auto& yes = factors()[f - 1].othersYes;
  // Item 5 is in its factor's list and gives Y; item 26 of the same factor is not and gives N.
  return std::find(yes.begin(), yes.end(), item) != yes.end() ? 'Y' : 'N';
}

std::string scoreLine(std::string_view name, std::string_view rawText) {
  return common::leftJustify(name, kNameWidth) + common::rightJustify(rawText, kRawWidth);
}

Scores scoreResponses(const ratingshell::Responses& responses, Form form, bool itemsMissing) {
  Scores s;
  s.itemsMissing = itemsMissing;
  auto keyed = [&](int item) {
    const std::string_view r = responseOf(responses, item);
    return r.size() == 1 && r[0] == keyedAnswer(form, item);
  };
  for (int item = 1; item <= kItemCount; ++item)
    if (isUnanswered(responseOf(responses, item))) ++s.unanswered;

  std::array<int, kItemCount + 1> fill{};  // by item number
  if (itemsMissing) {
    // The filling runs even when the count already makes the test unscoreable.
    s.unscoreable = s.unanswered > kMostUnanswered;
    for (const Factor& f : factors()) {
      int answered = 0, sum = 0;
      for (int item : f.items) {
        if (isUnanswered(responseOf(responses, item))) {
          fill[item] = kUnfilled;
        } else {
          ++answered;
          if (keyed(item)) ++sum;
        }
      }
      // The mean sum/answered rounded with halves up is 1 when at least half
      // the answered items are keyed; a mean of 0 leaves the items unfilled.
      if (answered == 0 || sum == 0) continue;
      // With 5 answered and 3 keyed, 6 >= 5 gives 1; with 2 keyed, 4 < 5 gives 0.
      const int value = 2 * sum >= answered ? 1 : 0;
      for (int item : f.items)
        if (fill[item] == kUnfilled) fill[item] = value;
    }
  }

  for (int f = 0; f < kFactorCount; ++f) {
    int raw = 0;
    bool unfilled = false;
    for (int item : factors()[f].items) {
      // An item adds at most 1: an unanswered one is never keyed, and an answered one has fill 0.
      if (fill[item] == kUnfilled) unfilled = true;
      else raw += (keyed(item) ? 1 : 0) + fill[item];
    }
    s.raw[f] = unfilled ? 0 : raw;
    s.raw[kTotal] += s.raw[f];
  }
  for (int item = 1; item <= kItemCount; ++item) s.fill[item - 1] = fill[item] == kUnfilled ? 0 : fill[item];
  // Has to follow the summing and precede the formatting, so that all nine lines read "--"; the
  // fills are kept.
  if (s.unscoreable) s.raw.fill(0);

  for (int i = 0; i < kScoreCount; ++i) {
    s.rawText[i] = s.raw[i] == 0 ? "--" : std::to_string(s.raw[i]);
    s.scoreLine[i] = scoreLine(scoreName(i), s.rawText[i]);
  }
  return s;
}

}  // namespace vorka
