/*
 * Lays out the two printed pages as a list of lines. Page one holds the particulars, the boxed
 * table of raw and T scores, the cutoff list and the decision; page two lists the items of each
 * scale with their ratings. Both pages read finished Scores and depend on fixed column widths, so
 * a change to a label, name or score width must be matched in the padding here. The pages are
 * built without checking for an unscoreable test; reportDocument returns before calling in that
 * case.
 */
#include "brunnel/core/report.h"

#include <algorithm>

#include "kit/core/report_document.h"

namespace brunnel {
namespace {

const std::string kSpaceLine = " ";
const std::string kBoxEdge = "|----------------------------------------------------------------------------|";
const std::string kBoxEmpty = "|" + std::string(76, ' ') + "|";

void pageOne(std::vector<std::string>& out, const ratingshell::StartupFields& f, const Scores& scores) {
  const CutoffList list = cutoffList(scores);
  out.push_back(std::string(kHeader) + "                   Page 1");
  out.push_back(std::string(80, '_'));
  out.push_back(kSpaceLine);
  out.push_back("Raters           :   " + f[0]);
  out.push_back("Age              :   " + f[1]);
  out.push_back("Name or ID Code  :   " + f[2]);
  out.push_back("Sex              :   " + f[3]);
  out.push_back("Race             :   " + f[4]);
  out.push_back("Test Date        :   " + f[6]);
  out.push_back("Facility/Comments:   " + f[7]);
  out.push_back("Retardation Level:   " + f[8]);
  out.push_back(kSpaceLine);
  out.push_back(kSpaceLine);
  out.push_back(kBoxEdge);
  out.push_back(kBoxEmpty);
  out.push_back("|      Scales                Raw   T     Other Behaviors       Raw   T       |");
  out.push_back("|      --------------------  ---  ---    --------------------  ---  ---      |");
  // Pairs each scale with the behaviour ten places on, so the first row holds measures 1 and 11. A
  // score line is 32 characters wide here, and 7 + 32 + 2 + 32 + 5 gives the box's 78.
  for (int k = 1; k <= kScaleCount; ++k)
    out.push_back("|      " + scoreLine(scores, k) + "  " + scoreLine(scores, k + kScaleCount) + "    |");
  out.push_back(kBoxEmpty);
  // The TOTAL line is only 25 characters, its name being 13 wide and its raw score 5, so 1 + 23 +
  // 25 + 28 + 1 again makes 78.
  out.push_back("|" + std::string(23, ' ') + scoreLine(scores, kTotal) + std::string(28, ' ') + "|");
  out.push_back(kBoxEmpty);
  out.push_back("|                       * indicates missing data.                            |");
  out.push_back(kBoxEmpty);
  out.push_back(kBoxEdge);
  out.push_back(kSpaceLine);
  out.push_back(kSpaceLine);
  out.push_back("          Scales at or above Cutoff       Other Behaviors at Cutoff");
  out.push_back("          -------------------------       -------------------------");
  // Each line already holds both columns, padded by cutoffList, so only the indent is added.
  for (const std::string& line : list.lines) out.push_back(std::string(14, ' ') + line);
  out.push_back(kSpaceLine);
  out.push_back(list.positive ? "      The subject tests positive for dual diagnosis based on these scores."
                              : "      The subject tests negative for dual diagnosis on all scoring criteria.");
  out.push_back("");
  out.push_back("");
  out.push_back("CAUTION:");
  out.push_back("Consult the BRUNNEL Manual to interpret the significance of these results.");
  out.push_back("Additional evaluation may be necessary to determine if these results are valid.");
  out.push_back(kit::kPageBreak);
}

// One item's part of a page-two line: 39 characters for one rater, 41 for two.
std::string itemColumn(const Scores& scores, const InstrumentTexts& texts, int item) {
  const ItemScore& is = scores.item(item);
  std::string s = itemLabel(texts, item);
  // With two raters the mean is kept in tenths: ratings of 1 and 2 give 15, printed as "1.5".
  if (scores.combined) {
    s += std::to_string(is.meanTenths / 10) + "." + std::to_string(is.meanTenths % 10);
    s += is.missing ? "*     " : "      ";
  } else if (is.missing) {
    // The substitute is 0 when the scale had no usable mean. Each single-rater form adds 7
    // characters to the label and each combined form 9, which keeps the right-hand column aligned.
    s += "* " + std::to_string(is.substitute) + "    ";
  } else {
    s += is.rating + "      ";
  }
  return s;
}

// Sorts a copy, so the items print in ascending order while the measure table keeps its own. Meant
// for scales, since other measures do not fill all five entries.
std::array<int, kScaleItems> sortedItems(int k) {
  std::array<int, kScaleItems> items = measure(k).items;
  std::sort(items.begin(), items.end());
  return items;
}

void pageTwo(std::vector<std::string>& out, const Scores& scores, const InstrumentTexts& texts) {
  out.push_back(std::string(kHeader) + "                   Page 2");
  out.push_back(std::string(80, '_'));
  for (int i = 0; i < 3; ++i) out.push_back(kSpaceLine);
  // The gap brings a 24-character name up to the width of an item column: 24 + 15 = 39 for one
  // rater, 24 + 17 = 41 for two.
  const std::string gap(scores.combined ? 17 : 15, ' ');
  const std::string rule = scores.combined
                               ? "-----------------------------            -----------------------------"
                               : "-----------------------------          -----------------------------";
  // Takes the scales two at a time, 1 and 2 up to 9 and 10, which relies on their number being
  // even. The single-item behaviours do not appear on this page.
  for (int left = 1; left < kScaleCount; left += 2) {
    const int right = left + 1;
    out.push_back(std::string(measure(left).cutoffName) + gap + std::string(measure(right).cutoffName));
    out.push_back(rule);
    const auto leftItems = sortedItems(left), rightItems = sortedItems(right);
    for (int j = 0; j < kScaleItems; ++j)
      out.push_back(itemColumn(scores, texts, leftItems[j]) + itemColumn(scores, texts, rightItems[j]));
    if (right < kScaleCount) out.push_back("");
  }
  for (int i = 0; i < 3; ++i) out.push_back("");
  out.push_back(kSpaceLine);
  out.push_back(texts.reportCredits);
  out.push_back(std::string(78, '_'));
  out.push_back(kit::kPageBreak);
}

}  // namespace

std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const Scores& scores,
                                     const InstrumentTexts& texts) {
  std::vector<std::string> lines;
  pageOne(lines, fields, scores);
  pageTwo(lines, scores, texts);
  return lines;
}

}  // namespace brunnel
