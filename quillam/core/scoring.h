#pragma once
// Scoring of one test: filling of unanswered items, factor raws, the TOTAL,
// T scores against the norms of the form, sex and age group, and the texts of
// the score lines. Pure: the responses are scored on a copy, so the caller's
// answers (Self item 59's among them) are never changed and nothing needs
// putting back afterwards.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quillam/core/instrument.h"
#include "ratingshell/core/datafile.h"

namespace quillam {

inline constexpr int kFillMarker = 999;  // an unanswered item of a set with no answer at all
inline constexpr std::size_t kNameWidth = 42;
inline constexpr int kRawWidth = 3;
inline constexpr int kTWidth = 10;

// One score line: a factor, or the TOTAL (the last of a form).
struct FactorScore {
  std::string name;
  int raw = 0;
  // T exactly, as tNumerator / tDenominator (norms have one decimal, so no
  // binary rounding creeps in); 0 when T would be 0 or less or raw is 0 or less.
  long long tNumerator = 0;
  long long tDenominator = 1;
  int t = 0;            // T rounded to a whole number, halves up
  std::string rawText;  // "--" for a raw of 0
  std::string tText;    // "--" when the raw text is
  std::string line;     // name in 42, raw text right-aligned in 3, T text in 10
};

struct Score {
  Subject subject;
  int itemCount = 0;
  bool itemsMissing = false;  // as given: filling runs only when it is set
  int unanswered = 0;         // unanswered items among the form's, counted when filling runs
  bool unscoreable = false;   // more than 8 unanswered: every raw 0
  // The responses as scored (64 cells, the grid's order). On the Self form
  // item 59 is empty here, as the scoring sets its answer aside.
  ratingshell::Responses scored;
  // fill[item] for items 1 to 64: 0 for an answered item, else the value the
  // item was scored with (its set's mean, a standardization value, or 3 for
  // Self item 59); fill[0] is unused.
  std::array<int, kGridItems + 1> fill{};
  // Self item 59's own answer, which the score leaves out.
  std::string setAside;
  // Self: the five factors and the TOTAL; Teacher: the two factors and the TOTAL.
  std::vector<FactorScore> factors;
};

// T for a raw score against a norm: exact, then 0 when it is not above 0.
FactorScore scoreLine(std::string_view name, int raw, Norm norm);

// Scores the form's items. `itemsMissing` is the missing-data note's flag
// (anyItemMissing when the grid was left): only with it set are unanswered
// items filled and counted towards unscoreable.
Score scoreTest(const Subject& subject, const ratingshell::Responses& responses, bool itemsMissing);

}  // namespace quillam
