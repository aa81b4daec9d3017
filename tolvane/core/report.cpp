/*
 * Builds the three-page report as a list of text lines. Control runs in two stages: computeReport
 * turns the subject's data into a ReportInput by way of norms, character analysis, measures and
 * interpretation, and layoutReport turns that struct into lines, one page function after another.
 * The page functions append to one shared vector and do no scoring, though the second page still
 * words its attitude paragraphs from the computed categories. Alignment rests on fixed widths, so
 * captions, cells, headings and symptom templates have to change together.
 */
#include "tolvane/core/report.h"

#include <algorithm>
#include <string>

#include "common/numtext.h"
#include "common/text_edit.h"
#include "tolvane/core/scoring.h"

namespace tolvane {
namespace {

const std::string kRule(79, '-');
// A one-space line and an empty line look alike on paper but are different entries in the output,
// so swapping them changes the bytes sent to the printer.
const std::string kSpaceLine = " ";
const std::string kEmptyLine;

// Symptom review templates, lines 1..20.
std::vector<std::string> symptomTemplates() {
  const std::string q = "\"";
  return {
      common::leftJustify("Affective Disorder", 59),
      "  Anger                 0                                  ",
      "  Sadness               0                Substance Abuse Proneness",
      "  Critical of Others    0                  Denial        0        ",
      "  Pessimism             0                  Passivity     0        ",
      "  Unsuccessful          0                  Weak Feelings 0        ",
      std::string(59, ' '),
      common::leftJustify("Psychotic Traits", 59),
      "  Ext. Pos. Outcomes    0                                  ",
      "  Ext. Pos. Ratings     0                Performance Anxiety or   ",
      "  Negativism            0                Passive-Aggression       ",
      "  Impulsivity           0                  Total Blank   0        ",
      "  Hostility             0                                  ",
      std::string(59, ' '),
      "Paranoid Traits                             *Total Symptom Score:",
      "  Suspicious            0                     Raw score  T score ",
      "  Black/White Thinking  0                        0              ",
      "  Critical of Others    0                                         ",
      "  Hostility             0                *General measure of " + q + "behavior",
      "  Demeaning             0                 disorder" + q + " or " + q + "psychopathology" + q,
  };
}

// Where entry i of the review goes: line and column.
struct Placement {
  int line;
  int column;
};
Placement placementOf(int entry) {
  if (entry <= 5) return {entry + 1, 25};
  if (entry <= 10) return {entry + 3, 25};
  if (entry <= 15) return {entry + 5, 25};
  if (entry <= 18) return {entry - 12, 58};
  if (entry == 19) return {12, 58};
  if (entry == 20) return {17, 50};
  return {17, 61};
}

// Left cell of the measure table: caption, raw in 5, "%", T in 5, two spaces.
std::string leftCell(const ReportInput& in, int n) {
  // With a 22-character caption the cell is 22 + 5 + 1 + 5 + 2 = 35 characters wide, which is
  // where the right cell begins.
  const auto& m = in.measures[static_cast<std::size_t>(n)];
  return in.captions[static_cast<std::size_t>(n)] + common::rightJustify(m.rawText, 5) + "%" +
         common::rightJustify(m.tText, 5) + "  ";
}

// Right cell: caption, raw in 5, T in 5 (measure 23 has no T).
std::string rightCell(const ReportInput& in, int n) {
  // No percent sign and no trailing spaces here, since nothing follows this cell on its line.
  const auto& m = in.measures[static_cast<std::size_t>(n)];
  std::string cell = in.captions[static_cast<std::size_t>(n)] + common::rightJustify(m.rawText, 5);
  if (n != 23) cell += common::rightJustify(m.tText, 5);
  return cell;
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

std::vector<std::string> paragraphLines(std::string_view text) {
  std::vector<std::string> lines;
  const std::string indent(20, ' ');
  // Every pass removes at least one character, so the loop ends; an empty text gives no lines at
  // all. A remainder of exactly 60 characters is printed whole.
  while (!text.empty()) {
    std::size_t length = text.size();
    if (length > 60) {
      length = 60;
      // The last space among characters 2 to 60 ends the piece.
      for (std::size_t i = 59; i >= 1; --i) {
        // The space stays at the end of its piece, so the next one starts with a word. With the
        // last space at index 54, the first piece has 55 characters. If no space is found, the
        // length stays 60 and the word is split.
        if (text[i] == ' ') {
          length = i + 1;
          break;
        }
      }
    }
    // The indent puts the text under the "ATTITUDES" heading of the second page, which starts in
    // column 21.
    lines.push_back(indent + std::string(text.substr(0, length)));
    text.remove_prefix(length);
  }
  return lines;
}

std::vector<std::string> symptomLines(const std::array<int, 22>& scores) {
  std::vector<std::string> lines = symptomTemplates();
  for (int i = 1; i <= kSymptomEntryCount; ++i) {
    const Placement p = placementOf(i);
    std::string& line = lines[static_cast<std::size_t>(p.line - 1)];
    // Only one character is removed whatever the length of the number, so a longer number
    // lengthens the line.
    common::deleteAt(line, p.column, 1);
    common::insertAt(line, p.column, number(scores[static_cast<std::size_t>(i)]));
  }
  return lines;
}

std::string profileCell(double value) {
  // Formatted in place: the table of scores formats 143 of these a subject.
  char cell[1 + common::kFixedRoom];
  // The leading space separates neighbouring cells and counts towards the width: 3.50 becomes "
  // 3.50", five characters.
  cell[0] = ' ';
  const char* end = common::formatFixed(cell + 1, cell + sizeof cell, value, 2);
  // At most six characters are kept, so 123.45 is cut to " 123.4". A six-character cell already
  // moves the rest of its row one column right.
  const std::string_view text(cell, std::min<std::size_t>(static_cast<std::size_t>(end - cell), 6));
  // The test is on the printed text, so any value that rounds to 9.99 shows as missing, not just
  // the exact mark.
  if (text == " 9.99") return " ----";
  return std::string(text);
}

std::vector<ProfileValues> profileValues(const CharacterAnalysis& analysis) {
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // built once as a static.
  struct Row {
    const char* label;
    const char* key;
    double (*value)(const TypeProfile&);
  };
  // The order here is the order of the printed rows. Labels are padded to 14 characters because
  // profileRows appends the first cell directly to them.
  static const Row rows[] = {
      {"HOSTILE FEEL. ", "hostile_feel", [](const TypeProfile& p) { return p.hostileFeelingShare; }},
      {"HOSTILE ACTS  ", "hostile_acts", [](const TypeProfile& p) { return p.hostileActionShare; }},
      {"PERPETRATES HA", "perpetrates_ha", [](const TypeProfile& p) { return p.perpetrationShare; }},
      {"INITIATES FEEL", "initiates_feel", [](const TypeProfile& p) { return p.initiatesFeelingShare; }},
      {"INITIATES ACTS", "initiates_acts", [](const TypeProfile& p) { return p.initiatesActionShare; }},
      {"STRONG FEEL.  ", "strong_feel", [](const TypeProfile& p) { return p.strongFeelingShare; }},
      {"EVAL. STYLE   ", "eval_style", [](const TypeProfile& p) { return p.evaluativeMean; }},
      {"HONEST        ", "honest", [](const TypeProfile& p) { return p.ratingMean[scaleIndex(RatingScale::Honest)]; }},
      {"A LEADER      ", "leader", [](const TypeProfile& p) { return p.ratingMean[scaleIndex(RatingScale::Leader)]; }},
      {"HAPPY         ", "happy", [](const TypeProfile& p) { return p.ratingMean[scaleIndex(RatingScale::Happy)]; }},
      {"TRUSTWORTHY   ", "trustworthy",
       [](const TypeProfile& p) { return p.ratingMean[scaleIndex(RatingScale::Trustworthy)]; }},
  };
  std::vector<ProfileValues> out;
  for (const Row& row : rows) {
    ProfileValues v{row.label, row.key, {}};
    // Columns are taken by position, so the order of the analysis profiles must agree with the
    // vertical headings on the third page.
    for (int c = 0; c < kPrintedColumnCount; ++c)
      v.values[static_cast<std::size_t>(c)] = row.value(analysis.profiles[static_cast<std::size_t>(c)]);
    out.push_back(v);
  }
  return out;
}

std::vector<std::string> profileRows(const CharacterAnalysis& analysis) {
  std::vector<std::string> out;
  for (const ProfileValues& row : profileValues(analysis)) {
    // A row of five-character cells is 14 + 13 * 5 = 79 characters, the width of the rule.
    std::string line = row.label;
    for (const double value : row.values) line += profileCell(value);
    out.push_back(line);
  }
  return out;
}

BlankCounts printedBlanks(const StoryTallies& b) {
  // The values are matched to the fields by position, so reordering BlankCounts would silently
  // swap counts. With 2 blank stories and 3 blank feelings, the feelings figure is 5.
  return BlankCounts{b.blankStories,
                     b.blankOutcomes,
                     b.blankRelationships,
                     b.blankHeroes,
                     b.blankFeelings + b.blankStories,
                     b.blankActions + b.blankStories,
                     b.blankRatings};
}

namespace {

using Lines = std::vector<std::string>;

// Page 1: measures and their interpretations.
void pageOne(Lines& out, const ReportInput& in) {
  auto add = [&](const std::string& line) { out.push_back(line); };
  add("                      TOLVANE");
  add(kSpaceLine);
  add(subjectLine(in.subject));
  add(kEmptyLine);
  add(examinerLine(in.subject));
  add(kEmptyLine);
  add("MEASURE                RAW    T   POSSIBLE INTERPRETATIONS");
  add(kRule);
  add(kSpaceLine);
  // Slot 0 is unused, hence the start at 1. The lines come ready-made, with caption and scores
  // included.
  for (int n = 1; n <= kPageOneLineCount; ++n) add(in.interpretation.pageOneLines[static_cast<std::size_t>(n)]);
  add(kSpaceLine);
  add(kSpaceLine);
  add("THESE DATA ARE INTENDED TO SERVE AS ONLY ONE PART OF AN OVERALL EVALUATION.");
  add("ADDITIONAL EVALUATIONS ARE NECESSARY TO DETERMINE THE VALIDITY OR INVALIDITY");
  add("OF THESE DATA FOR ANY GIVEN INDIVIDUAL.");
  add(kit::kPageBreak);
}

// Page 2: attitudes and the symptom review.
void pageTwo(Lines& out, const ReportInput& in) {
  auto add = [&](const std::string& line) { out.push_back(line); };
  const Interpretation& interp = in.interpretation;
  add("MEASURE             ATTITUDES (based on comparison with norms)           Page 2");
  add(kRule);
  add(kSpaceLine);
  struct Paragraph {
    const char* caption;
    const char* noun;
    // Not read when `others` is set; the last row names Heroes only to fill the field.
    AttitudeGroup group;
    bool others;
  };
  static const Paragraph paragraphs[] = {
      {"IDENTIFICATION ", "heroes", AttitudeGroup::Heroes, false},
      {"PARENTS ", "parents", AttitudeGroup::Parents, false},
      {"CHILDREN ", "children", AttitudeGroup::Children, false},
      {"MALES    ", "males", AttitudeGroup::Males, false},
      {"FEMALES  ", "females", AttitudeGroup::Females, false},
      {"SOCIAL ATTITUDES", "others", AttitudeGroup::Heroes, true},
  };
  for (const Paragraph& p : paragraphs) {
    std::string text;
    if (p.others) {
      // These categories come from the interpretation, while the five group paragraphs read theirs
      // from the character analysis.
      const OthersAttitude& o = interp.othersAttitude;
      text = attitudeParagraph(p.noun, o.evaluation, o.hostility, o.leadership, o.sadness, o.trust);
    } else {
      const GroupAttitude& g = in.analysis.group(p.group);
      // The evaluation is rounded to a whole category because attitudeParagraph takes integers
      // from 1 to 6.
      const int e = static_cast<int>(common::roundHalfUp(g.evaluation));
      text = attitudeParagraph(p.noun, e, g.hostility, g.scaleCategory[scaleIndex(RatingScale::Leader)],
                               g.scaleCategory[scaleIndex(RatingScale::Happy)],
                               g.scaleCategory[scaleIndex(RatingScale::Trustworthy)]);
    }
    add(p.caption);
    for (const std::string& line : paragraphLines(text)) add(line);
  }
  add(kRule);
  add(kEmptyLine);
  add("                        DIAGNOSTIC SYMPTOM REVIEW");
  add(kEmptyLine);
  add("  0= average or below average      1= above average        2= very high");
  add("     score for this symptom           symptom score           symptom score");
  add(kEmptyLine);
  add(kEmptyLine);
  for (const std::string& line : symptomLines(interp.symptomScores)) add(line);
  add(kit::kPageBreak);
}

// The 13 lines of page 3's measure table: the measure in the left cell (0
// for the heading of the extreme measures below it) and in the right cell
// (0 for none).
struct MeasureTableLine {
  // A line with 0 here must have a heading, because pageThree builds a string from it and a null
  // pointer would be undefined behaviour.
  int left;
  int right;
  const char* heading;
};
const std::vector<MeasureTableLine>& measureTable() {
  // Left cells run through measures 1 to 11 and right cells through 12 to 23, each once. The two
  // headings are padded to the width of a left cell so that measures 16 and 20 stay aligned.
  static const std::vector<MeasureTableLine> table = {
      {1, 12, nullptr},
      {2, 13, nullptr},
      {3, 0, nullptr},
      {4, 14, nullptr},
      {5, 15, nullptr},
      {0, 16, "EXTREME OUTCOMES:                  "},
      {6, 17, nullptr},
      {7, 18, nullptr},
      {8, 19, nullptr},
      {0, 20, "EXTREME RATINGS:                   "},
      {9, 21, nullptr},
      {10, 22, nullptr},
      {11, 23, nullptr},
  };
  return table;
}

// Page 3: psychometric data, profiles, items left blank, credits.
void pageThree(Lines& out, const ReportInput& in, const InstrumentTexts& texts) {
  auto add = [&](const std::string& line) { out.push_back(line); };
  add("                            PSYCHOMETRIC DATA                            Page 3");
  add(kSpaceLine);
  add("SCALE                    RAW    T   SCALE                  RAW    T");
  add(kRule);
  add(kSpaceLine);
  for (const MeasureTableLine& t : measureTable()) {
    // Only the chosen branch is evaluated, so the null headings of ordinary lines are never
    // converted.
    std::string line = t.left ? leftCell(in, t.left) : std::string(t.heading);
    if (t.right) line += rightCell(in, t.right);
    add(line);
  }
  add(kRule);
  add(kEmptyLine);
  add("INTERPERSONAL PROFILES (Raw scores for 13 types of character)");
  add(kSpaceLine);
  // The column names read downwards, one every five characters to match the width of profileCell.
  add("                 H    M    F    P    C    S    S    L    F    S    I    E    B");
  add("                 E    A    E    A    H    I    P    O    R    U    N    Q    L");
  add("                 R    L    M    R    I    B    O    V    I    P    F    U    A");
  add("                 O    E    A    E    L    S    U    E    E    E    E    A    C");
  add("                 S    S    L    N    D         S    R    N    R    R    L    K");
  add("                           E    T    '         E    S    D    '    '    S    S");
  add("                           S    S    N         S         S    S    S          ");
  add(kEmptyLine);
  for (const std::string& line : profileRows(in.analysis)) add(line);
  add(kSpaceLine);
  add(kRule);
  const BlankCounts b = printedBlanks(in.analysis.story);
  // The differing field widths make the figures of both blank-items lines end in the same columns:
  // 30, 45 and 68.
  add("ITEMS LEFT BLANK: STORY:   " + common::rightJustify(number(b.stories), 3) + "   OUTCOME: " +
      common::rightJustify(number(b.outcomes), 3) + "     RELATIONSHIPS:  " +
      common::rightJustify(number(b.relationships), 2) + "   HERO: " + common::rightJustify(number(b.heroes), 2));
  add(kSpaceLine);
  add("                  FEELINGS: " + common::rightJustify(number(b.feelings), 2) + "   ACTIONS: " +
      common::rightJustify(number(b.actions), 3) + "     RATING SCALES:" + common::rightJustify(number(b.ratings), 4));
  add(kRule);
  add(kSpaceLine);
  add(texts.reportCredits1);
  add(kRule);
  add(kEmptyLine);
  add(kEmptyLine);
  add(texts.reportCredits2);
  add(texts.reportCredits3);
  // The last page ends with a break as well, like the other two.
  add(kit::kPageBreak);
}

}  // namespace

std::vector<std::string> layoutReport(const ReportInput& in, const InstrumentTexts& texts) {
  Lines out;
  pageOne(out, in);
  pageTwo(out, in);
  pageThree(out, in, texts);
  return out;
}

ReportInput computeReport(TestData& data, Wording wording) {
  // Must come first: it fills an empty sex with "M" in `data`, and both the copied subject and the
  // analysis below read that field.
  const Norms norms = selectNorms(data.subject);
  ReportInput in;
  in.subject = data.subject;
  in.analysis = analyseCharacters(data.stories, data.subject.sex);
  // Needs the finished analysis as well as the norms, so it cannot move above the previous step.
  const MeasureResults results = scoreMeasures(data.stories, norms, in.analysis);

  InterpretationInput ii;
  for (int n = 1; n <= kMeasureCount; ++n) {
    MeasureValues& v = ii.measures[static_cast<std::size_t>(n)];
    v.raw = results.score(n).raw;
    v.t = results.score(n).t;
    v.rawText = results.text(n).raw;
    v.tText = results.text(n).t;
    // Captions serve only the layout, so a ValuesOnly result is not fit for layoutReport: its
    // captions and first-page lines are empty.
    if (wording == Wording::Lines) in.captions[static_cast<std::size_t>(n)] = results.caption(n);
  }
  const CharacterAnalysis& a = in.analysis;
  ii.perpetration.males = a.profile(CharacterColumn::Males).perpetrationShare;
  ii.perpetration.parents = a.profile(CharacterColumn::Parents).perpetrationShare;
  ii.perpetration.females = a.profile(CharacterColumn::Females).perpetrationShare;
  ii.perpetration.children = a.profile(CharacterColumn::Children).perpetrationShare;
  // Taken from the tallies themselves, not from printedBlanks, whose feelings and actions figures
  // include the blank stories again.
  ii.totalBlank = totalBlankItems(a.story);
  // Norm entry 23 belongs to the impulsivity line and entry 24 to the total symptom score.
  ii.impulsivityNormMean = norms.mean(23);
  ii.impulsivityNormSd = norms.sd(23);
  ii.symptomNormMean = norms.mean(24);
  ii.symptomNormSd = norms.sd(24);
  in.measures = ii.measures;
  in.interpretation = interpret(ii, wording);
  return in;
}

std::vector<std::string> reportLines(TestData& data, const InstrumentTexts& texts) {
  // The default wording is needed here, since the first page prints the lines it fills in.
  return layoutReport(computeReport(data), texts);
}

}  // namespace tolvane
