/*
 * Turns a set of stories into 23 raw scores, T scores against the norms for one sex, and the short
 * texts that get printed. scoreMeasures drives the work: four passes fill raw slots through
 * rawScore, then scoreTAndTexts reads those slots, derives the T scores and texts, and puts the
 * missing mark on measures whose value in the CharacterAnalysis is missing. That pass must stay
 * last, because it needs finished raws and replaces some of them. The passes share only the
 * MeasureResults being built, whose raws start at 0.
 */
#include "tolvane/core/scoring.h"

#include <cstdlib>

#include "common/numtext.h"

namespace tolvane {
namespace {

// The first row is normMean and the second normSd, so one position in both rows describes one
// entry. Each sd is a divisor in tFromRaw and must not be 0.
constexpr Norms kMaleNorms{
    {0.1785, 0.2592, 0.6656, 0.8215, 0.5873, 0.1571, 0.0911, 0.2471, 0.2212, 0.0606, 0.2811, 3.2395,
     1.3727, 5.1625, 5.2469, 5.2454, 5.0895, 5.4919, 4.7618, 3.8800, 5.1214, 4.6576, 0.0800, 4.8600},
    {0.1397, 0.1878, 0.1868, 0.1594, 0.1473, 0.1877, 0.1400, 0.2126, 0.1876, 0.0746, 0.2100, 0.6445,
     0.7648, 0.6860, 0.7688, 0.8520, 0.8194, 0.7854, 0.8762, 0.9843, 0.9109, 0.7681, 0.2000, 3.4600}};

constexpr Norms kFemaleNorms{
    {0.1554, 0.2529, 0.6564, 0.8061, 0.5714, 0.1808, 0.0675, 0.2475, 0.2993, 0.0571, 0.3561, 3.3849,
     1.3602, 5.4558, 5.5554, 5.5340, 5.3781, 5.7896, 5.0129, 3.9784, 5.4507, 4.8133, 0.1000, 5.4700},
    {0.1350, 0.1850, 0.1903, 0.1583, 0.1448, 0.1944, 0.1148, 0.2112, 0.2050, 0.0673, 0.2230, 0.6079,
     0.7367, 0.6628, 0.7308, 0.7898, 0.8317, 0.7399, 0.8629, 1.0727, 0.8773, 0.7801, 0.2000, 3.9000}};

// The position alone tells equal captions apart: POSITIVE, NEGATIVE and TOTAL stand once at
// measures 6 to 8 for outcomes and again at 9 to 11 for ratings.
constexpr std::array<const char*, kMeasureCount> kCaptions{
    "HOSTILE FEELINGS      ", "HOSTILE ACTIONS       ", "STRONG FEELINGS       ", "INITIATES FEELINGS    ",
    "INITIATES ACTIONS     ", "  POSITIVE            ", "  NEGATIVE            ", "  TOTAL               ",
    "  POSITIVE            ", "  NEGATIVE            ", "  TOTAL               ", "AVERAGE OUTCOME       ",
    "CHARACTER DISTINCTION ", "EVALUATIVE STYLE      ", "  SMART               ", "  KIND                ",
    "  CAPABLE             ", "  CARING              ", "  SUCCESSFUL          ", "HAPPY                 ",
    "TRUSTWORTHY           ", "A LEADER              ", "HONEST (Experimental) "};

// The hostile class and its two other classes together cover all 26 letters, for feelings and for
// actions alike, so the 'Z' of an empty code counts as not hostile. The strong/weak and
// initiated/received pairs leave some letters out, 'Z' among them, and such codes do not enter
// those shares at all.
std::string_view classLetters(CodeClass cls) {
  switch (cls) {
    case CodeClass::FeelingHostile: return "CDGHMNOPUV";
    case CodeClass::FeelingOtherA: return "IJQRWXYZ";
    case CodeClass::FeelingOtherB: return "ABEFKLST";
    case CodeClass::FeelingStrong: return "ABCDIJOUV";
    case CodeClass::FeelingWeak: return "EFGHKLMNPSTWXY";
    case CodeClass::FeelingInitiated: return "ACEGIKMOSUWY";
    case CodeClass::FeelingReceived: return "BDFHJLNTVX";
    case CodeClass::ActionHostile: return "ABCDEFOPST";
    case CodeClass::ActionOtherA: return "QRXYZ";
    case CodeClass::ActionOtherB: return "GHIJKLMNUVW";
    case CodeClass::ActionInitiated: return "ACEGIKMOPSUX";
    case CodeClass::ActionReceived: return "BDFHJLNTVWY";
  }
  // Reached only by a value outside the enumerators; the empty set then matches no letter.
  return "";
}

// Numerator and other count of one code-share measure.
struct ShareCount {
  int n = 0;
  int d = 0;
  // The two other classes are joined with ||, so passing the same class twice, as the strong and
  // initiated shares do, still counts a letter once.
  void add(char code, CodeClass num, CodeClass den1, CodeClass den2) {
    if (inCodeClass(num, code)) ++n;
    if (inCodeClass(den1, code) || inCodeClass(den2, code)) ++d;
  }
  // The whole is n + d because the classes passed together share no letters: a "C" and an empty
  // code give 1 / (1 + 1) = 0.5 hostile feelings. With nothing counted the result is 0.0 instead
  // of a division by zero.
  double share() const { return n + d > 0 ? static_cast<double>(n) / (n + d) : 0.0; }
};

// Which measure each rating scale feeds, in scale order.
constexpr std::array<Measure, kScaleCount> kScaleMeasure{
    Measure::SmartScore,  Measure::KindScore,  Measure::CapableScore,     Measure::CaringScore,
    Measure::HonestScore, Measure::LeaderScore, Measure::HappyScore, Measure::TrustworthyScore,
    Measure::SuccessfulScore};

// Cuts without rounding, so "3.99" becomes "3.9".
std::string cut3(std::string text) { return text.size() > 3 ? text.substr(0, 3) : text; }

// The analysis value whose kMissingRaw makes measure n missing.
double counterpart(int n, const CharacterAnalysis& a) {
  const TypeProfile& all = a.profile(CharacterColumn::AllCharacters);
  const StoryTallies& s = a.story;
  auto mean = [&](RatingScale k) { return all.ratingMean[static_cast<std::size_t>(scaleIndex(k))]; };
  switch (static_cast<Measure>(n)) {
    case Measure::HostileFeelings: return all.hostileFeelingShare;
    case Measure::HostileActions: return all.hostileActionShare;
    case Measure::StrongFeelings: return all.strongFeelingShare;
    case Measure::InitiatesFeelings: return all.initiatesFeelingShare;
    case Measure::InitiatesActions: return all.initiatesActionShare;
    case Measure::PositiveExtremeOutcomes: return s.outcomeShare5;
    case Measure::NegativeExtremeOutcomes: return s.outcomeShare1;
    case Measure::TotalExtremeOutcomes: return s.outcomeShareExtreme;
    case Measure::PositiveExtremeRatings: return s.ratingShareFavourable;
    case Measure::NegativeExtremeRatings: return s.ratingShareUnfavourable;
    case Measure::TotalExtremeRatings: return s.ratingShareExtreme;
    case Measure::AverageOutcome: return s.outcomeMean;
    case Measure::CharacterDistinction: return s.ratingDistinctionMean;
    case Measure::EvaluativeStyle: return all.evaluativeMean;
    case Measure::SmartScore: return mean(RatingScale::Smart);
    case Measure::KindScore: return mean(RatingScale::Kind);
    case Measure::CapableScore: return mean(RatingScale::Capable);
    case Measure::CaringScore: return mean(RatingScale::Caring);
    case Measure::SuccessfulScore: return mean(RatingScale::Successful);
    case Measure::HappyScore: return mean(RatingScale::Happy);
    case Measure::TrustworthyScore: return mean(RatingScale::Trustworthy);
    case Measure::LeaderScore: return mean(RatingScale::Leader);
    case Measure::HonestScore: return mean(RatingScale::Honest);
  }
  return 0;
}

double& rawScore(MeasureResults& out, Measure m) {
  return out.measureScores[static_cast<std::size_t>(measureNumber(m) - 1)].raw;
}

// Measures 1 to 5: shares of feelings and actions codes, two-character
// stories only.
void scoreCodeShares(const Stories& stories, MeasureResults& out) {
  // The counters run across all the stories, so each share pools the codes instead of averaging
  // one share per story.
  ShareCount hostileF, hostileA, strongF, initF, initA;
  for (const StoryRecord& s : stories) {
    if (s.charCount != "2") continue;
    for (const std::string* code : {&s.feeling12, &s.feeling21}) {
      // One classified letter feeds three independent counts; an empty code enlarges the
      // denominator of the hostile share only.
      char f = classifiedCode(*code);
      hostileF.add(f, CodeClass::FeelingHostile, CodeClass::FeelingOtherA, CodeClass::FeelingOtherB);
      strongF.add(f, CodeClass::FeelingStrong, CodeClass::FeelingWeak, CodeClass::FeelingWeak);
      initF.add(f, CodeClass::FeelingInitiated, CodeClass::FeelingReceived, CodeClass::FeelingReceived);
    }
    for (const std::string* code : {&s.action12, &s.action21}) {
      char a = classifiedCode(*code);
      hostileA.add(a, CodeClass::ActionHostile, CodeClass::ActionOtherA, CodeClass::ActionOtherB);
      initA.add(a, CodeClass::ActionInitiated, CodeClass::ActionReceived, CodeClass::ActionReceived);
    }
  }
  rawScore(out, Measure::HostileFeelings) = hostileF.share();
  rawScore(out, Measure::HostileActions) = hostileA.share();
  rawScore(out, Measure::StrongFeelings) = strongF.share();
  rawScore(out, Measure::InitiatesFeelings) = initF.share();
  rawScore(out, Measure::InitiatesActions) = initA.share();
}

// Measures 6 to 8 and 12: outcomes, all eight stories whatever their number
// of characters.
void scoreOutcomes(const Stories& stories, MeasureResults& out) {
  int outcomes = 0, outcomeSum = 0, outcomes5 = 0, outcomes1 = 0;
  for (const StoryRecord& s : stories) {
    // A 0 is a blank outcome and stays out of the count: outcomes 5, 1, 3 and 0 give a count of 3
    // and a sum of 9, so the mean is 3.0 and each extreme share is 1/3.
    if (s.outcome > 0) ++outcomes;
    outcomeSum += s.outcome;
    if (s.outcome == 5) ++outcomes5;
    if (s.outcome == 1) ++outcomes1;
  }
  if (outcomes > 0) {
    rawScore(out, Measure::AverageOutcome) = static_cast<double>(outcomeSum) / outcomes;
    rawScore(out, Measure::PositiveExtremeOutcomes) = static_cast<double>(outcomes5) / outcomes;
    rawScore(out, Measure::NegativeExtremeOutcomes) = static_cast<double>(outcomes1) / outcomes;
  }
  // No outcome is both 5 and 1, so the two shares can simply be added; without any outcome both
  // are still 0.
  rawScore(out, Measure::TotalExtremeOutcomes) =
      rawScore(out, Measure::PositiveExtremeOutcomes) + rawScore(out, Measure::NegativeExtremeOutcomes);
}

// Measures 9 to 11, 14 and 15 to 23: the rating scales, all stories and
// both characters, and the evaluative style drawn from five of them.
void scoreRatingScales(const Stories& stories, MeasureResults& out) {
  int totalCount = 0, favourable = 0, unfavourable = 0;
  for (std::size_t j = 0; j < kScaleCount; ++j) {
    const bool highIsGood = static_cast<int>(j) == scaleIndex(RatingScale::Kind) ||
                            static_cast<int>(j) == scaleIndex(RatingScale::Honest);
    // Kind and honest have their favourable end at 7, the other seven scales at 1, so the extremes
    // have to be counted by pole and not by number.
    const int goodPole = highIsGood ? 7 : 1;
    const int badPole = highIsGood ? 1 : 7;
    int sum = 0, count = 0;
    for (const StoryRecord& s : stories) {
      for (int r : {s.ratings1[j], s.ratings2[j]}) {
        sum += r;
        if (r > 0) ++count;
        if (r == goodPole) ++favourable;
        if (r == badPole) ++unfavourable;
      }
    }
    totalCount += count;
    double mean = count > 0 ? static_cast<double>(sum) / count : 0.0;
    // Subtracting from 8 mirrors 1..7 onto 7..1, which makes a high score favourable on each
    // scale: smart ratings 1, 2 and 0 have the mean 1.5 and score 6.5. A mirrored scale with no
    // ratings holds 8 at this point; whether it is missing is decided later, from the analysis.
    rawScore(out, kScaleMeasure[j]) = highIsGood ? mean : 8 - mean;
  }
  if (totalCount > 0) {
    rawScore(out, Measure::PositiveExtremeRatings) = static_cast<double>(favourable) / totalCount;
    rawScore(out, Measure::NegativeExtremeRatings) = static_cast<double>(unfavourable) / totalCount;
    rawScore(out, Measure::TotalExtremeRatings) = static_cast<double>(favourable + unfavourable) / totalCount;
  }
  // Reads the scores the loop above has just stored, so it must follow the loop; by then all five
  // scales point the same way.
  rawScore(out, Measure::EvaluativeStyle) =
      (rawScore(out, Measure::SmartScore) + rawScore(out, Measure::KindScore) + rawScore(out, Measure::CapableScore) +
       rawScore(out, Measure::CaringScore) + rawScore(out, Measure::SuccessfulScore)) /
      5;
}

// Measure 13: the mean difference between the two characters' ratings per
// scale.
void scoreCharacterDistinction(const Stories& stories, MeasureResults& out) {
  int differenceSum = 0, twoCharacterStories = 0;
  for (const StoryRecord& s : stories) {
    if (s.charCount != "2") continue;
    ++twoCharacterStories;
    for (std::size_t j = 0; j < kScaleCount; ++j) differenceSum += std::abs(s.ratings1[j] - s.ratings2[j]);
  }
  // Two stories with difference sums of 18 and 9 give 27 / 2 / 9 = 1.5, the 9 being the number of
  // scales.
  if (twoCharacterStories > 0)
    rawScore(out, Measure::CharacterDistinction) = (static_cast<double>(differenceSum) / twoCharacterStories) / 9;
}

// T scores (measures 1 to 22), the printed texts, and the missing marks
// where the analysis found nothing to score.
void scoreTAndTexts(const Norms& norms, const CharacterAnalysis& analysis, MeasureResults& out) {
  for (int n = 1; n <= kMeasureCount; ++n) {
    auto i = static_cast<std::size_t>(n - 1);
    MeasureScore& m = out.measureScores[i];
    // Norm entry 23 belongs to the impulsivity difference, so letting measure 23 in would score
    // honesty against unrelated norms.
    if (n <= 22) {
      m.t = tFromRaw(m.raw, norms.mean(n), norms.sd(n));
      // An evaluative style of 1 with the male norms comes to about -10.7 and is stored as 0.
      if (m.t <= 0) m.t = 0;
    }
    MeasureText& text = out.measureText[i];
    // A share of 0.5 becomes "50", while an average outcome of 3.24 is formatted in full and then
    // cut to "3.2".
    text.raw = cut3(n <= 11 ? common::formatFixed(m.raw * 100, 0) : common::formatFixed(m.raw, 2));
    text.t = cut3(common::formatFixed(m.t, 0));
    // The check comes after the texts so that the mark overwrites them. It asks the analysis and
    // not m.raw, because a raw of 0 can be a real score.
    if (isMissingRaw(counterpart(n, analysis))) {
      m.raw = kMissingRaw;
      m.t = kMissingT;
      text.raw = kMissingText;
      text.t = kMissingText;
    }
  }
}

}  // namespace

// Looks at the first character only and changes just a to z; a digit or other sign passes through
// and then matches no class.
char classifiedCode(std::string_view code) {
  if (code.empty()) return 'Z';
  char c = code.front();
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The class tables hold capitals only, so a lower-case letter that has not been through
// classifiedCode is never found.
bool inCodeClass(CodeClass cls, char letter) { return classLetters(cls).find(letter) != std::string_view::npos; }

// The reference points to a constant that lives as long as the program, so callers may keep it.
const Norms& normsForSex(std::string_view sex) { return isMale(sex) ? kMaleNorms : kFemaleNorms; }

// Changes the caller's record, so anyone who needs the sex as it was stored has to read it before
// this call.
Norms selectNorms(SubjectRecord& subject) {
  if (subject.sex.empty()) subject.sex = "M";
  return normsForSex(subject.sex);
}

MeasureResults scoreMeasures(const Stories& stories, const Norms& norms, const CharacterAnalysis& analysis) {
  MeasureResults out;
  for (std::size_t i = 0; i < kMeasureCount; ++i) out.measureCaption[i] = kCaptions[i];
  // These four passes write separate slots and read none of each other's, so their order among
  // themselves is free.
  scoreCodeShares(stories, out);
  scoreOutcomes(stories, out);
  scoreRatingScales(stories, out);
  scoreCharacterDistinction(stories, out);
  scoreTAndTexts(norms, analysis, out);
  return out;
}

}  // namespace tolvane
