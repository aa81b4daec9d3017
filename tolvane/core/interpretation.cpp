/*
 * Turns T scores into bands, and bands into the sentences of page one, the symptom scores, the
 * attitude categories and the attitude paragraphs. interpret drives most of it: it takes each
 * topic's T score or pair of scores, gets a band from bandOf, looks up the sentence with
 * sentenceText and scores the band with bandScore. Band 1 means missing throughout, but the
 * meaning of the higher bands depends on the scheme, so a scheme, its sentence row and its
 * bandScore arguments must be changed together. The symptom totals come last because they sum the
 * entries set before them.
 */
#include "tolvane/core/interpretation.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/numtext.h"

namespace tolvane {
namespace {

const std::string kMissingData = "Missing data.";

// Index 0 of each row is band 1.
const std::vector<std::vector<std::string>>& sentenceRows() {
  // Rows stand in the order of the SentenceTable values, which sentenceText uses as the row index.
  // Within a row the order follows the band numbers of the scheme used with it, which do not
  // always rise with T: in the Activity row band 4 is the highest level, band 5 above average and
  // band 6 average.
  static const std::vector<std::vector<std::string>> rows = {
      // Hostility
      {kMissingData, "Projects little hostility.", "Projects average hostility.",
       "Projects above average hostility.", "Projects a great deal of hostility."},
      // ExtremeThinking
      {kMissingData, "No evidence of extreme thinking.", "Some tendency toward extreme thinking.",
       "Strong tendency toward extreme thinking."},
      // Mood
      {kMissingData, "Projects much sadness.", "Projects some sadness.", "No evidence of sadness or euphoria.",
       "Some euphoria expressed in stories."},
      // Outlook
      {kMissingData, "Much pessimism expressed in stories.", "Some pessimism expressed in stories.",
       "No evidence of pessimism or optimism.", "Some optimism expressed in stories.",
       "Much optimism expressed in stories."},
      // StrongImpulses
      {kMissingData, "No evidence of unusually strong impulses.", "Above average score for strong impulses.",
       "Very high score for strong impulses."},
      // ImpulseControl
      {kMissingData, "Projects reduced impulse control.", "Projects average impulse control.",
       "Projects substantial impulse control."},
      // Denial
      {kMissingData, "No evidence of unusual use of denial.", "Above average score for use of denial.",
       "Very high score for use of denial."},
      // Suspiciousness
      {kMissingData, "Projects much suspiciousness.", "Projects some suspiciousness.",
       "Projects some basic trust in others.", "Projects much basic trust in others.",
       "No evidence of unusual distrust or suspicion."},
      // Activity
      {kMissingData, "Projects much passivity.", "Projects some passivity.", "Projects high activity level.",
       "Projects above average activity level.", "Projects average activity level."},
      // Leadership
      {kMissingData, "Projects lack of leadership.", "Projects much leadership.", "Projects some leadership.",
       "Projects average leadership."},
      // Negativism
      {kMissingData, "Projects much negativism.", "Projects some negativism.", "No evidence of extreme negativism."},
      // Demeaning
      {kMissingData, "Evidences a strong tendency to demean others.", "Evidences a tendency to demean others.",
       "No evidence of unusual tendency to demean."},
      // EvaluativeStyle
      {kMissingData, "Projects a very critical attitude toward others.", "Projects a critical attitude toward others.",
       "Projects a very accepting attitude toward others.", "Projects an accepting attitude toward others.",
       "Acceptance/criticism within the average range."},
  };
  return rows;
}

// Words of the attitude paragraphs, index 0 = category 1.
const std::array<std::string, 6> kEvaluationWords = {
    "(missing data).", "very negative. ", "negative. ", "in accordance with norms. ", "positive. ",
    "very positive. "};
// In this table and the three below, the entries for categories 1 and 4 only hold their places,
// because attitudeParagraph prints a word from them only when isNotable accepts the category.
const std::array<std::string, 6> kHostilityWords = {
    "(missing data)", "very low in hostility", "low in hostility", " ", "hostile", "very hostile"};
const std::array<std::string, 6> kLeadershipWords = {
    "(missing data)", "very lacking in leadership", "lacking in leadership", " ", "leaders", "strong leaders"};
const std::array<std::string, 6> kSadnessWords = {
    "(missing data) ", "Much sadness is associated with ", "Some sadness is associated with ", " ",
    "Little sadness is associated with ", "Very little sadness is associated with "};
const std::array<std::string, 6> kTrustWords = {
    "(missing data)", "very untrustworthy", "untrustworthy", " ", "trustworthy", "very trustworthy"};

// Anything outside 1..6 becomes 1, the missing category, and is not moved to the nearest end. This
// keeps the index c - 1 inside the six-word tables.
int clampCategory(int c) { return (c >= 1 && c <= 6) ? c : 1; }

// The four weights are chosen so that each combination of groups has its own sum, which lets one
// number name the set: 7 can only be males and parents (2 + 5), and 24 is all four. Changing a
// weight means recomputing the codes in codeTexts.
constexpr int kMalesWeight = 2;
constexpr int kParentsWeight = 5;
constexpr int kFemalesWeight = 8;
constexpr int kChildrenWeight = 9;

struct CodeText {
  int code;
  std::string perpetrator;
  std::string victim;
};
// The sums 16, 19 and 22 (children with two of the other groups) and 0 (no group) have no row
// here, so codeEntry answers them with kUndetermined.
const std::vector<CodeText>& codeTexts() {
  static const std::vector<CodeText> table = {
      {2, "males; ", "males."},
      {8, "females; ", "females."},
      {5, "parents; ", "parents."},
      {9, "children; ", "children."},
      {7, "males & parents; ", "males & parents."},
      {13, "females & parents; ", "females & parents."},
      {11, "males & children; ", "males & children."},
      {17, "females & children; ", "females & children."},
      {14, "parents & children; ", "parents & children."},
      {10, "males & females; ", "males & females."},
      {15, "males, females & parents; ", "males, females & parents."},
      {24, "males,fem.,par. & child.; ", "males,fem., par. & children"},
  };
  return table;
}
const CodeText kUndetermined = {0, "(cannot be determined); ", "(cannot be determined)."};

const CodeText& codeEntry(int code) {
  for (const auto& e : codeTexts())
    if (e.code == code) return e;
  return kUndetermined;
}

// 2 above 61, 1 above 57, 0 otherwise or when missing.
int highScore(double t) {
  // The missing test must come first, since a missing T is a large number and would otherwise
  // score 2.
  if (isMissingT(t)) return 0;
  if (t > 61) return 2;
  if (t > 57) return 1;
  return 0;
}

// 2 below 39, 1 below 43, 0 otherwise or when missing.
int lowScore(double t) {
  if (isMissingT(t)) return 0;
  if (t < 39) return 2;
  if (t < 43) return 1;
  return 0;
}

// 2 when `band` is `two`, 1 when it is `one`.
int bandScore(int band, int two, int one) {
  if (band == two) return 2;
  if (band == one) return 1;
  return 0;
}

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Caption, raw text in 5, unit mark, T text in 5, three spaces, sentence.
std::string measureLine(const std::string& caption, const std::string& rawText, bool percent,
                        const std::string& tText, const std::string& sentence) {
  // With a caption of 20 characters the sentence starts after 20 + 5 + 1 + 5 + 3 = 34 characters,
  // the indent interpret uses for continuation lines.
  return caption + common::rightJustify(rawText, 5) + (percent ? "%" : " ") + common::rightJustify(tText, 5) +
         "   " + sentence;
}

}  // namespace

// Bands are numbered to suit the sentence rows, not by rising T. The cut points also differ
// between schemes for fractional scores: at T 61.5 scheme B still gives its middle band 3, as it
// tests t < 62, while scheme H gives its top band 2, as it tests t > 61. For F a mean of 400 or
// more counts as missing, because one missing score pulls the average far above a real T.
int bandOf(BandScheme scheme, double t) {
  // F is used on the mean of two T scores, which is 999 or more when either is missing.
  if (scheme == BandScheme::F ? t >= 400 : isMissingT(t)) return 1;
  switch (scheme) {
    case BandScheme::A:
      if (t < 43) return 2;
      if (t < 58) return 3;
      if (t < 62) return 4;
      return 5;
    case BandScheme::B:
      if (t < 57) return 2;
      if (t < 62) return 3;
      return 4;
    case BandScheme::C:
      if (t < 39) return 2;
      if (t < 43) return 3;
      if (t < 62) return 4;
      return 5;
    case BandScheme::D:
      if (t < 39) return 2;
      if (t < 43) return 3;
      if (t < 58) return 4;
      if (t < 62) return 5;
      return 6;
    case BandScheme::E:
      if (t < 39) return 2;
      if (t < 43) return 3;
      if (t > 61) return 5;
      if (t > 57) return 4;
      return 6;
    case BandScheme::F:
    case BandScheme::V:
      if (t < 39) return 2;
      if (t < 43) return 3;
      if (t > 61) return 4;
      if (t > 57) return 5;
      return 6;
    case BandScheme::G:
      if (t < 43) return 2;
      if (t > 61) return 3;
      if (t > 57) return 4;
      return 5;
    case BandScheme::H:
      if (t > 61) return 2;
      if (t > 57) return 3;
      return 4;
  }
  return 1;
}

int attitudeBand(double t) {
  double whole = std::trunc(t);
  // The fraction is dropped before comparing, so any value from 9 up to but not including 10
  // counts as missing too. Otherwise the bands are ten points wide around 50: T 50 gives 4, and T
  // 65 already gives 6.
  if (whole == 9 || whole == 999) return 1;
  if (t < 35) return 2;
  if (t < 45) return 3;
  if (t < 55) return 4;
  if (t < 65) return 5;
  return 6;
}

double combinedT(double first, double second) {
  bool a = !isMissingT(first);
  bool b = !isMissingT(second);
  // The higher score wins, so one raised measure is enough to raise the band of the pair. If just
  // one is missing, the other stands alone.
  if (a && b) return first > second ? first : second;
  if (a) return first;
  if (b) return second;
  return kMissingT;
}

const std::string& sentenceText(SentenceTable table, int band) {
  const auto& row = sentenceRows().at(static_cast<std::size_t>(table));
  // A band the row does not have gives the missing data sentence instead of reading past the row's
  // end.
  if (band < 1 || band > static_cast<int>(row.size())) return row[0];
  return row[static_cast<std::size_t>(band - 1)];
}

int perpetratorCode(const PerpetrationShares& s) {
  // A group counts as perpetrator when its share is above 0.559. The upper limit of 9 keeps out
  // large missing marks. Males at 0.60 and parents at 0.70 with the others at 0.50 give 2 + 5 = 7,
  // "males & parents; ".
  auto w = [](double share, int weight) { return (share > 0.559 && share < 9) ? weight : 0; };
  return w(s.males, kMalesWeight) + w(s.parents, kParentsWeight) + w(s.females, kFemalesWeight) +
         w(s.children, kChildrenWeight);
}

int victimCode(const PerpetrationShares& s) {
  // A low share of perpetrated acts means the group mostly suffered them. No upper limit is
  // needed, as large missing marks fail this test anyway. Shares from 0.401 to 0.559 make a group
  // neither victim nor perpetrator.
  auto w = [](double share, int weight) { return share < 0.401 ? weight : 0; };
  return w(s.males, kMalesWeight) + w(s.parents, kParentsWeight) + w(s.females, kFemalesWeight) +
         w(s.children, kChildrenWeight);
}

const std::string& perpetratorText(int code) { return codeEntry(code).perpetrator; }
const std::string& victimText(int code) { return codeEntry(code).victim; }

ImpulsivityResult impulsivity(double feelingsRaw, double feelingsT, double actionsRaw, double actionsT,
                              double normMean, double normSd) {
  ImpulsivityResult r;
  // Only the T scores are tested for missing; when either is, the result keeps its defaults and
  // the raw scores are not used.
  if (isMissingT(feelingsT) || isMissingT(actionsT)) return r;
  const double h = feelingsRaw;
  const double a = actionsRaw;
  const double d = std::fabs(a - h);
  // Standardizes the size of the gap between the two raw scores to mean 50 and deviation 10. A gap
  // of 20 with norm mean 10 and norm deviation 5 gives 70.
  const double td = (d - normMean) / normSd * 10 + 50;
  r.rawText = common::formatFixed(d, 1);
  r.tText = std::to_string(common::roundHalfUp(td));
  // The sign of the difference picks the direction: actions above feelings can give band 2
  // (reduced control), feelings above actions band 4 (substantial control). The unrounded score is
  // compared, so 57.3 prints as 57 but still passes the limit.
  if (a > h)
    r.band = td > 57 ? 2 : 3;
  else if (h > a)
    r.band = td > 57 ? 4 : 3;
  else
    r.band = 3;
  return r;
}

// Leaves out 1 (missing) and 4 (average), about which the paragraph says nothing.
bool isNotable(int c) { return c == 2 || c == 3 || c == 5 || c == 6; }

std::string attitudeParagraph(std::string_view noun, int e, int h, int l, int s, int t) {
  e = clampCategory(e);
  h = clampCategory(h);
  l = clampCategory(l);
  s = clampCategory(s);
  t = clampCategory(t);
  std::string text = "Global evaluation of ";
  text += noun;
  text += " is generally ";
  text += kEvaluationWords[e - 1];
  const bool nh = isNotable(h), nl = isNotable(l), nt = isNotable(t);
  if (nh || nl || nt) {
    text += "They are seen as ";
    if (nh) text += kHostilityWords[h - 1];
    if (nl) {
      // The joining words depend on which of the three parts are present. With h 5, l 2 and t 3
      // the sentence reads "They are seen as hostile, very lacking in leadership and
      // untrustworthy."; without the last part the first two are joined by "and".
      if (nh && nt)
        text += ", ";
      else if (nh)
        text += " and ";
      text += kLeadershipWords[l - 1];
    }
    if (nt) {
      if (nh || nl) text += " and ";
      text += kTrustWords[t - 1];
    }
    text += ". ";
  }
  if (isNotable(s)) {
    text += kSadnessWords[s - 1];
    text += noun;
    text += ". ";
  }
  // The limit applies to the finished paragraph and can cut it in the middle of a word.
  if (text.size() > 255) text.resize(255);
  return text;
}

Interpretation interpret(const InterpretationInput& in, Wording wording) {
  Interpretation out;
  // Without Wording::Lines the page lines are left untouched, while the symptom scores,
  // impulsivity and others' attitude are still computed.
  const bool worded = wording == Wording::Lines;
  auto& lines = out.pageOneLines;
  auto& sym = out.symptomScores;
  const auto& m = in.measures;
  auto T = [&](int n) { return m[static_cast<std::size_t>(n)].t; };
  auto line = [&](int n, const char* caption, int measure, const std::string& sentence) {
    if (!worded) return;
    const auto& v = m[static_cast<std::size_t>(measure)];
    // Measures 1 to 11 print their raw value with a percent sign, the later ones with a blank in
    // its place.
    lines[static_cast<std::size_t>(n)] = measureLine(caption, v.rawText, measure <= 11, v.tText, sentence);
  };
  auto title = [&](int n, const char* caption) {
    if (worded) lines[static_cast<std::size_t>(n)] = caption;
  };
  if (worded)
    for (int n = 1; n <= kPageOneLineCount; ++n) lines[static_cast<std::size_t>(n)] = spaces(20);

  // Hostility.
  title(1, "HOSTILITY           ");
  const int hostilityBand = bandOf(BandScheme::A, combinedT(T(1), T(2)));
  line(2, " Feelings           ", 1, sentenceText(SentenceTable::Hostility, hostilityBand));
  line(3, " Actions            ", 2, "Perpetrators of hostile actions tend to be");
  if (worded) {
    lines[4] = spaces(34) + perpetratorText(perpetratorCode(in.perpetration)) + "victims tend to be";
    lines[5] = spaces(34) + victimText(victimCode(in.perpetration));
  }
  // Uses the feelings score alone, unlike the printed band above, which takes the higher of
  // feelings and actions; that band is scored separately in entry 10.
  sym[1] = highScore(T(1));

  // Extreme thinking.
  title(7, "EXTREME THINKING    ");
  const int extremeBand = bandOf(BandScheme::B, combinedT(T(8), T(11)));
  line(8, " Total Outcomes     ", 8, sentenceText(SentenceTable::ExtremeThinking, extremeBand));
  line(9, " Total Ratings      ", 11, "");

  // Mood.
  title(11, "MOOD                ");
  const int moodBand = bandOf(BandScheme::C, T(20));
  line(12, " Happy              ", 20, sentenceText(SentenceTable::Mood, moodBand));
  // The bandScore arguments name the bands worth 2 and 1 points. Here low T scores are the
  // symptom, so bands 2 and 3 count; where high scores are the symptom, as with scheme B, they are
  // 4 and 3.
  sym[2] = bandScore(moodBand, 2, 3);

  // Outlook.
  title(15, "OUTLOOK             ");
  const int outlookBand = bandOf(BandScheme::D, T(12));
  line(16, " Av. Outcome        ", 12, sentenceText(SentenceTable::Outlook, outlookBand));
  sym[4] = bandScore(outlookBand, 2, 3);
  sym[5] = lowScore(T(19));

  // Impulsivity.
  title(18, "IMPULSIVITY         ");
  const int strongBand = bandOf(BandScheme::B, T(3));
  line(19, " Strong Feelings    ", 3, sentenceText(SentenceTable::StrongImpulses, strongBand));
  const ImpulsivityResult imp =
      impulsivity(m[1].raw, T(1), m[2].raw, T(2), in.impulsivityNormMean, in.impulsivityNormSd);
  if (worded)
    lines[20] = measureLine(" Impulsivity        ", imp.rawText, false, imp.tText,
                            sentenceText(SentenceTable::ImpulseControl, imp.band));
  sym[9] = bandScore(strongBand, 4, 3);
  out.impulsivity = imp;

  // Denial.
  title(23, "DENIAL              ");
  const int denialBand = bandOf(BandScheme::B, combinedT(T(6), T(9)));
  line(24, " Pos. Ex. Outcomes  ", 6, sentenceText(SentenceTable::Denial, denialBand));
  line(25, " Pos. Ex. Ratings   ", 9, "");
  sym[6] = highScore(T(6));
  sym[7] = highScore(T(9));
  sym[16] = bandScore(denialBand, 4, 3);

  // Suspiciousness and black/white thinking.
  title(27, "SUSPICIOUSNESS      ");
  const int suspicionBand = bandOf(BandScheme::E, T(21));
  line(28, " Trustworthy        ", 21, sentenceText(SentenceTable::Suspiciousness, suspicionBand));
  sym[11] = bandScore(suspicionBand, 2, 3);
  const double x = T(13);
  std::string tendency;
  if (x < kMissingT && x > 61)
    tendency = "Strong tendency to view others in";
  else if (x < kMissingT && x > 57)
    tendency = "Some tendency to view others in";
  line(29, " Black/White think. ", 13, tendency);
  if (worded) lines[30] = spaces(34) + (tendency.empty() ? "" : "  black/white, good/bad extremes.");
  sym[12] = highScore(T(13));

  // Activity level.
  title(31, "ACTIVITY LEVEL      ");
  // The two scores are averaged here, not combined by the higher one, so if either is missing the
  // band is missing as well.
  const int activityBand = bandOf(BandScheme::F, (T(4) + T(5)) / 2);
  line(32, " Initiates Actions  ", 5, sentenceText(SentenceTable::Activity, activityBand));
  line(33, " Initiates Feelings ", 4, "");
  sym[17] = bandScore(activityBand, 2, 3);

  // Leadership.
  title(35, "LEADERSHIP          ");
  line(36, " Leadership         ", 22, sentenceText(SentenceTable::Leadership, bandOf(BandScheme::G, T(22))));

  // Negativism.
  title(38, "NEGATIVISM          ");
  const int negativismBand = bandOf(BandScheme::H, T(7));
  const int demeaningBand = bandOf(BandScheme::H, T(10));
  line(39, " Neg. Ex. Outcomes  ", 7, sentenceText(SentenceTable::Negativism, negativismBand));
  line(40, " Neg. Ex. Ratings   ", 10, sentenceText(SentenceTable::Demeaning, demeaningBand));
  sym[8] = bandScore(negativismBand, 2, 3);
  sym[15] = bandScore(demeaningBand, 2, 3);

  // Evaluative style.
  title(42, "EVALUATIVE STYLE    ");
  const int styleBand = bandOf(BandScheme::V, T(14));
  line(43, " Gen. Attitude      ", 14, sentenceText(SentenceTable::EvaluativeStyle, styleBand));
  sym[3] = bandScore(styleBand, 2, 3);
  // Entries 3 and 13 hold the same score, as do 10 and 14 below; the total allows for this.
  sym[13] = sym[3];

  sym[10] = bandScore(hostilityBand, 5, 4);
  sym[14] = sym[10];
  sym[18] = lowScore(T(3));

  // The others' attitude, from the evaluative band and four T scores.
  static constexpr int kEvaluationOfStyleBand[7] = {1, 1, 2, 3, 6, 5, 4};
  OthersAttitude& oa = out.othersAttitude;
  // Translates scheme V's band order into the rising categories of the attitude words: band 4
  // (above 61) becomes 6, band 5 stays 5, and band 6 (average) becomes 4.
  oa.evaluation = kEvaluationOfStyleBand[styleBand];
  oa.leadership = isMissingT(T(22)) ? 1 : attitudeBand(T(22));
  oa.sadness = isMissingT(T(20)) ? 1 : attitudeBand(T(20));
  oa.trust = isMissingT(T(21)) ? 1 : attitudeBand(T(21));
  oa.hostility = isMissingT(T(1)) ? 1 : attitudeBand(T(1));
  // A very low hostile actions score overrides the category taken from hostile feelings, even when
  // that one is high or missing.
  if (!isMissingT(T(2)) && T(2) < 35) oa.hostility = 2;

  // Totals of the symptom review.
  sym[19] = in.totalBlank;
  int raw = 0;
  for (int i = 1; i <= 18; ++i) raw += sym[static_cast<std::size_t>(i)];
  // Takes out what would count twice: entries 3 and 10 repeat 13 and 14, and entry 16 is scored
  // from the same two measures as 6 and 7. Fifteen entries of 0 to 2 points remain, so the raw
  // total runs from 0 to 30.
  raw -= sym[3] + sym[10] + sym[16];
  sym[20] = raw;
  // Converts the raw total to a T score: raw 10 with norm mean 6 and deviation 4 gives 60.
  sym[21] = static_cast<int>(
      common::roundHalfUp((raw - in.symptomNormMean) / in.symptomNormSd * 10 + 50));
  return out;
}

}  // namespace tolvane
