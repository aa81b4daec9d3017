/*
 * Lays out the printed report as a list of text lines. One constant table fixes the order of the
 * score lines: reportTable walks it to print them and entryLabel walks it to find an entry's
 * heading and caption, so both follow a change to the table. Scores have to be computed before the
 * layout, which only formats what it is given. Page one holds the subject and the scores, page two
 * the particulars of the drawn figures, and each page closes with a page break line.
 */
#include "pellivar/core/report.h"

#include <string_view>

#include "common/numtext.h"

namespace pellivar {
namespace {

const std::string kRule(79, '-');
// One space here and nothing in kEmptyLine: the two give different bytes in the output, so they
// are not interchangeable.
const std::string kSpaceLine = " ";
const std::string kEmptyLine;
const std::string kIndent(10, ' ');

// How each table line is made.
enum class Line { Title, Blank, Item, Count, Scale };
// Title and Blank rows carry entry 0. Item rows have a null caption, because theirs comes from the
// instrument texts.
struct TableLine {
  Line kind;
  const char* caption;  // Title, Count, Scale
  int entry;            // score entry (Item, Count, Scale)
};

// The number of rows must equal kTableLines: more would not compile, and fewer would leave zeroed
// rows at the end, which count as Title rows with a null caption. A Title holds for the rows down
// to the next Blank, which is how entryLabel finds the group, so a Blank inside a group would cut
// it in two.
constexpr TableLine kTable[kTableLines] = {
    {Line::Title, "FEELS ACCEPTED", 0},
    {Line::Item, nullptr, 1},
    {Line::Item, nullptr, 2},
    {Line::Item, nullptr, 3},
    {Line::Item, nullptr, 4},
    {Line::Scale, "   ACCEPTANCE SCALE:", kAcceptanceEntry},
    {Line::Blank, nullptr, 0},
    {Line::Title, "MASTERY", 0},
    {Line::Item, nullptr, 6},
    {Line::Item, nullptr, 7},
    {Line::Item, nullptr, 8},
    {Line::Item, nullptr, 9},
    {Line::Item, nullptr, 10},
    {Line::Item, nullptr, 11},
    {Line::Scale, "   MASTERY SCALE:", kMasteryEntry},
    {Line::Blank, nullptr, 0},
    {Line::Title, "BASIC TRUST", 0},
    {Line::Item, nullptr, 13},
    {Line::Item, nullptr, 14},
    {Line::Item, nullptr, 15},
    {Line::Scale, "   BASIC TRUST SCALE:", kBasicTrustEntry},
    {Line::Blank, nullptr, 0},
    {Line::Title, "ANTISOCIAL BEHAVIOR", 0},
    {Line::Item, nullptr, 17},
    {Line::Item, nullptr, 18},
    {Line::Item, nullptr, 19},
    {Line::Blank, nullptr, 0},
    {Line::Title, "ATTITUDE TOWARD SUBSTANCE USE", 0},
    {Line::Item, nullptr, 20},
    {Line::Blank, nullptr, 0},
    {Line::Title, "MOOD", 0},
    {Line::Item, nullptr, 21},
    {Line::Blank, nullptr, 0},
    {Line::Title, "STRANGENESS", 0},
    {Line::Item, nullptr, 22},
    {Line::Blank, nullptr, 0},
    {Line::Count, "DENIAL", kDenialEntry},
    {Line::Blank, nullptr, 0},
    {Line::Count, "DEMEANING", kDemeaningEntry},
    {Line::Blank, nullptr, 0},
    {Line::Scale, "EXTREME THINKING", kExtremeThinkingEntry},
    {Line::Blank, nullptr, 0},
    {Line::Title, "EXPERIMENTAL ITEMS", 0},
    {Line::Item, nullptr, 26},
    {Line::Item, nullptr, 27},
};

std::string number(int value) { return std::to_string(value); }

// A drawing's cell: the value, "---" when it is 0 or the missing mark.
std::string cell(int value) { return value == 0 || value == kMissingScore ? "---" : number(value); }

// Shared by lines with and without drawing cells, so that average and T keep the same widths and
// gap on both.
std::string scoreColumns(const EntryCells& c) {
  return common::rightJustify(c.average, 5) + "  " + common::rightJustify(c.t, 5);
}

std::string drawingColumns(const EntryCells& c) {
  return common::rightJustify(c.female, 5) + "   " + common::rightJustify(c.male, 5) + "    " + scoreColumns(c);
}

// A particulars line of page 2: the caption, and the value unless the answer
// is 0 or less (or a code without a word).
std::string particularLine(const char* caption, std::string_view value) { return caption + std::string(value); }

void addParticulars(std::vector<std::string>& out, const DrawingAnswers& answers, int drawing) {
  const bool female = drawing == kFemaleDrawing;
  // The first row serves the female drawing, the second the male. Captions stand in the order of
  // Particular, since item n takes the one at n - 1.
  const char* const captions[2][5] = {
      {"          Her age            :   ", "          Her weight         :   ", "          Her yrs in school  :   ",
       "          Her race           :   ", "          Her marital status :   "},
      {"          His age            :   ", "          His weight         :   ", "          His yrs in school  :   ",
       "          His race           :   ", "          His marital status :   "}};
  const auto& c = captions[female ? 0 : 1];
  for (int n = 1; n <= 5; ++n) {
    const int a = answerAt(answers, drawing, n);
    std::string value;
    if (a > 0) {
      // Race and marital status are stored as codes and printed as words, the rest as numbers: a
      // marital code of 2 gives "married", a weight of 120 gives "120".
      if (n == static_cast<int>(Particular::Race))
        value = raceWord(a);
      else if (n == static_cast<int>(Particular::Marital))
        value = maritalWord(a);
      else
        value = number(a);
    }
    // Added even when the value is empty, so a drawing takes five lines whatever was answered.
    out.push_back(particularLine(c[n - 1], value));
  }
}

}  // namespace

std::string itemCaption(const InstrumentTexts& texts, int item) {
  // The number is padded to five characters first, so " 6." and " 26." are followed by captions
  // starting in the same column. The captions are indexed by the item number itself, not by item -
  // 1, and at() throws for an index past the end.
  return common::leftJustify(
      common::leftJustify(" " + number(item) + ".", 5) + texts.reportCaptions.at(static_cast<std::size_t>(item)),
      kCaptionWidth);
}

EntryCells entryCells(const DrawingAnswers& answers, const Scores& scores, int entry) {
  const ScoreEntry& e = scores.entry(entry);
  // Average and T are taken over as finished texts; only the two drawing cells depend on the kind
  // of entry. They start empty, and the kinds that show no drawings leave them so.
  EntryCells c{"", "", e.averageText, e.tText};
  switch (entryDefinition(entry).kind) {
    case EntryKind::Item: {
      const int item = entryDefinition(entry).item;
      c.female = cell(answerAt(answers, kFemaleDrawing, item));
      c.male = cell(answerAt(answers, kMaleDrawing, item));
      break;
    }
    case EntryKind::Denial:
      // These cells hold how many were counted in each drawing, not an answer, yet a count of 0
      // prints as dashes too.
      c.female = cell(scores.denialCountOf(kFemaleDrawing));
      c.male = cell(scores.denialCountOf(kMaleDrawing));
      break;
    case EntryKind::Demeaning:
      c.female = cell(scores.demeaningCountOf(kFemaleDrawing));
      c.male = cell(scores.demeaningCountOf(kMaleDrawing));
      break;
    case EntryKind::Scale:
    case EntryKind::ExtremeThinking:
      break;
  }
  return c;
}

std::vector<std::string> reportTable(const DrawingAnswers& answers, const Scores& scores,
                                     const InstrumentTexts& texts) {
  std::vector<std::string> out;
  out.reserve(kTableLines);
  for (const TableLine& t : kTable) {
    switch (t.kind) {
      case Line::Title:
        out.push_back(common::leftJustify(t.caption, kCaptionWidth));
        break;
      case Line::Blank:
        out.push_back(std::string(kCaptionWidth, ' '));
        break;
      case Line::Item:
        out.push_back(itemCaption(texts, entryDefinition(t.entry).item) +
                      drawingColumns(entryCells(answers, scores, t.entry)));
        break;
      case Line::Count:
        out.push_back(common::leftJustify(t.caption, kCaptionWidth) + drawingColumns(entryCells(answers, scores, t.entry)));
        break;
      case Line::Scale:
        // The 17 spaces stand in for the two drawing cells and their gaps, 5 + 3 + 5 + 4, so the
        // average falls in the column it has on item lines.
        out.push_back(common::leftJustify(t.caption, kCaptionWidth) + std::string(17, ' ') +
                      scoreColumns(entryCells(answers, scores, t.entry)));
        break;
    }
  }
  return out;
}

EntryLabel entryLabel(const InstrumentTexts& texts, int entry) {
  std::string group;
  for (const TableLine& t : kTable) {
    if (t.kind == Line::Title) group = t.caption;
    // Without this, DENIAL and the other lines that stand alone would be listed under the last
    // title before them.
    if (t.kind == Line::Blank) group.clear();
    // Title and Blank rows are skipped by kind as well, so their entry 0 can never match a request
    // for entry 0.
    if (t.entry != entry || t.kind == Line::Title || t.kind == Line::Blank) continue;
    std::string label = t.kind == Line::Item ? itemCaption(texts, entryDefinition(entry).item) : t.caption;
    label = kit::trimmedLabel(label);
    // For the mastery scale, "   MASTERY SCALE:" is trimmed and loses its colon, giving "MASTERY
    // SCALE" in the group "MASTERY".
    if (!label.empty() && label.back() == ':') label.pop_back();
    return {group, label};
  }
  // An entry that no row lists gets an empty group and label.
  return {};
}

namespace {

using Lines = std::vector<std::string>;

// Page 1: the scores.
void pageOne(Lines& out, const SubjectRecord& subject, const DrawingAnswers& answers, const Scores& scores,
             const InstrumentTexts& texts) {
  auto add = [&out](const std::string& line) { out.push_back(line); };
  add(std::string(29, ' ') + "PELLIVAR  ");
  add(kSpaceLine);
  add("     " + subjectLine(subject));
  add(kEmptyLine);
  add("     " + examinerLine(subject));
  add(kEmptyLine);
  add("                                             Female  Male     Ave.   T ");
  add("          MEASURE                            Drawing Drawing  Score  Score");
  add(kRule);
  // Indent and caption take 10 + 34 = 44 characters, which brings the female cell beneath its
  // heading.
  for (const std::string& line : reportTable(answers, scores, texts)) add(kIndent + line);
  add(kSpaceLine);
  add("  THESE DATA ARE INTENDED TO SERVE AS ONLY ONE PART OF AN OVERALL EVALUATION.");
  add("  ADDITIONAL DATA AND PROFESSIONAL JUDGEMENT ARE NECESSARY TO DETERMINE THE ");
  add("  VALIDITY OR INVALIDITY OF THESE RESULTS FOR ANY GIVEN INDIVIDUAL.");
  add(kit::kPageBreak);
}

// Page 2: the figures' particulars.
void pageTwo(Lines& out, const DrawingAnswers& answers, const InstrumentTexts& texts) {
  auto add = [&out](const std::string& line) { out.push_back(line); };
  auto addEmpty = [&out](int count) { out.insert(out.end(), static_cast<std::size_t>(count), kEmptyLine); };
  // 73 + 6 characters make 79, the width of the rule below.
  add(common::leftJustify("Pellivar", 73) + "Page 2");
  add(kRule);
  addEmpty(2);
  add("     This information may be relevant for evaluating the subject's perceived ");
  add("     similarity with a character(s):");
  addEmpty(3);
  add("          FEMALE DRAWING   (Items 1 - 5)");
  add(kIndent + std::string(30, '-'));
  addParticulars(out, answers, kFemaleDrawing);
  addEmpty(3);
  add("          MALE DRAWING     (Items 1 - 5)");
  add(kIndent + std::string(30, '-'));
  addParticulars(out, answers, kMaleDrawing);
  addEmpty(6);
  add(kRule);
  add(kSpaceLine);
  // An empty credit text still takes its line, so the length of the page does not depend on the
  // texts.
  add(texts.reportCredits1);
  add(kRule);
  addEmpty(5);
  add(texts.reportCredits2);
  add(texts.reportCredits3);
  add(kit::kPageBreak);
}

}  // namespace

std::vector<std::string> layoutReport(const SubjectRecord& subject, const DrawingAnswers& answers, const Scores& scores,
                                      const InstrumentTexts& texts) {
  Lines out;
  pageOne(out, subject, answers, scores, texts);
  pageTwo(out, answers, texts);
  return out;
}

Scores computeScores(TestData& data) {
  // Comes first because scoring needs the norms, and because it may write to the subject: callers
  // that must keep their data unchanged pass a copy.
  const Norms norms = selectNorms(data.subject);
  return scoreDrawings(data.drawingAnswers, norms);
}

std::vector<std::string> reportLines(TestData& data, const InstrumentTexts& texts) {
  // Scored before the layout, so that the page is given the subject with its sex and age already
  // filled in.
  const Scores scores = computeScores(data);
  return layoutReport(data.subject, data.drawingAnswers, scores, texts);
}

}  // namespace pellivar
