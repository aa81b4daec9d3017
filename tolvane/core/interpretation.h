#pragma once
// The words of the report: the 44 first-page lines with their sentences chosen
// by T-score bands, the 0/1/2 symptom scores with the total symptom score, and
// the attitude paragraphs of the second page. Works on plain values so that it
// can be checked without running the scoring.
#include <array>
#include <string>
#include <string_view>

#include "tolvane/core/missing.h"

namespace tolvane {

enum class BandScheme { A, B, C, D, E, F, G, H, V };

// The band (1 = missing) of a T score in one of the schemes.
int bandOf(BandScheme scheme, double t);

// Band 1..6 of a T score for the attitude paragraphs.
int attitudeBand(double t);

// The larger T when both are present, the present one, or 999.
double combinedT(double first, double second);

// The sentence tables of the first page, each indexed by band (1 = "Missing data.").
enum class SentenceTable {
  Hostility,
  ExtremeThinking,
  Mood,
  Outlook,
  StrongImpulses,
  ImpulseControl,
  Denial,
  Suspiciousness,
  Activity,
  Leadership,
  Negativism,
  Demeaning,
  EvaluativeStyle,
};
const std::string& sentenceText(SentenceTable table, int band);

// Perpetration shares of the four groups named on lines 4 and 5 (kMissingRaw when
// the group had no hostile act).
struct PerpetrationShares {
  double males = kMissingRaw;
  double parents = kMissingRaw;
  double females = kMissingRaw;
  double children = kMissingRaw;
};
int perpetratorCode(const PerpetrationShares& shares);
int victimCode(const PerpetrationShares& shares);
const std::string& perpetratorText(int code);
const std::string& victimText(int code);

// Line 20: the difference between the hostile shares of actions and feelings.
struct ImpulsivityResult {
  int band = 1;
  std::string rawText = "---";
  std::string tText = "---";
};
// `feelings` and `actions` are measures 1 and 2 (raw shares and T scores);
// `normMean`/`normSd` the impulsivity norm of the subject's sex.
ImpulsivityResult impulsivity(double feelingsRaw, double feelingsT, double actionsRaw, double actionsT,
                              double normMean, double normSd);

// The categories of the "others" paragraph, each 1..6.
struct OthersAttitude {
  int evaluation = 1;
  int hostility = 1;
  int leadership = 1;
  int sadness = 1;
  int trust = 1;
};

// True for the categories that reach the report (2, 3, 5, 6).
bool isNotable(int category);

// One attitude paragraph: `noun` is the group noun ("heroes", ... "others"),
// e the evaluation category, h hostility, l leadership, s sadness, t trust,
// each 1..6 (out-of-range values are treated as 1, missing).
std::string attitudeParagraph(std::string_view noun, int e, int h, int l, int s, int t);

// One measure of the scoring, as the interpretation reads it.
struct MeasureValues {
  double raw = kMissingRaw;
  double t = kMissingT;
  std::string rawText = "---";
  std::string tText = "---";
};

struct InterpretationInput {
  std::array<MeasureValues, 24> measures;  // [1..23]; [0] unused
  PerpetrationShares perpetration;
  int totalBlank = 0;  // "Total Blank" of the review: totalBlankItems of the character-type analysis
  double impulsivityNormMean = 0.08;  // norm entry 23 of the subject's sex
  double impulsivityNormSd = 0.2;
  double symptomNormMean = 4.86;  // norm entry 24
  double symptomNormSd = 3.46;
};

struct Interpretation {
  std::array<std::string, 45> pageOneLines;  // [1..44]; [0] unused
  std::array<int, 22> symptomScores{};       // [1..21]; [0] unused
  OthersAttitude othersAttitude;
  ImpulsivityResult impulsivity;  // line 20's raw and T texts
};

// Lines: everything. ValuesOnly: the same scores, categories and
// impulsivity texts with the first page's lines left empty, for a table of
// scores that prints none of them.
enum class Wording { Lines, ValuesOnly };
Interpretation interpret(const InterpretationInput& input, Wording wording = Wording::Lines);

// The 20-character captions of the first page and the symptom numbering are
// fixed; these give the number of lines and entries for loops.
inline constexpr int kPageOneLineCount = 44;
inline constexpr int kSymptomEntryCount = 21;

}  // namespace tolvane
